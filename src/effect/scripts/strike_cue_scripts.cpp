// The strike and owner scripts of the 600s: a sound on a fixed frame, then a clip, a sprite animation,
// a jolting tint, copies or glows of the owner, or a message to it.
#include <algorithm>
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

struct StrikeAnim {
    int16_t id;
    int8_t kind;
};

constexpr StrikeAnim kStrikeAnims[] = {{630, 15}, {632, 17}, {633, 18}, {637, 20},
                                       {643, 26}, {644, 27}, {648, 30}, {666, 31}};

constexpr int32_t kStrikeRemoveEffectMsg = 109, kStrikeNumberMsg = 88;
constexpr int32_t kStrikeChargeEffectId = 604;
constexpr int32_t kStrikeDigitKind = 114;
constexpr uint32_t kStrikeDigitRed = 0xFFFF0000, kStrikeDigitMagenta = 0xFFFF00FF;
constexpr int32_t kStrikeJoltFrom = 21;
constexpr int32_t kStrikeFullGlow = 200;

bool ProcessJoltingHit(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    if (fx.m_frame < kStrikeJoltFrom) return true;
    // A plain tint: the red does not glow, since bit 0x1 stays as it is.
    fx.m_owner->m_renderFlags |= kFlagJitter;
    fx.StoreOwnerParam(*fx.m_owner, kFlagJitter, fx.m_frame);
    if (fx.m_frame % 2 == 0)
        fx.TintOwner(250, 50, 50);
    else
        fx.RestoreOwner();
    return true;
}

bool ProcessChargeRemoval(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.SendOwnerMsg(kStrikeRemoveEffectMsg, kStrikeChargeEffectId, 0, 0);
    return true;
}

bool ProcessCuedClip(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    return fx.PlayClip();
}

bool ProcessCuedClipStep(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    if (fx.m_effectId == 668 && fx.m_frame == 1) fx.ShakeView();
    if (fx.m_effectId == 669) fx.LaunchPoisonGlow(1);
    return fx.StepClipAbove();
}

bool ProcessCuedSpriteAnim(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    if (fx.m_effectId == 666 && (fx.m_frame == 0 || fx.m_frame == 35 || fx.m_frame == 70)) fx.ShakeView();
    for (const StrikeAnim& anim : kStrikeAnims)
        if (anim.id == fx.m_effectId) fx.LaunchSpriteAnim(anim.kind);
    return true;
}

bool ProcessCopyFlashes(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame % 4 == 0) fx.SetOwnerBitWith(fx.m_effectId == 625 ? kFlagBlueFlash : kFlagRedFlash, 20);
    return true;
}

bool ProcessDigitCue(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlaySequenceCues();
    const uint32_t colour = fx.m_effectId == 654 ? kStrikeDigitMagenta : kStrikeDigitRed;
    fx.SendOwnerMsg(kStrikeNumberMsg, 1, intptr_t(colour), kStrikeDigitKind);
    return true;
}

bool ProcessDoubleGlowRamp(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 655: fx.SetOwnerBitWith(kFlagGreenCopies, std::min(fx.m_frame, kStrikeFullGlow)); break;
        case 656:
            if (fx.m_frame <= 39) fx.SetOwnerBitWith(kFlagGreenCopies, kStrikeFullGlow - 5 * fx.m_frame);
            break;
        case 667:
            fx.SetOwnerBitWith(kFlagRedCopies, fx.m_frame < 25 ? 8 * fx.m_frame : kStrikeFullGlow);
            break;
        default: break;
    }
    return true;
}

}  // namespace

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
        {.id = 625, .script = ProcessCopyFlashes, .duration = 60},
        {.id = 626, .script = ProcessCopyFlashes, .duration = 60},
        {.id = 630, .script = ProcessCuedSpriteAnim, .duration = 100},
        {.id = 632, .script = ProcessCuedSpriteAnim, .duration = 100},
        {.id = 633, .script = ProcessCuedSpriteAnim, .duration = 100},
        {.id = 635, .script = ProcessCuedClipStep, .duration = 100, .clip = {"fire dragon.str"}},
        {.id = 636, .script = ProcessCuedClipStep, .duration = 100, .clip = {"icy.str"}},
        {.id = 637, .script = ProcessCuedSpriteAnim, .duration = 200},
        {.id = 643, .script = ProcessCuedSpriteAnim, .duration = 100},
        {.id = 644, .script = ProcessCuedSpriteAnim, .duration = 100},
        {.id = 648, .script = ProcessCuedSpriteAnim, .duration = 100},
        {.id = 652, .script = ProcessDigitCue, .duration = 50},
        {.id = 653, .script = ProcessDigitCue, .duration = 50},
        {.id = 654, .script = ProcessDigitCue, .duration = 50},
        {.id = 655, .script = ProcessDoubleGlowRamp, .duration = 99999999},
        {.id = 656, .script = ProcessDoubleGlowRamp, .duration = 40},
        {.id = 666, .script = ProcessCuedSpriteAnim, .duration = 100},
        {.id = 667, .script = ProcessDoubleGlowRamp, .duration = 99999999},
        {.id = 668, .script = ProcessCuedClipStep, .duration = 28, .clip = {"wdread.str"}},
        {.id = 669, .script = ProcessCuedClipStep, .duration = 70, .clip = {"gashw.str"}},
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
