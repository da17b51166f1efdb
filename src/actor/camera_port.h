// CCameraPort: what actors and effects read of the game's camera and screen.
#pragma once

struct Vector3d;

class CCameraPort {
public:
    // Longitude and latitude in degrees and distance in world units (0 without a view).
    virtual float GetCameraLongitude() const = 0;
    virtual float GetCameraLatitude() const = 0;
    virtual float GetCameraDistance() const = 0;
    // The sprite depth values the camera publishes: one layer step, and the factor of the screen scale.
    virtual float GetSpriteDepthScale() const = 0;
    virtual float GetSpriteSizeScale() const = 0;
    // The direction the scene's light shines along, which lights the skeletal models.
    virtual void GetLightHeading(Vector3d& out) const = 0;
    // Brings the camera back within its farthest distance.
    virtual void LimitCameraDistance() = 0;
    // The screen darkened or back to its light.
    virtual void SetScreenDarken(bool on) = 0;

protected:
    ~CCameraPort() = default;
};

// The running game's camera, or null while no game runs.
CCameraPort* GetCameraPort();
