// CEffectHost: what the effects ask of the running game's camera, which sits floors above them.
#pragma once

struct Matrix;
struct Vector3d;

// The game mode's view answers it; the composition root tells the effects where to find it.
class CEffectHost {
public:
    // The camera's view matrix; null while no view runs.
    virtual const Matrix* GetViewMatrix() const = 0;
    // The camera's longitude and latitude in degrees.
    virtual float GetCameraLongitude() const = 0;
    virtual float GetCameraLatitude() const = 0;
    // The point the camera looks at; false without a view.
    virtual bool GetViewLookAt(Vector3d& out) const = 0;

protected:
    ~CEffectHost() = default;
};

// The host of the moment; null while no game runs or before a source is registered.
CEffectHost* GetEffectHost();
// Registered once at start: answers the host of the moment, as the game mode comes and goes.
void SetEffectHostSource(CEffectHost* (*source)());
