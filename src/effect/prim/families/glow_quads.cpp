// Glow quads: up to four camera-facing quads that pulse, flash, flip through textures or burst.
#include <algorithm>
#include <utility>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Animates and draws glow quads held in a primitive's layers. Four step functions move alpha,
// angle, radius or texture index on by one count, and all share DrawGlowQuads, which turns
// whatever they left in the layers into quads. The pulse, flash and flipbook steps work on layer 0
// alone, while the burst step runs through all layers. No step here changes a layer's state, so a
// layer faded to alpha 0 goes on counting and is merely skipped by the draw.
constexpr uint8_t kGlowLive = 1;

// The quads a colour scheme draws: up to two colours, blended additively or by alpha, the texture
// direct or mirrored left to right.
struct GlowScheme {
    // Rows of rgb that are used; with 1 the second row stays zero and is not read.
    int quads;
    uint8_t rgb[2][3];
    uint16_t blendMode;  // 0 additive, 1 alpha
    bool mirrored;
};

// Searches the table by number and returns a pointer into static storage, so it stays valid after
// the call. A number without a row, such as 1 or 11, gives null and the draw skips that layer.
const GlowScheme* GlowSchemeOf(int scheme) {
    static constexpr GlowScheme kWhiteAlpha = {1, {{255, 255, 255}}, 1, false};
    static constexpr std::pair<int, GlowScheme> kSchemes[] = {
        {0, kWhiteAlpha},
        {3, kWhiteAlpha},
        {2, {1, {{130, 130, 250}}, 0, true}},
        {4, {1, {{255, 255, 255}}, 0, true}},
        {5, {1, {{125, 255, 125}}, 0, true}},
        {10, {1, {{150, 150, 150}}, 0, true}},
        {12, {1, {{50, 50, 50}}, 0, true}},
        {15, {1, {{51, 153, 153}}, 0, true}},
        {16, {1, {{255, 255, 255}}, 1, true}},
        {17, {1, {{255, 255, 255}}, 0, true}},
        {18, {2, {{5, 5, 255}, {155, 155, 255}}, 0, true}},
        {19, {2, {{5, 255, 5}, {155, 255, 155}}, 0, true}},
        {20, {2, {{255, 5, 5}, {255, 155, 155}}, 0, true}},
    };
    for (const auto& [number, row] : kSchemes)
        if (number == scheme) return &row;
    return nullptr;
}

// Takes an int so a sum is limited before it is narrowed: 250 + 10 gives 255 and 2 - 3 gives 0.
int16_t GlowClampAlpha(int alpha) { return int16_t(std::clamp(alpha, 0, 255)); }

// The quad's centre back at its base height; followers also take the primitive's x and z.
void GlowKeepCentre(CEffectPrim& p, PrimLayer& layer, bool onOwner) {
    layer.corners[0].y = layer.corners[2].y;
    if (!onOwner) return;
    layer.corners[0].x = p.m_pos.x;
    layer.corners[0].z = p.m_pos.z;
}

// The alpha rule of primitive 82 while its counter is below 300; kinds it does not name keep theirs.
int GlowPulseAlpha(int kind, int n, int alpha) {
    switch (kind) {
        case 1:
        // From 220 the fall that starts at count 200 takes 44 steps, reaching 0 at count 243.
        case 3: return n < 200 ? std::min(alpha + 10, 220) : std::max(alpha - 5, 0);
        case 22: return std::min(alpha + 10, 220);
        // No cap here; the clamp at the end of StepGlowPulse holds it at 255.
        case 0: return alpha + 1;
        case 20: return std::min(alpha + 5, 200);
        case 16:
        case 17:
        case 18: return 100;
        case 10:
        case 11:
        case 12: return 150;
        case 14: return 50;
        // Kinds from 10 up without a case, such as 13 or 19, jump straight to 250.
        default: return kind >= 10 ? 250 : alpha;
    }
}

// The spin of primitive 82 on even counts; kinds below 10 fade late instead.
void GlowPulseSpin(PrimLayer& layer, int kind, int n) {
    const bool even = n % 2 == 0;
    switch (kind) {
        case 10:
        case 13:
        case 14:
        case 15:
        case 19:
            // Half a degree a step on average, so a full turn takes 720 steps; 360 becomes 0.
            if (even && ++layer.angle2 >= 360) layer.angle2 = int16_t(layer.angle2 - 360);
            return;
        case 11:
        case 12:
        case 16:
        case 17:
            if (even && --layer.angle2 < 0) layer.angle2 = int16_t(layer.angle2 + 360);
            return;
        case 18:
            if (layer.angle2 < 0) layer.angle2 = int16_t(layer.angle2 + 360);
            return;
        default:
            // Starts at count 301, after GlowPulseAlpha has stopped being called, and takes off 1
            // a step.
            if (kind < 10 && n > 300 && layer.alpha > 0) --layer.alpha;
    }
}

void DrawGlowQuads(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kGlowLive || layer.alpha < 1) continue;
        // The signed reading turns a value such as 255 into -1, which has no row.
        const int schemeNumber = int8_t(layer.scheme());
        const GlowScheme* scheme = GlowSchemeOf(schemeNumber);
        if (!scheme) continue;
        // depth is a phase in degrees that makes the size breathe by 5 % either way: a radius of
        // 20 runs between 19 and 21.
        const float r = layer.radius * (1 + 0.05f * SinDeg(PrimDegrees(layer.depth())));
        int angles[4];
        PrimSpacedCornerAngles(layer.angle2, layer.values[10], angles);
        // Two schemes sit their glow off the centre point.
        const float dx = schemeNumber == 3 ? 3.1f : 0;
        // The z shift applies to scheme 3 and to 17, 18, 19 and 20; scheme 3 alone is shifted in x
        // too.
        const float dz = schemeNumber == 3 || schemeNumber >= 17 ? 6.0f : 0;
        Vector3d c[4];
        PrimFacingCorners(p, r, angles, dx, dz, c);
        // Up to here the corners are offsets; corners[0] is the centre the steps maintain.
        for (Vector3d& corner : c) corner.Add(layer.corners[0]);
        // The mirrored order 2, 1, 4, 3 flips the texture left to right.
        static constexpr int kDirect[4] = {0, 1, 2, 3}, kMirrored[4] = {1, 0, 3, 2};
        const int* o = scheme->mirrored ? kMirrored : kDirect;
        // A two-colour scheme lays both quads on the same corners, so the second colour adds to
        // the first.
        for (int q = 0; q < scheme->quads; ++q) {
            const uint8_t* rgb = scheme->rgb[q];
            p.EmitQuad(&counter, uint16_t(layer.alpha), c[o[0]], c[o[1]], c[o[2]], c[o[3]], view,
                       scheme->blendMode, layer.flag(), 1, rgb[0], rgb[1], rgb[2], 0, 1, 0, 1, 0);
        }
    }
}

bool StepGlowPulse(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    PrimLayer& layer = p.m_layers[0];
    if (layer.state != kGlowLive) return true;
    const int n = ++layer.counter;
    const int kind = int8_t(layer.kind());
    int alpha = layer.alpha;
    if (n < 300) alpha = GlowPulseAlpha(kind, n, alpha);
    if (kind == 2 && n > 40) {
        // From alpha 0, counts 41 to 61 raise it to 168 and count 82 brings it back to 0.
        alpha += n < 62 ? 8 : -8;
        // The quad swells while it fades.
        if (alpha > 0) layer.radius += 0.7f;
    }
    // Stored before the spin because GlowPulseSpin may lower layer.alpha itself; the 0 to 255
    // limit follows after it.
    layer.alpha = int16_t(std::clamp(alpha, -32768, 32767));
    GlowPulseSpin(layer, kind, n);
    layer.alpha = GlowClampAlpha(layer.alpha);
    // Kinds from 30 up keep their phase, so their size does not breathe.
    if (kind < 30) {
        layer.depth() += 2;
        if (layer.depth() >= 360) layer.depth() -= 360;
    }
    GlowKeepCentre(p, layer, true);
    return true;
}

bool StepGlowFlash(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimLayer& layer = p.m_layers[0];
    if (layer.state != kGlowLive) return true;
    if (layer.depth() >= 360) layer.depth() -= 360;
    const int n = ++layer.counter;
    // From 0 the alpha reaches 255 at count 26, holds to count 30, then falls to 0 at count 115.
    layer.alpha = GlowClampAlpha(n <= 30 ? layer.alpha + 10 : layer.alpha - 3);
    GlowKeepCentre(p, layer, false);
    return true;
}

bool StepGlowFlipbook(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    PrimLayer& layer = p.m_layers[0];
    if (layer.state != kGlowLive) return true;
    const int n = ++layer.counter;
    if (n % (layer.kind() == 0 ? 8 : 6) == 0) {
        const int next = layer.flag() + 1;
        // With three textures the index runs 0, 1, 2, 0; with one or none it stays 0.
        layer.flag() = uint8_t(next >= p.m_motionCount ? 0 : next);
    }
    layer.alpha = GlowClampAlpha(layer.alpha);
    GlowKeepCentre(p, layer, true);
    return true;
}

bool StepGlowBursts(CEffectPrim& p) {
    PrimFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kGlowLive) continue;
        if (++layer.counter % 3 == 0) {
            const int next = layer.flag() + 1;
            // With five frames from index 0, counts 3 to 12 show frames 1 to 4, and from count 15
            // every third count takes 15 off the alpha. The lower limit of 0 keeps the index from
            // becoming -1 when there are no frames.
            if (next >= p.m_motionCount) {
                // The last frame holds while the burst fades.
                layer.flag() = uint8_t(std::max(p.m_motionCount - 1, 0));
                layer.alpha = int16_t(layer.alpha - 15);
            } else {
                layer.flag() = uint8_t(next);
            }
        }
        layer.alpha = GlowClampAlpha(layer.alpha);
    }
    return true;
}

}  // namespace

std::span<const PrimRow> GlowQuadsRows() {
    static constexpr PrimRow kRows[] = {
        {82, StepGlowPulse, DrawGlowQuads},
        {95, StepGlowFlash, DrawGlowQuads},
        {128, StepGlowFlipbook, DrawGlowQuads},
        {140, StepGlowBursts, DrawGlowQuads},
    };
    return kRows;
}
