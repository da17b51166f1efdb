// Flat figures from a primitive's layer records: frost spirals, spheres of light motes, the tree glow,
// three slow rings, clouds drifting to the target with hit sounds, and the shockwave spokes.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/spiral_spoke_scripts.h"
#include "math/trig_tables.h"

namespace {

// Sets up rings, spirals, spheres, clouds and spokes by writing angles, offsets and speeds into
// primitive layers. Launchers follow the owner, leave unless m_frame is a launch frame, and then
// fill the layers of new primitives. The spoke and cloud variants differ only in data: small look
// records feed the shared LaunchSpokes and LaunchClouds. Spokes also use m_frame to choose their
// angles, so launches on successive frames complete one circle. Script functions supply textures
// and kinds, and the rows bind them to ids.
constexpr int32_t kFrostSpiralPrim = 132, kLightSpherePrim = 159, kTreeGlowPrim = 160, kSlowRingPrim = 60,
                  kCloudPrim = 69;
constexpr float kLightSphereRadius = 70.0f;
// Each call adds four motes, so a sphere has 160.
constexpr int32_t kLightSphereCalls = 40;

int32_t SpokeRand(int32_t n) { return g_actorSeams.rand() % n; }

// Works on x and z only, so a difference in height does not change the angle.
int16_t SpokeTowardsTarget(const CQelEffect& effect) {
    int16_t angle = 0;
    AngleFromVector(effect.m_targetX - effect.m_pos.x, effect.m_targetZ - effect.m_pos.z, &angle);
    return angle;
}

// One primitive of four spokes, the k-th pointing (frame * 4 + k) * step degrees round.
struct SpokeLook {
    int32_t prim;
    // Stored in the layer's radius field, while the member called radius below goes to the layer's
    // size.
    float speed;
    float radius;  // 0 leaves the layer's own
    int16_t alpha;
    int32_t step;
    bool clearP1, clearP10;
    float p2, p3;  // 0 leaves them
};

// Tests no frame itself, so callers must limit it; each call adds one primitive. Zero in radius,
// p2 or p3 means the field is not written.
void LaunchSpokes(CQelEffect& effect, const char* texture, const SpokeLook& look) {
    CEffectPrim* prim = effect.LaunchAdditivePrim(look.prim);
    CQelEffect::SetPrimTextures(prim, {texture});
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.radius = look.speed;
        if (look.radius != 0) layer.size = look.radius;
        layer.alpha = look.alpha;
        // Frame 1, k 2 and step 30 give (4 + 2) * 30 = 180. Three frames at step 30 make twelve
        // spokes from 0 to 330, a full circle, so step and frame count must be changed together.
        layer.angle3 = int16_t((effect.m_frame * kPrimLayerCount + k) * look.step);
        layer.turn = 0;
        layer.values[0] = -5.0f;
        if (look.clearP1) layer.values[1] = 0;
        if (look.clearP10) layer.values[10] = 0;
        if (look.p2 != 0) layer.values[2] = look.p2;
        if (look.p3 != 0) layer.values[3] = look.p3;
    }
}

// lastFrame is included: 2 gives three launches, on frames 0, 1 and 2.
void SpokesOnFrames(CQelEffect& effect, const char* texture, const SpokeLook& look, int32_t lastFrame) {
    effect.FollowOwnerPosition();
    if (effect.m_frame < 0 || effect.m_frame > lastFrame) return;
    LaunchSpokes(effect, texture, look);
}

// The clouds of 892 and the wide, fast ones of 1030.
struct CloudLook {
    // An offset is spreadStep times 0 to 99, less spread. 3 and 0.06 give -3 to 2.94, so spread
    // should be about 50 steps to stay centred.
    float spread, spreadStep;
    float behind;  // 0 draws it from r(100)
    float speedBase, speedStep, p4;
};

// Launches four clouds on each of frames 0 and 1. The sounds on 10 and 20 lie outside that block
// because they come after the launches.
void LaunchClouds(CQelEffect& effect, const CloudLook& look) {
    effect.FollowOwnerPosition();
    if (effect.m_frame == 0 || effect.m_frame == 1) {
        CEffectPrim* prim = effect.LaunchAdditivePrim(kCloudPrim);
        CQelEffect::SetPrimTextures(prim, {"effect\\cloud11.tga"});
        prim->m_scale = 0.0f;
        prim->m_offset = Vector3d{effect.m_targetX, effect.m_launchParam, effect.m_targetZ};
        const Vector3d& at = effect.m_pos;
        for (PrimLayer& layer : prim->m_layers) {
            layer.state = 1;
            layer.counter = -SpokeRand(20);
            const int16_t away = SpokeTowardsTarget(effect);
            layer.turn = away;
            layer.extra(0) = at.x + look.spreadStep * float(SpokeRand(100)) - look.spread;
            layer.extra(2) = at.z + look.spreadStep * float(SpokeRand(100)) - look.spread;
            layer.extra(1) = at.y;
            // Kept in the layer and also used just below as the distance to step back. A drawn one
            // is 0 to 14.85.
            layer.values[1] = look.behind != 0 ? look.behind : 0.15f * float(SpokeRand(100));
            // The cloud starts behind the owner, away from the target.
            layer.extra(0) -= CosDeg(away) * layer.values[1];
            layer.extra(2) -= SinDeg(away) * layer.values[1];
            // Copied after the step back, so extras 3 to 5 hold the place where the cloud really
            // starts.
            layer.extra(3) = layer.extra(0);
            layer.extra(5) = layer.extra(2);
            layer.extra(4) = at.y;
            layer.size = 0.25f;
            layer.values[0] = 8.0f + 0.04f * float(SpokeRand(100));
            layer.radius = look.speedBase + look.speedStep * float(SpokeRand(100));
            layer.values[4] = look.p4;
        }
    }
    if (effect.m_frame == 10) effect.PlayEffectWave("effect\\EF_hit2.wav");
    if (effect.m_frame == 20) effect.PlayEffectWave("effect\\EF_hit4.wav");
}

// Frames 0 and 10.
void LaunchFrostSpiral(CQelEffect& fx, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0 && fx.m_frame != 10) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kFrostSpiralPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 1.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        // The arms start staggered, with counters of 0, -20, -40 and -60.
        layer.counter = -20 * k;
        layer.angle2 = int16_t(SpokeRand(360));
        layer.size = 10.0f;
        layer.turn = int16_t(SpokeRand(360));
        layer.alpha = 100;
        layer.values[4] = 10.0f;
        layer.values[3] = float(k);
        layer.values[5] = float(kind);
    }
}

// Adds four motes on frame 0 only; ProcessLightSpheres repeats it to build a sphere. Each mote
// draws its own counter and its own place.
void LaunchLightSpheres(CQelEffect& fx, const char* texture, uint8_t kind, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kLightSpherePrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.values[4] = 0;
        // Each mote waits its own 0 to 100 frames, so a sphere fills in over time.
        layer.counter = -SpokeRand(101);
        layer.radius = 4.0f;
        layer.alpha = 0;
        const int16_t u = int16_t(SpokeRand(360)), v = int16_t(SpokeRand(360));
        layer.angle3 = u;
        layer.turn = v;
        layer.values[0] = -5.0f;
        layer.values[1] = 0.5f;
        layer.bytes[2] = kind;
        // u and v act as latitude and longitude, so each point lies 70 from a centre raised by 5.
        // For u 0 and v 90 the offset is 0, 65, 0. No owner position is added.
        layer.extra(0) = kLightSphereRadius * CosDeg(u) * CosDeg(v);
        layer.extra(1) = kLightSphereRadius * CosDeg(u) * SinDeg(v) - 5;
        layer.extra(2) = kLightSphereRadius * SinDeg(u);
    }
}

}  // namespace

// Kinds 30 and 31 are tall: radius 36 and extra 7 at the owner's height. Other kinds get radius 5
// and a point 10 higher. The kind also picks the value in bytes[2].
void LaunchTreeGlow(CQelEffect& fx, const char* texture, uint8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kTreeGlowPrim);
    CQelEffect::SetPrimTextures(prim, {texture});
    prim->m_scale = 0.0f;
    PrimLayer& layer = CQelEffect::OnlyLayerZero(prim);
    const bool tall = kind == 30 || kind == 31;
    layer.radius = tall ? 36.0f : 5.0f;
    layer.extra(7) = tall ? fx.m_pos.y : fx.m_pos.y - 10;
    layer.bytes[2] = kind == 30 ? 19 : kind == 31 ? 21 : 2;
    layer.values[10] = 0;
    layer.angle2 = 135;
    layer.values[8] = 0;
    layer.alpha = 0;
    layer.extra(0) = fx.m_pos.x;
    layer.extra(2) = fx.m_pos.z;
    layer.turn = int16_t(SpokeRand(360));
    layer.bytes[0] = 0;
    layer.kind() = kind;
}

namespace {

// The 0 for behind makes each cloud draw its own distance; speeds run from 20 to 39.8.
void LaunchCloudHits(CQelEffect& fx) { LaunchClouds(fx, CloudLook{3.0f, 0.06f, 0.0f, 20.0f, 0.2f, 4.0f}); }

// Here each cloud starts a fixed 100 behind, spread by -15 to 14.7, at speeds of 100 to 149.5.
void LaunchWideCloudHits(CQelEffect& fx) {
    LaunchClouds(fx, CloudLook{15.0f, 0.3f, 100.0f, 100.0f, 0.5f, 5.0f});
}

// Frames 0 to 2, four spokes 30 degrees apart each; the twin kind two primitives on frames 0 and 1.
void LaunchShockwaveSpokes(CQelEffect& fx, const char* texture, int32_t, int32_t) {
    // The two zeros at the end and the one after the speed leave those layer fields as the
    // primitive has them.
    SpokesOnFrames(fx, texture, SpokeLook{162, 100.0f, 0, 255, 30, false, false, 0, 0}, 2);
}

void LaunchSlowShockwaveSpokes(CQelEffect& fx, const char* texture, int32_t, int32_t) {
    SpokesOnFrames(fx, texture, SpokeLook{163, 50.0f, 0, 255, 30, true, false, 0, 0}, 2);
}

void LaunchWideShockwaveSpokes(CQelEffect& fx, const char* texture, int32_t, int32_t) {
    SpokesOnFrames(fx, texture, SpokeLook{164, 100.0f, 15.0f, 255, 30, true, false, 0, 0}, 2);
}

void LaunchStillShockwaveSpokes(CQelEffect& fx, const char* texture, int32_t, int32_t) {
    // Speed and alpha both start at 0, and this is the only look that also clears values[10].
    SpokesOnFrames(fx, texture, SpokeLook{165, 0.0f, 15.0f, 0, 30, true, true, 0, 0}, 2);
}

void LaunchTwinShockwaveSpokes(CQelEffect& fx, const char* texture, int32_t, int32_t) {
    fx.FollowOwnerPosition();
    if (fx.m_frame < 0 || fx.m_frame > 1) return;
    // Both primitives of a frame use the same angles, so a slower and a faster spoke share each
    // direction. Step 45 over two frames gives eight directions, 0 to 315.
    LaunchSpokes(fx, texture, SpokeLook{166, 6.0f, 0, 205, 45, false, false, 0.01f, 0});
    LaunchSpokes(fx, texture, SpokeLook{166, 10.5f, 0, 255, 45, false, false, 0.015f, 1.0f});
}

bool ProcessFrostSpiral(CQelEffect& fx, const EffectRow& row) {
    LaunchFrostSpiral(fx, "effect\\freeze_a.bmp", uint8_t(row.params.variant));
    return true;
}

bool ProcessLightSpheres(CQelEffect& fx, const EffectRow& row) {
    // By the row's variant, the kind; kind 1 is silent and only takes its place at launch.
    static constexpr const char* kLightSphereWaves[] = {
        "effect\\VG_OVERSUNDER.wav", nullptr, "effect\\VG_RALLYING.wav", "effect\\VG_EXHORTATION.wav"};
    constexpr int32_t kLightSphereCueFrame = 10;
    const auto kind = uint8_t(row.params.variant);
    // The kind indexes the table directly, so a row's variant must stay within 0 to 3. The null
    // entry for kind 1 leads to the branch that copies the owner's position instead.
    if (kLightSphereWaves[kind])
        fx.CueAt(kLightSphereCueFrame, kLightSphereWaves[kind]);
    else if (fx.m_frame == 0 && fx.m_owner)
        fx.m_pos = fx.m_owner->m_pos;
    // Repeated on each run, but only the calls on frame 0 add motes.
    for (int32_t i = 0; i < kLightSphereCalls; ++i)
        LaunchLightSpheres(fx, "effect\\alpha_center.tga", kind, 0);
    return true;
}

// Returns true on later frames too, after following the owner; the rings are set up once, on frame
// 0.
bool ProcessSlowRings(CQelEffect& fx, const EffectRow&) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return true;
    CEffectPrim* prim = fx.LaunchAdditivePrim(kSlowRingPrim);
    fx.SetPrimTextures(prim, {"effect\\white02.bmp"});
    prim->m_scale = 16.0f;
    constexpr float kRingRadii[3] = {74.0f, 77.0f, 80.0f}, kRingSpeeds[3] = {1.3f, 1.0f, 0.7f};
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = k < 3 ? 1 : 0;
        // The radius and speed tables have three entries, so the switched-off fourth layer must be
        // skipped before they are read.
        if (k == 3) continue;
        layer.counter = 0;
        layer.angle2 = 360;
        layer.turn = int16_t(SpokeRand(360));
        layer.alpha = 0;
        layer.angle3 = 90;
        layer.angle = 3080;
        layer.extra(1) = 0;
        std::fill(std::begin(layer.values), std::end(layer.values), 0.0f);
        std::fill(std::begin(layer.bytes), std::end(layer.bytes), uint8_t(0));
        layer.size = kRingRadii[k];
        // The widest ring gets the lowest speed: 80 goes with 0.7 and 74 with 1.3.
        layer.radius = kRingSpeeds[k];
    }
    return true;
}

bool ProcessCloudHits(CQelEffect& fx, const EffectRow&) {
    LaunchCloudHits(fx);
    return true;
}

bool ProcessWideCloudHits(CQelEffect& fx, const EffectRow&) {
    LaunchWideCloudHits(fx);
    return true;
}

// Shared by four of the five spoke scripts; ProcessShockwaveSpokes passes its own texture.
constexpr const char* kShockwaveTexture = "effect\\shockwave_c.bmp";

bool ProcessShockwaveSpokes(CQelEffect& fx, const EffectRow&) {
    LaunchShockwaveSpokes(fx, "effect\\alpha_center.tga", 0, 0);
    return true;
}

bool ProcessSlowShockwaveSpokes(CQelEffect& fx, const EffectRow&) {
    LaunchSlowShockwaveSpokes(fx, kShockwaveTexture, 0, 0);
    return true;
}

bool ProcessWideShockwaveSpokes(CQelEffect& fx, const EffectRow&) {
    LaunchWideShockwaveSpokes(fx, kShockwaveTexture, 0, 0);
    return true;
}

bool ProcessStillShockwaveSpokes(CQelEffect& fx, const EffectRow&) {
    LaunchStillShockwaveSpokes(fx, kShockwaveTexture, 0, 0);
    return true;
}

bool ProcessTwinShockwaveSpokes(CQelEffect& fx, const EffectRow&) {
    LaunchTwinShockwaveSpokes(fx, kShockwaveTexture, 0, 0);
    return true;
}

}  // namespace

// The frost spiral ids differ only in variant, 2 to 8, which ends up in values[5] of each layer.
// The table is static and outlives the call.
EffectRows SpiralSpokeScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 861,
         .script = ProcessFrostSpiral,
         .duration = 400,
         .alwaysRun = true,
         .params = {.variant = 2}},
        {.id = 865,
         .script = ProcessFrostSpiral,
         .duration = 400,
         .alwaysRun = true,
         .params = {.variant = 3}},
        {.id = 867,
         .script = ProcessFrostSpiral,
         .duration = 400,
         .alwaysRun = true,
         .params = {.variant = 4}},
        {.id = 871,
         .script = ProcessFrostSpiral,
         .duration = 400,
         .alwaysRun = true,
         .params = {.variant = 5}},
        {.id = 873,
         .script = ProcessFrostSpiral,
         .duration = 400,
         .alwaysRun = true,
         .params = {.variant = 6}},
        {.id = 875,
         .script = ProcessFrostSpiral,
         .duration = 400,
         .alwaysRun = true,
         .params = {.variant = 7}},
        {.id = 877,
         .script = ProcessFrostSpiral,
         .duration = 400,
         .alwaysRun = true,
         .params = {.variant = 8}},
        {.id = 882, .script = ProcessLightSpheres, .duration = 500},
        {.id = 884, .script = ProcessSlowRings, .duration = 500},
        {.id = 892, .script = ProcessCloudHits, .duration = 100},
        {.id = 895, .script = ProcessShockwaveSpokes, .duration = 500},
        {.id = 896, .script = ProcessSlowShockwaveSpokes, .duration = 500},
        {.id = 897, .script = ProcessWideShockwaveSpokes, .duration = 500},
        {.id = 898, .script = ProcessStillShockwaveSpokes, .duration = 5000},
        {.id = 900, .script = ProcessTwinShockwaveSpokes, .duration = 5000},
        {.id = 908, .script = ProcessLightSpheres, .duration = 500, .params = {.variant = 1}},
        {.id = 909, .script = ProcessLightSpheres, .duration = 500, .params = {.variant = 2}},
        {.id = 910, .script = ProcessLightSpheres, .duration = 500, .params = {.variant = 3}},
        {.id = 1030, .script = ProcessWideCloudHits, .duration = 5000},
    };
    return kRows;
}
