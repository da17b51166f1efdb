// Vortex, rainbow arc and light rays: the rows of their ids, a spinning stack of narrowing squares, a
// seven-band arc drawn through the band emitter, and pairs of thin wedges growing from a point.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"

namespace {

// Animates three unrelated effects that share one pattern: the step moves a count, an alpha and a
// size or turn in each layer, and the draw computes the geometry afresh from them. The vortex
// stacks turned squares in one or two colour passes, the rainbow walks seven adjoining bands along
// an arc, and the rays open two wedges from one origin. Fading to zero only hides a layer, because
// the steps here leave its state alone.
constexpr uint16_t kVortexAdditive = 0, kVortexAlphaBlend = 1;
constexpr int kRainbowBands = 7, kRainbowLastSegment = 20;

struct VortexPass {
    uint8_t red, green, blue;
    uint16_t blend;
    // Divides the layer's alpha as an integer, so it must not be 0.
    int divisor;
};

// Up to two passes over each square by the colour scheme; none for 9 and unknown schemes.
int VortexPassesOf(uint8_t kind, VortexPass (&out)[2]) {
    static constexpr VortexPass kSingle[] = {
        {50, 50, 255, kVortexAdditive, 1},      {164, 136, 55, kVortexAlphaBlend, 1},
        {155, 255, 155, kVortexAlphaBlend, 1},  {130, 130, 255, kVortexAlphaBlend, 1},
        {255, 50, 50, kVortexAlphaBlend, 1},    {5, 5, 5, kVortexAlphaBlend, 1},
        {255, 255, 255, kVortexAlphaBlend, 1},  {255, 125, 255, kVortexAlphaBlend, 1},
        {225, 225, 255, kVortexAlphaBlend, 10},
    };
    // The table covers schemes 0 to 8 by index, so the order of its entries is the numbering of
    // the schemes.
    if (kind < std::size(kSingle)) {
        out[0] = kSingle[kind];
        return 1;
    }
    if (kind == 10) {
        out[0] = {125, 125, 255, kVortexAdditive, 1};
        return 1;
    }
    if (kind == 11) {
        // The white pass comes first at a third of the alpha, and the red one goes over it at full
        // strength.
        out[0] = {255, 255, 255, kVortexAlphaBlend, 3};
        out[1] = {255, 55, 55, kVortexAdditive, 1};
        return 2;
    }
    return 0;
}

struct RaysLook {
    uint8_t red, green, blue;
    uint16_t blend;
};

bool StepVortex(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // A layer launched with a negative count waits here, untouched, until the count turns
        // positive.
        if (n <= 0) continue;
        layer.turn = int16_t(layer.turn + 3 + EffectRand() % 3);
        // One subtraction is enough, as a step adds only a few degrees to a turn below 360.
        if (layer.turn >= 360) layer.turn = int16_t(layer.turn - 360);
        const uint8_t fade = layer.bytes[5];
        int alpha = layer.alpha;
        // The fade begins after step 120 for value 1 and after step 60 for the others, while value
        // 10 never fades. From 0 the alpha climbs to 40, and a default layer is dark again at step
        // 100.
        if ((fade == 1 && n > 120) || (fade != 1 && fade != 10 && n > 60)) --alpha;
        if (n <= 40) ++alpha;
        layer.alpha = int16_t(std::max(alpha, 0));
    }
    return true;
}

void DrawVortex(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : prim.m_layers) {
        if (layer.state != 1 || layer.alpha <= 0) continue;
        VortexPass passes[2];
        const int passCount = VortexPassesOf(layer.kind(), passes);
        float y = -layer.values[0], r = layer.size;
        for (int k = 0; k < layer.flag(); ++k) {
            if (k > 0) {
                y += layer.values[1];
                // The squares narrow by less each time: with size 20 and radius 1 the first three
                // measure 20, 18 and 16.2. From k = 12 the factor turns negative and the squares
                // would widen again.
                r -= (2.2f - 0.2f * float(k)) * layer.radius;
            }
            // Each square is turned 45 degrees against the one before, and the layer's turn spins
            // the whole stack.
            const int a = 45 * k + layer.turn;
            Vector3d c[4];
            for (int q = 0; q < 4; ++q) {
                c[q] = PrimAlongXZ(a + 90 * q, r);
                // Two neighbouring corners sit one unit off in height, so every square is slightly
                // tilted.
                c[q].y = q < 2 ? y - 1 : y;
            }
            for (int p = 0; p < passCount; ++p)
                prim.EmitQuad(&counter, PrimRecordAlpha(layer.alpha / passes[p].divisor), c[0], c[1], c[2],
                              c[3], view, passes[p].blend, 0, 0, passes[p].red, passes[p].green,
                              passes[p].blue, 0, 1, 0, 1, 0);
        }
    }
}

bool StepRainbow(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state == 0) continue;
        const int32_t n = ++layer.counter;
        int alpha = layer.alpha;
        // Counts of zero or less fall into this branch too, so a layer with a negative count
        // already brightens and turns.
        if (n <= 180) {
            ++alpha;
            layer.turn = int16_t(layer.turn + 1);
        } else if (n <= 360) {
            --alpha;
            layer.turn = int16_t(layer.turn + 1);
        }
        // The cap can leave light behind: starting at 100, the alpha stops at 250, then loses 180
        // and stays at 70 after step 360.
        layer.alpha = int16_t(std::clamp(alpha, 0, 250));
        if (layer.angle3 > 359) layer.angle3 = int16_t(layer.angle3 - 360);
    }
    return true;
}

void DrawRainbow(CEffectPrim& p, const Matrix& view) {
    static constexpr uint8_t kBandColours[kRainbowBands][3] = {
        {255, 0, 0}, {255, 126, 0}, {255, 255, 0}, {0, 255, 0}, {0, 0, 255}, {115, 50, 200}, {255, 0, 255}};
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha <= 0) continue;
        // Integer division sets the step: an arc of 90 gives 4, so the offsets run from 0 to 88 in
        // 23 segments and the last one ends at 92, slightly past the arc.
        const int arc = layer.angle2, step = arc / 20;
        // An arc below 20 degrees gives a step of 0, which would never walk the arc.
        if (step <= 0 || !p.ColumnStepDraws(step)) continue;
        const float cosTilt = PrimCos(layer.angle3), sinTilt = PrimSin(layer.angle3);
        const auto point = [&](float fraction, int theta) {
            const float reach = fraction * layer.radius;
            const float across = reach * PrimCos(theta);
            // Height is doubled against width, which makes the arc a tall ellipse. The tilt angle
            // turns its upright plane around the vertical axis.
            return Vector3d{cosTilt * across, 2 * reach * PrimSin(theta), sinTilt * across};
        };
        for (int d = 0; d < kRainbowBands; ++d) {
            // The outer edge of a band is the inner edge of the one before, so no gap shows: the
            // bands run from 1 down to 0.65 of the radius.
            const float g = 1 - 0.05f * float(d), f = 1 - 0.05f * float(d + 1);
            const uint8_t* colour = kBandColours[d];
            for (int offset = 0, segment = 0; offset <= arc; offset += step) {
                const int theta1 = PrimWrapDegree(layer.turn + offset),
                          theta2 = PrimWrapDegree(theta1 + step);
                p.EmitBandQuad(&counter, segment, PrimRecordAlpha(layer.alpha), point(g, theta2),
                               point(f, theta2), point(f, theta1), point(g, theta1), view, 0, colour[0],
                               colour[1], colour[2]);
                // The index stays at 20 once there, because rounding the step down can produce
                // more than 21 segments.
                segment = std::min(segment + 1, kRainbowLastSegment);
            }
        }
    }
}

bool StepLightRays(CEffectPrim& p) {
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        const float mode = layer.values[4];
        int alpha = layer.alpha;
        // From 0, modes 2 and 6 peak at 100 and are gone by step 45, while mode 3 peaks at 60 and
        // lasts until step 71. The remaining modes peak at 200 and are gone by step 26.
        if (mode == 2 || mode == 6 || mode == 3) {
            const bool soft = mode == 3;
            if (n <= 10) alpha += soft ? 6 : 10;
            if (n >= 12) alpha -= soft ? 1 : 3;
            layer.radius += 3;
        } else {
            if (n <= 10) alpha += 20;
            if (n >= 13) alpha -= 15;
            // Growth of 15 percent a step needs a starting radius other than 0, or the rays never
            // open.
            layer.radius *= 1.15f;
        }
        layer.alpha = int16_t(std::max(alpha, 0));
    }
    return true;
}

void DrawLightRays(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha <= 0) continue;
        const float mode = layer.values[4], r = layer.radius, lift = layer.values[0];
        const int e = layer.turn, a = layer.angle3;
        const auto point = [&](int theta) { return PrimTiltedSpoke(theta, r, e, lift); };
        const Vector3d origin{0, lift, 0};
        RaysLook first{0, 250, 250, 0}, second{250, 0, 0, 0};
        // The comma joins both assignments into one statement, so the condition governs both of
        // them.
        if (mode == 2) first = {0, 0, 250, 0}, second = {250, 250, 0, 0};
        if (mode == 3) first = {250, 250, 250, 0}, second = {250, 250, 250, 1};
        if (mode == 4) first = {0, 0, 250, 0}, second = {250, 250, 0, 1};
        if (mode == 5) first = {50, 50, 50, 0}, second = {250, 250, 250, 1};
        if (mode == 6) first = {0, 0, 255, 0}, second = {50, 50, 255, 0};
        const uint8_t onTop = mode == 6 ? 1 : 0;
        // Half widths in degrees: the wedges span 4 and 10 degrees, or 2 and 4 in mode 2.
        const int halves[2] = {mode == 2 ? 1 : 2, mode == 2 ? 2 : 5};
        const RaysLook looks[2] = {first, second};
        // The origin is passed for two corners, which folds each quad into a triangle with its tip
        // there.
        for (int w = 0; w < 2; ++w)
            p.EmitQuad(&counter, PrimRecordAlpha(layer.alpha), point(a - halves[w]), point(a + halves[w]),
                       origin, origin, view, looks[w].blend, 0, 0, looks[w].red, looks[w].green,
                       looks[w].blue, 0, 1, 0, 1, onTop);
    }
}

}  // namespace

std::span<const PrimRow> VortexRainbowArcAndLightRaysRows() {
    static constexpr PrimRow kRows[] = {
        {89, StepLightRays, DrawLightRays},
        {93, StepRainbow, DrawRainbow},
        {103, StepVortex, DrawVortex},
    };
    return kRows;
}
