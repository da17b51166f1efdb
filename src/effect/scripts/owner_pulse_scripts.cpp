// High-id scripts that change how their owner is drawn while they launch: dazzling and blinking
// colours, pulses with bubble streams, snow bolts or ring waves, after-images by frame, the heavy
// blow's pale glow, the dance turn and the lasting shades and bits.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

struct PulseTint {
    int32_t red, green, blue;
};

struct BubblePulseRow {
    int32_t effectId;
    PulseTint tint;
    int8_t streamKind;
};

constexpr BubblePulseRow kBubblePulseRows[] = {
    {832, {5, 5, 255}, 0},
    {943, {55, 255, 55}, 1},
};

struct AfterImageWaveRow {
    int32_t effectId;
    const char* texture;
    int8_t waveKind;
    PulseTint tint;
};

constexpr AfterImageWaveRow kAfterImageWaveRows[] = {
    {886, "effect\\ring_blue.tga", 3, {0, 0, 255}},
    {936, "effect\\ring_red.tga", 4, {255, 0, 0}},
    {937, "effect\\ring_yellow.tga", 4, {255, 255, 0}},
    {938, "effect\\ring_brown.tga", 4, {80, 40, 0}},
};

// The dance turn's step per frame: up to each last frame, then none.
struct DanceStep {
    int32_t lastFrame;
    float degrees;
};

constexpr DanceStep kDanceSteps[] = {{7, 12}, {15, 18}, {20, 24}, {25, 48}, {32, 24}, {37, 18}, {45, 12}};

bool InFrameWindow(int32_t frame, int32_t first, int32_t last) { return frame >= first && frame <= last; }

bool ProcessDazzlingColours(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.PlayListenerWave("effect\\EF_BeginSpell.wav");
    if (fx.m_frame % 5 <= 1) fx.SetOwnerBit(kFlagAdditive);
    // Drawn blue first, then green, then red.
    const int32_t blue = fx.ScriptRand(256), green = fx.ScriptRand(256), red = fx.ScriptRand(256);
    fx.TintOwner(red, green, blue);
    fx.LaunchTwinRingCircle(25, "effect\\ring_white.tga", 0);
    fx.LaunchTwinRingCircle(45, "effect\\ring_white.tga", 0);
    return true;
}

bool ProcessBlackBlink(CQelEffect& fx, const EffectRow&) {
    if (InFrameWindow(fx.m_frame, 6, 60)) {
        if (fx.m_frame % 2 == 0)
            fx.TintOwner(0, 0, 0);
        else
            fx.RestoreOwner();
    }
    fx.LaunchGroundFlash(6);
    return true;
}

bool ProcessPulseBubbleStream(CQelEffect& fx, const EffectRow&) {
    for (const BubblePulseRow& row : kBubblePulseRows) {
        if (row.effectId != fx.m_effectId) continue;
        if (InFrameWindow(fx.m_frame, 4, 52) && fx.m_frame % 2 == 0) fx.SetOwnerBit(kFlagGlow);
        fx.FlickerOwner(row.tint.red, row.tint.green, row.tint.blue, 4, 52);
        fx.LaunchBubbleStream("effect\\ring_white.tga", row.streamKind);
    }
    return true;
}

}  // namespace

void CQelEffect::LaunchHeavyBlow() {
    for (int i = 0; i < 4; ++i) {
        LaunchLineStreaks(10);
        LaunchLineStreaks(11);
    }
    if (m_frame == 44) ShakeView();
    if (InFrameWindow(m_frame, 20, 100)) {
        SetOwnerBit(kFlagGlow);
        TintOwner(255, 255, 150);
    }
}

namespace {

bool ProcessHeavyBlowStreaks(CQelEffect& fx, const EffectRow&) {
    fx.LaunchHeavyBlow();
    return true;
}

bool ProcessAfterImageRingWave(CQelEffect& fx, const EffectRow&) {
    for (const AfterImageWaveRow& row : kAfterImageWaveRows) {
        if (row.effectId != fx.m_effectId) continue;
        // By or, not when clear: the after-images follow the effect's frame every frame.
        fx.m_owner->m_renderFlags |= kFlagAfterImages;
        fx.StoreOwnerParam(*fx.m_owner, kFlagAfterImages, fx.m_frame);
        fx.LaunchRingWave(row.texture, row.waveKind);
        if (fx.m_frame <= 30) {
            fx.SetOwnerBit(kFlagGlow);
            fx.GlowOwner(row.tint.red, row.tint.green, row.tint.blue);
        }
    }
    return true;
}

bool ProcessDanceTurn(CQelEffect& fx, const EffectRow&) {
    for (const DanceStep& step : kDanceSteps) {
        if (fx.m_frame > step.lastFrame) continue;
        fx.SpinOwner(step.degrees);
        break;
    }
    return true;
}

bool ProcessOwnerShade(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 823: fx.SetOwnerBit(kFlagTilt); break;
        case 963: fx.TintOwner(105, 105, 105); break;
        case 1003: fx.SetOwnerBitWith(kFlagBlueFlash, 20); break;
        default: break;
    }
    return true;
}

bool ProcessSnowBoltPulse(CQelEffect& fx, const EffectRow&) {
    if (InFrameWindow(fx.m_frame, 6, 40)) fx.SetOwnerBit(kFlagGlow);
    fx.FlickerOwner(0, 0, 255, 6, 40);
    for (int i = 0; i < 3; ++i) fx.LaunchSnowBolt(0);
    return true;
}

bool ProcessWhiteRingPulse(CQelEffect& fx, const EffectRow&) {
    fx.LaunchRingWave("effect\\ring_white.tga", 4);
    if (InFrameWindow(fx.m_frame, 10, 34) && fx.m_frame % 4 <= 1) {
        fx.SetOwnerBit(kFlagAdditive);
        fx.SetOwnerBit(kFlagGlow);
    }
    return true;
}

}  // namespace

EffectRows OwnerPulseScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 805, .script = ProcessDazzlingColours, .duration = 40},
        {.id = 812, .script = ProcessBlackBlink, .duration = 100},
        {.id = 823, .script = ProcessOwnerShade, .duration = 99999999},
        {.id = 832, .script = ProcessPulseBubbleStream, .duration = 2000},
        {.id = 835, .script = ProcessHeavyBlowStreaks, .duration = 300},
        {.id = 886, .script = ProcessAfterImageRingWave, .duration = 300},
        {.id = 890, .script = ProcessDanceTurn, .duration = 100},
        {.id = 928, .script = ProcessSnowBoltPulse, .duration = 200},
        {.id = 934, .script = ProcessWhiteRingPulse, .duration = 300},
        {.id = 936, .script = ProcessAfterImageRingWave, .duration = 300},
        {.id = 937, .script = ProcessAfterImageRingWave, .duration = 300},
        {.id = 938, .script = ProcessAfterImageRingWave, .duration = 300},
        {.id = 943, .script = ProcessPulseBubbleStream, .duration = 2000},
        {.id = 963, .script = ProcessOwnerShade, .duration = 99999},
        {.id = 1003, .script = ProcessOwnerShade, .duration = 99999999},
    };
    return kRows;
}
