// Scripts that ask the owner's drawing for a modifier bit, most with a parameter ramp: a bit lasts
// while it is asked for again after each draw, so a ramp steps once per drawn tick.
#include <cstdint>

#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "actor/render_object.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/layered_halo_scripts.h"
#include "effect/scripts/light_mote_scripts.h"

namespace {

// 424 holds its overlay from here on; 488 ramps up to here, back down until its end, then holds.
constexpr int32_t kModifierOutlinePeak = 200, kModifierOutlineEnd = 400;
// 420 to 423 grow their overlays up to this step.
constexpr int32_t kModifierFullStep = 45;

// The row's variant is the bit each of these asks for.
bool SteadyBit(CQelEffect& fx, const EffectRow& row) {
    fx.SetOwnerBit(uint32_t(row.params.variant));
    return true;
}

bool BitWithFrame(CQelEffect& fx, const EffectRow& row) {
    fx.SetOwnerBitWith(uint32_t(row.params.variant), fx.m_frame);
    return true;
}

bool BitAtFullStep(CQelEffect& fx, const EffectRow& row) {
    fx.SetOwnerBitWith(uint32_t(row.params.variant), kModifierFullStep);
    return true;
}

// The frame is stored while it is below the row's count.
bool StoredBitRamp(CQelEffect& fx, const EffectRow& row) {
    const auto bit = uint32_t(row.params.variant);
    if (fx.SetOwnerBit(bit) && fx.m_frame < row.params.count)
        fx.StoreOwnerParam(*fx.m_owner, bit, fx.m_frame);
    return true;
}

bool SquashAfterCue(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(5, "effect\\T_세비로탄.wav");
    if (f >= 17 && f <= 50) fx.SetOwnerBitWith(kFlagSquash, f - 17);
    return true;
}

bool ShortSpin(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame <= 17) fx.SetOwnerBitWith(kFlagSpin, 2 * fx.m_frame);
    return true;
}

bool HopAfterHits(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(17, "effect\\EF_hit2.wav");
    fx.CueAt(25, "effect\\EF_hit4.wav");
    if (f >= 30) fx.SetOwnerBitWith(kFlagHop, f - 30);
    return true;
}

bool OutlineUpToPeak(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.SetOwnerBitWith(kFlagOutline, f < kModifierOutlinePeak ? f : kModifierOutlinePeak);
    return true;
}

// Asked for on every frame, drawn or not.
bool LateAfterImages(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame >= 30) {
        fx.m_owner->m_renderFlags |= kFlagAfterImages;
        fx.m_owner->m_effectTick = int16_t(fx.m_frame - 30);
    }
    return true;
}

// The outline's frame, not its alpha: the drawing reads both.
bool OutlineFrame(CQelEffect& fx, const EffectRow&) {
    if (fx.SetOwnerBit(kFlagOutline) && fx.m_frame < 150) fx.m_owner->m_effectTick = int16_t(fx.m_frame + 50);
    return true;
}

bool RiseAfterCue(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(30, "effect\\T_회피2.wav");
    if (f >= 36) fx.SetOwnerBitWith(kFlagRise, f - 35);
    return true;
}

bool SpinningFall(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.SetOwnerBitWith(kFlagFall, f);
    if (f <= 24) fx.SetOwnerBitWith(kFlagSpin, f + 11);
    return true;
}

bool SpinAfterCue(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(5, "effect\\T_하르모쿠.wav");
    if (f >= 14 && f <= 49) fx.SetOwnerBitWith(kFlagSpin, f - 14);
    return true;
}

bool OutlinePulseHalo(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(5, "effect\\T_모벤사이룬.wav");
    if (fx.SetOwnerBit(kFlagOutline) && f < kModifierOutlineEnd)
        fx.StoreOwnerParam(*fx.m_owner, kFlagOutline, f < kModifierOutlinePeak ? f : kModifierOutlineEnd - f);
    LaunchArcHalo(fx, "effect\\ring_blue.tga", 4, 0);
    LaunchArcHalo(fx, "effect\\ring_blue.tga", 4, 1);
    return true;
}

}  // namespace

// Only an actor has a pose: on any other owner these play their sound and sparkles alone.
namespace {

bool StrikePose(CQelEffect& fx, const EffectRow&) {
    auto* actor = dynamic_cast<CGameActor*>(fx.m_owner);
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

bool DodgePose(CQelEffect& fx, const EffectRow&) {
    auto* actor = dynamic_cast<CGameActor*>(fx.m_owner);
    fx.CueAt(15, "effect\\T_회피.wav");
    // Unlike the strike pose, the dodge stance is left for the actor to leave.
    if (actor && fx.m_frame == 15) {
        actor->m_state = 37;
        actor->SetAttackInfo(96, 2, 2, 96, 2, 1, 25, 0);
    }
    for (int i = 0; i < 30; ++i) LaunchDodgeSparkle(fx, "effect\\whitelight.tga", 1);
    return true;
}

}  // namespace

EffectRows OwnerModifierScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 375, .script = SteadyBit, .duration = 99999, .params = {.variant = int32_t(kFlagGlow)}},
        {.id = 382,
         .script = SteadyBit,
         .duration = 99999999,
         .params = {.variant = int32_t(kFlagWeaponTwice)}},
        {.id = 413, .script = SquashAfterCue, .duration = 50},
        {.id = 414, .script = ShortSpin, .duration = 50},
        {.id = 415, .script = HopAfterHits, .duration = 100},
        {.id = 417,
         .script = StoredBitRamp,
         .duration = 100,
         .params = {.variant = int32_t(kFlagWhiteFlash), .count = 15}},
        {.id = 419, .script = SteadyBit, .duration = 99999999, .params = {.variant = int32_t(kFlagTrail)}},
        {.id = 420,
         .script = StoredBitRamp,
         .duration = 99999,
         .params = {.variant = int32_t(kFlagShrink), .count = kModifierFullStep + 1}},
        {.id = 421, .script = BitAtFullStep, .duration = 99999, .params = {.variant = int32_t(kFlagShrink)}},
        {.id = 422,
         .script = StoredBitRamp,
         .duration = 99999,
         .params = {.variant = int32_t(kFlagGrow), .count = kModifierFullStep + 1}},
        {.id = 423, .script = BitAtFullStep, .duration = 99999, .params = {.variant = int32_t(kFlagGrow)}},
        {.id = 424, .script = OutlineUpToPeak, .duration = 99999999},
        {.id = 425, .script = LateAfterImages, .duration = 100},
        {.id = 426, .script = BitWithFrame, .duration = 14, .params = {.variant = int32_t(kFlagJitter)}},
        {.id = 427, .script = OutlineFrame, .duration = 99999999},
        {.id = 442,
         .script = BitWithFrame,
         .duration = 9999,
         .params = {.variant = int32_t(kFlagFootprints)}},
        {.id = 445, .script = RiseAfterCue, .duration = 500},
        {.id = 446, .script = SpinningFall, .duration = 35},
        {.id = 449,
         .script = StoredBitRamp,
         .duration = 60,
         .params = {.variant = int32_t(kFlagBlueFlash), .count = 51}},
        {.id = 457, .script = StrikePose, .duration = 100},
        {.id = 458, .script = BitWithFrame, .duration = 35, .params = {.variant = int32_t(kFlagJitter)}},
        {.id = 463, .script = DodgePose, .duration = 300},
        {.id = 466, .script = SpinAfterCue, .duration = 50},
        {.id = 474,
         .script = SteadyBit,
         .duration = 99999999,
         .params = {.variant = int32_t(kFlagRedCopies)}},
        {.id = 488, .script = OutlinePulseHalo, .duration = 400, .alwaysRun = true},
    };
    return kRows;
}
