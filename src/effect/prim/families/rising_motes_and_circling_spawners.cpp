// Rising motes (150): points that rise, drift, glow and are reborn below. Circling spawners (151): a
// point on a widening circle above the owner that launches an effect there on every drawn frame.
#include <algorithm>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/families/facing_quad_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kMoteLayerLives = 1;
constexpr float kMoteDrift = 0.01f;

// A mote, its drift by the wander angles (index into values, and the sign of the change) and
// whether its birth area narrows when the layer has blue.
struct MoteRule {
    int corner;
    int xAngle;
    float xSign;
    int zAngle;
    float zSign;
    bool narrows;
};

// In the order the step and the draw visit them.
constexpr MoteRule kMotes[4] = {
    {2, 0, 1, 2, 1, true},
    {0, 4, -1, 6, -1, false},
    {3, 8, 1, 10, -1, false},
    {1, 12, -1, 14, 1, false},
};

void RebirthMote(PrimLayer& layer, Vector3d& mote, bool narrow, float scale) {
    const int x0 = narrow ? EffectRand() % 25 - 12 : EffectRand() % 45 - 22;
    const int y0 = EffectRand() % 30;
    const int z0 = EffectRand() % 11 - 5;
    const float x1 = scale * float(x0), z1 = scale * float(z0);
    const int r = uint16_t(layer.angle2);
    mote.y = scale * float(y0);
    mote.x = x1 * CosDeg(r % 360) - z1 * SinDeg(r % 360);
    mote.z = x1 * SinDeg(r % 360) + z1 * CosDeg(r % 360);
}

void StepMotes(PrimLayer& layer) {
    const float scale = float(layer.angle3) / 10;
    for (int i = 0; i < 16; i += 2) WanderDegree(layer.values[i], layer.values[i + 1]);
    for (const MoteRule& rule : kMotes) {
        Vector3d& mote = layer.corners[rule.corner];
        if (mote.y < 0) {
            mote.x += rule.xSign * kMoteDrift * SinDeg(int(layer.values[rule.xAngle]));
            mote.z += rule.zSign * kMoteDrift * SinDeg(int(layer.values[rule.zAngle]));
            if (mote.y < -8 * scale) RebirthMote(layer, mote, rule.narrows && layer.bytes[12] != 0, scale);
        }
        mote.y -= layer.size;
    }
}

// Fades in over the first half unit above the primitive, glows at 50 up to 4 units, then fades out.
int MoteAlpha(float y) {
    int alpha = 50;
    if (y < -4) alpha = int((y + 4) * 15 + 50);
    if (y > -0.5f) alpha = int(-100 * y);
    return std::max(alpha, 0);
}

uint8_t MoteChannel(uint8_t percent) {
    return uint8_t(std::clamp(int(float(int8_t(percent)) * 2.57f), 0, 255));
}

// The actor of the kept id: the player's own character for the player's own id.
CGameActor* SpawnerActor(const CActorDirectoryPort& host, uint32_t id) {
    if (id == g_clientContext.PlayerStatus().m_accountId) return host.GetPlayer();
    return host.FindActor(id);
}

constexpr int32_t kSpawnerFirstEffect = 850, kSpawnerOtherEffect = 932;
constexpr int32_t kSpawnerLaunchSteps = 300;

bool StepRisingMotes(CEffectPrim& p) {
    FacePrimToCamera(p);
    for (PrimLayer& layer : p.m_layers)
        if (layer.state == kMoteLayerLives) StepMotes(layer);
    return true;
}

void DrawRisingMotes(CEffectPrim& p, const Matrix& view) {
    if (!PrimGameRuns()) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kMoteLayerLives) continue;
        const QuadLook look = {0,
                               0,
                               false,
                               MoteChannel(layer.bytes[10]),
                               MoteChannel(layer.bytes[11]),
                               MoteChannel(layer.bytes[12]),
                               false};
        Vector3d square[4];
        CameraSquare(p, layer.radius, kDiagonalSquareDegrees, square);
        for (const MoteRule& rule : kMotes) {
            const Vector3d& mote = layer.corners[rule.corner];
            Vector3d c[4];
            for (int k = 0; k < 4; ++k) c[k] = Plus(square[k], mote);
            if (c[0].y <= 0) EmitWholeQuad(p, &counter, MoteAlpha(c[0].y), c, view, look);
        }
    }
}

bool StepCirclingSpawner(CEffectPrim& p) {
    FacePrimToCamera(p);
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kMoteLayerLives) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        float& intensity = layer.values[13];
        const int flag = int8_t(layer.flag());
        if (n <= 10)
            intensity += 20;
        else if (n > (flag >= 1 ? 90 : 270))
            intensity = std::max(intensity - 5, 0.0f);
        layer.corners[1].x += 0.05f;
        const float radius = float(int(layer.corners[1].x));
        int m = n % 60;
        if (flag == 1) m = 60 - m;
        layer.corners[2] = {radius * SinDeg(6 * m), -25, radius * CosDeg(6 * m)};
    }
    return true;
}

// Launches on every drawn frame, not once a step: the count follows the frame rate and stays bounded
// only by the launched effects' own lives.
void DrawCirclingSpawner(CEffectPrim& p, const Matrix&) {
    const CActorDirectoryPort* host = GetActorDirectory();
    if (!host) return;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kMoteLayerLives) continue;
        Vector3d square[4];
        CameraSquare(p, layer.radius, kDiagonalSquareDegrees, square);
        if (square[0].y + layer.corners[2].y > 0 || layer.counter >= kSpawnerLaunchSteps ||
            int(layer.values[13]) <= 0)
            continue;
        // The id is kept whole: as a float, ids above 2^24 would name another actor.
        CGameActor* actor = SpawnerActor(*host, p.m_targetId);
        if (!actor) continue;
        const int32_t effectId = layer.flag() == 0 ? kSpawnerFirstEffect : kSpawnerOtherEffect;
        if (CQelEffect* effect = actor->LaunchEffect(effectId, {}, 0))
            SendEffectTarget(*effect, &p, &layer.corners[2]);
    }
}

}  // namespace

std::span<const PrimRow> RisingMotesAndCirclingSpawnersRows() {
    static constexpr PrimRow kRows[] = {
        {150, StepRisingMotes, DrawRisingMotes},
        {151, StepCirclingSpawner, DrawCirclingSpawner},
    };
    return kRows;
}
