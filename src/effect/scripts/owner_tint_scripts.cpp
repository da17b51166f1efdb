// Scripts that tint the owner, often in a window of frames with a modifier bit, alongside their
// sound cues, view shakes and the launchers of other scripts.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/glow_layer_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect/scripts/thrown_object_scripts.h"

namespace {

constexpr const char* kTintGlowRing = "effect\\alpha_center.tga";

// Frames first..last: ask for the bit, then tint.
void TintWindow(CQelEffect& effect, int32_t first, int32_t last, uint32_t bit, int32_t red, int32_t green,
                int32_t blue) {
    // Both ends are included, so 20 to 40 acts on 21 frames. Outside the window nothing is done
    // here, not even a restore.
    if (effect.m_frame < first || effect.m_frame > last) return;
    effect.SetOwnerBit(bit);
    effect.TintOwner(red, green, blue);
}

// Each ring gets its own index, 0 to count - 1, and the launches are called on every frame; no
// frame is tested here.
void TintGlowRings(CQelEffect& effect, int8_t count, int8_t kind) {
    for (int8_t i = 0; i < count; ++i) LaunchCenterGlowRing(effect, kTintGlowRing, i, kind);
}

bool SlashArcsGlow(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    LaunchSlashArcs(fx, 0);
    LaunchSlashArcs(fx, 1);
    // The shake and the sound cue share frame 44; move them together.
    if (f == 44) fx.ShakeView();
    fx.CueAt(44, "effect\\타벨로긴.wav");
    TintWindow(fx, 20, 120, kFlagGlow, 255, 255, 150);
    return true;
}

bool SonicSlashFlash(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(20, "effect\\소르멘.wav");
    // Eleven frames from the start, over before the cue on frame 20.
    TintWindow(fx, 0, 10, kFlagAdditive, 255, 0, 255);
    LaunchSonicSlashes(fx, 0);
    return true;
}

bool GlowRingsBlush(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(22, "effect\\오르데비난.wav");
    TintGlowRings(fx, 5, 0);
    // The glow comes in two frames ahead of the sound cue on 22.
    TintWindow(fx, 20, 40, kFlagGlow, 255, 200, 200);
    return true;
}

bool SteadyRedTint(CQelEffect& fx, const EffectRow&) {
    // No frame window: bit and tint are set again on each call until the effect ends.
    fx.SetOwnerBit(kFlagAdditive);
    fx.TintOwner(255, 100, 100);
    return true;
}

bool DualGripTint(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    if (f == 0) fx.PlayEffectWave("effect\\gallant_dualgripspur.wav");
    fx.TintOwner(255, 255, 160);
    // The two scripts that call this are the two whose rows name a clip, ids 369 and 392. Keep the
    // row's clip and this call together.
    StepClipAbove(fx);
    return true;
}

bool GlowRingsFlash(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(5, "effect\\asc_쿠르반토.wav");
    TintGlowRings(fx, 8, 2);
    // Only the bit is asked for, on 31 frames; no colour is set, so TintWindow does not fit here.
    if (f >= 5 && f <= 35) fx.SetOwnerBit(kFlagAdditive);
    return true;
}

bool FadingBlueTint(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    // Red and green fall by one a frame, from (205, 205, 255) on frame 0 to (5, 5, 255) on frame
    // 200. The bound also keeps them from going below zero, which would begin at frame 206.
    if (f <= 200) fx.TintOwner(205 - f, 205 - f, 255);
    return true;
}

bool RandomTintAfterShake(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(25, "effect\\루멘 파스톨.wav");
    if (f == 30) fx.ShakeView();
    // A new random colour on each of 31 frames, the first on the same frame as the shake.
    if (f >= 30 && f <= 60) {
        fx.SetOwnerBit(kFlagAdditive);
        fx.RandomTintOwner();
    }
    return true;
}

bool OchreFlash(CQelEffect& fx, const EffectRow&) {
    TintWindow(fx, 40, 70, kFlagAdditive, 200, 150, 50);
    return true;
}

bool SpinAfterShake(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    if (f == 30) fx.ShakeView();
    // 25 frames of 30 degrees make 750, two full turns and 30 degrees over.
    if (f >= 30 && f <= 54) fx.SpinOwner(30);
    // Flashes on frames 30 to 34, 40 to 44 and 50: the first half of each ten, cut short by the
    // window's end.
    if (f >= 30 && f <= 50 && f % 10 < 5) fx.SetOwnerBit(kFlagAdditive);
    return true;
}

bool CloudRingsFlash(CQelEffect& fx, const EffectRow&) {
    LaunchCloudRings(fx, 0);
    fx.CueAt(0, "effect\\페로시안.wav");
    TintWindow(fx, 5, 25, kFlagAdditive, 220, 250, 220);
    return true;
}

bool GreyBlinkGuard(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(0, "effect\\bulwa_guard.wav");
    // Three frames dark grey, three frames light grey.
    const int32_t grey = f % 6 < 3 ? 100 : 250;
    // Thirty frames hold five whole cycles of six: frames 0 to 2 give 100, 3 to 5 give 250, and
    // frame 29 closes on the light grey.
    TintWindow(fx, 0, 29, kFlagGlow, grey, grey, grey);
    StepClipAbove(fx);
    return true;
}

bool PinkGlow(CQelEffect& fx, const EffectRow&) {
    // Two bits are wanted together, and TintWindow takes a single window and bit per call, so they
    // are asked for directly on every frame.
    fx.SetOwnerBit(kFlagAdditive);
    fx.SetOwnerBit(kFlagGlow);
    fx.TintOwner(255, 89, 182);
    return true;
}

// Six rings of the row's variant's kind, and a glow of its colour.
bool GlowRingsTint(CQelEffect& fx, const EffectRow& row) {
    // Kind comes from the row, 4 for id 399 and 5 for id 400, while the count of six is fixed for
    // both.
    TintGlowRings(fx, 6, int8_t(row.params.variant));
    TintWindow(fx, 20, 50, kFlagGlow, row.params.Red(), row.params.Green(), row.params.Blue());
    return true;
}

bool SkullRings(CQelEffect& fx, const EffectRow& row) {
    fx.CueAt(0, "effect\\토르 바닐카.wav");
    // Rings and glow are left to GlowRingsTint. Besides the row's data, only the sound and its
    // frame set this apart from CrossRings: 0 here, 22 there.
    return GlowRingsTint(fx, row);
}

bool CrossRings(CQelEffect& fx, const EffectRow& row) {
    fx.CueAt(22, "effect\\케스 무라벤.wav");
    return GlowRingsTint(fx, row);
}

bool CloudRingsPaleFlash(CQelEffect& fx, const EffectRow&) {
    LaunchCloudRings(fx, 1);
    // Runs 61 frames, against 21 in CloudRingsFlash, and the rings are launched with 1 instead of
    // 0.
    TintWindow(fx, 5, 65, kFlagAdditive, 250, 250, 200);
    return true;
}

bool ProvokeTint(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    fx.CueAt(25, "effect\\sabreman_provoke.wav");
    // The random tint runs from frame 0 to 60 without asking for a modifier bit, so the cue on 25
    // falls inside it.
    if (f <= 60) fx.RandomTintOwner();
    return true;
}

bool PurpleSlashes(CQelEffect& fx, const EffectRow&) {
    fx.CueAt(0, "effect\\나비엘 코르탄.wav");
    TintWindow(fx, 0, 10, kFlagAdditive, 255, 0, 255);
    // Eight launches, at 0, 45 and so on to 315. The test is strict because 360 would repeat the
    // direction of 0.
    for (int16_t angle = 0; angle < 360; angle += 45) LaunchPurpleSlashes(fx, angle);
    return true;
}

}  // namespace

EffectRows OwnerTintScriptRows() {
    // Scripts that take no row keep their colours and windows in code; GlowRingsTint's two callers
    // are the ones that read params from here.
    static constexpr EffectRow kRows[] = {
        {.id = 303, .script = SlashArcsGlow, .duration = 300},
        {.id = 361, .script = SonicSlashFlash, .duration = 300},
        {.id = 366, .script = GlowRingsBlush, .duration = 200},
        {.id = 368, .script = SteadyRedTint, .duration = 99999},
        {.id = 369, .script = DualGripTint, .duration = 99999, .clip = {"DualGrip.str"}},
        {.id = 377, .script = GlowRingsFlash, .duration = 200},
        {.id = 379, .script = FadingBlueTint, .duration = 200},
        {.id = 380, .script = RandomTintAfterShake, .duration = 100},
        {.id = 385, .script = OchreFlash, .duration = 200},
        {.id = 387, .script = SpinAfterShake, .duration = 200},
        {.id = 389, .script = CloudRingsFlash, .duration = 200},
        {.id = 392, .script = GreyBlinkGuard, .duration = 200, .clip = {"sword.str"}},
        {.id = 396, .script = PinkGlow, .duration = 99999999},
        {.id = 399, .script = SkullRings, .duration = 200, .params = {.variant = 4, .colour = 0xFFFFC8}},
        {.id = 400, .script = CrossRings, .duration = 200, .params = {.variant = 5, .colour = 0xFFFFFF}},
        {.id = 402, .script = CloudRingsPaleFlash, .duration = 200},
        {.id = 403, .script = ProvokeTint, .duration = 100},
        {.id = 409, .script = PurpleSlashes, .duration = 300},
    };
    return kRows;
}
