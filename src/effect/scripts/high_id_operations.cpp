// The owner operations the high-id scripts share (sounds, shake, tints, render-flag parameters,
// owner messages), and the high-id scripts made of one of them.
#include <cstdint>

#include "actor/actor_seams.h"
#include "actor/mode_port.h"
#include "actor/render_flags.h"
#include "core/mode_msgs.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"

namespace {

// The reach of an effect's wave: heard up to 250 units, at full volume within 40.
constexpr int32_t kHighWaveFar = 250, kHighWaveNear = 40;
// Negative y is up here, so this offset lifts the clip 80 units, while StepClipBelow passes +40 to
// go the other way.
constexpr float kHighClipAboveY = -80;

}  // namespace

// Moves the effect to its owner first, so the wave sounds from where the owner stands now. The
// move outlasts the call: m_pos is not put back. Without an owner the effect's last position is
// used.
void CQelEffect::PlayOwnerWave(const char* name) {
    if (m_owner) m_pos = m_owner->m_pos;
    PlayEffectWave(name);
}

// Plays from the zero vector instead of m_pos, so neither the effect nor its owner has to be
// placed first. A null or empty name plays nothing.
void CQelEffect::PlayListenerWave(const char* name) {
    if (name && *name) g_actorSeams.playWave(name, Vector3d{}, kHighWaveFar, kHighWaveNear, 1.0f);
}

// The kind travels as the first message argument, the other three being 0. With no mode port the
// shake is silently dropped.
void CQelEffect::ShakeView(intptr_t kind) {
    if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kShakeCamera, kind, 0, 0, 0);
}

// The -1 fills the alpha slot of SetArgb, and only the three colour channels come from the caller.
// An owner is required: m_owner is used without a null check, as in the other owner operations
// that follow.
void CQelEffect::TintOwner(int32_t red, int32_t green, int32_t blue) {
    m_owner->SetArgb(-1, red, green, blue);
}

// Adds the additive flag to whatever flags the owner has, then tints. The flag is sticky:
// RestoreOwner resets the colour but leaves this bit set.
void CQelEffect::GlowOwner(int32_t red, int32_t green, int32_t blue) {
    m_owner->m_renderFlags |= kFlagAdditive;
    TintOwner(red, green, blue);
}

// White in all three channels is the neutral tint. It does not bring back a different tint the
// owner had before the effect, and it clears no render flags.
void CQelEffect::RestoreOwner() { TintOwner(255, 255, 255); }

// Alternates glow and white by the parity of the frame. With first 0 and last 30, the even frames
// 0, 2, ... 30 glow and the odd ones 1 to 29 are white. The parity of last therefore decides which
// colour the owner is left with.
void CQelEffect::FlickerOwner(int32_t red, int32_t green, int32_t blue, int32_t first, int32_t last) {
    // Both ends are inclusive. Outside them the owner is not touched at all, so a tint set by
    // another step survives.
    if (m_frame < first || m_frame > last) return;
    if (m_frame % 2 == 0)
        GlowOwner(red, green, blue);
    else
        RestoreOwner();
}

// Only the message and its three arguments vary; the leading null and the trailing 0 are the same
// for every message sent through here.
void CQelEffect::SendOwnerMsg(int32_t message, intptr_t a1, intptr_t a2, intptr_t a3) {
    m_owner->SendMsg(nullptr, message, a1, a2, a3, 0);
}

// Returns true only on the call that turns the bit on, which lets a caller do work once at that
// moment. Flags 1 with bit 4 become 5 and give true; the same call again gives false. Pass a
// single bit: with a mask of several, one bit already set stops the rest from being added.
bool CQelEffect::SetOwnerBit(uint32_t bit) {
    if (m_owner->m_renderFlags & bit) return false;
    m_owner->m_renderFlags |= bit;
    return true;
}

// Stores the value only when the bit goes from off to on. A script may call this every frame
// without resetting a step or tick that has moved on since; to start over, the flag must be
// cleared first.
void CQelEffect::SetOwnerBitWith(uint32_t bit, int32_t value) {
    if (SetOwnerBit(bit)) StoreOwnerParam(*m_owner, bit, value);
}

// The owner's drawing keeps each parameter under its own name: the overlay and growth steps, the
// copies' alpha, the frame of the frame-driven passes, and the age of the flash copies.
void CQelEffect::StoreOwnerParam(CRenderObject& owner, uint32_t bit, int32_t value) {
    // Matches the whole value, so a mask of several flags lands in the default. The casts keep the
    // low bits only: 300 stored in a uint8_t step becomes 44, so byte parameters should stay
    // within 0 to 255.
    switch (bit) {
        case kFlagShrink: owner.m_fxShrinkStep = uint8_t(value); break;
        case kFlagGrow: owner.m_fxGrowStep = uint8_t(value); break;
        // These three flags share one alpha field. Switching on a second of them with its own
        // value also changes the alpha of the first.
        case kFlagRedCopies:
        case kFlagOutline:
        case kFlagGreenCopies: owner.m_fxCopyAlpha = uint8_t(value); break;
        // Seven frame-driven flags share m_effectTick, so starting one while another runs resets
        // the tick for both. The field takes 16 bits, wider than the byte steps.
        case kFlagSquash:
        case kFlagSpin:
        case kFlagHop:
        case kFlagWhiteFlash:
        case kFlagAfterImages:
        case kFlagJitter:
        case kFlagRise: owner.m_effectTick = int16_t(value); break;
        // The three flash and fall flags share m_fadeStep in the same way, the last one switched
        // on setting the value for all.
        case kFlagBlueFlash:
        case kFlagFall:
        case kFlagRedFlash: owner.m_fadeStep = uint8_t(value); break;
        case kFlagFootprints: owner.m_fxSpareStep = uint8_t(value); break;
        // A flag without a parameter stores nothing, though SetOwnerBitWith has already set the
        // flag itself by then.
        default: break;
    }
}

void CQelEffect::RandomTintOwner() {
    // The draws are made in separate declarators so that red, green and blue take the random
    // numbers in that order; as arguments of one call their order would be unspecified. Each
    // channel tops out at 254, since ScriptRand excludes its bound.
    const int32_t red = ScriptRand(255), green = ScriptRand(255), blue = ScriptRand(255);
    TintOwner(red, green, blue);
}

// Turns the owner by a step relative to its present heading, so the total depends on how many
// times it is called.
void CQelEffect::SpinOwner(float degrees) {
    m_owner->m_angle += degrees;
    // One subtraction is enough while the angle starts at 360 or less and the step is at most 360:
    // 350 + 48 = 398 becomes 38. Exactly 360 is kept, and a negative angle is not wrapped.
    if (m_owner->m_angle > 360) m_owner->m_angle -= 360;
}

// Meant to be called on every run: the exact comparison lets the wave through on one frame only. A
// frame count that skips the value skips the wave too.
void CQelEffect::CueAt(int32_t frame, const char* name) {
    if (m_frame == frame) PlayOwnerWave(name);
}

// Gives 0 to n - 1 for a non-negative draw; n must not be 0, as it is the divisor. Drawing through
// the seam keeps the scripts on the random source installed there.
int32_t CQelEffect::ScriptRand(int32_t n) { return g_actorSeams.rand() % n; }

// Drops the result of ProcessStrClip and returns true, so the clip cannot end the script through
// its return value. StepClipBelow and StepClipLow pass that result on instead.
bool StepClipAbove(CQelEffect& effect) {
    effect.ProcessStrClip(0, kHighClipAboveY, 0);
    return true;
}

namespace {

// Positive y puts the clip 40 units lower than the effect, and the clip's own result becomes the
// script's.
bool StepClipBelow(CQelEffect& fx, const EffectRow&) { return fx.ProcessStrClip(0, 40, 0); }

// Still above the effect, but by 25 units where StepClipAbove uses 80.
bool StepClipLow(CQelEffect& fx, const EffectRow&) { return fx.ProcessStrClip(0, -25, 0); }

// Lays the same tint again on each run, so a colour set by something else in between is overridden
// at the next one.
bool TintOwnerGold(CQelEffect& fx, const EffectRow&) {
    fx.TintOwner(251, 200, 4);
    return true;
}

// The sprite animation of the row's variant.
bool LaunchMappedSpriteAnim(CQelEffect& fx, const EffectRow& row) {
    // The narrowing is harmless for this table, whose largest variant is 87; a value above 127
    // would not fit the int8_t.
    fx.LaunchSpriteAnim(int8_t(row.params.variant));
    return true;
}

}  // namespace

namespace {

// Adapts StepClipAbove, which takes no row, to the signature a table entry needs.
bool StepClipAboveScript(CQelEffect& fx, const EffectRow&) { return StepClipAbove(fx); }

}  // namespace

EffectRows HighIdOperationsRows() {
    // Static storage keeps the rows alive after the function returns. The variant cannot be worked
    // out from the id: 739 to 743 map to 53, 52, 51, 54 and 50, so each pairing has to be written
    // out.
    static constexpr EffectRow kRows[] = {
        {.id = 491, .script = StepClipAboveScript, .duration = 100, .clip = {"쿨모단.str"}},
        {.id = 492, .script = StepClipAboveScript, .duration = 100, .clip = {"ramadan.str"}},
        {.id = 507, .script = StepClipAboveScript, .duration = 100, .clip = {"hopae.str"}},
        {.id = 508, .script = StepClipAboveScript, .duration = 100, .clip = {"itempangsu.str"}},
        {.id = 570, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 0}},
        {.id = 571, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 1}},
        {.id = 576, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 2}},
        {.id = 577, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 3}},
        {.id = 578, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 4}},
        {.id = 579, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 5}},
        {.id = 580, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 6}},
        {.id = 583, .script = LaunchMappedSpriteAnim, .duration = 50, .params = {.variant = 7}},
        {.id = 585, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 9}},
        {.id = 586, .script = LaunchMappedSpriteAnim, .duration = 99999999, .params = {.variant = 10}},
        {.id = 587, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 11}},
        {.id = 588, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 12}},
        {.id = 589, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 13}},
        {.id = 631, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 16}},
        {.id = 634, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 19}},
        {.id = 638, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 21}},
        {.id = 639, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 22}},
        {.id = 640, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 23}},
        {.id = 641, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 24}},
        {.id = 642, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 25}},
        {.id = 645, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 28}},
        {.id = 646, .script = StepClipAboveScript, .duration = 100, .clip = {"무스덜.str"}},
        {.id = 647, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 29}},
        {.id = 649, .script = StepClipAboveScript, .duration = 100, .clip = {"쿠로베네.str"}},
        {.id = 670, .script = StepClipAboveScript, .duration = 28, .clip = {"wdread.str"}},
        {.id = 682, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 32}},
        {.id = 683, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 33}},
        {.id = 684, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 34}},
        {.id = 685, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 35}},
        {.id = 686, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 36}},
        {.id = 699, .script = StepClipAboveScript, .duration = 100, .clip = {"flower_leaf.str"}},
        {.id = 704, .script = StepClipAboveScript, .duration = 100, .clip = {"mobile_ef02.str"}},
        {.id = 705, .script = StepClipAboveScript, .duration = 100, .clip = {"mobile_ef01.str"}},
        {.id = 706, .script = StepClipAboveScript, .duration = 100, .clip = {"mobile_ef03.str"}},
        {.id = 707, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 37}},
        {.id = 709, .script = StepClipAboveScript, .duration = 70, .clip = {"pangsu_jap.str"}},
        {.id = 721, .script = StepClipAboveScript, .duration = 100, .clip = {"ora.str"}},
        {.id = 729, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 38}},
        {.id = 730, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 39}},
        {.id = 731, .script = StepClipAboveScript, .duration = 24, .clip = {"wyvern_h.str"}},
        {.id = 739, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 53}},
        {.id = 740, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 52}},
        {.id = 741, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 51}},
        {.id = 742, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 54}},
        {.id = 743, .script = LaunchMappedSpriteAnim, .duration = 23, .params = {.variant = 50}},
        {.id = 912, .script = LaunchMappedSpriteAnim, .duration = 1000, .params = {.variant = 61}},
        {.id = 919, .script = LaunchMappedSpriteAnim, .duration = 1000, .params = {.variant = 63}},
        {.id = 947, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 70}},
        {.id = 948, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 71}},
        {.id = 949, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 72}},
        {.id = 950, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 73}},
        {.id = 951, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 74}},
        {.id = 952, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 75}},
        {.id = 953, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 76}},
        {.id = 954, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 77}},
        {.id = 955, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 78}},
        {.id = 956, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 79}},
        {.id = 957, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 80}},
        {.id = 958, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 81}},
        {.id = 961, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 82}},
        {.id = 962, .script = LaunchMappedSpriteAnim, .duration = 100, .params = {.variant = 83}},
        {.id = 987, .script = StepClipAboveScript, .duration = 100, .clip = {"kcm2011.str"}},
        {.id = 988, .script = StepClipAboveScript, .duration = 100, .clip = {"kcm2011_2.str"}},
        {.id = 1006, .script = StepClipAboveScript, .duration = 100, .clip = {"100.str"}},
        {.id = 1026, .script = LaunchMappedSpriteAnim, .duration = 999, .params = {.variant = 84}},
        {.id = 1028, .script = LaunchMappedSpriteAnim, .duration = 999, .params = {.variant = 85}},
        {.id = 1037, .script = TintOwnerGold, .duration = 99999},
        {.id = 1040,
         .script = StepClipBelow,
         .duration = 9999,
         .clip = {"zb_duskrook.str", nullptr, 0, 9999}},
        {.id = 1041, .script = LaunchMappedSpriteAnim, .duration = 999, .params = {.variant = 86}},
        {.id = 1050,
         .script = StepClipLow,
         .duration = 999,
         .clip = {"PW_CINDER_GEYSER.str", nullptr, 0, 9999}},
        {.id = 1053, .script = LaunchMappedSpriteAnim, .duration = 999, .params = {.variant = 87}},
    };
    return kRows;
}
