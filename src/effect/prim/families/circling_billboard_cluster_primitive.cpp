// Circling billboard cluster primitive: four camera-facing squares a layer circling the primitive,
// wobbling and fading as they float higher.
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Moves four points a layer round a circle and draws a camera-facing square at each. The step
// turns the camera, follows the owner, advances the wander and circling angles and writes x and z
// of the layer's corners; the draw places one turned square at those corners and takes its alpha
// from the height. The step never writes y, so the heights come from elsewhere.
constexpr uint8_t kClusterLayerActive = 1, kClusterPaleTint = 2;
constexpr float kClusterCircle = 20, kClusterWobble = 2.5f;
// The points in the order they are drawn, with the circling angle that places each.
constexpr int kClusterPoints[4] = {2, 0, 3, 1};
// The wobble of a raised point: signs of w1 on x and w2 on z, in the order of kClusterPoints.
constexpr float kClusterWobbleSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

int ClusterAlpha(float y, bool pale) {
    // Negative y is higher up: y = -11 gives 90, and alpha runs out at about y = -33.5. The pale
    // tint's 150 holds only down to y = -1; above that height both tints share one slope.
    const int alpha = y < -1 ? int((y + 1) * 4 + 130) : pale ? 150 : 130;
    return alpha < 0 ? 0 : alpha;
}

bool StepBubbleCluster(CEffectPrim& p) {
    SquareFaceCamera(p);
    SquareFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kClusterLayerActive) continue;
        SquareWander(layer.values[0], layer.values[1], 1, 1);
        SquareWander(layer.values[2], layer.values[3], 1, 1);
        const float w1 = kClusterWobble * SinDeg(int(layer.values[0]));
        const float w2 = kClusterWobble * SinDeg(int(layer.values[2]));
        for (int i = 0; i < 4; ++i) {
            float& circling = layer.values[4 + i];
            circling -= 1;
            if (circling < 0) circling += 360;
            Vector3d& point = layer.corners[kClusterPoints[i]];
            // x and z are rebuilt from the angle in each step, so the wobble added below never
            // accumulates. It is at most 2.5 on an axis.
            point.x = kClusterCircle * SinDeg(int(circling));
            point.z = kClusterCircle * CosDeg(int(circling));
            if (point.y < 0) {
                point.x += kClusterWobbleSigns[i][0] * w1;
                point.z += kClusterWobbleSigns[i][1] * w2;
            }
        }
    }
    return true;
}

void DrawBubbleCluster(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : prim.m_layers) {
        if (layer.state != kClusterLayerActive) continue;
        const float r = layer.radius;
        Vector3d q[4];
        for (int i = 0; i < 4; ++i) q[i] = {r * CosDeg(45 + 90 * i), 0, r * SinDeg(45 + 90 * i)};
        // The square is turned once about the origin and then copied to the four points, which
        // keeps the turn independent of their positions.
        RotateQuadXY(&q[0], &q[1], &q[2], &q[3], prim.m_layers[0].angle, prim.m_layers[1].angle);
        const bool pale = layer.bytes[1] == kClusterPaleTint;
        const uint8_t red = pale ? 155 : 255, blue = pale ? 155 : 255;
        for (const int index : kClusterPoints) {
            const Vector3d& c = layer.corners[index];
            Vector3d p[4];
            for (int i = 0; i < 4; ++i) p[i] = {q[i].x + c.x, q[i].y + c.y, q[i].z + c.z};
            // Visibility and alpha go by the first turned corner, not by the centre of the square.
            const float y = p[0].y;
            if (y > 0) continue;
            prim.EmitQuad(&counter, uint16_t(ClusterAlpha(y, pale)), p[0], p[1], p[2], p[3], view, 0, 0, 0,
                          red, 255, blue, 0, 1, 0, 1, 0);
        }
    }
}

}  // namespace

std::span<const PrimRow> CirclingBillboardClusterPrimitiveRows() {
    static constexpr PrimRow kRows[] = {
        {27, StepBubbleCluster, DrawBubbleCluster},
    };
    return kRows;
}
