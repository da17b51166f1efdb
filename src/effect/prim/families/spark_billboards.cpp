// Spark billboards: drifting and bursting sparks, three to a layer, and the glow point that arcs
// across the screen leaving effects on an actor.
#include <algorithm>
#include <array>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kSparkLive = 1;
constexpr uint16_t kSparkAdditive = 0;
// The trail effect of the glow point and the message that hands it a point.
constexpr int32_t kArcTrailEffect = 506;
// The glow point leaves trail effects while its counter is below this.
constexpr int32_t kArcTrailSteps = 180;

// A spark of a layer: its point and its alpha; for the burst, its azimuth and elevation.
struct Spark {
    Vector3d& pos;
    float& alpha;
};

std::array<Spark, 3> SparksOf(PrimLayer& layer) {
    return {Spark{layer.corners[2], layer.values[12]}, Spark{layer.corners[0], layer.values[13]},
            Spark{layer.corners[3], layer.values[14]}};
}

// The colours of the three sparks by colour kind; false draws none.
bool SparkColours(float kind, uint8_t (&rgb)[3][3]) {
    static constexpr uint8_t kKinds[5][3][3] = {
        {{80, 80, 255}, {80, 80, 255}, {80, 80, 255}},
        {{255, 200, 200}, {255, 200, 200}, {255, 200, 200}},
        {{255, 160, 160}, {255, 160, 160}, {255, 160, 160}},
        {{255, 120, 120}, {255, 120, 120}, {255, 120, 120}},
        {{40, 40, 255}, {10, 10, 255}, {70, 70, 255}},
    };
    for (int k = 0; k < 5; ++k)
        if (kind == float(k)) {
            std::copy(&kKinds[k][0][0], &kKinds[k][0][0] + 9, &rgb[0][0]);
            return true;
        }
    return false;
}

uint16_t SparkAlpha(float alpha) { return uint16_t(std::clamp(alpha, 0.0f, 65535.0f)); }

// The facing square moved to a point, emitted additive over the full texture of slot 0.
void SparkSquare(CEffectPrim& p, int32_t* counter, const Vector3d (&square)[4], const Vector3d& at,
                 const Matrix& view, uint16_t alpha, const uint8_t (&rgb)[3]) {
    Vector3d c[4];
    for (int i = 0; i < 4; ++i) c[i] = {square[i].x + at.x, square[i].y + at.y, square[i].z + at.z};
    p.EmitQuad(counter, alpha, c[0], c[1], c[2], c[3], view, kSparkAdditive, 0, 0, rgb[0], rgb[1], rgb[2], 0,
               1, 0, 1, 0);
}

// The actor the trail effects land on: the player for the own account id, else the actor of the id.
CAbleToMakeEffect* ArcTrailActor(uint32_t id) {
    CActorDirectoryPort* host = GetActorDirectory();
    if (!host) return nullptr;
    if (id == g_clientContext.PlayerStatus().m_accountId) return host->GetPlayer();
    return host->FindActor(id);
}

void DrawSparkBillboards(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kSparkLive) continue;
        Vector3d square[4];
        PrimFacingCorners(p, layer.radius, kPrimSquareAngles, 0, 0, square);
        uint8_t rgb[3][3];
        if (!SparkColours(layer.values[15], rgb)) continue;
        int i = 0;
        for (const Spark& spark : SparksOf(layer)) {
            const uint8_t(&colour)[3] = rgb[i++];
            // A spark that sank below its base is hidden.
            if (!(square[0].y + spark.pos.y <= 0)) continue;
            SparkSquare(p, &counter, square, spark.pos, view, SparkAlpha(spark.alpha), colour);
        }
    }
}

bool StepSparkDrift(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kSparkLive) continue;
        const int n = ++layer.counter;
        for (int a = 0; a < 12; a += 2) PrimSwayAngle(layer.values[a], layer.values[a + 1]);
        for (const Spark& spark : SparksOf(layer)) {
            if (n < 10) spark.alpha += 20;
            if (n > 30) spark.alpha = std::max(spark.alpha - 3, 0.0f);
        }
        const float s = layer.size;
        const auto sine = [&layer](int v) { return SinDeg(PrimDegrees(layer.values[v])); };
        Vector3d& rising = layer.corners[2];
        if (rising.y < 0) {
            rising.x += s * sine(0);
            rising.z += s * sine(2);
        }
        rising.y -= s;
        Vector3d& sinking = layer.corners[0];
        if (sinking.y < 0) {
            sinking.x -= s * sine(4);
            sinking.z -= s * sine(6);
        }
        sinking.y += s;
        Vector3d& level = layer.corners[3];
        if (level.y < 0) {
            level.x += 1.2f * s * sine(8);
            level.z -= 1.2f * s * sine(10);
        }
    }
    return true;
}

bool StepSparkBurst(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kSparkLive) continue;
        const int n = ++layer.counter;
        const float s = layer.size;
        // Azimuth and elevation of each spark.
        static constexpr int kDirections[3][2] = {{0, 2}, {4, 6}, {8, 10}};
        int i = 0;
        for (const Spark& spark : SparksOf(layer)) {
            const int azimuth = PrimDegrees(layer.values[kDirections[i][0]]);
            const int elevation = PrimDegrees(layer.values[kDirections[i][1]]);
            ++i;
            spark.pos.y -= s * SinDeg(elevation);
            spark.pos.x += s * CosDeg(elevation) * SinDeg(azimuth);
            spark.pos.z += s * CosDeg(elevation) * CosDeg(azimuth);
        }
        if (n > 25) {
            layer.size *= 0.9f;
            for (const Spark& spark : SparksOf(layer)) spark.alpha = std::max(spark.alpha - 6, 0.0f);
        }
    }
    return true;
}

void DrawArcGlow(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    const int yaw = p.m_layers[0].angle;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kSparkLive) continue;
        Vector3d square[4];
        PrimFacingCorners(p, layer.radius, kPrimSquareAngles, 0, 0, square);
        // The arc runs across the screen whatever the camera's turn.
        Vector3d point{layer.corners[2].x * CosDeg(yaw), layer.corners[2].y,
                       layer.corners[2].x * SinDeg(yaw)};
        if (!(square[0].y + point.y <= 0)) continue;
        // Once per frame drawn, so their number grows with the frame rate.
        if (layer.counter < kArcTrailSteps)
            if (CAbleToMakeEffect* actor = ArcTrailActor(p.m_targetId))
                if (CQelEffect* trail = actor->LaunchEffect(kArcTrailEffect, {}, 0))
                    SendEffectTarget(*trail, &p, &point);
        static constexpr uint8_t kGlow[3] = {125, 125, 255};
        SparkSquare(p, &counter, square, point, view, SparkAlpha(layer.values[13]), kGlow);
    }
}

bool StepArcGlow(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kSparkLive) continue;
        const int n = ++layer.counter;
        if (n <= 0) continue;
        float& alpha = layer.values[13];
        if (n <= 10) alpha += 20;
        if (n > 170) alpha = std::max(alpha - 5, 0.0f);
        // The point speeds up along its arc and stops at its end.
        float& travel = layer.corners[1].x;
        travel = std::min(travel + float(n) / 10 / 3, 359.0f);
        const int t = PrimDegrees(travel);
        layer.corners[2] = {float(t) / 6 - 30, -20 * SinDeg(t) - 40, 0};
    }
    return true;
}

}  // namespace

std::span<const PrimRow> SparkBillboardsRows() {
    static constexpr PrimRow kRows[] = {
        {109, StepArcGlow, DrawArcGlow},
        {111, StepSparkDrift, DrawSparkBillboards},
        {115, StepSparkBurst, DrawSparkBillboards},
    };
    return kRows;
}
