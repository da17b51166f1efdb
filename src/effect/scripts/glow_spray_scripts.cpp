// Fans of glowing particles: the blue-white sprays fanning away from a target point, the green-white
// sprays rising around the owner and the streaks leaping past a target point.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/glow_spray_scripts.h"
#include "math/trig_tables.h"

namespace {

// Launches fans of sprite particles and leaping streaks from scripts that test m_frame to decide
// when to act. The two table scripts work out a SprayAim and call LaunchSpray once for each roll,
// then set colour and scale and end with FinishSpray. That order matters, because FinishSpray
// copies the primitive's parameters to its elements. LaunchLeapingStreaks takes another path and
// fills the layers of a standard primitive itself.
constexpr int32_t kSprayPrim = 8, kSprayFrames = 60, kSprayElements = 7, kStreakPrim = 100;
constexpr float kSprayRolls[] = {-90, 0, 90};

// Gives 0 to n - 1 for a non-negative random number, so 160 + SprayRand(81) spans 160 to 240. n
// must not be 0.
int32_t SprayRand(int32_t n) { return g_actorSeams.rand() % n; }

struct SprayAim {
    Vector3d ownerOffset;
    float distanceX, distanceZ;  // the point the spray's reach is measured to
    float faceX, faceZ;          // the point it turns towards
};

// One spray of the roll; the caller colours and sizes it.
CEffectPrim* LaunchSpray(CQelEffect& effect, const SprayAim& aim, float roll) {
    CEffectPrim* prim = effect.LaunchPrim(kSprayPrim, 0, 0, 0);
    effect.m_lastPrim = prim;
    prim->m_duration = kSprayFrames;
    prim->m_ownerOffset = aim.ownerOffset;
    prim->m_radius = prim->DistanceTo(aim.distanceX, aim.distanceZ);
    prim->SetAngleTowards(aim.faceX, aim.faceZ);
    prim->m_angleY = -prim->m_angle;
    // Derived from the radius, so the radius must be set first: a reach of 30 gives 2 * 30 / 60 =
    // 1 per frame.
    prim->m_speed = 2 * prim->m_radius / float(kSprayFrames);
    prim->m_riseSpeed = 2.0f;
    // Sixty steps of this add up to minus twice the starting speed, so a rise of 2 ends at -2 and
    // the climb mirrors into an equal fall. The tilt speed below is reversed the same way.
    prim->m_riseAccel = -2 * prim->m_riseSpeed / float(kSprayFrames);
    prim->m_angleXSpeed = -2.0f;
    prim->m_angleXAccel = -2 * prim->m_angleXSpeed / float(kSprayFrames);
    prim->m_angleZ = roll;
    // The angle is cut to whole degrees before the matrix is built. The matrix must be ready
    // before it turns the unit Z vector into the orbit direction, which the axis then copies.
    prim->m_matrix.MakeYRotation(DegToRad(int(prim->m_angleY)));
    prim->m_orbit.Transform(Vector3d{0, 0, 1}, prim->m_matrix);
    prim->m_axis = prim->m_orbit;
    return prim;
}

void FinishSpray(CEffectPrim* prim) {
    CQelEffect::SetPrimSprite(prim, "이팩트\\particle1.spr", "이팩트\\particle1.act");
    prim->m_elementCount = kSprayElements;
    prim->CopyParamsToElements();
}

bool ProcessBlueSprays(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    // The offset places the spray at the target, its reach runs to the midpoint and it faces the
    // target's mirror image across the effect. With the effect at x 100 and the target at 140,
    // these are 40, 120 and 60.
    const SprayAim aim{{fx.m_targetX - fx.m_pos.x, -10, fx.m_targetZ - fx.m_pos.z},
                       (fx.m_pos.x + fx.m_targetX) / 2,
                       (fx.m_pos.z + fx.m_targetZ) / 2,
                       2 * fx.m_pos.x - fx.m_targetX,
                       2 * fx.m_pos.z - fx.m_targetZ};
    for (float roll : kSprayRolls) {
        CEffectPrim* prim = LaunchSpray(fx, aim, roll);
        prim->m_red = 160 + SprayRand(81);
        prim->m_green = 160 + SprayRand(81);
        prim->m_blue = 255;
        prim->m_scale = 1.5f + 0.1f * float(SprayRand(6));
        FinishSpray(prim);
    }
    return true;
}

bool ProcessGreenSprays(CQelEffect& fx, const EffectRow&) {
    // Frames 0 to 4 launch one spray for each roll, 15 in all.
    if (fx.m_frame > 4) return true;
    for (float roll : kSprayRolls) {
        // Up to 3 units of jitter either way on both axes gives each spray its own heading.
        const float faceX = fx.m_pos.x + float(SprayRand(7) - 3);
        const float faceZ = fx.m_pos.z + float(SprayRand(7) - 3);
        CEffectPrim* prim = LaunchSpray(fx, {{0, -10, 0}, fx.m_pos.x, fx.m_pos.z, faceX, faceZ}, roll);
        prim->m_red = 160 + SprayRand(81);
        prim->m_green = 255;
        prim->m_blue = 160 + SprayRand(81);
        prim->m_scale = 1.0f + 0.1f * float(SprayRand(6));
        FinishSpray(prim);
    }
    return true;
}

}  // namespace

void LaunchLeapingStreaks(CQelEffect& fx, int8_t) {
    // Stands before the frame test so that the effect keeps following its owner after the last
    // streak is launched.
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame > 2) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kStreakPrim, "effect\\white02.bmp");
    prim->m_scale = 0;
    prim->m_offset = {fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    prim->m_pos = fx.m_pos;
    int16_t away = 0;
    AngleFromVector(fx.m_pos.x - fx.m_targetX, fx.m_pos.z - fx.m_targetZ, &away);
    for (PrimLayer& layer : prim->m_layers) {
        // Falls between 211 and 231, so the layers do not run in step.
        layer.counter = 231 - SprayRand(21);
        layer.size = 0.06f;
        layer.alpha = int16_t(125 + SprayRand(121));
        // Spreads the layers up to 60 degrees to either side. One correction is enough for a
        // heading that starts within a full turn: 350 + 40 becomes 30, and 20 - 60 becomes 320.
        int32_t heading = away + SprayRand(121) - 60;
        if (heading < 0) heading += 360;
        if (heading >= 360) heading -= 360;
        layer.angle3 = int16_t(heading);
        layer.radius = float(6 + SprayRand(7));
        for (float& value : layer.values) value = 0;
        for (uint8_t& byte : layer.bytes) byte = 0;
        layer.corners[0] = fx.m_pos;
        // The second corner holds plain numbers here, not a point: x is 0.8 to 1.4 and y is 3.
        layer.corners[1].x = 0.8f + 0.1f * float(SprayRand(7));
        layer.corners[1].y = 3.0f;
        layer.angle = 3;
    }
}

EffectRows GlowSprayScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 378, .script = ProcessBlueSprays, .duration = 200},
        {.id = 383, .script = ProcessGreenSprays, .duration = 200},
    };
    return kRows;
}
