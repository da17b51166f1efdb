// The thrown sprite and stone scripts: a water ball and sparks flying in arcs to the target point, a
// line of stones walking towards it, stones hanging over the owner and a field of bursting stones.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"

namespace {

// Launches flying sprites and stones and gives them their motion as start speeds and
// accelerations. ThrowToTarget works out a flight from the distance and the frame count; the spark
// and water ball scripts then dress the primitive and copy its settings to its elements. The stone
// scripts set angles and sizes first and then call SetUpStone. The stone line is the one script
// that carries state from frame to frame, in m_scriptVec, m_savedPos and m_scriptInt1; the others
// launch everything on frame 0.
constexpr int32_t kThrownSpritePrim = 8, kStonePrim = 9;
constexpr int32_t kBallFlight = 40, kSparkFlight = 60, kHangingStoneLife = 1000;
// Effect 123 stops once its own position lies this close to the target point.
constexpr float kStoneLineReach = 2.5f;

int32_t ThrowRand(int32_t n) { return g_actorSeams.rand() % n; }

// Tilted by m_angleX, turned by m_angleY; the second matrix a copy.
void SetUpStone(CEffectPrim* stone) {
    // The plane is built from the angles, so callers must set those first. The matrix is copied
    // after this call, or m_matrix2 would hold the old one.
    CQelEffect::SetPrimPlane(stone);
    stone->m_matrix2 = stone->m_matrix;
    CQelEffect::SetPrimTextures(stone, {"effect\\stone.bmp"});
}

// A primitive 8 that flies to the effect's target point in d frames, its height an arc of fall:
// up at fall, down at -fall on arrival.
CEffectPrim* ThrowToTarget(CQelEffect& effect, int32_t d, float speedFactor, float fall) {
    CEffectPrim* prim = effect.m_lastPrim = effect.LaunchPrim(kThrownSpritePrim, 0, 0, 0);
    prim->m_duration = d;
    prim->m_ownerOffset = {0, -10, 0};
    prim->m_radius = prim->DistanceTo(effect.m_targetX, effect.m_targetZ);
    prim->SetAngleTowards(effect.m_targetX, effect.m_targetZ);
    // Needs the angle found by SetAngleTowards on the line above. The sign is turned because the Y
    // rotation below is made from m_angleY.
    prim->m_angleY = -prim->m_angle;
    // The average ground speed times a factor: a distance of 30 over 60 frames with factor 2 gives
    // 1.
    prim->m_speed = prim->m_radius / float(d) * speedFactor;
    prim->m_riseSpeed = fall;
    // Takes away twice the starting speed over the flight: a fall of 3.5 over 40 frames gives
    // -0.175 a frame, 7 in all, so 3.5 ends at -3.5.
    prim->m_riseAccel = fall / float(d) * -2;
    prim->m_angleXSpeed = -2;
    // The same scheme for the tilt: its speed goes from -2 through 0 to 2 over d frames.
    prim->m_angleXAccel = prim->m_angleXSpeed / float(d) * -2;
    prim->m_angleZ = 0;
    prim->m_matrix.MakeYRotation(DegToRad(int(prim->m_angleY)));
    // The unit z vector turned by the flight's heading. The axis below gets the same direction.
    prim->m_orbit.Transform({0, 0, 1}, prim->m_matrix);
    prim->m_axis = prim->m_orbit;
    return prim;
}

void ThrowSparks(CQelEffect& effect, int32_t count, int32_t red, int32_t blue) {
    for (int32_t i = 0; i < count; ++i) {
        CEffectPrim* spark = ThrowToTarget(effect, kSparkFlight, 2, 2);
        // The roll depends on the index alone, so a lone spark is rolled by -90, not by 0.
        spark->m_angleZ = float(-90 + 90 * i);
        spark->m_red = red;
        spark->m_green = 100;
        spark->m_blue = blue;
        spark->m_scale = 1.7f;
        CQelEffect::SetPrimParticleSprite(spark);
        spark->m_elementCount = 7;
        // Comes last, once colour, scale, sprite and element count have been set on the primitive
        // it copies from.
        spark->CopyParamsToElements();
    }
}

// On frame 0, count red sparks flying in arcs to the target point, rolled -90, 0, 90 degrees.
void LaunchSeekingSparks(CQelEffect& fx, int32_t count) {
    if (fx.m_frame == 0) ThrowSparks(fx, count, 250, 100);
}

bool ProcessRedSparks(CQelEffect& fx, const EffectRow&) {
    LaunchSeekingSparks(fx, 3);
    return true;
}

bool ProcessLoneRedSpark(CQelEffect& fx, const EffectRow&) {
    LaunchSeekingSparks(fx, 1);
    return true;
}

bool ProcessBlueSparks(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) ThrowSparks(fx, 3, 100, 250);
    return true;
}

bool ProcessWaterBall(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\vizrel_waterball_chulung.wav");
    // With factor 1 the speed is exactly distance / 40, half the factor the sparks use.
    CEffectPrim* ball = ThrowToTarget(fx, kBallFlight, 1, 3.5f);
    fx.SetPrimSprite(ball, "이팩트\\Waterball.spr", "이팩트\\Waterball.act");
    ball->m_scale = 0.75f;
    ball->m_elementCount = 12;
    ball->CopyParamsToElements();
    return true;
}

// Frame 0 prepares the direction and the step. After that a stone is launched every third frame,
// while the offset in m_scriptVec moves on every frame.
bool ProcessStoneLine(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) {
        fx.PlayEffectWave("effect\\EF_RimeLancer.wav");
        fx.SetAngleTowards(fx.m_targetX, fx.m_targetZ);
        Matrix turn;
        turn.MakeYRotation(DegToRad(int(-fx.m_angle)));
        // m_savedPos holds the step for one frame, 2 units long and turned to the target's
        // heading. It must stay unchanged while the script runs.
        fx.m_savedPos.Transform({0, 0, 2}, turn);
        // Moves the offset one step before the first launch. Starting from 0, the stones of frames
        // 0, 3 and 6 lie 2, 8 and 14 units out, so neighbours are 6 units apart.
        Vector3d::Subtract(fx.m_scriptVec, fx.m_scriptVec, fx.m_savedPos);
    }
    if (fx.m_scriptInt1 != 0) return true;
    if (fx.m_frame % 3 == 0) {
        // The flag takes effect from the next frame: the stone of this frame is still launched.
        if (fx.DistanceTo(fx.m_targetX, fx.m_targetZ) <= kStoneLineReach) fx.m_scriptInt1 = 1;
        CEffectPrim* stone = fx.m_lastPrim = fx.LaunchPrim(kStonePrim, 0, 0, 0);
        stone->m_flags |= 1;
        stone->m_duration = 40;
        stone->m_ownerOffset = {0, 20, 0};
        stone->m_ownerOffset.Add(fx.m_scriptVec);
        // Scales from 0.60 to 0.99.
        stone->m_scale = float(60 + ThrowRand(40)) / 100;
        stone->m_height = 10;
        stone->m_angleY = float(ThrowRand(360));
        stone->m_angleX = float(75 + ThrowRand(30));
        SetUpStone(stone);
        stone->m_speed = 3;
        // -0.15 a frame for a speed of 3 over 40 frames, so the speed passes 0 halfway and ends at
        // -3. m_duration has to be set before this line.
        stone->m_speedAccel = stone->m_speed / float(stone->m_duration) * -2;
        stone->m_period = 6;
        stone->m_fadeOutFrame = stone->m_duration - 10;
    }
    Vector3d::Subtract(fx.m_scriptVec, fx.m_scriptVec, fx.m_savedPos);
    return true;
}

bool ProcessHangingStones(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    // Replaces the duration of 250 from the effect's row, so the effect lasts as long as its
    // stones.
    fx.m_duration = kHangingStoneLife;
    const Vector3d offsets[3] = {{0, 40, -12}, {12, 40, 6}, {-12, 40, 6}};
    for (int i = 0; i < 3; ++i) {
        CEffectPrim* stone = fx.m_lastPrim = fx.LaunchPrim(kStonePrim, 0, 0, 0);
        stone->m_flags |= 1;
        stone->m_renderFlags |= 0x200;
        stone->m_duration = kHangingStoneLife;
        stone->m_ownerOffset = offsets[i];
        stone->m_scale = 0.9f;
        stone->m_height = 25;
        // 720, 600 and 480: the stones are turned 120 degrees apart, to match their places around
        // the owner.
        stone->m_angleY = float(720 - 120 * i);
        stone->m_angleX = 75;
        SetUpStone(stone);
        stone->m_speed = 3.5f;
        stone->m_speedAccel = 0.001f;
        stone->m_period = 10;
        // Fading starts on frame 990, 10 frames before the end.
        stone->m_fadeOutFrame = stone->m_duration - 10;
    }
    return true;
}

bool ProcessStoneBurst(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave("effect\\vizrel_earthspike.wav");
    fx.ShakeView();
    // Has to come before the loop, which derives each stone's life from it. Starting from the
    // row's 250 it becomes 300, and the stones last 290 to 319 frames.
    fx.m_duration += 50;
    // Five rows of five, 25 stones in all, spaced 5 units apart around the effect.
    for (int z = -10; z <= 10; z += 5)
        for (int x = -10; x <= 10; x += 5) {
            CEffectPrim* stone = fx.m_lastPrim = fx.LaunchPrim(kStonePrim, 0, 0, 0);
            stone->m_duration = fx.m_duration - 10 + ThrowRand(30);
            stone->m_flags = 1;
            stone->m_flags |= 2;
            stone->m_ownerOffset = {float(x), 10, float(z)};
            stone->m_scale = float(300 + ThrowRand(50)) / 100;
            // The division is done in whole numbers, so 0 to 6 is added to 9. The top height of 15
            // comes up only when the draw is 59.
            stone->m_height = float(9 + (1 + ThrowRand(60)) / 10);
            stone->m_angleY = float(ThrowRand(360));
            stone->m_angleX = float(80 + ThrowRand(20));
            SetUpStone(stone);
            stone->m_nextVelocity.y = -1;
            stone->m_nextAccel.y = -0.01f;
            stone->m_speed = 1;
            stone->m_speedAccel = 0.01f;
            // The velocity, speed and acceleration in the m_next fields belong to this change on
            // frame 11: the speed starts at 1 and turns to -1.2.
            stone->m_changeFrame = 11;
            stone->m_nextSpeed = -1.2f;
            stone->m_nextSpeedAccel = 0;
            stone->m_period = 14;
        }
    return true;
}

}  // namespace

EffectRows ThrownSpriteScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 117, .script = ProcessWaterBall, .duration = 100},
        {.id = 123, .script = ProcessStoneLine, .duration = 250},
        {.id = 132, .script = ProcessHangingStones, .duration = 250},
        {.id = 142, .script = ProcessStoneBurst, .duration = 250},
        {.id = 216, .script = ProcessRedSparks, .duration = 200},
        {.id = 217, .script = ProcessBlueSparks, .duration = 200},
        {.id = 1052, .script = ProcessLoneRedSpark, .duration = 200},
    };
    return kRows;
}
