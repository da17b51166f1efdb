// High-id scripts that change how their owner is drawn while they launch: dazzling and blinking
// colours, pulses with bubble streams, snow bolts or ring waves, after-images by frame, the heavy
// blow's pale glow, the dance turn and the lasting shades and bits.
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"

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

}  // namespace

bool CQelEffect::ProcessDazzlingColours() {
    if (m_frame == 0) PlayListenerWave("effect\\EF_BeginSpell.wav");
    if (m_frame % 5 <= 1) SetOwnerBit(kFlagAdditive);
    // Drawn blue first, then green, then red.
    const int32_t blue = ScriptRand(256), green = ScriptRand(256), red = ScriptRand(256);
    TintOwner(red, green, blue);
    LaunchTwinRingCircle(25, "effect\\ring_white.tga", 0);
    LaunchTwinRingCircle(45, "effect\\ring_white.tga", 0);
    return true;
}

bool CQelEffect::ProcessBlackBlink() {
    if (InFrameWindow(m_frame, 6, 60)) {
        if (m_frame % 2 == 0)
            TintOwner(0, 0, 0);
        else
            RestoreOwner();
    }
    LaunchGroundFlash(6);
    return true;
}

bool CQelEffect::ProcessPulseBubbleStream() {
    for (const BubblePulseRow& row : kBubblePulseRows) {
        if (row.effectId != m_effectId) continue;
        if (InFrameWindow(m_frame, 4, 52) && m_frame % 2 == 0) SetOwnerBit(kFlagGlow);
        FlickerOwner(row.tint.red, row.tint.green, row.tint.blue, 4, 52);
        LaunchBubbleStream("effect\\ring_white.tga", row.streamKind);
    }
    return true;
}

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

bool CQelEffect::ProcessHeavyBlowStreaks() {
    LaunchHeavyBlow();
    return true;
}

bool CQelEffect::ProcessAfterImageRingWave() {
    for (const AfterImageWaveRow& row : kAfterImageWaveRows) {
        if (row.effectId != m_effectId) continue;
        // By or, not when clear: the after-images follow the effect's frame every frame.
        m_owner->m_renderFlags |= kFlagAfterImages;
        StoreOwnerParam(*m_owner, kFlagAfterImages, m_frame);
        LaunchRingWave(row.texture, row.waveKind);
        if (m_frame <= 30) {
            SetOwnerBit(kFlagGlow);
            GlowOwner(row.tint.red, row.tint.green, row.tint.blue);
        }
    }
    return true;
}

bool CQelEffect::ProcessDanceTurn() {
    for (const DanceStep& step : kDanceSteps) {
        if (m_frame > step.lastFrame) continue;
        SpinOwner(step.degrees);
        break;
    }
    return true;
}

bool CQelEffect::ProcessOwnerShade() {
    switch (m_effectId) {
        case 823: SetOwnerBit(kFlagTilt); break;
        case 963: TintOwner(105, 105, 105); break;
        case 1003: SetOwnerBitWith(kFlagBlueFlash, 20); break;
        default: break;
    }
    return true;
}

bool CQelEffect::ProcessSnowBoltPulse() {
    if (InFrameWindow(m_frame, 6, 40)) SetOwnerBit(kFlagGlow);
    FlickerOwner(0, 0, 255, 6, 40);
    for (int i = 0; i < 3; ++i) LaunchSnowBolt(0);
    return true;
}

bool CQelEffect::ProcessWhiteRingPulse() {
    LaunchRingWave("effect\\ring_white.tga", 4);
    if (InFrameWindow(m_frame, 10, 34) && m_frame % 4 <= 1) {
        SetOwnerBit(kFlagAdditive);
        SetOwnerBit(kFlagGlow);
    }
    return true;
}
