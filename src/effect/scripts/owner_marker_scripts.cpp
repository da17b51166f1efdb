// Owner markers: the lock-on mark coloured by level and the party mark on the ground under the owner,
// and the curse mark turning above it.
#include <cstdint>

#include "actor/ground_port.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr int32_t kMarkerPlanePrim = 15;
constexpr int32_t kMarkerWrapFrame = 9998, kMarkerLife = 9999;
constexpr int32_t kLockOnGreenLevel = 11;

struct GroundMarkColour {
    int32_t red, green, blue;
};

// White at level 0, reddening to pure red at 10; level 11 is green.
GroundMarkColour LockOnColour(int32_t level) {
    if (level == kLockOnGreenLevel) return {0, 250, 0};
    const int32_t fade = (10 - level) * 25;
    return {250, fade, fade};
}

CEffectPrim* LaunchOwnerMarkPlane(CQelEffect& effect, const char* texture, float turnSpeed) {
    CEffectPrim* mark = effect.LaunchPrim(kMarkerPlanePrim, 0, 0, 0);
    effect.m_lastPrim = mark;
    mark->m_duration = kMarkerLife;
    mark->m_angleY = 0;
    mark->m_angleYSpeed = turnSpeed;
    mark->m_width = mark->m_height = 4.0f;
    CQelEffect::SetPrimTextures(mark, {texture});
    return mark;
}

// Follows the owner on the ground and launches the mark again each time the frame counter wraps.
void StepGroundMarker(CQelEffect& effect, const char* texture, float turnSpeed, GroundMarkColour colour) {
    effect.FollowOwnerPosition();
    if (const CGroundPort* host = GetGroundPort())
        effect.m_pos.y = host->GetGroundHeight(effect.m_pos.x, effect.m_pos.z) - 2;
    if (effect.m_frame == kMarkerWrapFrame) effect.m_frame = 0;
    if (effect.m_frame != 0) return;
    CEffectPrim* mark = LaunchOwnerMarkPlane(effect, texture, turnSpeed);
    mark->m_angleZ = 90.0f;
    mark->m_red = colour.red;
    mark->m_green = colour.green;
    mark->m_blue = colour.blue;
}

bool ProcessLockOnMark(CQelEffect& fx, const EffectRow&) {
    StepGroundMarker(fx, "effect\\LockOn128.tga", 4.5f, LockOnColour(fx.m_scriptInt2));
    return true;
}

bool ProcessPartyMark(CQelEffect& fx, const EffectRow&) {
    StepGroundMarker(fx, "effect\\party.tga", 0, {50, 50, 253});
    return true;
}

bool ProcessCurseMark(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) LaunchOwnerMarkPlane(fx, "effect\\curse.bmp", 4.5f)->m_ownerOffset.y = -30;
    return true;
}

}  // namespace

EffectRows OwnerMarkerScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 159, .script = ProcessLockOnMark, .duration = 9999},
        {.id = 160, .script = ProcessPartyMark, .duration = 9999},
        {.id = 196, .script = ProcessCurseMark, .duration = 150},
    };
    return kRows;
}
