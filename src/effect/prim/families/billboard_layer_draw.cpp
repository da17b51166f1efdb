// The billboard sprite layers' draw: each live layer one camera-facing quad coloured by layer 0's scheme.
#include <cstdint>
#include <iterator>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/billboard_layers.h"
#include "math/trig_tables.h"

namespace {

constexpr uint16_t kBillboardAdditive = 0, kBillboardAlphaBlend = 1;
constexpr int16_t kBillboardDimmedAlpha = 100;

// The schemes are built by position, so the field order is fixed: draws, three colours, blend,
// mirrored, halfAlpha. Moving a field would silently change the table rows.
struct BillboardLook {
    bool draws;
    uint8_t red, green, blue;
    uint16_t blend;
    bool mirrored;
    bool halfAlpha;
};

constexpr BillboardLook kBillboardNone = {false, 0, 0, 0, 0, false, false};

constexpr BillboardLook BillboardBlended(uint8_t r, uint8_t g, uint8_t b, bool mirrored = true) {
    return {true, r, g, b, kBillboardAlphaBlend, mirrored, false};
}
constexpr BillboardLook BillboardAdded(uint8_t r, uint8_t g, uint8_t b, bool mirrored = true) {
    return {true, r, g, b, kBillboardAdditive, mirrored, false};
}

// By layer 0's scheme 0..23 (the first of each row at the end); scheme 9 reads its sub-scheme 0..6.
// clang-format off
constexpr BillboardLook kBillboardSchemes[24] = {
    BillboardBlended(255, 255, 255, false), BillboardAdded(150, 150, 250, false),              // 0
    BillboardAdded(130, 130, 250), BillboardAdded(200, 200, 100), BillboardBlended(255, 255, 255),  // 2
    kBillboardNone, kBillboardNone, BillboardAdded(255, 255, 255), BillboardBlended(135, 255, 135), // 5
    kBillboardNone, BillboardAdded(250, 250, 150), BillboardAdded(220, 250, 220),                // 9
    BillboardBlended(252, 171, 143), BillboardAdded(250, 100, 100), BillboardBlended(94, 0, 0),  // 12
    BillboardBlended(255, 200, 255, false), BillboardBlended(0, 0, 0), BillboardBlended(255, 180, 180), // 15
    {true, 255, 255, 255, kBillboardAdditive, true, true}, kBillboardNone, kBillboardNone,        // 18
    kBillboardNone, kBillboardNone, BillboardAdded(255, 255, 255),                                // 21
};
constexpr BillboardLook kBillboardSubSchemes[7] = {
    kBillboardNone, BillboardBlended(255, 135, 135), BillboardBlended(255, 205, 135),             // 0
    BillboardBlended(255, 255, 135), BillboardBlended(255, 255, 255), BillboardBlended(135, 135, 255), // 3
    BillboardAdded(255, 255, 255),                                                                // 6
};
// clang-format on

constexpr int kBillboardSubSchemeRow = 9;

// A scheme outside 0 to 23 gets the look that draws nothing, and so does a sub-scheme above 6. The
// table's own row 9 is never read, because that scheme is sent to the sub-scheme table first.
BillboardLook BillboardLookOf(int8_t scheme, uint8_t subScheme) {
    if (scheme < 0 || scheme >= int(std::size(kBillboardSchemes))) return kBillboardNone;
    if (scheme != kBillboardSubSchemeRow) return kBillboardSchemes[scheme];
    return subScheme < std::size(kBillboardSubSchemes) ? kBillboardSubSchemes[subScheme] : kBillboardNone;
}

}  // namespace

void DrawBillboardLayers(CEffectPrim& p, const Matrix& view) {
    // Layer 0 is read here even when it is not live, so it sets the look of the layers that are.
    // The cast makes a scheme byte of 200 into -56, which draws nothing.
    const BillboardLook look = BillboardLookOf(int8_t(p.m_layers[0].scheme()), p.m_layers[0].bytes[3]);
    const bool dimmed = BillboardOnDimmedMap();
    const int16_t yaw = p.m_layers[0].angle, pitch = p.m_layers[1].angle;
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha < 1) continue;
        // The cap is written back into the layer, so the next step goes on from 100 and a later
        // fade starts there, not at the brighter value.
        if (dimmed && layer.alpha > kBillboardDimmedAlpha) layer.alpha = kBillboardDimmedAlpha;
        float& phase = layer.depth();
        // The test is negated so that a NaN fails it too and becomes 0. Without it the cast to int
        // below could be undefined.
        if (!(phase >= 0 && phase < 360)) phase = 0;
        // The size breathes by a twentieth as the phase turns: a radius of 10 is 10.5 at 90
        // degrees and 9.5 at 270.
        const float radius = layer.radius + SinDeg(int(phase)) * layer.radius * 0.05f;
        Vector3d c[4];
        // A local copy walks round the corners, so the layer's own spin is unchanged. A spin of
        // 300 puts them at 300, 30, 120 and 210 degrees.
        int16_t a = layer.angle2;
        for (Vector3d& corner : c) {
            const int degrees = a;
            corner = {radius * CosDeg(degrees), 0, radius * SinDeg(degrees)};
            BillboardTurn(a, 90);
        }
        if (layer.values[9] == 10.0f)
            for (Vector3d& corner : c) corner.x += 4.0f;
        // The square is turned about the origin first and moved to its centre after. The other
        // order would swing the centre round as well.
        RotateQuadXY(&c[0], &c[1], &c[2], &c[3], yaw, pitch);
        for (Vector3d& corner : c) corner.Add(layer.corners[0]);
        // Tested this late, a look that draws nothing still lets the phase repair and the alpha
        // cap above take effect on the layer.
        if (!look.draws) continue;
        const auto alpha = uint16_t(look.halfAlpha ? layer.alpha / 2 : layer.alpha);
        // Mirroring swaps the corners within each pair, so the order is 1, 0, 3, 2 and the texture
        // runs the other way across the same square.
        const int first = look.mirrored ? 1 : 0, second = look.mirrored ? 0 : 1;
        p.EmitQuad(&counter, alpha, c[first], c[second], c[first + 2], c[second + 2], view, look.blend,
                   layer.flag(), 1, look.red, look.green, look.blue, 0, 1, 0, 1, 0);
    }
}
