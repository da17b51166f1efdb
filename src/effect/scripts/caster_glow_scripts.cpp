// Casts of ids 491-599 that work on the caster itself: glow windows, a spin, tinted copies and
// overlays with their parameters, and a quake.
#include <cstdint>

#include "actor/game_actor.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/slash_spark_scripts.h"

namespace {

// Indexed by the row's variant.
struct CasterFlickerRow {
    // Both ends are inclusive.
    int16_t first, last;  // the glow window
    uint8_t red, green, blue;
    bool pulse;  // the pulsing copy on every frame of the window
    // Compared with the frame for equality and independent of the window: the third row plays its
    // cue on frame 0 although its glow starts at 10.
    int16_t cueFrame;
    const char* cue;  // none when null
    bool cueFollows;  // else heard where the effect stands
};

// Scripts reach these rows by position, so new ones belong at the end; inserting one earlier would
// shift the variants used in CasterGlowScriptRows.
constexpr CasterFlickerRow kCasterFlickerRows[] = {
    {0, 30, 0, 0, 255, true, 0, nullptr, false},
    {0, 140, 250, 250, 100, true, 0, "effect\\EF_BeginSpell.wav", true},
    {10, 35, 250, 250, 100, false, 0, "effect\\orisan_velocitium.wav", false},
    {10, 50, 255, 0, 0, true, 0, nullptr, false},
    {0, 30, 0, 255, 0, true, 0, nullptr, false},
    {5, 25, 250, 250, 100, false, 5, "effect\\EF_BeginSpell.wav", false},
};

// 543's blue copies grow in over 25 frames and fade out over 151..175; between, the age stays.
bool CasterShowerAge(int32_t frame, int32_t* age) {
    if (frame <= 25) {
        *age = frame;
        return true;
    }
    // Counts back down from 24 on frame 151 to 0 on frame 175, carrying on from the 25 reached
    // during growth.
    if (frame >= 151 && frame <= 175) {
        *age = 175 - frame;
        return true;
    }
    // Here *age is left untouched, and the caller sets the bit without storing a new parameter.
    return false;
}

// The last frame is inclusive, so the view shakes on frames 0, 5, 10 up to 95, twenty times in
// all.
constexpr int32_t kCasterQuakeLast = 95, kCasterQuakeEvery = 5;

bool FlickerWithCue(CQelEffect& fx, const EffectRow& effectRow) {
    // The variant is used as the index directly, so a row using this script must carry one from 0
    // to 5.
    const CasterFlickerRow& row = kCasterFlickerRows[effectRow.params.variant];
    if (row.cue && fx.m_frame == row.cueFrame) {
        if (row.cueFollows)
            fx.PlayOwnerWave(row.cue);
        else
            fx.PlayEffectWave(row.cue);
    }
    if (row.pulse && fx.m_frame >= row.first && fx.m_frame <= row.last) fx.SetOwnerBit(kFlagGlow);
    // Called on every frame with the window's bounds passed along, while the pulse above checks
    // the window itself.
    fx.FlickerOwner(row.red, row.green, row.blue, row.first, row.last);
    return true;
}

bool ShrinkingCopies(CQelEffect& fx, const EffectRow&) {
    // The parameter falls by 3 per frame, from 45 on frame 0 through 30 on frame 5 to 0 on frame
    // 15, after which nothing more is set.
    if (fx.m_frame <= 15) fx.SetOwnerBitWith(kFlagShrink, (15 - fx.m_frame) * 3);
    return true;
}

bool RisingBlueCopies(CQelEffect& fx, const EffectRow&) {
    // Integer division raises the parameter by one every third frame, reaching 50 on frame 150.
    if (fx.m_frame <= 150) fx.SetOwnerBitWith(kFlagBlueFlash, fx.m_frame / 3);
    return true;
}

bool BlueCopiesShower(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame <= 199) {
        int32_t age = 0;
        if (CasterShowerAge(fx.m_frame, &age))
            fx.SetOwnerBitWith(kFlagBlueFlash, age);
        else
            fx.SetOwnerBit(kFlagBlueFlash);
    }
    // Outside the frame test, so the shower is still called after the blue copies stop at frame
    // 199.
    LaunchSparkleShower(fx, "effect\\white02.bmp", 1);
    return true;
}

bool RisingRedCopies(CQelEffect& fx, const EffectRow&) {
    const int32_t f = fx.m_frame;
    // An eighth of the frame, rounded down: frame 100 gives 12 and frame 200 gives 25. The
    // constant afterwards is that same 25, so the hold begins without a jump.
    fx.SetOwnerBitWith(kFlagRedFlash, f <= 200 ? int32_t(float(f) * 0.125f) : 25);
    return true;
}

// The row's variant is the bit; stored on every frame, whether the bit was set or not.
bool StoredFlashRamp(CQelEffect& fx, const EffectRow& row) {
    if (fx.m_frame <= 16) {
        const auto bit = uint32_t(row.params.variant);
        fx.m_owner->m_renderFlags |= bit;
        // Ramps from 0 to 48 over frames 0 to 16. One script serves both the red and the blue
        // flash, since the bit comes from the row.
        fx.StoreOwnerParam(*fx.m_owner, bit, 3 * fx.m_frame);
    }
    return true;
}

bool LateJitter(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame >= 31 && fx.m_frame <= 50) {
        fx.m_owner->m_renderFlags |= kFlagJitter;
        // The stored value is the effect's own frame, 31 to 50, not a count from the start of the
        // window.
        fx.StoreOwnerParam(*fx.m_owner, kFlagJitter, fx.m_frame);
    }
    return true;
}

bool QuakeView(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame <= kCasterQuakeLast && fx.m_frame % kCasterQuakeEvery == 0) fx.ShakeView();
    return true;
}

}  // namespace

EffectRows CasterGlowScriptRows() {
    // In the FlickerWithCue rows the variant is a table index, but in the StoredFlashRamp rows it
    // is a render flag, so the two kinds are not interchangeable.
    static constexpr EffectRow kRows[] = {
        {.id = 500, .script = FlickerWithCue, .duration = 120},
        {.id = 502, .script = FlickerWithCue, .duration = 200, .params = {.variant = 1}},
        {.id = 505, .script = FlickerWithCue, .duration = 200, .params = {.variant = 2}},
        {.id = 521, .script = FlickerWithCue, .duration = 120, .params = {.variant = 3}},
        {.id = 538, .script = FlickerWithCue, .duration = 120, .params = {.variant = 4}},
        {.id = 540, .script = ShrinkingCopies, .duration = 50},
        {.id = 542, .script = RisingBlueCopies, .duration = 200},
        {.id = 543, .script = BlueCopiesShower, .duration = 500},
        {.id = 544, .script = RisingRedCopies, .duration = 99999999},
        {.id = 548, .script = StoredFlashRamp, .duration = 60, .params = {.variant = int32_t(kFlagRedFlash)}},
        {.id = 549,
         .script = StoredFlashRamp,
         .duration = 60,
         .params = {.variant = int32_t(kFlagBlueFlash)}},
        {.id = 550, .script = LateJitter, .duration = 60},
        {.id = 563, .script = QuakeView, .duration = 200},
        {.id = 599, .script = FlickerWithCue, .duration = 200, .params = {.variant = 5}},
    };
    return kRows;
}
