// Feather wings, scrolling column and light fence: the rows of their ids, mirrored wings of blades that
// turn with the player's facing, a panel of tiles scrolling through a fixed column, and four light walls
// around the owner that rise, stand and sink with a band of light running around them.
#include <algorithm>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"

namespace {

// Three effects share one pattern: a step function advances the counters, angles and heights kept
// in the layers, and a draw function rebuilds the quads from them and emits them through one
// running counter per draw. The wings and the fence take the owner's position each step, and the
// wings also take their turn from the player. The column moves only by its layer counter, so its
// whole picture follows from that one number. The fence compares the owner's new position with the
// one stored on the step before. The table at the end binds each step and draw pair to its effect
// id.
constexpr uint16_t kWingAdditive = 0, kWingAlphaBlend = 1;
constexpr int kWingBlades = 10, kColumnTiles = 5;
constexpr float kColumnTileSpan = 40;
// The cap lies below 32767, so the fence step can store the count in the 16-bit angle without
// wrapping.
constexpr int32_t kFenceCounterCap = 29000;
constexpr float kFenceTop = -1;

Vector3d WingSum(const Vector3d& a, const Vector3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The layer's alpha times the single-precision 0.7, the product kept wide (100 gives 69, not 70) and
// truncated, the given number of times over.
int WingFadedAlpha(int alpha, int times) {
    for (int k = 0; k < times; ++k) alpha = int(double(alpha) * double(0.7f));
    return alpha;
}

// The facing of the player the game runs, when there is one.
bool PlayerFacing(float& facing) {
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    if (!player) return false;
    facing = player->m_angle;
    return true;
}

struct FencePoint {
    float x, z;
};

// The turn comes from the player's facing even when the owner is another actor; with no player
// each layer keeps its last turn.
bool StepFeatherWings(CEffectPrim& p) {
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    float facing = 0;
    const bool faced = PlayerFacing(facing);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state != 1) continue;
        layer.angle3 = int16_t(PrimWrapDegree(layer.angle3 + 1));
        ++layer.counter;
        // Every layer reads the angle of layer 1, so both wings keep one height: 115 gives -9, and
        // 125 gives about -10.7.
        layer.values[0] = -9 - float(p.m_layers[1].angle - 115) * 0.17f;
        // The sine swings the inner fan's opening angle between 0 and 40 degrees.
        layer.angle2 = int16_t(PrimSin(layer.angle3) * 20 + 20);
        // Even layers stand at facing + 135 and odd ones at facing + 45, which puts the two wings
        // 90 degrees apart. The clamp comes before the narrowing, so a huge facing can't wrap in
        // 16 bits.
        if (faced) layer.turn = int16_t(TruncClamped(facing + (k % 2 == 0 ? 135 : 45), -3600, 3600));
    }
    return true;
}

void DrawFeatherWings(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    // Only layers 0 and 1 are drawn, one wing each.
    for (int w = 0; w < 2; ++w) {
        PrimLayer& layer = p.m_layers[w];
        if (layer.state != 1) continue;
        const int t = layer.turn;
        // These two points, 65 degrees either side of the turn, form the root edge that all ten
        // blades of the wing share.
        Vector3d a = PrimAlongXZ(t - 65, layer.radius), b = PrimAlongXZ(t + 65, layer.radius);
        a.y = b.y = layer.values[0];
        for (int j = 0; j < kWingBlades; ++j) {
            // The ten blades are two fans of five, with k the place inside a fan and k = 4 its
            // bright top blade.
            const int k = j % 5;
            const bool inner = j < 5;
            // The outer fan's length breathes between size and size + 1, while the inner fan keeps
            // the plain size.
            const float s = inner ? layer.size : layer.size + 0.5f * PrimSin(layer.angle3) + 0.5f;
            // The inner fan comes to angle2 + 3k and so opens and closes with the step. The outer
            // one comes to 45 + 3k and stays put: j = 7 has k = 2 and gives 63 - 12 = 51 degrees.
            const int phi = inner ? layer.angle2 - 6 * k + 9 * j : 9 * j - 6 * k;
            const float flat = s * PrimCos(phi);
            const Vector3d o{flat * PrimCos(t), -s * PrimSin(phi), flat * PrimSin(t)};
            const Vector3d ao = WingSum(a, o), bo = WingSum(b, o);
            const bool top = k == 4;
            // Blades dim with their distance from the top one: a layer alpha of 100 gives 23, 33,
            // 48, 69 and then the full 100.
            const uint16_t alpha = PrimRecordAlpha(top ? layer.alpha : WingFadedAlpha(layer.alpha, 4 - k));
            const uint8_t red = top ? 205 : 105, green = red;
            const uint16_t blend = top ? kWingAlphaBlend : kWingAdditive;
            // Both branches emit the same blade, but with a and b exchanged, so the two wings
            // mirror each other.
            if (w == 1)
                p.EmitQuad(&counter, alpha, a, ao, bo, b, view, blend, 0, 0, red, green, 255, 0, 1, 0, 1, 0);
            else
                p.EmitQuad(&counter, alpha, b, bo, ao, a, view, blend, 0, 0, red, green, 255, 0, 1, 0, 1, 0);
        }
    }
}

bool StepScrollingColumn(CEffectPrim& p) {
    // Any positive state keeps counting, while the draw wants exactly 1, so a layer in another
    // positive state scrolls on unseen.
    for (PrimLayer& layer : p.m_layers)
        if (int8_t(layer.state) > 0) ++layer.counter;
    return true;
}

void DrawScrollingColumn(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : prim.m_layers) {
        if (layer.state != 1 || layer.alpha <= 0) continue;
        // A cycle below one step (0, or a launcher's negative) stands as one still tile.
        int m = TruncClamped(layer.size, 0, 1 << 20);
        int phase = 0;
        float f = kColumnTileSpan;
        if (m == 0) {
            // The division that yields q below needs a cycle of at least 1.
            m = 1;
        } else {
            // Adding 3m before the second remainder keeps the phase in 0 to 3m - 1 for a negative
            // counter too: with m = 20, a counter of -1 gives 59.
            phase = ((layer.counter % (3 * m)) + 3 * m) % (3 * m);
            // The offset runs from 0 up to one tile span in m steps: with m = 20, a counter of 25
            // gives 40 * 5 / 20 = 10.
            f = kColumnTileSpan * float(((layer.counter % m) + m) % m) / float(m);
        }
        const uint8_t tint = layer.bytes[1];
        const bool reversed = tint == 1 || tint == 10;
        if (reversed) f = kColumnTileSpan - f;
        // This is the offset as a fraction of a tile (0.025 is 1 / 40), used below to clip both
        // the end tiles and their texture.
        const float c = f * 0.025f;
        const auto scheme = int8_t(layer.scheme());
        const int tiles = m == 1 ? 1 : kColumnTiles, q = phase / m;
        const float halfWidth = layer.radius / 2, z = layer.corners[0].z;
        for (int i = 0; i < tiles; ++i) {
            float y1 = f - layer.values[i + 1], y2 = f - layer.values[i];
            // Schemes above 10 shrink the column, 20 to half its height. Scaling before the
            // clipping keeps the clipped fractions right.
            if (scheme > 10) {
                y1 = y1 * 10 / float(scheme);
                y2 = y2 * 10 / float(scheme);
            }
            float vTop = 1, vBottom = 0;
            // The first tile is cut where it would pass the column's end. With bounds 0 and 40 and
            // f = 10, y2 goes from 10 back to 0, and the texture starts at 0.25 to match.
            if (i == 0) {
                y2 -= c * (y2 - y1);
                vBottom = c;
            }
            // The last tile shows just the fraction c that the first one has lost. With bounds 160
            // and 200 and f = 10, y1 goes from -190 to -160, so the column's far end stays still
            // as well.
            if (i == kColumnTiles - 1) {
                y1 += (1 - c) * (y2 - y1);
                vTop = c;
            }
            Vector3d p[4] = {
                {-halfWidth, y1, z}, {halfWidth, y1, z}, {halfWidth, y2, z}, {-halfWidth, y2, z}};
            // Flag 1 turns the panel a quarter, so that its width runs along z.
            if (layer.flag() == 1)
                for (Vector3d& corner : p) std::swap(corner.x, corner.z);
            // When f jumps back by a tile, q moves by one and each picture passes to the
            // neighbouring tile, which hides the jump. The sum lies between -2 and 4, so one
            // correction brings it into 0 to 2.
            int slot = reversed ? i % 3 - q : i % 3 + q;
            if (slot > 2) slot -= 3;
            if (slot < 0) slot += 3;
            uint8_t red = 255, green = 255, blue = 255;
            uint16_t blend = kWingAlphaBlend;
            if (tint == 1) red = green = 55, blend = kWingAdditive;
            if (tint == 10) red = 255, green = 55, blend = kWingAdditive;
            prim.EmitQuad(&counter, PrimRecordAlpha(layer.alpha), p[0], p[1], p[2], p[3], view, blend,
                          uint8_t(slot), 0, red, green, blue, vBottom, vTop, 0, 1, 0);
        }
    }
}

bool StepLightFence(CEffectPrim& p) {
    // Without an owner the fence stays where it is and counts as unmoved.
    const Vector3d owner = p.m_owner ? p.m_owner->m_pos : p.m_pos;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state != 1) continue;
        layer.counter = std::min(layer.counter + 1, kFenceCounterCap);
        const int32_t n = layer.counter;
        // A counter launched below zero delays the layer until it has counted past 0.
        if (n <= 0) continue;
        // The path is a square of half side values[0]; a half side of 10 gives 80. The draw's band
        // joins up at the corners when values[1] is the same.
        const float perimeter = 8 * layer.values[0];
        // From layer 2 on, radius is the distance the band has run: half a unit a step, so a
        // perimeter of 80 takes 160 steps.
        if (k >= 2) {
            layer.radius += 0.5f;
            if (layer.radius > perimeter) layer.radius -= perimeter;
        }
        const float mode = layer.values[4];
        const bool ownerMoved = owner.x != p.m_pos.x || owner.z != p.m_pos.z;
        // In modes from 20 up, the owner's moving after step 200 can start the sinking. If it
        // happens at step 500 with angle above 2000, angle becomes 500, and the wall sinks from
        // 501 and is down at 518.
        if (mode >= 20 && n > 200 && ownerMoved && layer.angle > 2000) layer.angle = int16_t(n);
        if (n > layer.angle) {
            // g is the degree whose sine scales the height, 90 for full and 0 for down. This
            // default holds the wall full through step 2385 and has it down at 2475; mode 0 runs
            // 30 steps later.
            int g = 2475 - n;
            if (mode >= 20)
                g = 90 - 5 * (n - layer.angle);
            else if (mode >= 10)
                g = 90 - (n - layer.angle);
            else if (mode == 0)
                g = 2505 - n;
            layer.values[2] = layer.size * PrimSin(std::clamp(g, 0, 90));
        } else {
            // The wall rises along a sine over 90 steps and is at half height by step 30.
            layer.values[2] = n >= 90 ? layer.size : layer.size * PrimSin(n);
        }
    }
    // The stored position may change only after the loop, since every layer compares it with the
    // owner's to detect movement.
    p.m_pos = owner;
    return true;
}

// One wall piece from start to end along the top, down to the lowered copies.
static void EmitFencePiece(CEffectPrim& prim, int32_t& counter, FencePoint from, FencePoint to, float height,
                           uint16_t alpha, const uint8_t (&colour)[3], const Matrix& view) {
    const float low = kFenceTop - height;
    prim.EmitQuad(&counter, alpha, {from.x, kFenceTop, from.z}, {to.x, kFenceTop, to.z}, {to.x, low, to.z},
                  {from.x, low, from.z}, view, kWingAdditive, 0, 0, colour[0], colour[1], colour[2], 0, 1, 0,
                  1, 0);
}

void DrawLightFence(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        const PrimLayer& layer = p.m_layers[k];
        if (layer.state != 1 || layer.alpha <= 0) continue;
        const float a = layer.values[0], b = layer.values[1], h = layer.values[2];
        const bool blue = layer.values[4] >= 10;
        const uint16_t alpha = PrimRecordAlpha(layer.alpha);
        if (k < 2) {
            const uint8_t colour[3] = {uint8_t(blue ? 100 : 200), uint8_t(blue ? 100 : 250),
                                       uint8_t(blue ? 250 : 200)};
            // The corners follow the order in which the band runs, and the remainder in the loop
            // closes the last wall back to the first corner.
            const FencePoint n[4] = {{a, b}, {a, -b}, {-a, -b}, {-a, b}};
            for (int s = 0; s < 4; ++s)
                EmitFencePiece(p, counter, n[s], n[(s + 1) % 4], h, alpha, colour, view);
            continue;
        }
        const uint8_t colour[3] = {uint8_t(blue ? 50 : 150), uint8_t(blue ? 50 : 250),
                                   uint8_t(blue ? 250 : 150)};
        const float w = layer.radius, length = layer.values[3];
        FencePoint from, to, rest{}, restEnd{};
        // The part of the band that passes a corner is cut off and laid along the next wall. With
        // a = b = 10, w = 15 and length 10, the band covers z -5 to -10, and 5 units go on from
        // (10, -10) to (5, -10). Only one corner is folded, so the length must not exceed a side.
        float over = 0;
        if (w < 2 * a) {
            from = {a, b - w}, to = {a, b - w - length};
            if (to.z < -b) over = -b - to.z, to.z = -b, rest = {a, -b}, restEnd = {a - over, -b};
        } else if (w < 4 * a) {
            from = {a - (w - 2 * a), -b}, to = {from.x - length, -b};
            if (to.x < -a) over = -a - to.x, to.x = -a, rest = {-a, -b}, restEnd = {-a, -b + over};
        } else if (w < 6 * a) {
            from = {-a, w - 4 * a - b}, to = {-a, from.z + length};
            if (to.z > b) over = to.z - b, to.z = b, rest = {-a, b}, restEnd = {-a + over, b};
        } else {
            // This is -a plus the distance run on the fourth wall, w - 6a.
            from = {w - 7 * a, b}, to = {from.x + length, b};
            if (to.x > a) over = to.x - a, to.x = a, rest = {a, b}, restEnd = {a, b - over};
        }
        EmitFencePiece(p, counter, from, to, h, alpha, colour, view);
        if (over > 0) EmitFencePiece(p, counter, rest, restEnd, h, alpha, colour, view);
    }
}

}  // namespace

std::span<const PrimRow> FeatherWingsScrollingColumnAndLightFenceRows() {
    // Static storage keeps the returned span valid after the call.
    static constexpr PrimRow kRows[] = {
        {76, StepFeatherWings, DrawFeatherWings},
        {79, StepScrollingColumn, DrawScrollingColumn},
        {90, StepLightFence, DrawLightFence},
    };
    return kRows;
}
