// CGameObject: the base operations and the camera-relative direction rule.
#include "actor/game_object.h"

#include <cmath>

#include "actor/camera_port.h"

void CGameObject::SendMsg(CGameObject*, int32_t, intptr_t, intptr_t, intptr_t, intptr_t) {}
void CGameObject::Render(const Matrix&) {}
int32_t CGameObject::GetDirection(float angle) { return DirectionOf(angle, false); }

// One fmod, not a loop of 360 steps: a huge angle would never leave such a loop, as 360 vanishes
// beside it, and a NaN would reach an integer conversion.
float FoldDegrees(float a) {
    if (!std::isfinite(a)) return 0;
    // fmod gives back an angle within one turn unchanged: most are, and the call is spared.
    if (!(a > -360.0f && a < 360.0f)) a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0 : a;  // a tiny negative one rounds up to 360 when 360 is added
}

float CameraLongitude() {
    const CCameraPort* host = GetCameraPort();
    return host ? host->GetCameraLongitude() : 0;
}

int32_t DirectionOf(float angle, bool round) {
    const float a = FoldDegrees(-CameraLongitude() - angle);
    if (!round) return static_cast<int32_t>(a / 45);
    if (a < 22.5f || a > 337.5f) return 0;
    return static_cast<int32_t>((a + 22.5f) / 45);
}
