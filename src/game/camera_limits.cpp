// The camera's distance and latitude limits by map kind and fixed view.
#include "game/camera_limits.h"

#include "game/fixed_view.h"
#include "game/game_mode.h"
#include "game/mode_walk_and_camera.h"

namespace {

// The three distances and two tilts apply where the map has no fixed view; with one, the limits
// come from m_fixedView instead.
constexpr float kMinDistance = 230, kOutdoorMaxDistance = 400, kIndoorMaxDistance = 300;
constexpr float kOutdoorTilt = 20, kIndoorTilt = 10;
constexpr float kLowTiltDistance = 400;

}  // namespace

float MaxCameraDistance(const CGameMode& mode) {
    return mode.Walk().m_isOutdoor ? kOutdoorMaxDistance : kIndoorMaxDistance;
}

CameraRange CameraDistanceRange(const CGameMode& mode) {
    if (!mode.Walk().m_hasFixedView) return {kMinDistance, MaxCameraDistance(mode)};
    // The fixed view stores a near limit and a span, not a far limit: 200 with a span of 150 gives
    // 200 to 350.
    const float low = mode.Walk().m_fixedView[kDistanceMin];
    return {low, low + mode.Walk().m_fixedView[kDistanceRange]};
}

float LimitCameraLatitude(const CGameMode& mode, float latitude, bool ctrl, float distance) {
    float low = 0, high = 0;
    if (mode.Walk().m_hasFixedView) {
        low = mode.Walk().m_fixedView[kLatitudeMin];
        high = mode.Walk().m_fixedView[kLatitudeMax];
    } else {
        const float tilt = mode.Walk().m_isOutdoor ? kOutdoorTilt : kIndoorTilt;
        low = -45 - tilt;
        // Ctrl opens a higher bound only up to kLowTiltDistance. Outdoors the range is -65 to -50,
        // or to -25 with Ctrl. Indoors it is -55 to -35 with Ctrl; without it the upper bound is
        // -60, below the lower one, so the result is -60 for whatever latitude comes in.
        high = ctrl && distance <= kLowTiltDistance ? tilt - 45 : tilt - 70;
    }
    if (latitude < low) latitude = low;
    if (latitude > high) latitude = high;
    return latitude;
}
