// The camera's limits on the current map, shared by the wheel and the drag: the distance range
// and the tilt's latitude range, from the fixed view when the map has one.
#pragma once

class CGameMode;

struct CameraRange {
    float low = 0, high = 0;
    float Clamp(float v) const { return v < low ? low : v > high ? high : v; }
};

// The farthest the camera may be without a fixed view.
float MaxCameraDistance(const CGameMode& mode);
CameraRange CameraDistanceRange(const CGameMode& mode);
// Raised to the lower bound first, then lowered to the upper: indoors the two cross and the upper
// bound wins.
float LimitCameraLatitude(const CGameMode& mode, float latitude, bool ctrl, float distance);
