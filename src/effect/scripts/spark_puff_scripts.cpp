// Particles in the four layers of one primitive: spark fans and stars, snow and smoke puffs, sparks
// flung from rings, meteors, ice pillars, thunder orbs, thrown streaks, frost shards, a light shaft
// and falling bolts.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actor/actor_seams.h"
#include "context/actor_id_param.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/spark_puff_scripts.h"
#include "math/trig_tables.h"

namespace {

// Launches effect primitives and gives their layers the random starts, sizes and speeds of small
// particles. A launcher first follows the owner, then tests m_frame, and on a launch frame creates
// a primitive, sets its textures and writes its layers; moving them afterwards is left to the
// primitive. The script functions wrap a launcher with a fixed texture or kind and return true,
// and the rows at the end tie them to effect ids. Draws come from one shared generator through
// SparkRand, so adding, dropping or moving one changes what later fields receive.
constexpr int32_t kSparkFanPrim = 135, kSparkStarPrim = 136, kRingSparkPrim = 137, kMeteorPrim = 140,
                  kIcePillarPrim = 141, kThunderOrbPrim = 145, kFrostShardPrim = 150, kLightShaftPrim = 151,
                  kFallingBoltPrim = 157, kPuffPrim = 59, kSparkStreakPrim = 56;
constexpr int32_t kSparkLayerAdditive = 5, kThrowStreakBlend = 0x201;
constexpr int32_t kMostThunderOrbs = 5;

// Gives 0 to n - 1, so SparkRand(41) reaches 40. n must not be 0, since the remainder would be
// undefined.
int32_t SparkRand(int32_t n) { return g_actorSeams.rand() % n; }

// Leaves corners alone, so values written through SparkExtra survive it. Anything wanted in values
// or bytes has to be written after this call.
void ClearSparkPoints(PrimLayer& layer) {
    std::fill(std::begin(layer.values), std::end(layer.values), 0.0f);
    std::fill(std::begin(layer.bytes), std::end(layer.bytes), uint8_t(0));
}

// Extra value i of a layer: the twelve floats of its four corner vectors.
float& SparkExtra(PrimLayer& layer, int i) {
    // Index 7 is corners[2].y: 7 / 3 picks the vector, 7 % 3 the component. i must stay within 0
    // to 11.
    Vector3d& v = layer.corners[i / 3];
    return i % 3 == 0 ? v.x : i % 3 == 1 ? v.y : v.z;
}

// A whole number from a script value; 0 for one that is not a number or out of reach.
int32_t SparkWhole(float value) {
    // The range is tested first because casting a float beyond int32_t is undefined. The cast
    // drops the fraction, so 45.9 gives 45.
    return std::isfinite(value) && std::fabs(value) < 1e9f ? int32_t(value) : 0;
}

// The common tail of the puffs: a still puff that fades in, its look picked by scheme.
void FinishPuffLayer(PrimLayer& layer, float baseY, float sizeBase, uint8_t scheme) {
    // Radius and the x and z place are left to the caller. Since turn and angle2 are reset here, a
    // caller that wants another angle must write it afterwards, as LaunchSparkStar does.
    layer.values[8] = 0;
    layer.turn = 0;
    SparkExtra(layer, 1) = baseY;
    layer.angle2 = 0;
    layer.values[1] = 0;
    layer.values[2] = sizeBase + 0.01f * float(SparkRand(20));
    layer.bytes[0] = 0;
    layer.bytes[1] = 1;
    layer.bytes[2] = scheme;
    layer.values[7] = 0;
}

// Launches four sparks on frame 0 only; callers repeat the call for more. Kind sets the scale,
// counter and start distance. Kind 12 is giant only when not homing; a homing one takes the
// default values.
void RingSparks(CQelEffect& effect, const char* texture, int8_t kind, bool homing) {
    effect.FollowOwnerPosition();
    if (effect.m_frame != 0) return;
    CEffectPrim* prim = effect.LaunchAdditivePrim(kRingSparkPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    const bool giant = kind == 12 && !homing;
    switch (kind) {
        case 2: prim->m_scale = 7.0f; break;
        case 3: prim->m_scale = 6.0f; break;
        case 10: prim->m_scale = float(4 + SparkRand(5)); break;
        case 11: prim->m_scale = 5.0f; break;
        default: prim->m_scale = 4.0f; break;
    }
    // Must follow the switch, where kind 12 gets the default 4. One draw sets the scale for the
    // four sparks together.
    if (giant) {
        constexpr float kGiantSizes[3] = {4.0f, 40.0f, 41.0f};
        prim->m_scale = kGiantSizes[SparkRand(3)];
    }
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.angle2 = 360;
        layer.turn = int16_t(90 * k);
        layer.alpha = kind == 11 ? 50 : giant ? 130 : 150;
        layer.size = kind == 11 ? float(60 + 20 * k) : giant ? float(30 + 30 * k) : 120.0f;
        SparkExtra(layer, 1) = 0;
        float distance = 5.0f;
        if (kind == 10) {
            layer.counter = SparkRand(100);
            distance = float(SparkRand(41));
        } else if (giant) {
            layer.counter = 50 + SparkRand(50);
            distance = float(SparkRand(17));
        } else {
            layer.counter = 60 + SparkRand(40);
            if (kind == 11) distance = 6.0f + 0.1f * float(SparkRand(31));
        }
        const int32_t angle = SparkRand(360);
        // Stored as an offset, without the owner's position that the puffs add. Kind 10 starts 0
        // to 40 out, a giant 0 to 16, kind 11 6 to 9, the others 5.
        SparkExtra(layer, 0) = distance * CosDeg(angle);
        SparkExtra(layer, 2) = distance * SinDeg(angle);
        layer.radius = 0.15f + 0.015f * float(SparkRand(11));
        layer.angle = 0;
        layer.angle3 = 90;
        ClearSparkPoints(layer);
        // Homing sparks fly towards the target point.
        layer.corners[3] =
            homing ? Vector3d{effect.m_targetX - effect.m_pos.x, effect.m_launchParam - effect.m_pos.y,
                              effect.m_targetZ - effect.m_pos.z}
                   : Vector3d{};
    }
}

// Streaks of primitive 56 flying towards the target; the line storm's thinner and longer.
void Streaks(CQelEffect& effect, int8_t kind, const char* texture, bool lineStorm) {
    effect.FollowOwnerPosition();
    if (effect.m_frame != 0) return;
    CEffectPrim* prim = effect.LaunchAdditivePrim(kSparkStreakPrim);
    if (!lineStorm) prim->m_renderFlags = kThrowStreakBlend;
    CQelEffect::SetPrimTextures(prim, {texture});
    int16_t towards = 0;
    AngleFromVector(effect.m_targetX - effect.m_pos.x, effect.m_targetZ - effect.m_pos.z, &towards);
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.counter = 0;
        layer.radius = 100.0f;
        // The last digit of kind picks the sign: 0 gives -25 to -15 and 1 gives 15 to 25, so
        // callers launch the two kinds together.
        if (kind % 10 == 0) layer.values[0] = float(-15 - SparkRand(11));
        if (kind % 10 == 1) layer.values[0] = float(15 + SparkRand(11));
        layer.values[1] = float(SparkRand(200));
        if (!lineStorm) {
            layer.size = 0.5f + 0.1f * float(SparkRand(6));
            layer.values[2] = float(40 + SparkRand(31));
            layer.bytes[0] = uint8_t(10 + SparkRand(3));
            layer.values[3] = 1.0f + 0.1f * float(SparkRand(11));
        } else if (kind < 10) {
            layer.size = 0.3f + 0.1f * float(SparkRand(4));
            layer.values[2] = float(20 + SparkRand(31));
            layer.bytes[0] = uint8_t(30 + SparkRand(3));
            layer.values[3] = 1.5f + 0.1f * float(SparkRand(21));
        }
        layer.angle3 = towards;
        layer.alpha = 0;
    }
}

}  // namespace

// Thirteen launches, on frames 0 to 96, give 52 puffs. Negative frames need their own test because
// -8 % 8 is 0 as well.
void LaunchSnowPuffs(CQelEffect& fx, const char*, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame < 0 || fx.m_frame > 100 || fx.m_frame % 8 != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kPuffPrim);
    CQelEffect::SetPrimTextures(prim, {"effect\\E9_snow03.tga", "effect\\E9_snow02.tga"});
    prim->m_scale = 0.0f;
    prim->m_pos = fx.m_pos;
    const uint8_t scheme = kind == 0 ? 11 : kind == 3 ? 13 : 1;
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.counter = 0;
        layer.radius = 1.5f + 0.1f * float(SparkRand(6));
        layer.alpha = 0;
        // Within 40 of the owner, 6 to 36 above the ground.
        const float distance = float(SparkRand(41));
        const int32_t angle = SparkRand(360);
        SparkExtra(layer, 0) = fx.m_pos.x + distance * CosDeg(angle);
        SparkExtra(layer, 2) = fx.m_pos.z + distance * SinDeg(angle);
        // The height is drawn as an argument, so before the size draw inside FinishPuffLayer.
        // Smaller y is higher up.
        FinishPuffLayer(layer, fx.m_pos.y - 6 - float(SparkRand(31)), 0.1f, scheme);
    }
}

// Six launches give 24 puffs, or 12 for kind 2, which switches two layers of each primitive off.
// Only kinds 0 and 1 have an opening sound.
void LaunchBurstPuffs(CQelEffect& fx, const char*, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame == 0 && kind == 0) PlayWaveFromPlayer("_heal_effect.wav", fx.m_pos, -40);
    if (fx.m_frame == 0 && kind == 1) PlayWaveFromPlayer("effect\\무렌.wav", fx.m_pos, -80);
    if (fx.m_frame < 0 || fx.m_frame > 20 || fx.m_frame % 4 != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kPuffPrim);
    CQelEffect::SetPrimTextures(prim, {"effect\\pok1.tga", "effect\\pok3.tga"});
    prim->m_scale = 0.0f;
    prim->m_pos = fx.m_pos;
    const uint8_t scheme = kind == 0 || kind == 2 ? 11 : kind == 3 ? 18 : 1;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        if (kind == 2) {
            // Two wider puffs a launch.
            if (k < 2)
                layer.radius = 2.0f + 0.1f * float(SparkRand(11));
            else
                layer.state = 0;
            // Kind 2 spreads -9 to 9 around the owner, the others -3 to 3. Layers switched off
            // still draw a place and a size, which keeps them in the random sequence.
            SparkExtra(layer, 0) = fx.m_pos.x + float(SparkRand(19) - 9);
            SparkExtra(layer, 2) = fx.m_pos.z + float(SparkRand(19) - 9);
        } else {
            layer.radius = 1.5f + 0.1f * float(SparkRand(10));
            SparkExtra(layer, 0) = fx.m_pos.x + float(SparkRand(7) - 3);
            SparkExtra(layer, 2) = fx.m_pos.z + float(SparkRand(7) - 3);
        }
        FinishPuffLayer(layer, fx.m_pos.y - 6, 0.2f, scheme);
    }
}

namespace {

bool ProcessBurstPuffs(CQelEffect& fx, const EffectRow& row) {
    LaunchBurstPuffs(fx, "effect\\white02.bmp", int8_t(row.params.variant));
    return true;
}

}  // namespace

void LaunchSparkFan(CQelEffect& fx, int32_t, int32_t hold) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kSparkFanPrim);
    CQelEffect::SetPrimTextures(prim, {"effect\\elec1.tga"});
    prim->m_scale = 0.0f;
    // An owner angle of 45 gives -45 and then 315; with no owner, -90 becomes 270. One added turn
    // is enough for owner angles from 0 to 360.
    int32_t facing = fx.m_owner ? SparkWhole(fx.m_owner->m_angle - 90) : -90;
    if (facing < 0) facing += 360;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.size = 0.1f;
        layer.alpha = int16_t(k == 0 ? 250 : 140 - 30 * k);
        layer.angle3 = int16_t(facing);
        layer.radius = 20.0f;
        ClearSparkPoints(layer);
        SparkExtra(layer, 3) = 0.01f * float(SparkRand(11));
        layer.corners[0] = Vector3d{fx.m_pos.x, fx.m_pos.y - 10, fx.m_pos.z};
        SparkExtra(layer, 4) = 20.0f;
        layer.angle = int16_t(hold);
        layer.angle2 = 0;
    }
}

// Uses the puffs' common tail for a single layer. The tail sets angle2 to 0, so the 45 has to be
// written after it.
void LaunchSparkStar(CQelEffect& fx, const char* texture, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kSparkStarPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    prim->m_pos = fx.m_pos;
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    layer.radius = 1.0f;
    layer.alpha = 0;
    layer.corners[0] = fx.m_pos;
    FinishPuffLayer(layer, fx.m_pos.y, 0.1f, 1);
    layer.angle2 = 45;
}

void LaunchRingSparks(CQelEffect& fx, const char* texture, int8_t kind) {
    RingSparks(fx, texture, kind, false);
}

void LaunchHomingRingSparks(CQelEffect& fx, const char* texture, int8_t kind) {
    RingSparks(fx, texture, kind, true);
}

// Sounds and launches follow separate frame lists. The last launch is on frame 75 but a sound is
// due on 80, so the sound tests must stay above the early return.
void LaunchMeteorVolley(CQelEffect& fx, uint8_t variant) {
    fx.FollowOwnerPosition();
    if (fx.m_frame == 0) {
        fx.PlayEffectWave("effect\\vizrel_meteo.wav");
        fx.PlayEffectWave("effect\\fowler_boomsnare.wav");
    }
    if (fx.m_frame == 10 || fx.m_frame == 20 || fx.m_frame == 50 || fx.m_frame == 80)
        fx.PlayEffectWave("effect\\hx_quadcyclone.wav");
    if (fx.m_frame < 0 || fx.m_frame > 75 || fx.m_frame % 25 != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kMeteorPrim);
    CQelEffect::AddPrimNumberedTextures(prim, "effect\\tv-%d.bmp", 1, 8);
    prim->m_scale = 0.0f;
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    // A script radius that is zero, negative or not a number falls back to 30.
    layer.radius = fx.m_scriptFloat > 0 ? fx.m_scriptFloat : 30.0f;
    SparkExtra(layer, 7) = fx.m_pos.y - 10;
    constexpr uint8_t kStormSchemes[4] = {20, 18, 17, 19};
    // The id test guards the index: effect 971 reads entry 1 and gets 18, while 804 gets 0.
    layer.bytes[2] = fx.m_effectId >= 970 && fx.m_effectId <= 973 ? kStormSchemes[fx.m_effectId - 970] : 0;
    layer.angle2 = 120;
    layer.values[10] = 1.0f;
    layer.values[8] = 0;
    layer.alpha = 200;
    // The meteor falls on the target point.
    layer.corners[0] = Vector3d{fx.m_targetX, fx.m_launchParam - 35, fx.m_targetZ};
    layer.turn = int16_t(SparkRand(360));
    layer.bytes[0] = 0;
    layer.bytes[4] = variant;
}

namespace {

// The four pillars share x and z. Their counters start at 0, -10, -20 and -30, and extra 7 lies
// 30, 20, 10 and 0 above the owner's height.
void LaunchIcePillars(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kIcePillarPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = -10 * k;
        layer.radius = 20.0f;
        layer.bytes[2] = 2;
        SparkExtra(layer, 7) = fx.m_pos.y - float(30 - 10 * k);
        layer.angle2 = 215;
        layer.values[8] = 0;
        layer.alpha = 255;
        SparkExtra(layer, 0) = fx.m_pos.x;
        SparkExtra(layer, 2) = fx.m_pos.z;
        layer.turn = 0;
        layer.bytes[0] = 0;
        layer.bytes[4] = uint8_t(kind);
    }
}

bool ProcessIcePillars(CQelEffect& fx, const EffectRow&) {
    LaunchIcePillars(fx, "effect\\freezing_stick.bmp", 0);
    return true;
}

// m_targetX orbs, at most 5; none below 1.
void LaunchThunderOrbs(CQelEffect& fx, int32_t) {
    fx.FollowOwnerPosition();
    // Below one orb (or not a number) there is nothing to spread over the circle.
    if (fx.m_frame != 0 || !(fx.m_targetX >= 1)) return;
    // The cap is applied while the count is still a float, so a huge value cannot overflow the
    // cast. 2.9 gives two orbs.
    const int32_t orbs = int32_t(std::min(fx.m_targetX, float(kMostThunderOrbs)));
    for (int32_t i = 0; i < orbs; ++i) {
        CEffectPrim* prim = fx.LaunchAdditivePrim(kThunderOrbPrim);
        PrimLayer& orb = CQelEffect::OnlyLayerZero(prim);
        for (int v = 0; v < 6; ++v) orb.values[v] = float(SparkRand(360));
        // With a count of 3 the orbs get 0, 120 and 240 degrees.
        orb.values[6] = float(i) * 360 / fx.m_targetX;
        orb.values[7] = -15;
        orb.radius = 1.0f;
        orb.values[10] = 0;
        orb.bytes[0] = 1;
        orb.values[8] = float(SparkRand(360));
        orb.alpha = 0;
        CQelEffect::SetPrimTextures(prim, {"effect\\thunder_center.bmp", "effect\\freeze_a.bmp"});
        // Includes layer zero, adding to the orb values set above. The counters become 0, -20, -40
        // and -60.
        for (int k = 0; k < kPrimLayerCount; ++k) {
            PrimLayer& layer = prim->m_layers[k];
            layer.counter = -20 * k;
            layer.angle2 = int16_t(SparkRand(360));
            layer.size = 3.0f;
            layer.turn = int16_t(SparkRand(360));
            layer.angle3 = 200;
        }
    }
}

bool ProcessThunderOrbs(CQelEffect& fx, const EffectRow&) {
    LaunchThunderOrbs(fx, 0);
    return true;
}

}  // namespace

void LaunchThrowStreaks(CQelEffect& fx, int8_t kind, const char* texture) {
    Streaks(fx, kind, texture, false);
}

void LaunchLineStorm(CQelEffect& fx, int8_t kind) {
    Streaks(fx, kind, kind >= 10 ? "effect\\line3y.tga" : "effect\\line3.tga", true);
}

// One call makes sixteen shards, four in each layer. Water or ice is drawn once, before the
// layers, so the shards of a call share their texture and speed factor.
void LaunchFrostShards(CQelEffect& fx, int32_t, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kFrostShardPrim);
    // One time in ten the shards are water drops, and faster.
    const bool water = SparkRand(10) == 0;
    CQelEffect::SetPrimTextures(prim, {water ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp"});
    prim->m_scale = 4.0f;
    // First extra of each shard's vector: shard 0 uses corners[2], 1 corners[0], 2 corners[3] and
    // 3 corners[1], with no overlap.
    constexpr int kShardVectors[4] = {6, 0, 9, 3};
    for (PrimLayer& layer : prim->m_layers) {
        const int32_t direction = SparkWhole(fx.m_scriptFloat3) % 360;
        layer.angle2 = int16_t(direction);
        // Written back to the effect, so later calls on the same effect also see the raised value.
        if (fx.m_scriptFloat < 10) fx.m_scriptFloat = 10.0f;
        // 32767 is the most angle3 can hold. A value that is not a number slips past the test
        // above and becomes 0 here.
        const int32_t size = std::clamp(SparkWhole(fx.m_scriptFloat), 0, 32767);
        layer.angle3 = int16_t(size);
        // Three two-digit numbers packed in one value: 123456 gives 12, 34 and 56.
        const float code = fx.m_scriptFloat4;
        const int32_t packed =
            std::isfinite(code) && std::fabs(code) < 1e9f ? int32_t(std::lround(code)) % 1000000 : 0;
        // Short numbers count as zero-padded: 507 gives 0, 5 and 7. Of 1234567 the last six digits
        // remain, giving 23, 45 and 67.
        layer.bytes[10] = uint8_t(packed / 10000);
        layer.bytes[11] = uint8_t(packed / 100 % 100);
        layer.bytes[12] = uint8_t(packed % 100);
        layer.state = 1;
        layer.size = 0.05f;
        const float scale = float(size) / 10;
        layer.radius = scale * (water ? 7.0f : 4.5f);
        for (int shard = 0; shard < 4; ++shard) {
            // Drawn in the order x, y, z. At scale 1 they span -22 to 22, 0 to 29 and -5 to 5.
            const float x = float(SparkRand(45) - 22) * scale, y = float(SparkRand(30)) * scale,
                        z = float(SparkRand(11) - 5) * scale;
            const float c = CosDeg(direction), s = SinDeg(direction);
            const int e = kShardVectors[shard];
            // Turns x and z about the vertical: at 90 degrees, x 22 and z 5 become x -5 and z 22.
            SparkExtra(layer, e) = x * c - z * s;
            SparkExtra(layer, e + 1) = y;
            SparkExtra(layer, e + 2) = z * c + x * s;
            for (int a = 0; a < 4; ++a) layer.values[4 * shard + a] = float(SparkRand(360));
        }
        layer.bytes[0] = 2;
    }
}

// Here m_launchParam carries an actor id, not a height. It is kept raw in values[10] and converted
// for the primitive's target.
void LaunchLightShaft(CQelEffect& fx, const char* texture, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kLightShaftPrim);
    prim->m_renderFlags |= 1;
    prim->m_renderFlags |= kSparkLayerAdditive;
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    layer.radius = 2.5f;
    layer.values[10] = fx.m_launchParam;
    prim->SetTargetId(ActorIdFromLaunchParam(fx.m_launchParam));
    layer.values[13] = layer.values[14] = layer.values[15] = 0;
    for (int v = 0; v < 4; ++v) layer.values[v] = float(SparkRand(360));
    SparkExtra(layer, 3) = 5.0f;
    layer.corners[2] = Vector3d{-30.0f, -40.0f, 0.0f};
    layer.bytes[0] = uint8_t(kind);
}

namespace {

bool ProcessLightShaft(CQelEffect& fx, const EffectRow&) {
    LaunchLightShaft(fx, "effect\\whitelight.tga", 0);
    return true;
}

}  // namespace

// One hundred launches, on frames 0 to 990, give 400 bolts, each drawing its own look.
void LaunchFallingBolts(CQelEffect& fx, const char* texture, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame < 0 || fx.m_frame >= 1000 || fx.m_frame % 10 != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kFallingBoltPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.size = 2.5f + 0.01f * float(SparkRand(51));
        layer.radius = 7.0f + 0.1f * float(SparkRand(31));
        layer.angle2 = int16_t(SparkRand(360));
        layer.values[0] = float(SparkRand(33));
        // Gives -80 to -60, which is upwards because y shrinks with height.
        SparkExtra(layer, 1) = float(SparkRand(21) - 80);
        layer.alpha = 0;
        layer.bytes[0] = uint8_t(SparkRand(3));
    }
}

namespace {

bool ProcessFallingBolts(CQelEffect& fx, const EffectRow&) {
    LaunchFallingBolts(fx, "effect\\번개1.bmp", 0);
    return true;
}

}  // namespace

// The table is static, so it outlives the call. Ids 331, 332, 785 and 793 share one script, and
// their variant becomes the kind in LaunchBurstPuffs.
EffectRows SparkPuffScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 331, .script = ProcessBurstPuffs, .duration = 300},
        {.id = 332, .script = ProcessBurstPuffs, .duration = 300, .params = {.variant = 1}},
        {.id = 785, .script = ProcessBurstPuffs, .duration = 300, .params = {.variant = 2}},
        {.id = 793, .script = ProcessBurstPuffs, .duration = 100, .params = {.variant = 3}},
        {.id = 811, .script = ProcessIcePillars, .duration = 200},
        {.id = 833, .script = ProcessThunderOrbs, .duration = 999999, .alwaysRun = true},
        {.id = 849, .script = ProcessLightShaft, .duration = 500},
        {.id = 857, .script = ProcessFallingBolts, .duration = 1000},
    };
    return kRows;
}
