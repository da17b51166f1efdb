// Scripts that ask the owner's drawing for a modifier bit, most with a parameter ramp: a bit lasts
// while it is asked for again after each draw, so a ramp steps once per drawn tick.
#include <cstdint>

#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "actor/render_object.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// 424 holds its overlay from here on; 488 ramps up to here, back down until its end, then holds.
constexpr int32_t kModifierOutlinePeak = 200, kModifierOutlineEnd = 400;
// 420 to 423 grow their overlays up to this step.
constexpr int32_t kModifierFullStep = 45;

bool OwnerModifiers(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    CRenderObject& owner = *fx.m_owner;
    switch (fx.m_effectId) {
        case 375: fx.SetOwnerBit(kFlagGlow); break;
        case 382: fx.SetOwnerBit(kFlagWeaponTwice); break;
        case 419: fx.SetOwnerBit(kFlagTrail); break;
        case 474: fx.SetOwnerBit(kFlagRedCopies); break;
        case 413:
            fx.CueAt(5, "effect\\T_세비로탄.wav");
            if (f >= 17 && f <= 50) fx.SetOwnerBitWith(kFlagSquash, f - 17);
            break;
        case 414:
            if (f <= 17) fx.SetOwnerBitWith(kFlagSpin, 2 * f);
            break;
        case 415:
            fx.CueAt(17, "effect\\EF_hit2.wav");
            fx.CueAt(25, "effect\\EF_hit4.wav");
            if (f >= 30) fx.SetOwnerBitWith(kFlagHop, f - 30);
            break;
        case 417:
            if (fx.SetOwnerBit(kFlagWhiteFlash) && f < 15) fx.StoreOwnerParam(owner, kFlagWhiteFlash, f);
            break;
        case 420:
        case 422: {
            const uint32_t bit = fx.m_effectId == 420 ? kFlagShrink : kFlagGrow;
            if (fx.SetOwnerBit(bit) && f <= kModifierFullStep) fx.StoreOwnerParam(owner, bit, f);
            break;
        }
        case 421: fx.SetOwnerBitWith(kFlagShrink, kModifierFullStep); break;
        case 423: fx.SetOwnerBitWith(kFlagGrow, kModifierFullStep); break;
        case 424:
            fx.SetOwnerBitWith(kFlagOutline, f < kModifierOutlinePeak ? f : kModifierOutlinePeak);
            break;
        case 425:
            // Asked for on every frame, drawn or not.
            if (f >= 30) {
                owner.m_renderFlags |= kFlagAfterImages;
                owner.m_effectTick = int16_t(f - 30);
            }
            break;
        case 426:
        case 458: fx.SetOwnerBitWith(kFlagJitter, f); break;
        case 427:
            // The outline's frame, not its alpha: the drawing reads both.
            if (fx.SetOwnerBit(kFlagOutline) && f < 150) owner.m_effectTick = int16_t(f + 50);
            break;
        case 442: fx.SetOwnerBitWith(kFlagFootprints, f); break;
        case 445:
            fx.CueAt(30, "effect\\T_회피2.wav");
            if (f >= 36) fx.SetOwnerBitWith(kFlagRise, f - 35);
            break;
        case 446:
            fx.SetOwnerBitWith(kFlagFall, f);
            if (f <= 24) fx.SetOwnerBitWith(kFlagSpin, f + 11);
            break;
        case 449:
            if (fx.SetOwnerBit(kFlagBlueFlash) && f <= 50) fx.StoreOwnerParam(owner, kFlagBlueFlash, f);
            break;
        case 466:
            fx.CueAt(5, "effect\\T_하르모쿠.wav");
            if (f >= 14 && f <= 49) fx.SetOwnerBitWith(kFlagSpin, f - 14);
            break;
        case 488:
            fx.CueAt(5, "effect\\T_모벤사이룬.wav");
            if (fx.SetOwnerBit(kFlagOutline) && f < kModifierOutlineEnd)
                fx.StoreOwnerParam(owner, kFlagOutline,
                                   f < kModifierOutlinePeak ? f : kModifierOutlineEnd - f);
            fx.LaunchArcHalo("effect\\ring_blue.tga", 4, 0);
            fx.LaunchArcHalo("effect\\ring_blue.tga", 4, 1);
            break;
        default: break;
    }
    return true;
}

}  // namespace

// Only an actor has a pose: on any other owner these play their sound and sparkles alone.
namespace {

bool OwnerPose(CQelEffect& fx, const EffectRow&) {
    auto* actor = dynamic_cast<CGameActor*>(fx.m_owner);
    if (fx.m_effectId == 457) {
        fx.CueAt(5, "effect\\T_카도루민.wav");
        if (!actor) return true;
        if (fx.m_frame == 5) {
            actor->m_state = 27;
            actor->SetAttackInfo(96, 5, 5, 96, 5, 1, 25, 0);
        } else if (fx.m_frame == 35 && actor->m_state == 27) {
            actor->m_state = 2;
        }
        return true;
    }
    fx.CueAt(15, "effect\\T_회피.wav");
    // Unlike 457, the dodge stance is left for the actor to leave.
    if (actor && fx.m_frame == 15) {
        actor->m_state = 37;
        actor->SetAttackInfo(96, 2, 2, 96, 2, 1, 25, 0);
    }
    for (int i = 0; i < 30; ++i) fx.LaunchDodgeSparkle("effect\\whitelight.tga", 1);
    return true;
}

}  // namespace

EffectRows OwnerModifierScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 375, .script = OwnerModifiers, .duration = 99999},
        {.id = 382, .script = OwnerModifiers, .duration = 99999999},
        {.id = 413, .script = OwnerModifiers, .duration = 50},
        {.id = 414, .script = OwnerModifiers, .duration = 50},
        {.id = 415, .script = OwnerModifiers, .duration = 100},
        {.id = 417, .script = OwnerModifiers, .duration = 100},
        {.id = 419, .script = OwnerModifiers, .duration = 99999999},
        {.id = 420, .script = OwnerModifiers, .duration = 99999},
        {.id = 421, .script = OwnerModifiers, .duration = 99999},
        {.id = 422, .script = OwnerModifiers, .duration = 99999},
        {.id = 423, .script = OwnerModifiers, .duration = 99999},
        {.id = 424, .script = OwnerModifiers, .duration = 99999999},
        {.id = 425, .script = OwnerModifiers, .duration = 100},
        {.id = 426, .script = OwnerModifiers, .duration = 14},
        {.id = 427, .script = OwnerModifiers, .duration = 99999999},
        {.id = 442, .script = OwnerModifiers, .duration = 9999},
        {.id = 445, .script = OwnerModifiers, .duration = 500},
        {.id = 446, .script = OwnerModifiers, .duration = 35},
        {.id = 449, .script = OwnerModifiers, .duration = 60},
        {.id = 457, .script = OwnerPose, .duration = 100},
        {.id = 458, .script = OwnerModifiers, .duration = 35},
        {.id = 463, .script = OwnerPose, .duration = 300},
        {.id = 466, .script = OwnerModifiers, .duration = 50},
        {.id = 474, .script = OwnerModifiers, .duration = 99999999},
        {.id = 488, .script = OwnerModifiers, .duration = 400, .alwaysRun = true},
    };
    return kRows;
}
