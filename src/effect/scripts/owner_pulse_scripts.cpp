// High-id scripts that change how their owner is drawn while they launch: dazzling and blinking
// colours, pulses with bubble streams, snow bolts or ring waves, after-images by frame, the heavy
// blow's pale glow, the dance turn and the lasting shades and bits.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/circle_pillar_scripts.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/flame_bolt_scripts.h"
#include "effect/scripts/ground_flash_scripts.h"
#include "effect/scripts/link_wall_scripts.h"
#include "effect/scripts/owner_pulse_scripts.h"
#include "effect/scripts/ring_scripts.h"

namespace {

// The dance turn's step per frame: up to each last frame, then none.
struct DanceStep {
    int32_t lastFrame;
    float degrees;
};

// Rows must stay sorted by lastFrame, because ProcessDanceTurn takes the first one not yet passed.
// With one call a frame the turn sums to 96 + 144 + 120 + 240 + 168 + 90 + 96 = 954 degrees, so
// the owner ends two full turns and 234 degrees from where it began.
constexpr DanceStep kDanceSteps[] = {{7, 12}, {15, 18}, {20, 24}, {25, 48}, {32, 24}, {37, 18}, {45, 12}};

// Both ends count: a window of 6 to 60 holds 55 frames.
bool InFrameWindow(int32_t frame, int32_t first, int32_t last) { return frame >= first && frame <= last; }

bool ProcessDazzlingColours(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.PlayListenerWave("effect\\EF_BeginSpell.wav");
    // Two frames in five ask for the bit: 0 and 1, 5 and 6, 10 and 11, and so on.
    if (fx.m_frame % 5 <= 1) fx.SetOwnerBit(kFlagAdditive);
    // Drawn blue first, then green, then red.
    const int32_t blue = fx.ScriptRand(256), green = fx.ScriptRand(256), red = fx.ScriptRand(256);
    // The draws are finished before this call because function arguments have no fixed order of
    // evaluation; drawn inside it, the same random sequence could give other colours.
    fx.TintOwner(red, green, blue);
    LaunchTwinRingCircle(fx, 25, "effect\\ring_white.tga", 0);
    LaunchTwinRingCircle(fx, 45, "effect\\ring_white.tga", 0);
    return true;
}

bool ProcessBlackBlink(CQelEffect& fx, const EffectRow&) {
    if (InFrameWindow(fx.m_frame, 6, 60)) {
        // Frame 6 blackens the owner, frame 7 gives it back, and so on in turn.
        if (fx.m_frame % 2 == 0)
            fx.TintOwner(0, 0, 0);
        else
            fx.RestoreOwner();
    }
    LaunchGroundFlash(fx, 6);
    return true;
}

// A flicker of the row's colour over a stream of its variant's kind.
bool ProcessPulseBubbleStream(CQelEffect& fx, const EffectRow& row) {
    const EffectParams& p = row.params;
    // The bit goes on even frames only. The window repeats the one handed to FlickerOwner below,
    // so change both together.
    if (InFrameWindow(fx.m_frame, 4, 52) && fx.m_frame % 2 == 0) fx.SetOwnerBit(kFlagGlow);
    fx.FlickerOwner(p.Red(), p.Green(), p.Blue(), 4, 52);
    LaunchBubbleStream(fx, "effect\\ring_white.tga", int8_t(p.variant));
    return true;
}

}  // namespace

// Meant to be called once per frame for the whole run, since each step tests m_frame for itself. A
// call makes eight streak launches, four of each kind.
void LaunchHeavyBlow(CQelEffect& fx) {
    for (int i = 0; i < 4; ++i) {
        LaunchLineStreaks(fx, 10);
        LaunchLineStreaks(fx, 11);
    }
    // An equality test, so the view shakes on one frame only, in the middle of the glow window.
    if (fx.m_frame == 44) CQelEffect::ShakeView();
    if (InFrameWindow(fx.m_frame, 20, 100)) {
        fx.SetOwnerBit(kFlagGlow);
        fx.TintOwner(255, 255, 150);
    }
}

namespace {

bool ProcessHeavyBlowStreaks(CQelEffect& fx, const EffectRow&) {
    LaunchHeavyBlow(fx);
    return true;
}

// A wave of the row's texture and variant's kind, the owner glowing in its colour.
bool ProcessAfterImageRingWave(CQelEffect& fx, const EffectRow& row) {
    const EffectParams& p = row.params;
    // By or, not when clear: the after-images follow the effect's frame every frame.
    fx.m_owner->m_renderFlags |= kFlagAfterImages;
    // Goes through m_owner directly, so the effect needs an owner. The frame is stored again on
    // each call, which keeps the value moving with the effect.
    fx.StoreOwnerParam(*fx.m_owner, kFlagAfterImages, fx.m_frame);
    LaunchRingWave(fx, p.texture, int8_t(p.variant));
    // The glow covers frames 0 to 30, while the after-images and the wave call go on for the rest
    // of the row's 300 frames.
    if (fx.m_frame <= 30) {
        fx.SetOwnerBit(kFlagGlow);
        fx.GlowOwner(p.Red(), p.Green(), p.Blue());
    }
    return true;
}

bool ProcessDanceTurn(CQelEffect& fx, const EffectRow&) {
    // Frame 16 skips the rows ending at 7 and 15 and takes the one ending at 20, a step of 24
    // degrees. Past frame 45 no row matches and the owner is not turned, although the effect's row
    // runs for 100 frames.
    for (const DanceStep& step : kDanceSteps) {
        if (fx.m_frame > step.lastFrame) continue;
        fx.SpinOwner(step.degrees);
        break;
    }
    return true;
}

bool ProcessOwnerTilt(CQelEffect& fx, const EffectRow&) {
    // Asked for on every call with no window, so it holds as long as the effect does.
    fx.SetOwnerBit(kFlagTilt);
    return true;
}

bool ProcessOwnerShade(CQelEffect& fx, const EffectRow&) {
    fx.TintOwner(105, 105, 105);
    return true;
}

bool ProcessOwnerBlueFlash(CQelEffect& fx, const EffectRow&) {
    fx.SetOwnerBitWith(kFlagBlueFlash, 20);
    return true;
}

bool ProcessSnowBoltPulse(CQelEffect& fx, const EffectRow&) {
    // The same 6 to 40 window as the flicker below; here the bit is asked for on every frame of
    // it, not on alternate ones.
    if (InFrameWindow(fx.m_frame, 6, 40)) fx.SetOwnerBit(kFlagGlow);
    fx.FlickerOwner(0, 0, 255, 6, 40);
    for (int i = 0; i < 3; ++i) LaunchSnowBolt(fx, 0);
    return true;
}

bool ProcessWhiteRingPulse(CQelEffect& fx, const EffectRow&) {
    LaunchRingWave(fx, "effect\\ring_white.tga", 4);
    // Gives pairs of frames: 12 and 13, 16 and 17, up to 32 and 33. Frames 10, 11 and 34 lie in
    // the window but fail the remainder test.
    if (InFrameWindow(fx.m_frame, 10, 34) && fx.m_frame % 4 <= 1) {
        fx.SetOwnerBit(kFlagAdditive);
        fx.SetOwnerBit(kFlagGlow);
    }
    return true;
}

}  // namespace

EffectRows OwnerPulseScriptRows() {
    // Ids 886, 936, 937 and 938 share one script, as do 832 and 943; they differ only in params.
    // Another colour of either look needs a new row, not new code.
    static constexpr EffectRow kRows[] = {
        {.id = 805, .script = ProcessDazzlingColours, .duration = 40},
        {.id = 812, .script = ProcessBlackBlink, .duration = 100},
        {.id = 823, .script = ProcessOwnerTilt, .duration = 99999999},
        {.id = 832, .script = ProcessPulseBubbleStream, .duration = 2000, .params = {.colour = 0x0505FF}},
        {.id = 835, .script = ProcessHeavyBlowStreaks, .duration = 300},
        {.id = 886,
         .script = ProcessAfterImageRingWave,
         .duration = 300,
         .params = {.texture = "effect\\ring_blue.tga", .variant = 3, .colour = 0x0000FF}},
        {.id = 890, .script = ProcessDanceTurn, .duration = 100},
        {.id = 928, .script = ProcessSnowBoltPulse, .duration = 200},
        {.id = 934, .script = ProcessWhiteRingPulse, .duration = 300},
        {.id = 936,
         .script = ProcessAfterImageRingWave,
         .duration = 300,
         .params = {.texture = "effect\\ring_red.tga", .variant = 4, .colour = 0xFF0000}},
        {.id = 937,
         .script = ProcessAfterImageRingWave,
         .duration = 300,
         .params = {.texture = "effect\\ring_yellow.tga", .variant = 4, .colour = 0xFFFF00}},
        {.id = 938,
         .script = ProcessAfterImageRingWave,
         .duration = 300,
         .params = {.texture = "effect\\ring_brown.tga", .variant = 4, .colour = 0x502800}},
        {.id = 943,
         .script = ProcessPulseBubbleStream,
         .duration = 2000,
         .params = {.variant = 1, .colour = 0x37FF37}},
        {.id = 963, .script = ProcessOwnerShade, .duration = 99999},
        {.id = 1003, .script = ProcessOwnerBlueFlash, .duration = 99999999},
    };
    // Static storage keeps the rows alive after the return.
    return kRows;
}
