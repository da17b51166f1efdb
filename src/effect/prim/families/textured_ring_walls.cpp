// Textured ring walls: the rows of their ids and their step and draw routines.
#include <algorithm>

#include "effect/prim/families/ring_wall_rules.h"
#include "effect/prim/prim_rows.h"

namespace {

// Builds four effects out of layered ring walls, each a step routine that advances the layers and
// a draw routine that turns them into quads. A step changes a layer's turn, alpha, size and column
// heights in place, and the matching draw reads those fields without altering the layer. Drawing
// walks an arc column by column and emits one cell between each neighbouring pair, with a single
// quad counter running through all layers of the effect. The row table at the end ties each id to
// its pair of routines.
constexpr RingArc kRisingRingArc = {4, 4, true};
constexpr int kWaveRingsSlowVariant = 10;

// The glow pass of the wave rings by variant: its colour preset and how many times the wall's alpha.
struct WaveRingGlow {
    float preset;
    int alphaTimes;
};

// Variants the launchers never use (9, above 10) glow white like variant 6.
WaveRingGlow WaveRingGlowOf(int variant) {
    switch (variant) {
        case 3: return {18, 3};
        case 4: return {19, 2};
        case 5: return {20, 2};
        case 7: return {21, 2};
        case 8: return {22, 2};
        case kWaveRingsSlowVariant: return {6, 3};
        // Any variant up to 2, zero and negatives included, takes the first preset.
        default: return variant <= 2 ? WaveRingGlow{17, 3} : WaveRingGlow{5, 2};
    }
}

// The texture of an animation frame; the launcher gives at least one.
uint8_t AnimationSlot(int frame, int32_t motionCount) {
    // With 4 frames, count 9 shows frame 1. The count should not be negative, since a negative
    // remainder would wrap when narrowed to uint8_t.
    return uint8_t(frame % CEffectPrim::Divisor(motionCount));
}

// The hill profile: low at the ends of the arc, flat across the middle nine columns.
float HillProfile(int j) {
    static constexpr float kEdge[6] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    // Mirrors the column so both ends share one table: j = 18 gives 2 and so 0.6, the same as j =
    // 2. A j outside 0 to 20 would index before the table.
    const int fromEdge = std::min(j, 20 - j);
    return fromEdge < 6 ? kEdge[fromEdge] : 1.0f;
}

void DrawBubbleRings(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers)
        if (RingLayerDrawn(layer) && p.LayerCounting(layer))
            DrawRingWallLayer(p, &counter, layer, view, AnimationSlot(layer.counter, p.m_motionCount));
}

bool StepBubbleRings(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [&p](int k, PrimLayer& layer, int n) {
        if (n <= 0) return;
        // The flag turns false for the last 30 steps: with a duration of 100 it holds up to n =
        // 69.
        RingBloom(layer, kRingBloomCone, n < p.m_duration - 30);
        RingWobble(layer, 0.3f, RingLayerPhase(k, n));
    });
    return true;
}

bool StepWaveRings(CEffectPrim& p) {
    RingFollowOwner(p);
    StepLiveRingLayers(p, false, [&p](int k, PrimLayer& layer, int n) {
        if (n <= 0) return;
        RingTurn(layer, 3);
        if (n < 30) RingFadeIn(layer, 3, 100);
        // With a duration under 75 this window overlaps the fade-in above, and both calls run in
        // the same step.
        if (n > p.m_duration - 46) RingFadeOut(layer, 2);
        RingWobble(layer, 0.3f, RingLayerPhase(k, n));
    });
    return true;
}

void DrawWaveRings(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!RingLayerDrawn(layer) || !p.LayerCounting(layer)) continue;
        const bool slow = layer.angle == kWaveRingsSlowVariant;
        // The slow variant keeps each texture frame for three counts, so counts 3, 4 and 5 all
        // show frame 1.
        const uint8_t slot = AnimationSlot(slow ? layer.counter / 3 : layer.counter, p.m_motionCount);
        const WaveRingGlow glow = WaveRingGlowOf(layer.angle);
        // Multiplied as int and capped before narrowing: alpha 100 times 3 is 300 and becomes 255.
        const auto glowAlpha = int16_t(std::min(glow.alphaTimes * layer.alpha, 255));
        // The wall breathes by at most one unit either way as the layer turns.
        const float radius = layer.radius + SinDeg(layer.turn);
        WalkRingArc(
            layer, kRingWallArc, [&](int j, int a) { return RingColumnAt(layer, j, a, radius, 0); },
            [&](int cell, const RingColumn& prev, const RingColumn& cur) {
                // The slow variant is drawn by its glow pass alone. The others need m_scale put
                // back to 0 for every cell, because the glow pass of the previous cell left its
                // preset there.
                if (!slow) {
                    p.m_scale = 0;
                    EmitRingQuad(p, &counter, cell, layer.alpha, prev, cur, view, slot);
                }
                p.m_scale = glow.preset;
                EmitRingQuad(p, &counter, cell, glowAlpha, prev, cur, view, slot);
            });
    }
}

bool StepHillRings(CEffectPrim& p) {
    StepLiveRingLayers(p, false, [](int, PrimLayer& layer, int n) {
        if (n <= 0) return;
        // Adding 345 is stepping back 15 degrees without going negative: a turn of 10 gives 355.
        // The direction is taken before RingTurn runs, so it follows the turn of the previous
        // step.
        const int drift = (layer.turn + 345) % 360;
        layer.corners[1].x += CosDeg(drift);
        layer.corners[1].z += SinDeg(drift);
        RingTurn(layer, 0);
        if (n < 10) {
            RingFadeIn(layer, 25, 250);
        } else if ((layer.alpha = int16_t(layer.alpha - 10)) < 0) {
            layer.radius -= 0.4f;
            layer.angle3 = int16_t(layer.angle3 - 20);
            layer.alpha = 0;
            layer.counter = 0;
            if (layer.angle3 <= 40) {
                layer.angle3 = 40;
                layer.state = 0;
            }
        }
        // Reads the layer's counter rather than n, so a restart made just above already counts as
        // 0 and flattens the wall in this same step. Count 5 gives half height, and count 15
        // reaches 1, where the constant takes over without a jump.
        const float swell = layer.counter <= 15 ? SinDeg(6 * layer.counter) : 1.0f;
        for (int j = 0; j < kPrimLayerValueCount; ++j)
            layer.values[j] = std::max(layer.size * HillProfile(j) * swell, 0.0f);
    });
    return true;
}

void DrawHillRings(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    // The offset gathered by the first layer shifts the walls of all layers, so the effect needs
    // at least one layer.
    const Vector3d drift = p.m_layers[0].corners[1];
    for (const PrimLayer& layer : p.m_layers) {
        if (!RingLayerDrawn(layer) || layer.counter <= 0) continue;
        const uint8_t slot = AnimationSlot(layer.counter, p.m_motionCount);
        WalkRingArc(
            layer, kRingWallArc,
            [&](int j, int a) {
                RingColumn column = RingColumnAt(layer, j, a, layer.radius, 0);
                // The foot moves by three quarters of the drift and the top by all of it, which
                // makes the wall lean: a drift of 4 shifts the foot by 3 and the top by 4.
                column.base = {column.base.x - 0.75f * drift.x, 0, column.base.z - 0.75f * drift.z};
                column.top = {column.top.x - drift.x, column.top.y, column.top.z - drift.z};
                return column;
            },
            [&](int cell, const RingColumn& prev, const RingColumn& cur) {
                p.m_scale = layer.corners[3].x;
                EmitRingQuad(p, &counter, cell, layer.alpha, prev, cur, view, slot);
            });
    }
}

bool StepRisingRings(CEffectPrim& p) {
    StepLiveRingLayers(p, false, [](int, PrimLayer& layer, int n) {
        RingTurn(layer, 1);
        if (n >= 125) {
            RingFadeOut(layer, 15);
            // The shrink is stored in the layer, so it adds up over the steps, and it comes before
            // the height is read below.
            layer.size = std::max(layer.size - 5.0f, 0.0f);
        }
        float h = layer.size;
        // Flat until step 100, then a quarter sine up to full size: step 105 gives half and step
        // 115 all of it.
        if (n < 100)
            h = 0;
        else if (n <= 115)
            h = layer.size * SinDeg(6 * (n - 100));
        RingFlatHeights(layer, std::max(h, 0.0f), false);
    });
    return true;
}

void DrawRisingRings(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!RingLayerDrawn(layer)) continue;
        const Vector3d centre = Plus(layer.corners[0], layer.corners[3]);
        // The red wall stands on r, the strip wall on 1.5 r turned 45 degrees on; both lean alike.
        const auto wall = [&](float radius) {
            // The radius is captured by value because the outer lambda's parameter is gone by the
            // time the walk calls the inner one.
            return [&layer, &centre, radius](int j, int a) {
                const RingColumn column = RingColumnAt(layer, j, a, radius, 0);
                return RingColumn{Plus(column.base, centre), Plus(column.top, centre)};
            };
        };
        // This wall is drawn at a fifth of the layer's alpha, so 200 becomes 40, while the strip
        // wall uses it whole.
        WalkRingArc(layer, kRisingRingArc, wall(layer.radius),
                    [&](int, const RingColumn& prev, const RingColumn& cur) {
                        p.EmitQuad(&counter, uint16_t(layer.alpha / 5), prev.base, cur.base, cur.top,
                                   prev.top, view, 1, 0, 0, 255, 10, 10, 0, 1, 0, 1, 0);
                    });
        RingArc stripArc = kRisingRingArc;
        stripArc.startOffset = 45;
        WalkRingArc(layer, stripArc, wall(1.5f * layer.radius),
                    [&](int cell, const RingColumn& prev, const RingColumn& cur) {
                        EmitRingQuad(p, &counter, cell, layer.alpha, prev, cur, view, 0);
                    });
    }
}

}  // namespace

// The rows have static storage, so the returned span stays valid after the call.
std::span<const PrimRow> TexturedRingWallsRows() {
    static constexpr PrimRow kRows[] = {
        {137, StepRisingRings, DrawRisingRings},
        {144, StepBubbleRings, DrawBubbleRings},
        {146, StepHillRings, DrawHillRings},
        {149, StepWaveRings, DrawWaveRings},
    };
    return kRows;
}
