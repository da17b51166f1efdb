// Arc, bounce and wave trails: the rows of their ids, thin three-sided tubes along a path rebuilt every
// step from a history of angles: a bouncing ball, an arching bolt, a lightning arch and a running wave.
#include <algorithm>
#include <cmath>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

constexpr int kTrailLast = kPrimLayerValueCount - 1;
constexpr float kBounceShrink = 0.7f;

// Selects the path formula in TrailPoint; the angle history it reads has the same layout for all
// three.
enum class TrailShape { Bounce, Arch, Wave };

// History entries in use, kept in the y of corners[1].
int TrailEntries(const PrimLayer& layer) { return TruncClamped(layer.corners[1].y, 0, kTrailLast); }

// Entry j takes entry j - 1, from last down to 1; the hop counts move with their angles when asked.
void ShiftTrailHistory(PrimLayer& layer, int last, bool withHops) {
    // Runs downwards so that each entry reads its neighbour's old value; upwards, entry 0 would be
    // copied into the whole history.
    for (int j = last; j >= 1; --j) {
        layer.values[j] = layer.values[j - 1];
        if (withHops) layer.bytes[j] = layer.bytes[j - 1];
    }
}

// The table sine is given whole degrees, so the fraction is dropped, and the clamp bounds whatever
// angle the history holds.
float TrailSin(float theta) { return PrimSin(TruncClamped(theta, -3600, 3600)); }

Vector3d TrailPoint(const PrimLayer& layer, TrailShape shape, int i) {
    // The path is worked out as a distance d along the heading angle3 and a height y, then placed
    // at the start point in corners[0]. corners[1].x scales the height of the arch and the wave.
    const float theta = layer.values[i], r = layer.radius, k = layer.corners[1].x;
    float d = 0, y = 0;
    switch (shape) {
        case TrailShape::Bounce: {
            const int hops = layer.bytes[i];
            float hop = 2 * r;
            // Adds up the hops already finished, each 0.7 as long as the one before. For radius 10
            // and 2 hops that is 20 + 14 = 34.
            for (int j = 0; j < hops; ++j, hop *= kBounceShrink) d += hop;
            const float scale = r * std::pow(kBounceShrink, float(hops));
            // The current hop: with radius 10, 2 hops and theta 90, scale is 4.9, d is 38.9 and y
            // is -7.35. At 180 the hop has added 9.8, exactly the length the sum above gives it
            // once finished, so the path has no gap at the ground.
            if (theta > 0) d += scale * theta / 90;
            y = -1.5f * scale * TrailSin(theta);
            break;
        }
        case TrailShape::Arch:
            // 180 degrees lands at twice the radius; the peak, radius times k, is at 90.
            d = theta > 0 ? r * theta / 90 : 0;
            y = -r * k * TrailSin(theta);
            break;
        case TrailShape::Wave:
            // Here the distance comes from the entry's index, not its angle: entries are a fifth
            // of the radius apart, and the angle moves only the height. With k = 1 the height runs
            // from -23 to 7.
            d = r * float(i) / 5;
            y = -15 * k * TrailSin(theta) - 8;
            break;
    }
    const Vector3d& s = layer.corners[0];
    return {s.x + d * PrimCos(layer.angle3), s.y + y, s.z + d * PrimSin(layer.angle3)};
}

// Tenths from -spread to +spread on each axis, fresh on every draw.
void JitterTrailPoint(Vector3d& p, int spread) {
    for (float* axis : {&p.x, &p.y, &p.z})
        *axis += float(EffectRand() % (2 * spread + 1)) * 0.1f - float(spread) * 0.1f;
}

// alpha is a plain int because it may fall to 0 or below along the trail; callers skip such
// segments before drawing.
struct TrailSegmentLook {
    int alpha;
    uint8_t red, green, blue;
    float sizeFactor = 1;
};

}  // namespace

// The three-sided tube from point a to point b, additive and absolute.
static void EmitTrailTube(CEffectPrim& prim, int32_t& counter, const Vector3d& a, const Vector3d& b,
                          float size, float lift, const TrailSegmentLook& look, const Matrix& view) {
    Vector3d o[4];
    PrimTubeOffsets(size * look.sizeFactor, PrimTubeSide(a, b), lift, o);
    const auto at = [](const Vector3d& p, const Vector3d& off) {
        return Vector3d{p.x + off.x, p.y + off.y, p.z + off.z};
    };
    // Each side spans two neighbouring offsets at both ends, so four offsets give three quads.
    for (int j = 1; j <= 3; ++j)
        prim.EmitQuad(&counter, PrimRecordAlpha(look.alpha), at(a, o[j]), at(b, o[j]), at(b, o[j - 1]),
                      at(a, o[j - 1]), view, 0, 0, 1, look.red, look.green, look.blue, 0, 1, 0, 1, 0);
}

namespace {

bool StepBounceTrail(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // A layer launched with a negative counter waits until it reaches 1, which lets layers
        // start one after another.
        if (n <= 0) continue;
        if (n > 35) layer.alpha = int16_t(std::max(layer.alpha - 5, 0));
        layer.values[0] += 8;
        // Past 180 the ball has landed: 176 becomes 184, then 4 with one more hop. The hop count
        // and the angle must change together, or TrailPoint would throw the ball back.
        if (layer.values[0] > 180) {
            ++layer.bytes[0];
            layer.values[0] -= 180;
        }
        // Hop counts travel with their angles, since older entries may belong to an earlier hop
        // than the head.
        ShiftTrailHistory(layer, kTrailLast, true);
    }
    return true;
}

void DrawBounceTrail(CEffectPrim& p, const Matrix& view) {
    // One counter serves all layers because the triangle limit holds for the whole draw: 20
    // segments of three quads on four layers make 480 triangles, below 510.
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha <= 0 || layer.counter <= 0) continue;
        for (int i = 0; i < kTrailLast; ++i) {
            // The tail fades by 5 a segment: at layer alpha 60, segment 11 still has 5 and segment
            // 12 is skipped.
            const int alpha = layer.alpha - 5 * i;
            if (alpha <= 0) continue;
            const auto shade = uint8_t(10 + 7 * i), warm = uint8_t(60 + 7 * i);
            TrailSegmentLook look{alpha, 255, 200, shade};
            // angle is a colour choice here, not a direction: 2 is reddish, 8 is blue, other
            // values keep the yellow set above.
            if (layer.angle == 2) look = {alpha, 255, warm, warm};
            if (layer.angle == 8) look = {alpha, shade, shade, 255};
            EmitTrailTube(p, counter, TrailPoint(layer, TrailShape::Bounce, i),
                          TrailPoint(layer, TrailShape::Bounce, i + 1), layer.size, 0, look, view);
        }
    }
}

bool StepArchTrail(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        if (n > 35) layer.alpha = int16_t(std::max(layer.alpha - 5, 0));
        // The head stops at the far foot of the arch. The history goes on shifting, so the tail
        // catches up until every entry in use holds 180 and the trail has no length.
        layer.values[0] = std::min(layer.values[0] + 6, 180.0f);
        ShiftTrailHistory(layer, TrailEntries(layer), false);
        // The start follows a live owner; once the link is cleared the arch stays where it last
        // was.
        if (p.m_owner) layer.corners[0] = p.m_owner->m_pos;
    }
    return true;
}

void DrawArchTrail(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        const int entries = TrailEntries(layer);
        if (layer.state != 1 || layer.alpha <= 0 || layer.counter <= 0 || entries <= 0 || layer.angle < 0)
            continue;
        // Segment i needs point i + 1, and entries is at most 20, so the last point read is still
        // inside the history.
        for (int i = 0; i < entries; ++i) {
            const int alpha = layer.alpha - 10 * i;
            if (alpha <= 0) continue;
            TrailSegmentLook look{alpha, uint8_t(105 + 30 * i), uint8_t(105 + 30 * i), uint8_t(105 + 30 * i)};
            if (layer.angle == 0) look = {alpha, 255, 200, uint8_t(30 * i)};
            if (layer.angle == 1) look = {alpha, uint8_t(10 + 22 * i), uint8_t(10 + 22 * i), 255};
            if (layer.angle == 2) look = {alpha, 255, 200, uint8_t(50 * i)};
            const Vector3d a = TrailPoint(layer, TrailShape::Arch, i),
                           b = TrailPoint(layer, TrailShape::Arch, i + 1);
            EmitTrailTube(p, counter, a, b, layer.size, -5, look, view);
            // Choice 3 adds a blue tube four times as thick around the same segment.
            if (layer.angle == 3)
                EmitTrailTube(p, counter, a, b, layer.size, -5, {alpha, 0, 0, 255, 4}, view);
        }
    }
}

bool StepLightningArch(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        // The radius scales both reach and height, so the whole arch grows while its angles stay
        // fixed.
        layer.radius += 0.4f;
        int alpha = layer.alpha;
        if (layer.radius > 15) alpha -= 2;
        // The first 25 steps add 5 to 8 each, an uneven brightening; beyond radius 15 the layer
        // loses 2 a step.
        if (n <= 25) alpha += 5 + (EffectRand() & 3);
        layer.alpha = int16_t(std::max(alpha, 0));
        if (n != 1) continue;
        // The whole arch is laid out on the first counted step. From 0 with 20 entries, the passes
        // store 9, 18 and so on up to 180; the last pass would exceed 180 and stores nothing,
        // leaving 180 in entries 0 and 1 and 9 in entry 20.
        for (int pass = 0; pass < kPrimLayerValueCount; ++pass) {
            layer.values[0] += 9;
            if (layer.values[0] > 180)
                layer.values[0] = 180;
            else
                ShiftTrailHistory(layer, TrailEntries(layer), false);
        }
    }
    return true;
}

// The points of the entries in use, each jittered afresh; the segments 1..18 between them.
static void DrawJitteredTrail(CEffectPrim& prim, const PrimLayer& layer, TrailShape shape, int spread,
                              float yShift, const Matrix& view,
                              TrailSegmentLook (*lookOf)(const PrimLayer&, int), int32_t& counter) {
    const int entries = TrailEntries(layer);
    Vector3d points[kPrimLayerValueCount];
    // All points are jittered before any segment is drawn, so neighbouring segments share the same
    // moved point and the tube stays joined.
    for (int i = 0; i <= entries; ++i) {
        points[i] = TrailPoint(layer, shape, i);
        JitterTrailPoint(points[i], spread);
        points[i].y += yShift;
    }
    for (int i = 1; i < entries && i <= 18; ++i) {
        const TrailSegmentLook look = lookOf(layer, i);
        if (look.alpha <= 0) continue;
        EmitTrailTube(prim, counter, points[i], points[i + 1], layer.size, 0, look, view);
    }
}

static TrailSegmentLook LightningLook(const PrimLayer& layer, int i) {
    const int alpha = layer.alpha - 5 * i;
    // Returns before the random colours are drawn; the caller skips the segment on its alpha.
    if (alpha <= 0) return {alpha, 0, 0, 0};
    if (layer.angle2 == 3) {
        const auto red = uint8_t(200 + EffectRand() % 50), green = uint8_t(EffectRand() % 100);
        return {alpha, red, green, 255};
    }
    return {alpha, uint8_t(6 * i), uint8_t(6 * i), 255};
}

void DrawLightningArch(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha <= 0 || layer.counter <= 0 || TrailEntries(layer) <= 0) continue;
        DrawJitteredTrail(p, layer, TrailShape::Arch, 3, -2, view, LightningLook, counter);
    }
}

bool StepWaveTrail(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        layer.radius += 0.6f;
        int alpha = layer.alpha;
        if (n <= 10) alpha += 15 + EffectRand() % 6;
        if (n > 20) alpha -= 5;
        layer.alpha = int16_t(std::max(alpha, 0));
        const int entries = TrailEntries(layer);
        if (n == 1) {
            for (int pass = 0; pass < kPrimLayerValueCount; ++pass) {
                layer.values[0] += 18;
                // A pass that reaches 360 wraps the angle but stores nothing: from 0, the
                // twentieth pass leaves 0 and the next one stores 18.
                if (layer.values[0] >= 360)
                    layer.values[0] -= 360;
                else
                    ShiftTrailHistory(layer, entries, false);
            }
            continue;
        }
        // After the first step the entries turn together by 8 degrees instead of shifting, so the
        // wave runs along a path of fixed points, a full cycle in 45 steps. The last entry is
        // included because it is a point too.
        for (int i = 0; i <= entries; ++i) {
            layer.values[i] += 8;
            if (layer.values[i] >= 360) layer.values[i] -= 360;
        }
    }
    return true;
}

static TrailSegmentLook WaveLook(const PrimLayer& layer, int i) {
    // Brightest in the middle and even on both sides: segments 9 and 10 get the full layer alpha,
    // segments 1 and 18 get 120 less.
    const int alpha = i < 10 ? layer.alpha - 135 + 15 * i : layer.alpha + 150 - 15 * i;
    if (alpha <= 0) return {alpha, 0, 0, 0};
    const auto red = uint8_t(EffectRand() % 121), green = uint8_t(EffectRand() % 121);
    return {alpha, red, green, 255};
}

void DrawWaveTrail(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha <= 0 || layer.counter <= 0 || TrailEntries(layer) <= 0) continue;
        DrawJitteredTrail(p, layer, TrailShape::Wave, 5, 0, view, WaveLook, counter);
    }
}

}  // namespace

std::span<const PrimRow> ArcBounceAndWaveTrailsRows() {
    static constexpr PrimRow kRows[] = {
        {70, StepBounceTrail, DrawBounceTrail},
        {100, StepArchTrail, DrawArchTrail},
        {101, StepLightningArch, DrawLightningArch},
        {102, StepWaveTrail, DrawWaveTrail},
    };
    // The first two trails feed their history on each counted step, the last two fill it once, so
    // a step and its draw belong together in a row.
    return kRows;
}
