// Scripts that ask the owner's drawing for a modifier bit, most with a parameter ramp: a bit lasts
// while it is asked for again after each draw, so a ramp steps once per drawn tick.
#include <cstdint>

#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "actor/render_object.h"
#include "effect/qel_effect.h"

namespace {

// 424 holds its overlay from here on; 488 ramps up to here, back down until its end, then holds.
constexpr int32_t kModifierOutlinePeak = 200, kModifierOutlineEnd = 400;
// 420 to 423 grow their overlays up to this step.
constexpr int32_t kModifierFullStep = 45;

}  // namespace

bool CQelEffect::OwnerModifiers() {
    const int32_t f = m_frame;
    CRenderObject& owner = *m_owner;
    switch (m_effectId) {
        case 375: SetOwnerBit(kFlagGlow); break;
        case 382: SetOwnerBit(kFlagWeaponTwice); break;
        case 419: SetOwnerBit(kFlagTrail); break;
        case 474: SetOwnerBit(kFlagRedCopies); break;
        case 413:
            CueAt(5, "effect\\T_세비로탄.wav");
            if (f >= 17 && f <= 50) SetOwnerBitWith(kFlagSquash, f - 17);
            break;
        case 414:
            if (f <= 17) SetOwnerBitWith(kFlagSpin, 2 * f);
            break;
        case 415:
            CueAt(17, "effect\\EF_hit2.wav");
            CueAt(25, "effect\\EF_hit4.wav");
            if (f >= 30) SetOwnerBitWith(kFlagHop, f - 30);
            break;
        case 417:
            if (SetOwnerBit(kFlagWhiteFlash) && f < 15) StoreOwnerParam(owner, kFlagWhiteFlash, f);
            break;
        case 420:
        case 422: {
            const uint32_t bit = m_effectId == 420 ? kFlagShrink : kFlagGrow;
            if (SetOwnerBit(bit) && f <= kModifierFullStep) StoreOwnerParam(owner, bit, f);
            break;
        }
        case 421: SetOwnerBitWith(kFlagShrink, kModifierFullStep); break;
        case 423: SetOwnerBitWith(kFlagGrow, kModifierFullStep); break;
        case 424: SetOwnerBitWith(kFlagOutline, f < kModifierOutlinePeak ? f : kModifierOutlinePeak); break;
        case 425:
            // Asked for on every frame, drawn or not.
            if (f >= 30) {
                owner.m_renderFlags |= kFlagAfterImages;
                owner.m_effectTick = int16_t(f - 30);
            }
            break;
        case 426:
        case 458: SetOwnerBitWith(kFlagJitter, f); break;
        case 427:
            // The outline's frame, not its alpha: the drawing reads both.
            if (SetOwnerBit(kFlagOutline) && f < 150) owner.m_effectTick = int16_t(f + 50);
            break;
        case 442: SetOwnerBitWith(kFlagFootprints, f); break;
        case 445:
            CueAt(30, "effect\\T_회피2.wav");
            if (f >= 36) SetOwnerBitWith(kFlagRise, f - 35);
            break;
        case 446:
            SetOwnerBitWith(kFlagFall, f);
            if (f <= 24) SetOwnerBitWith(kFlagSpin, f + 11);
            break;
        case 449:
            if (SetOwnerBit(kFlagBlueFlash) && f <= 50) StoreOwnerParam(owner, kFlagBlueFlash, f);
            break;
        case 466:
            CueAt(5, "effect\\T_하르모쿠.wav");
            if (f >= 14 && f <= 49) SetOwnerBitWith(kFlagSpin, f - 14);
            break;
        case 488:
            CueAt(5, "effect\\T_모벤사이룬.wav");
            if (SetOwnerBit(kFlagOutline) && f < kModifierOutlineEnd)
                StoreOwnerParam(owner, kFlagOutline, f < kModifierOutlinePeak ? f : kModifierOutlineEnd - f);
            LaunchArcHalo("effect\\ring_blue.tga", 4, 0);
            LaunchArcHalo("effect\\ring_blue.tga", 4, 1);
            break;
        default: break;
    }
    return true;
}

// Only an actor has a pose: on any other owner these play their sound and sparkles alone.
bool CQelEffect::OwnerPose() {
    auto* actor = dynamic_cast<CGameActor*>(m_owner);
    if (m_effectId == 457) {
        CueAt(5, "effect\\T_카도루민.wav");
        if (!actor) return true;
        if (m_frame == 5) {
            actor->m_state = 27;
            actor->SetAttackInfo(96, 5, 5, 96, 5, 1, 25, 0);
        } else if (m_frame == 35 && actor->m_state == 27) {
            actor->m_state = 2;
        }
        return true;
    }
    CueAt(15, "effect\\T_회피.wav");
    // Unlike 457, the dodge stance is left for the actor to leave.
    if (actor && m_frame == 15) {
        actor->m_state = 37;
        actor->SetAttackInfo(96, 2, 2, 96, 2, 1, 25, 0);
    }
    for (int i = 0; i < 30; ++i) LaunchDodgeSparkle("effect\\whitelight.tga", 1);
    return true;
}
