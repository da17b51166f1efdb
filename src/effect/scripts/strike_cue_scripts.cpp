// The strike and owner scripts of the 600s: a sound on a fixed frame, then a clip, a sprite animation,
// a jolting tint, copies or glows of the owner, or a message to it.
#include <algorithm>
#include <cstdint>

#include "actor/actor_msgs.h"
#include "actor/effect_ids.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/glow_layer_scripts.h"

namespace {

// Runs per-frame scripts that play an effect's sound cues and pair them with a clip, a sprite
// animation, a view shake, or a change to the owner. The table at the end ties each effect id to a
// script, a duration and the values that script reads, so many ids share one script and differ
// only in their row. Scripts keep no state of their own: what happens is worked out from the
// effect's current frame, with changes to the owner going through the effect's calls or the
// owner's render flags.
constexpr int32_t kStrikeDigitKind = 114;
// Fills the top byte, which the rows' colours leave at 0.
constexpr uint32_t kStrikeDigitOpaque = 0xFF000000;
constexpr int32_t kStrikeJoltFrom = 21;
// Shared by the green and red copies, so the rising scripts stop at the level where the fading one
// starts.
constexpr int32_t kStrikeFullGlow = 200;

// Frames 0 to 20 only play cues. After that even frames tint and odd frames restore the owner, so
// frame 21 restores and the first red shows on frame 22.
bool ProcessJoltingHit(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    if (fx.m_frame < kStrikeJoltFrom) return true;
    // A plain tint: the red does not glow, since bit 0x1 stays as it is.
    fx.m_owner->m_renderFlags |= kFlagJitter;
    // The stored value is the frame number, so it grows as the jolt goes on.
    fx.StoreOwnerParam(*fx.m_owner, kFlagJitter, fx.m_frame);
    if (fx.m_frame % 2 == 0)
        fx.TintOwner(250, 50, 50);
    else
        fx.RestoreOwner();
    return true;
}

// The message goes out once, on frame 0; the script does nothing on later frames.
bool ProcessChargeRemoval(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.SendOwnerMsg(actor_msgs::kRemoveEffect, effect_ids::kStrikeCharge, 0, 0);
    return true;
}

// The script's result is whatever PlayClip returns, not a fixed true as in the sprite scripts. The
// row argument is unused, as PlayClip gets only the effect.
bool ProcessCuedClip(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    return PlayClip(fx);
}

// Differs from ProcessCuedClip only in the clip call, and likewise passes that call's result on.
bool ProcessCuedClipStep(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    return StepClipAbove(fx);
}

bool ProcessShakingCuedClipStep(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    // An exact frame match, so the view shakes once and not on every step of the clip.
    if (fx.m_frame == 1) fx.ShakeView();
    return StepClipAbove(fx);
}

// The glow call is made on every frame, before the clip step, and does not affect the result.
bool ProcessPoisonCuedClipStep(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    LaunchPoisonGlow(fx, 1);
    return StepClipAbove(fx);
}

// The sprite animation of the row's variant.
bool ProcessCuedSpriteAnim(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    // The variant is narrowed to eight bits, so a row's number must stay within 127; the rows here
    // use 15 to 31.
    fx.LaunchSpriteAnim(int8_t(row.params.variant));
    return true;
}

bool ProcessShakingCuedSpriteAnim(CQelEffect& fx, const EffectRow& row) {
    fx.PlaySequenceCues();
    // Three shakes, 35 frames apart. An effect shorter than 71 frames would miss the last one; the
    // row using this runs for 100.
    if (fx.m_frame == 0 || fx.m_frame == 35 || fx.m_frame == 70) fx.ShakeView();
    fx.LaunchSpriteAnim(int8_t(row.params.variant));
    return true;
}

// The row's variant is the owner's flash bit.
bool ProcessCopyFlashes(CQelEffect& fx, const EffectRow& row) {
    // Acts on frames 0, 4, 8 and so on, with the same strength of 20 each time. The rows store the
    // flag as a signed number, and the cast back to unsigned restores the same bits.
    if (fx.m_frame % 4 == 0) fx.SetOwnerBitWith(uint32_t(row.params.variant), 20);
    return true;
}

// The digit shows in the row's colour.
bool ProcessDigitCue(CQelEffect& fx, const EffectRow& row) {
    // The check comes before the cues, unlike in the clip and sprite scripts, so only cues due on
    // frame 0 can play.
    if (fx.m_frame != 0) return true;
    fx.PlaySequenceCues();
    // A row colour of 0xFF00FF is sent as 0xFFFF00FF.
    fx.SendOwnerMsg(actor_msgs::kNumber, 1, intptr_t(kStrikeDigitOpaque | row.params.colour),
                    kStrikeDigitKind);
    return true;
}

// The strength equals the frame number up to 200 and then holds: 57 on frame 57, 200 on frame 500.
// Without the cap it would keep climbing through the row's very long duration.
bool ProcessRisingGreenCopies(CQelEffect& fx, const EffectRow&) {
    fx.SetOwnerBitWith(kFlagGreenCopies, std::min(fx.m_frame, kStrikeFullGlow));
    return true;
}

bool ProcessFadingGreenCopies(CQelEffect& fx, const EffectRow&) {
    // Falls by 5 a frame from 200 on frame 0 to 5 on frame 39. The limit keeps the value above 0,
    // since frame 40 would give 0 and later frames a negative strength.
    if (fx.m_frame <= 39) fx.SetOwnerBitWith(kFlagGreenCopies, kStrikeFullGlow - 5 * fx.m_frame);
    return true;
}

// Climbs by 8 a frame, so frame 24 gives 192 and frame 25 reaches 200 without a jump. Changing the
// step means changing the 25 too, or the strength would skip or overshoot at the switch.
bool ProcessRisingRedCopies(CQelEffect& fx, const EffectRow&) {
    fx.SetOwnerBitWith(kFlagRedCopies, fx.m_frame < 25 ? 8 * fx.m_frame : kStrikeFullGlow);
    return true;
}

}  // namespace

// A row must fill the field its script uses: a clip name for the clip scripts, a variant for
// sprite animations and flashes, a colour for digits. The table is static, so its rows outlive the
// call.
EffectRows StrikeCueScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 305, .script = ProcessCuedClip, .duration = 90, .clip = {"p_success.str"}},
        {.id = 306, .script = ProcessCuedClip, .duration = 90, .clip = {"p_failed.str"}},
        {.id = 311, .script = ProcessCuedClip, .duration = 300, .clip = {"loud.str"}},
        {.id = 565, .script = ProcessCuedClip, .duration = 100, .clip = {"nightglow_1.str"}},
        {.id = 566, .script = ProcessCuedClip, .duration = 100, .clip = {"nightglow_2.str"}},
        {.id = 567, .script = ProcessCuedClip, .duration = 100, .clip = {"nightglow_3.str"}},
        {.id = 568, .script = ProcessCuedClip, .duration = 100, .clip = {"h_levelup.str"}},
        {.id = 593, .script = ProcessCuedClip, .duration = 100, .clip = {"food_str.str"}},
        {.id = 594, .script = ProcessCuedClip, .duration = 100, .clip = {"food_int.str"}},
        {.id = 595, .script = ProcessCuedClip, .duration = 100, .clip = {"food_vit.str"}},
        {.id = 596, .script = ProcessCuedClip, .duration = 100, .clip = {"food_agi.str"}},
        {.id = 597, .script = ProcessCuedClip, .duration = 100, .clip = {"food_dex.str"}},
        {.id = 598, .script = ProcessCuedClip, .duration = 100, .clip = {"food_luk.str"}},
        {.id = 602, .script = ProcessJoltingHit, .duration = 60},
        {.id = 605, .script = ProcessChargeRemoval, .duration = 2},
        {.id = 608, .script = ProcessCuedClip, .duration = 100, .clip = {"cook_suc.str"}},
        {.id = 609, .script = ProcessCuedClip, .duration = 100, .clip = {"cook_fail.str"}},
        {.id = 625,
         .script = ProcessCopyFlashes,
         .duration = 60,
         .params = {.variant = int32_t(kFlagBlueFlash)}},
        {.id = 626,
         .script = ProcessCopyFlashes,
         .duration = 60,
         .params = {.variant = int32_t(kFlagRedFlash)}},
        {.id = 630, .script = ProcessCuedSpriteAnim, .duration = 100, .params = {.variant = 15}},
        {.id = 632, .script = ProcessCuedSpriteAnim, .duration = 100, .params = {.variant = 17}},
        {.id = 633, .script = ProcessCuedSpriteAnim, .duration = 100, .params = {.variant = 18}},
        {.id = 635, .script = ProcessCuedClipStep, .duration = 100, .clip = {"fire dragon.str"}},
        {.id = 636, .script = ProcessCuedClipStep, .duration = 100, .clip = {"icy.str"}},
        {.id = 637, .script = ProcessCuedSpriteAnim, .duration = 200, .params = {.variant = 20}},
        {.id = 643, .script = ProcessCuedSpriteAnim, .duration = 100, .params = {.variant = 26}},
        {.id = 644, .script = ProcessCuedSpriteAnim, .duration = 100, .params = {.variant = 27}},
        {.id = 648, .script = ProcessCuedSpriteAnim, .duration = 100, .params = {.variant = 30}},
        {.id = 652, .script = ProcessDigitCue, .duration = 50, .params = {.colour = 0xFF0000}},
        {.id = 653, .script = ProcessDigitCue, .duration = 50, .params = {.colour = 0xFF0000}},
        {.id = 654, .script = ProcessDigitCue, .duration = 50, .params = {.colour = 0xFF00FF}},
        {.id = 655, .script = ProcessRisingGreenCopies, .duration = 99999999},
        {.id = 656, .script = ProcessFadingGreenCopies, .duration = 40},
        {.id = 666, .script = ProcessShakingCuedSpriteAnim, .duration = 100, .params = {.variant = 31}},
        {.id = 667, .script = ProcessRisingRedCopies, .duration = 99999999},
        {.id = 668, .script = ProcessShakingCuedClipStep, .duration = 28, .clip = {"wdread.str"}},
        {.id = 669, .script = ProcessPoisonCuedClipStep, .duration = 70, .clip = {"gashw.str"}},
        {.id = 677, .script = ProcessCuedClipStep, .duration = 50, .clip = {"grazex.str"}},
        {.id = 708, .script = ProcessCuedClipStep, .duration = 9999, .clip = {"storm_min.str"}},
        {.id = 727, .script = ProcessCuedClipStep, .duration = 100, .clip = {"scarlet_b.str"}},
        {.id = 728, .script = ProcessCuedClipStep, .duration = 100, .clip = {"abyss_f.str"}},
        {.id = 734, .script = ProcessCuedClipStep, .duration = 100, .clip = {"forkstrike.str"}},
        {.id = 745, .script = ProcessCuedClipStep, .duration = 100, .clip = {"trued.str"}},
        {.id = 746, .script = ProcessCuedClipStep, .duration = 100, .clip = {"boltsquall.str"}},
        {.id = 747, .script = ProcessCuedClipStep, .duration = 100, .clip = {"psalmira.str"}},
        {.id = 748, .script = ProcessCuedClipStep, .duration = 100, .clip = {"psalmeno.str"}},
        {.id = 749, .script = ProcessCuedClipStep, .duration = 100, .clip = {"cen_shield.str"}},
        {.id = 1015, .script = ProcessCuedClip, .duration = 100, .clip = {"rune_success.str"}},
        {.id = 1016, .script = ProcessCuedClip, .duration = 90, .clip = {"rune_fail.str"}},
        {.id = 1017, .script = ProcessCuedClip, .duration = 100, .clip = {"recastmaterial_su.str"}},
        {.id = 1018, .script = ProcessCuedClip, .duration = 100, .clip = {"recastmaterial_fa.str"}},
    };
    return kRows;
}
