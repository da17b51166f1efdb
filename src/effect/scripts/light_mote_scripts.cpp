// Small lights around an actor: columns and clouds of light motes, star sprays, bursts of light at the
// target point, a soul light, rising billboards, twinkling dodge sparkles, fans of sparks and the
// electric rings of effect 757.
#include <algorithm>
#include <cstdint>

#include "actor/actor_seams.h"
#include "context/actor_id_param.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/light_mote_scripts.h"
#include "math/trig_tables.h"

namespace {

// Sets up primitives made of small lights, with random heights, angles and delays so that they do
// not move in step. Launchers are meant to be called repeatedly: most first copy the owner's
// position, then return unless m_frame is the launch frame. On that frame they create one
// primitive, switch its layers off where only some may be used, and fill the ones they need. The
// endless motes and the rings also wind m_frame back to 0 shortly before their duration ends,
// which makes the same call launch again.
constexpr int32_t kMoteLightPrim = 29, kMoteStarPrim = 35, kMoteBillboardPrim = 88, kMoteFanPrim = 94,
                  kMoteDodgePrim = 96, kMoteSmallStarPrim = 99, kMoteSoulPrim = 109, kMoteTargetPrim = 111,
                  kMoteWhitePrim = 130, kMoteRingPrim = 132;
// The restart frame is one below the endless duration, so the rewind happens before the effect
// reaches its end.
constexpr int32_t kMoteRestartFrame = 99999998, kMoteEndless = 99999999;
constexpr const char* kMoteWhiteLight = "effect\\whitelight.tga";
// The four points of a layer in the order the motes fill them.
constexpr int kMotePointOrder[4] = {2, 0, 3, 1};

// Gives 0 to n - 1 for a non-negative rand; n must not be 0.
int32_t MoteRand(int32_t n) { return g_actorSeams.rand() % n; }
float MoteAngle() { return float(MoteRand(360)); }

void MoteFollowOwner(CQelEffect& effect) {
    // Without an owner the effect keeps its last position.
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

void MoteRestartEndlessly(CQelEffect& effect) {
    // Must run before the caller's test for frame 0: the rewind then passes that test in the same
    // call and a fresh primitive is launched. The comparison is exact, so the call has to happen
    // on that very frame.
    if (effect.m_frame != kMoteRestartFrame) return;
    effect.m_frame = 0;
    effect.m_duration = kMoteEndless;
}

void MoteLayersOff(CEffectPrim* prim) {
    for (PrimLayer& layer : prim->m_layers) layer.state = 0;
}

// Additive, the effect's life, the textures in order; it becomes m_lastPrim.
CEffectPrim* LaunchMotePrim(CQelEffect& effect, int32_t primId, std::initializer_list<const char*> textures) {
    // Reads the first texture directly, so the list must not be empty.
    CEffectPrim* prim = effect.LaunchStandardPrim(primId, *textures.begin());
    CQelEffect::SetPrimTextures(prim, textures);
    return prim;
}

// The star sprays' four pairs by primitive.
constexpr float kMoteStarSprays[2][4] = {{70, 130, 190, 250}, {40, 80, 120, 160}};

// Shared body of the two star launchers. The primitive id alone decides between the small and
// large look, including spray row, radius, scale and counter.
void MoteLaunchStars(CQelEffect& effect, int32_t primId, int8_t count, int8_t mode) {
    MoteFollowOwner(effect);
    if (effect.m_frame != 0) return;
    const bool small = primId == kMoteSmallStarPrim;
    CEffectPrim* prim = LaunchMotePrim(effect, primId,
                                       {"effect\\super1.bmp", "effect\\super2.bmp", "effect\\super3.bmp",
                                        "effect\\super4.bmp", "effect\\super5.bmp"});
    if (small) prim->m_scale = 0;
    MoteLayersOff(prim);
    // Four layers are all there are, whatever count asks.
    const int layers = std::clamp(int(count), 0, kPrimLayerCount);
    for (int k = 0; k < layers; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        if (small) layer.counter = 0;
        layer.radius = small ? 2.0f : 3.5f;
        layer.corners[2].y = float(-MoteRand(10));
        // The loop fills corners 0, 3 and 1 through these pointers; corner 2 was set just above,
        // so all four heights lie between -9 and 0.
        float* const heights[3] = {&layer.corners[0].y, &layer.corners[3].y, &layer.corners[1].y};
        for (int s = 0; s < 4; ++s) {
            // Each star owns four consecutive values. For small stars, s = 2 writes values[8] to
            // values[11]: 10, 120, a random 0 to 4 and a random angle.
            layer.values[4 * s] = 10;
            layer.values[4 * s + 1] = kMoteStarSprays[small ? 1 : 0][s];
            layer.values[4 * s + 2] = float(MoteRand(5));
            layer.values[4 * s + 3] = MoteAngle();
            if (s < 3) *heights[s] = float(-MoteRand(10));
        }
        layer.bytes[4] = uint8_t(mode);
    }
}

}  // namespace

// The kind selects texture, layer count, speed, spread and heights independently, so a new kind
// has to be checked against each of the choices below.
void LaunchLightMotes(CQelEffect& fx, int8_t kind) {
    MoteFollowOwner(fx);
    MoteRestartEndlessly(fx);
    if (fx.m_frame != 0) return;
    const char* texture = kind == 3   ? "effect\\ghost.bmp"
                          : kind == 0 ? "effect\\freezing_circle.bmp"
                                      : kMoteWhiteLight;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteLightPrim, texture);
    prim->m_scale = kind == 2 ? 7.0f : 0.0f;
    MoteLayersOff(prim);
    const int layers = kind == 3 ? 1 : kind == 7 || kind == 8 ? 2 : kPrimLayerCount;
    // Kind 7 is not quick although it shares its mode with kind 5. Kinds from 8 up are quick, and
    // kind 8 still has only two layers.
    const bool quick = kind == 1 || kind == 4 || kind == 5 || kind == 6 || kind >= 8;
    for (int k = 0; k < layers; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.size = kind == 3 ? 0.6f : 0.15f;
        layer.radius = quick ? 2.4f : kind == 3 ? 3.2f : 0.8f;
        for (int p = 0; p < 4; ++p) {
            Vector3d& point = layer.corners[kMotePointOrder[p]];
            point.y = float(MoteRand(100));
            if (kind == 3) {
                // The spread on both axes is -8 to 6. Kind 6 spreads on x only, from -17 to 17,
                // and the other kinds leave x and z as the launch set them.
                point.x = float(MoteRand(15) - 8);
                point.z = float(MoteRand(15) - 8);
            } else if (kind == 6) {
                point.x = float(MoteRand(35) - 17);
            }
            for (int a = 0; a < 4; ++a) layer.values[4 * p + a] = MoteAngle();
        }
        // A second pass replaces the random heights for kinds 4 to 7. Kind 4 stacks its points at
        // -40, -50, -60 and -70 in fill order; kind 6 draws from -79 to -40.
        for (int p = 0; p < 4; ++p) {
            float& height = layer.corners[kMotePointOrder[p]].y;
            if (kind == 4) height = -40.0f - 10.0f * float(p);
            if (kind == 5 || kind == 7) height = 0;
            if (kind == 6) height = float(-MoteRand(40) - 40);
        }
        static constexpr uint8_t kMoteModes[] = {0, 1, 0, 11, 14, 15, 16, 15};
        // The range test protects the lookup: a negative kind or one above 7 takes mode 0.
        layer.bytes[0] = kind >= 0 && kind < 8 ? kMoteModes[kind] : 0;
        if (kind == 5 || kind == 7) {
            std::fill(layer.bytes + 1, layer.bytes + 5, uint8_t(0));
            // Kinds 5 and 7 have the same mode in bytes[0], so the kind itself is stored to tell
            // them apart.
            layer.bytes[5] = uint8_t(kind);
        }
    }
}

void LaunchWhiteLightMotes(CQelEffect& fx, int8_t kind) {
    MoteFollowOwner(fx);
    MoteRestartEndlessly(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteWhitePrim, kMoteWhiteLight);
    prim->m_scale = 0;
    MoteLayersOff(prim);
    const int layers = kind == 1 ? 1 : kPrimLayerCount;
    for (int k = 0; k < layers; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.size = 0.15f;
        layer.radius = 2.4f;
        for (int p = 0; p < 4; ++p) {
            Vector3d& point = layer.corners[kMotePointOrder[p]];
            // The first mote of kind 1 stands on the owner.
            if (kind != 1 || p != 0) {
                // Gives -20 to 20 on each axis.
                point.x = float(MoteRand(41) - 20);
                point.z = float(MoteRand(41) - 20);
            }
            point.y = 0;
            for (int a = 0; a < 4; ++a) layer.values[4 * p + a] = MoteAngle();
        }
        // Clears first, then writes bytes 0 and 5; the other order would lose both.
        std::fill(layer.bytes, layer.bytes + 15, uint8_t(0));
        layer.bytes[0] = uint8_t(kind);
        layer.bytes[5] = kind == 2 ? 10 : 8;
    }
}

void LaunchStarBurst(CQelEffect& fx, int8_t count, int8_t mode) {
    MoteLaunchStars(fx, kMoteStarPrim, count, mode);
}

void LaunchSmallStarBurst(CQelEffect& fx, int8_t count, int8_t mode) {
    MoteLaunchStars(fx, kMoteSmallStarPrim, count, mode);
}

void LaunchTargetLightBurst(CQelEffect& fx, const char* texture, int8_t kind) {
    MoteFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteTargetPrim, texture);
    prim->m_scale = 0;
    MoteLayersOff(prim);
    // The launch parameter serves as the height of the target point.
    const Vector3d target = {fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    for (int k = 0; k < 2; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.size = 0.07f;
        layer.radius = 1 + 0.1f * float(MoteRand(11));
        layer.counter = 0;
        // Three points start on the target, and the twelve angles below give each of them four.
        layer.corners[2] = layer.corners[0] = layer.corners[3] = target;
        for (int v = 0; v < 12; ++v) layer.values[v] = MoteAngle();
        layer.values[12] = layer.values[13] = layer.values[14] = 0;
        // Kind 3 draws 1, 2 or 3 for each layer, kind 2 is fixed at 4 and other kinds get 0.
        layer.values[15] = kind == 2 ? 4.0f : kind == 3 ? float(1 + MoteRand(3)) : 0.0f;
    }
}

void LaunchSoulLight(CQelEffect& fx, const char* texture) {
    MoteFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteSoulPrim, texture);
    prim->m_scale = 0;
    MoteLayersOff(prim);
    PrimLayer& light = prim->m_layers[0];
    light.state = 1;
    light.counter = 0;
    light.radius = 2.5f;
    light.values[10] = fx.m_launchParam;
    // The launch parameter is used twice: raw in values[10] and converted to the actor id this
    // light targets.
    prim->SetTargetId(ActorIdFromLaunchParam(fx.m_launchParam));
    light.values[13] = light.values[14] = light.values[15] = 0;
    for (int v = 0; v < 4; ++v) light.values[v] = MoteAngle();
    light.corners[1].x = 0;
    // With a sine of 1 at 90 degrees and 0 at 0 degrees, this comes to -30, -40, 0.
    light.corners[2] = {-30 * SinDeg(90), -20 * SinDeg(0) - 40, 0};
}

void LaunchRisingBillboard(CQelEffect& fx, const char* texture, int32_t startFrame, int8_t kind) {
    MoteFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteBillboardPrim, texture);
    // Kinds outside this list keep the scale that LaunchStandardPrim gave the primitive.
    switch (kind) {
        case 1: prim->m_scale = 101; break;
        case 2: prim->m_scale = 102; break;
        case 3: prim->m_scale = 111; break;
        case 4: prim->m_scale = 113; break;
        case 10: prim->m_scale = 114; break;
        default: break;
    }
    MoteLayersOff(prim);
    PrimLayer& board = prim->m_layers[0];
    board.state = 1;
    // A negative start waits.
    board.counter = startFrame;
    board.radius = kind == 3 ? 13.0f : 15.0f;
    // Kind 3 starts between -10 and -5, the others at -5.
    board.values[0] = kind == 3 ? float(-5 - MoteRand(6)) : -5.0f;
    board.angle3 = 0;
    board.alpha = 0;
}

void LaunchDodgeSparkle(CQelEffect& fx, const char* texture, int8_t kind) {
    // From kind 2 up the kind is itself the launch frame, so kind 12 launches on frame 12.
    const int32_t launchFrame = kind == 0 ? 35 : kind == 1 ? 0 : kind;
    if (fx.m_frame != launchFrame) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteDodgePrim, texture);
    prim->m_scale = 0;
    MoteLayersOff(prim);
    const bool single = kind == 0;
    const int layers = single ? 1 : kPrimLayerCount;
    const float reach = single ? 2.5f : 3.5f;
    for (int k = 0; k < layers; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        // Sizes run from 0.1 to 0.25 for the single sparkle and from 0.08 to 0.13 for the group.
        layer.size = single ? 0.1f + 0.01f * float(MoteRand(16)) : 0.08f + 0.005f * float(MoteRand(11));
        layer.radius = single ? 3 + 0.1f * float(MoteRand(11)) : 2 + 0.05f * float(MoteRand(11));
        layer.counter = -MoteRand(26);
        layer.alpha = 0;
        layer.corners[2].y = float(-MoteRand(8));
        // One angle is used for both x and z, which puts the sparkle on a circle of radius reach;
        // two draws would scatter it.
        const int32_t a = MoteRand(360);
        layer.corners[2].x = reach * CosDeg(a);
        layer.corners[2].z = reach * SinDeg(a);
        for (int v = 0; v < 4; ++v) layer.values[v] = MoteAngle();
        layer.bytes[0] = single ? 1 : 2;
    }
}

void LaunchFanSparks(CQelEffect& fx, const char* texture, int16_t direction) {
    if (fx.m_frame != 35) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteFanPrim, texture);
    prim->m_scale = 0;
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.radius = 2.5f + 0.2f * float(MoteRand(11));
        layer.alpha = 0;
        // Spreads the sparks over the 90 degrees that start at direction. A direction of 300 with
        // a draw of 89 gives 389, which wraps to 29. One subtraction is enough for directions from
        // 0 to 359, and a negative sum is not wrapped.
        int32_t n = direction + MoteRand(90);
        if (n > 359) n -= 360;
        layer.counter = -MoteRand(11);
        layer.angle3 = int16_t(n);
        layer.size = 0.03f;
        layer.corners[2] = {4 * CosDeg(n), 0, 4 * SinDeg(n)};
        layer.corners[0].y = -4;
        for (int v = 0; v < 4; ++v) layer.values[v] = MoteAngle();
    }
}

namespace {

bool ProcessElectricRings(CQelEffect& fx, const EffectRow&) {
    MoteFollowOwner(fx);
    // Unlike MoteRestartEndlessly, this also catches frames past the restart frame. Rewinding here
    // lets the test for frame 0 below succeed at once.
    if (fx.m_frame > kMoteRestartFrame - 1) {
        fx.m_frame = 0;
        fx.m_duration = kMoteEndless;
    }
    // Two sets of rings per cycle, the second ten frames after the first.
    if (fx.m_frame != 0 && fx.m_frame != 10) return true;
    CEffectPrim* prim = fx.LaunchStandardPrim(kMoteRingPrim, "effect\\emp shock.tga");
    prim->m_scale = 1.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& ring = prim->m_layers[k];
        ring.state = 1;
        // Staggers the rings by 20: 0, -20, -40 and so on, with the ring's index kept in
        // values[3].
        ring.counter = -20 * k;
        ring.angle2 = int16_t(MoteRand(360));
        ring.size = 10;
        ring.turn = int16_t(MoteRand(360));
        ring.alpha = 200;
        ring.values[4] = 10;
        ring.values[3] = float(k);
        ring.values[5] = 0;
    }
    return true;
}

}  // namespace

EffectRows LightMoteScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 757, .script = ProcessElectricRings, .duration = 99999999, .alwaysRun = true},
    };
    return kRows;
}
