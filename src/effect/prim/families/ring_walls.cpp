// Ring walls: the rows of their ids and their step and draw routines.
#include <algorithm>
#include <cstdlib>

#include "actor/game_object.h"
#include "effect/prim/families/ring_wall_rules.h"
#include "effect/prim/prim_rows.h"

namespace {

// Grows, turns, fades and reshapes ring walls, then draws them. Most steps first put the primitive
// on its owner, then go through StepLiveRingLayers, which advances a layer's counter and passes it
// on as n; the callback changes that layer's turn, radius, tilt, alpha and column heights.
// DrawRingWall reads the result and leaves the layers unchanged. A layer lives while its state is
// 1, so a step ends one by setting state to 0. The table at the end ties each id to its step.
constexpr float kRingScaleOnlyLayer3 = 3.0f, kRingSpreadMarker = 99.0f;
constexpr uint8_t kRingCameraMark = '!';
constexpr int16_t kRingBloomWideMark = 22, kRingBloomWideTilt = 64;

// The shared body of the rising members 23 and 25: turns, the fade-out near the end, the fade-in.
void RingRiseTurnAndFade(const CEffectPrim& prim, int k, PrimLayer& layer, int n, int layer3Cap,
                         int layer3FadeOut, bool testAngle) {
    RingTurn(layer, k < 3 ? k + 3 : 0);
    // The fade-out is tested first, so it wins in a short life: with a duration of 50 it starts at
    // n = 10 and cuts the fade-in short.
    if (n >= prim.m_duration - 40)
        RingFadeOut(layer, k < 3 ? 5 : layer3FadeOut);
    else if (n < 20 && !(testAngle && layer.angle == 1))
        k < 3 ? RingFadeIn(layer, 10, 180) : RingFadeIn(layer, 8, layer3Cap);
}

void RingBloomStep(CEffectPrim& prim, int k, PrimLayer& layer, int n) {
    // A counter that starts below zero works as a delay: the layer neither blooms nor wobbles
    // until n reaches 1.
    if (n <= 0) return;
    // Works on a copy because the mark changes two fields for this layer alone.
    RingBloomRule rule = kRingBloomCone;
    if (layer.angle == kRingBloomWideMark) {
        rule.fadeIn = 5;
        rule.restartTilt = kRingBloomWideTilt;
    }
    // No new cone starts in the last 30 steps, so the one under way can fade without a successor.
    RingBloom(layer, rule, n < prim.m_duration - 30);
    RingWobble(layer, 0.3f, RingLayerPhase(k, n));
}

// The ripple's variant 3 contracts toward the centre, the others expand from it.
void RingRippleStep(PrimLayer& layer, int n, int variant, int globalSteps) {
    if (variant == 3) {
        layer.radius -= 0.25f;
        // Alpha usually outlasts the radius. From 14 the ring closes in 56 steps, but an alpha of
        // 228 falling by 7 from n = 29 lasts until n = 61, so the radius waits at 0.
        if (layer.radius < 0) layer.radius = 0;
        if (layer.radius < 7) {
            layer.alpha = int16_t(layer.alpha - 7);
            if (layer.alpha < 0) {
                layer.alpha = 0;
                if (globalSteps <= 1400) {
                    // Resetting the layer's own counter replays the fade-in and the rise from the
                    // next step; n still holds the old count for the rest of this one.
                    layer.counter = 0;
                    layer.radius = 14;
                } else {
                    layer.state = 0;
                }
            }
        }
        if (n < 20) RingFadeIn(layer, 12, 240);
    } else {
        // From radius 0 the fade starts at n = 15, when the radius is 7.5. The nine fade-in steps
        // give 216, which falls by 15 and runs out at n = 29.
        layer.radius += 0.5f;
        if (layer.radius > 7) {
            layer.alpha = int16_t(layer.alpha - (variant == 4 ? 5 : 15));
            if (layer.alpha < 0) {
                layer.alpha = 0;
                const bool once = variant == 1 || variant == 4;
                // Tested only when a ripple has faded, so a ring finishes its run even if the
                // limit passed meanwhile. Variants 1 and 4 stop after 120 global steps, the others
                // after 1400.
                if ((globalSteps > 120 && once) || globalSteps > 1400) {
                    layer.state = 0;
                } else {
                    layer.counter = 0;
                    layer.radius = 0;
                }
            }
        }
        if (n < 10) variant == 4 ? RingFadeIn(layer, 4, 40) : RingFadeIn(layer, 24, 240);
    }
    // The wall rises to its full height over ten steps, for example to 0.71 of size at n = 5, and
    // stays there until the counter restarts.
    RingFlatHeights(layer, n <= 10 ? layer.size * SinDeg(9 * n) : layer.size, false);
}

// The wave's turn and fade speeds by the layer's first column mode.
int RingWaveTurn(uint8_t mode, int k) {
    switch (mode) {
        case 1: return k + 8;
        case 2: return k < 2 ? k + 4 : k + 2;
        case 3: return k + 6;
        // Other modes, the camera mark among them, stand still.
        default: return 0;
    }
}

// The caller fades in for n below 16, so from alpha 0 these speeds end near 45, 30 and 75, well
// under its cap of 180.
int RingWaveFadeIn(uint8_t mode) { return mode == 2 ? 3 : mode == 3 ? 2 : 5; }

// Sets each column by its own mode byte, so one layer can mix waving, steady and briefly rising
// columns. A byte without a case leaves the height as it was.
void RingWaveHeights(PrimLayer& layer, int k, int n) {
    const int speed = k == 0 ? 4 : k == 1 ? 3 : 2;
    const float rising = n <= 90 ? SinDeg(n) : 1.0f;
    for (int j = 0; j < kPrimLayerValueCount; ++j) {
        float& h = layer.values[j];
        switch (layer.bytes[j]) {
            case 0:
            case kRingCameraMark:
                // Neighbouring columns are 34 degrees apart, which makes the crest travel along
                // the arc. Once risen, a column swings between 0.5 and 1 of size; column 0 of
                // layer 0 is at 0.75 when n = 90, since 4 * 90 wraps to 0.
                h = std::max(layer.size * (0.75f + 0.25f * SinDeg((34 * j + speed * n) % 360)) * rising,
                             0.0f);
                break;
            case 1:
            case 3: h = layer.size * rising; break;
            // A single rise and fall: close to full size at n = 22, back to 0 at n = 45 and flat
            // afterwards.
            case 2: h = n <= 45 ? layer.size * SinDeg(4 * n) : 0; break;
            default: break;
        }
    }
}

// One counter is handed on from layer to layer; it must not restart inside the loop.
void DrawRingWall(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers)
        if (RingLayerDrawn(layer)) DrawRingWallLayer(p, &counter, layer, view, 0);
}

bool StepRingRise(CEffectPrim& p) {
    RingFollowOwner(p);
    // A scale of exactly 3 is a switch here: layers 0 to 2 then keep their counters and shapes
    // while layer 3 goes on.
    StepLiveRingLayers(p, p.m_scale == kRingScaleOnlyLayer3, [&p](int k, PrimLayer& layer, int n) {
        RingRiseTurnAndFade(p, k, layer, n, 60, 2, true);
        RingRise(layer, n);
    });
    return true;
}

bool StepRingRiseBreath(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, p.m_scale == kRingScaleOnlyLayer3, [&p](int k, PrimLayer& layer, int n) {
        RingRiseTurnAndFade(p, k, layer, n, 100, 3, false);
        if (k < 3) {
            RingRise(layer, n);
            return;
        }
        for (int j = 0; j < kPrimLayerValueCount; ++j) {
            float& h = layer.values[j];
            const float full = layer.size * RingProfile(j);
            // In layer 3 a nonzero byte means the column has finished growing and now breathes
            // between 0.1 and 1 of its full height.
            if (layer.bytes[j] != 0) {
                h = full * (0.55f + 0.45f * SinDeg(n % 360));
                continue;
            }
            if (n <= 90) h = full * SinDeg(n);
            // The byte is set at n = 91 with the height still at full. Breathing begins at n = 92
            // with a factor of about 0.9997, so there is no visible jump.
            if (n > 90 || h > full) layer.bytes[j] = 1;
            if (h < 0) h = 0;
        }
    });
    return true;
}

bool StepRingPulse(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [](int, PrimLayer& layer, int n) {
        RingTurn(layer, 0);
        // Brings the tilt back into 0 to 359 by one turn, which is enough for values less than a
        // turn outside.
        if (layer.angle3 < 0) layer.angle3 = int16_t(layer.angle3 + 360);
        if (layer.angle3 >= 360) layer.angle3 = int16_t(layer.angle3 - 360);
        if (n > 110)
            RingFadeOut(layer, 1);
        else if (n < 20)
            RingFadeIn(layer, 5, 180);
        // Computed afresh from the base height kept in corners[1].y, so the swing of 2.5 either
        // way, one cycle in 90 steps, never accumulates.
        layer.size = layer.corners[1].y + 2.5f * SinDeg(4 * (n % 90));
        // holdFull is needed because size keeps changing after step 90; without it the columns
        // would stop following the pulse.
        RingRise(layer, n, true);
    });
    return true;
}

bool StepRingShrink(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [](int, PrimLayer& layer, int n) {
        RingTurn(layer, 4);
        // From alpha 0 the cap is reached at n = 20.
        if (n <= 30) RingFadeIn(layer, 8, 160);
        RingRise(layer, n);
        layer.radius -= 0.2f;
    });
    return true;
}

bool StepRingFlare(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [](int k, PrimLayer& layer, int n) {
        RingTurn(layer, k == 3 ? 2 + std::rand() % 2 : 4 + std::rand() % 3);
        // At 15 a step, an alpha of 80 is gone by n = 45.
        if (n >= 40)
            RingFadeOut(layer, 15);
        else if (n < 20)
            RingFadeIn(layer, 5, 80);
        // The growth compounds: over 40 steps layer 3 becomes about 2.7 times as high, the others
        // about 1.2 times.
        layer.size *= k == 3 ? 1.025f : 1.005f;
        // Frozen columns are included so that they keep up with the growing size.
        if (n <= 90) RingRise(layer, n, false, true);
    });
    return true;
}

bool StepRingLateRise(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [](int, PrimLayer& layer, int n) {
        RingTurn(layer, 1);
        if (layer.angle == 1 && n > 250) RingFadeOut(layer, 1);
        // Size shrinks before the height is read, so the wall sinks in the same step. Before that
        // it stays flat until n = 200, is half up at n = 230 and full at n = 290.
        if (n >= 800) layer.size = std::max(layer.size - 1, 0.0f);
        float h = layer.size;
        if (n < 200)
            h = 0;
        else if (n <= 290)
            h = layer.size * SinDeg(n - 200);
        RingFlatHeights(layer, std::max(h, 0.0f), false);
    });
    return true;
}

bool StepRingRipple(CEffectPrim& p) {
    RingFollowOwner(p);
    // Layer 3 serves as the settings record: its angle picks the variant and its counter holds the
    // global steps, which ripple restarts leave alone. That is why this step has its own loop over
    // layers 0 to 2.
    PrimLayer& settings = p.m_layers[3];
    if (RingLayerLive(p.m_layers[0])) ++settings.counter;
    for (int k = 0; k < 3; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (!RingLayerLive(layer)) continue;
        const int n = ++layer.counter;
        if (n > 0) RingRippleStep(layer, n, settings.angle, settings.counter);
    }
    return true;
}

bool StepRingFunnel(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [&p](int, PrimLayer& layer, int n) {
        RingTurn(layer, 0);
        if (n >= p.m_duration - 40)
            RingFadeOut(layer, 3);
        else if (layer.alpha < 70)
            ++layer.alpha;
        layer.radius -= 0.05f;
        // A pass from radius 10 takes about 200 steps; the restart at alpha 0 hides the jump back
        // out.
        if (layer.radius <= 0) {
            layer.radius = 10;
            layer.alpha = 0;
        }
        // The wall tips up as it closes: tilt 0 at radius 10, 45 at radius 5, nearly 90 at the
        // centre. The height shrinks with the radius.
        layer.angle3 = int16_t(90 - 9 * layer.radius);
        layer.size = layer.radius;
        RingFlatHeights(layer, std::max(layer.size, 0.0f), true);
    });
    return true;
}

bool StepRingShockwave(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [](int, PrimLayer& layer, int n) {
        RingTurn(layer, 0);
        layer.radius += 0.1f;
        if (layer.radius >= 13) {
            layer.radius = 3;
            layer.alpha = 0;
            // The end is tested only when the radius wraps, so a wave that began far out and wraps
            // by step 50 runs once more from radius 3.
            if (n > 50) layer.state = 0;
        }
        // d runs from 0 to 10 over a wave. At d = 2.5 the tilt is 77 and the size 5; the size
        // peaks at 10 for d = 5 and is 5 again at d = 7.5.
        const float d = layer.radius - 3;
        layer.angle3 = int16_t(90 - 5 * d);
        const bool rising = d <= 5;
        layer.size = rising ? 2 * d : 2 * (10 - d);
        if (rising)
            layer.alpha = int16_t(layer.alpha + 2);
        else if (layer.alpha > 0)
            layer.alpha = int16_t(layer.alpha - 2);
        RingFlatHeights(layer, std::max(layer.size, 0.0f), true);
    });
    return true;
}

bool StepRingBreathe(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [&p](int k, PrimLayer& layer, int n) {
        RingTurn(layer, k % 2 == 0 ? 1 : 2);
        if (n >= p.m_duration - 20)
            RingFadeOut(layer, 5);
        else if (n < 100)
            RingFadeIn(layer, 1, 80);
        RingBreathe(layer, 0.3f, RingLayerPhase(k, n));
    });
    return true;
}

bool StepRingBloom(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [&p](int k, PrimLayer& layer, int n) { RingBloomStep(p, k, layer, n); });
    return true;
}

bool StepRingBloomCycle(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [&p](int k, PrimLayer& layer, int n) {
        static constexpr float kPresets[4] = {4.0f, 6.0f, 7.0f, 8.0f};
        // The scale belongs to the primitive, so the layers share it: 4 at n = 100, 6 at 125, 7 at
        // 150, 8 at 175. The test for quarter >= 0 matters for delayed layers, since n = -25 would
        // otherwise give index -1.
        if (const int quarter = n % 100; quarter >= 0 && quarter % 25 == 0)
            p.m_scale = kPresets[quarter / 25];
        RingBloomStep(p, k, layer, n);
    });
    return true;
}

bool StepRingSpread(CEffectPrim& p) {
    RingFollowOwner(p);
    // m_speedAccel carries a marker here, not a speed: 99 picks the slower turn and growth and the
    // lower tilt limit.
    const bool marked = p.m_speedAccel == kRingSpreadMarker;
    StepLiveRingLayers(p, false, [marked](int k, PrimLayer& layer, int n) {
        RingTurn(layer, marked ? 3 : 5);
        // Ten steps add 200 to alpha, or 100 for angle 1, with no cap applied here.
        if (n <= 10)
            layer.alpha = int16_t(layer.alpha + (layer.angle == 1 ? 10 : 20));
        else
            RingFadeOut(layer, layer.angle == 2 ? 8 : layer.angle == 3 || layer.angle == 4 ? 5 : 2);
        layer.radius += marked ? 0.1f : 0.3f;
        if (layer.angle3 > (marked ? 30 : 40)) layer.angle3 = int16_t(layer.angle3 - 1);
        RingBreathe(layer, 0.15f, n + 90 * k);
    });
    return true;
}

bool StepRingSway(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [](int k, PrimLayer& layer, int n) {
        RingTurn(layer, 3);
        // The angle field serves as the phase of the sway, moving the radius between 2 and 4 once
        // in 360 steps.
        layer.angle = int16_t(layer.angle + 1);
        if (layer.angle >= 360) layer.angle = int16_t(layer.angle - 360);
        layer.radius = 3 + SinDeg(layer.angle);
        RingBreathe(layer, 0.3f, RingLayerPhase(k, n));
    });
    return true;
}

bool StepRingSurge(CEffectPrim& p) {
    StepLiveRingLayers(p, false, [](int k, PrimLayer& layer, int n) {
        RingTurn(layer, 5 - k);
        if (n <= 0) return;
        // bytes[0] records that the surge is over and bytes[1] holds its peak height as a signed
        // number, so neither is a column mode here.
        uint8_t& risen = layer.bytes[0];
        if (risen == 0) {
            // The height peaks at n = 45 and is back at 0 at n = 90. Alpha drops slowly from n =
            // 68 and, once risen is set, by 10 a step.
            const int d = 2 * n;
            if (d >= 180)
                risen = 1;
            else if (d >= 135)
                RingFadeOut(layer, 1);
            layer.size = float(int8_t(layer.bytes[1])) * SinDeg(d);
        } else {
            RingFadeOut(layer, 10);
        }
        RingWobble(layer, 0.3f, k < 2 ? n + 90 * k : 3 * (n + 30 * k));
    });
    return true;
}

}  // namespace

bool StepRingWave(CEffectPrim& p) {
    RingFollowOwner(p);
    if (p.m_layers[0].bytes[0] == kRingCameraMark)
        p.m_layers[2].angle = int16_t(360 - int(CameraLongitude()));
    StepLiveRingLayers(p, false, [](int k, PrimLayer& layer, int n) {
        // Column 0's mode governs the turn and fade of the whole layer, while the heights go by
        // each column's own byte.
        const uint8_t mode = layer.bytes[0];
        RingTurn(layer, RingWaveTurn(mode, k));
        // A negative angle turns the fade-out off; otherwise the angle is the step at which it
        // begins.
        if (layer.angle >= 0 && n >= layer.angle)
            RingFadeOut(layer, 2);
        else if (n < 16)
            RingFadeIn(layer, RingWaveFadeIn(mode), 180);
        RingWaveHeights(layer, k, n);
    });
    return true;
}

std::span<const PrimRow> RingWallsRows() {
    // Static storage keeps the returned span valid after the call.
    static constexpr PrimRow kRows[] = {
        {23, StepRingRise, DrawRingWall},       {24, StepRingBreathe, DrawRingWall},
        {25, StepRingRiseBreath, DrawRingWall}, {30, StepRingBloom, DrawRingWall},
        {31, StepRingSpread, DrawRingWall},     {41, StepRingLateRise, DrawRingWall},
        {50, StepRingSway, DrawRingWall},       {57, StepRingSurge, DrawRingWall},
        {60, StepRingWave, DrawRingWall},       {63, StepRingRipple, DrawRingWall},
        {65, StepRingFunnel, DrawRingWall},     {107, StepRingShockwave, DrawRingWall},
        {108, StepRingPulse, DrawRingWall},     {113, StepRingShrink, DrawRingWall},
        {118, StepRingFlare, DrawRingWall},     {139, StepRingBloomCycle, DrawRingWall},
    };
    return kRows;
}
