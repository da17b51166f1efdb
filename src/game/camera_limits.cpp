// The camera's distance and latitude limits by map kind and fixed view.
#include "game/camera_limits.h"

#include "game/fixed_view.h"
#include "game/game_mode.h"

namespace {

constexpr float kMinDistance = 230, kOutdoorMaxDistance = 400, kIndoorMaxDistance = 300;
constexpr float kOutdoorTilt = 20, kIndoorTilt = 10;
constexpr float kLowTiltDistance = 400;

}  // namespace

float MaxCameraDistance(const CGameMode& mode) {
    return mode.m_isOutdoor ? kOutdoorMaxDistance : kIndoorMaxDistance;
}

CameraRange CameraDistanceRange(const CGameMode& mode) {
    if (!mode.m_hasFixedView) return {kMinDistance, MaxCameraDistance(mode)};
    const float low = mode.m_fixedView[kDistanceMin];
    return {low, low + mode.m_fixedView[kDistanceRange]};
}

float LimitCameraLatitude(const CGameMode& mode, float latitude, bool ctrl, float distance) {
    float low = 0, high = 0;
    if (mode.m_hasFixedView) {
        low = mode.m_fixedView[kLatitudeMin];
        high = mode.m_fixedView[kLatitudeMax];
    } else {
        const float tilt = mode.m_isOutdoor ? kOutdoorTilt : kIndoorTilt;
        low = -45 - tilt;
        high = ctrl && distance <= kLowTiltDistance ? tilt - 45 : tilt - 70;
    }
    if (latitude < low) latitude = low;
    if (latitude > high) latitude = high;
    return latitude;
}
