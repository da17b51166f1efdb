// Flat pictures on the ground under an actor and halos behind it: magic-circle discs, the beam
// cross and its rings, twin halos, circling motes, growing decals, footprints, and two glows, one
// turning and one facing the camera.
#include <cstdint>

#include "actor/actor_seams.h"
#include "actor/camera_port.h"
#include "actor/render_object.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ground_circle_scripts.h"

namespace {

// Builds ground pictures and halos, one primitive per effect, on frame 0. The launchers may be
// called on each frame: after the first they go no further than copying the owner's position to
// the effect, and the camera-facing glow skips even that. Each launcher picks a primitive id and
// writes the numbers for it into the primitive's layers, whose fields are shared storage and need
// not hold what their names say. Launchers that fill only the first layers must switch off the
// rest through GroundLayersOff.
constexpr int32_t kGroundDiscPrim = 26, kGroundMotesPrim = 27, kGroundHaloPrim = 28, kGroundCrossPrim = 34,
                  kGroundCrossRingPrim = 37, kGroundDecalPrim = 39, kGroundFootPrim = 67,
                  kGroundFacingGlowPrim = 93, kGroundTurningGlowPrim = 114;
// Beyond any turn the camera makes; keeps 360 less it within the layer's 16 bits.
constexpr int32_t kGroundLongitudeLimit = 32000;
constexpr int32_t kGroundRestartFrame = 99999998, kGroundEndlessDuration = 99999999;

// Whole degrees from 0 to 359, given a non-negative random number.
int32_t GroundAngle() { return g_actorSeams.rand() % 360; }

void GroundFollowOwner(CQelEffect& effect) {
    // Without an owner the effect keeps the position it already has.
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// Layers from first on are neither drawn nor animated.
void GroundLayersOff(CEffectPrim* prim, int first) {
    for (int k = first; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

// The beam of each quarter of the cross: its turn and the two ends' bytes.
struct CrossBeam {
    int16_t turn;
    uint8_t from, to;
};
// Entry k belongs to layer k, so the table needs at least kPrimLayerCount entries. Each entry
// starts on the byte the one before it ends on, and the last leads back to the first: 23 to 23, 23
// to 233, 233 to 233, 233 to 23.
constexpr CrossBeam kCrossBeams[] = {{180, 23, 23}, {90, 23, 233}, {0, 233, 233}, {270, 233, 23}};

// Sets up two layers that differ only in starting angle and turns the others off. The speed is
// stored in the layer's radius field.
void GroundHalos(CEffectPrim* prim, float speed, int16_t alpha) {
    for (int k = 0; k < 2; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.radius = speed;
        layer.alpha = alpha;
        layer.values[0] = -1;
        // Gives 0 and 180, so the two halos start on opposite sides.
        layer.angle3 = int16_t(180 * k);
    }
    GroundLayersOff(prim, 2);
}

}  // namespace

void LaunchGreatRood(CQelEffect& fx, int32_t alpha, int8_t black) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    // The sound is placed at the owner, so an effect without one shows the cross in silence.
    if (fx.m_owner) PlayWaveFromPlayer("effect\\tem_great rood.wav", fx.m_owner->m_pos);
    CEffectPrim* prim =
        fx.LaunchStandardPrim(kGroundCrossPrim, black ? "effect\\ring_black.tga" : "effect\\ring_white.tga");
    prim->m_scale = black ? 12.0f : 1.0f;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.angle2 = 90;
        layer.size = 120;
        layer.alpha = int16_t(alpha);
        layer.radius = 19.9f;
        layer.angle3 = 90;
        // The black flag is kept on the layer as well as choosing the texture and scale above.
        layer.bytes[4] = uint8_t(black);
        layer.turn = kCrossBeams[k].turn;
        layer.bytes[0] = kCrossBeams[k].from;
        layer.bytes[1] = kCrossBeams[k].to;
    }
}

void LaunchCrossRings(CQelEffect& fx, int8_t black) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundCrossRingPrim,
                                              black ? "effect\\ring_black.tga" : "effect\\ring_yellow.tga");
    prim->m_scale = 1.0f;
    for (int k = 0; k < 2; ++k) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.counter = 0;
        layer.size = 60;
        // Sets the two rings a quarter turn apart, at 0 and 90 degrees.
        layer.turn = int16_t(90 * k);
        layer.alpha = 0;
        layer.values[0] = 24;
        layer.values[1] = 3.2f;
        layer.values[2] = 0;
    }
    GroundLayersOff(prim, 2);
}

void LaunchGroundCircle(CQelEffect& fx, const char* texture, int8_t kind) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundDiscPrim, texture);
    const bool layered = kind == 4 || kind == 14;
    // Kinds 4 and 14 give 111, kind 5 gives 112 and the others 110.
    prim->m_scale = layered ? 111.0f : kind == 5 ? 112.0f : 110.0f;
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    GroundLayersOff(prim, 1);
    // Kinds 2 and 3 take 40. Kinds 4 and 14 take the script's own number when it is positive, so
    // 25 gives 25 while 0 or less falls back to 40. The remaining kinds take 30.
    if (kind == 2 || kind == 3)
        layer.radius = 40;
    else if (layered)
        layer.radius = fx.m_scriptFloat > 0 ? fx.m_scriptFloat : 40;
    else
        layer.radius = 30;
    const bool bright = kind == 0 || kind == 2;
    const bool glowing = layered || kind == 5;
    // Kinds 0, 2, 4, 5 and 14 share a turn of 0 and the -0.5 step, and the rest get 358 and -0.4.
    // Kind 3 therefore has the wide radius of kind 2 but an alpha of 50 instead of 200.
    layer.turn = bright || glowing ? 0 : 358;
    layer.alpha = bright ? 200 : glowing ? 250 : 50;
    layer.values[0] = bright || glowing ? -0.5f : -0.4f;
    // The kind travels with the layer as a float, next to the numbers chosen from it.
    layer.values[4] = float(kind);
}

void LaunchTwinHalo(CQelEffect& fx, const char* texture) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundHaloPrim, texture);
    prim->m_scale = 4.0f;
    GroundHalos(prim, 46, 25);
}

void LaunchTwinHaloSized(CQelEffect& fx, const char* texture, int8_t kind) {
    GroundFollowOwner(fx);
    // An effect that counts up to one frame short of the endless duration is wound back to 0. This
    // must come before the frame test below, so that the same call launches a new primitive.
    if (fx.m_frame == kGroundRestartFrame) {
        fx.m_frame = 0;
        fx.m_duration = kGroundEndlessDuration;
    }
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundHaloPrim, texture);
    prim->m_scale = kind == 1 ? 15.0f : kind == 2 ? 17.0f : kind == 3 ? 18.0f : 4.0f;
    // Kind 3 alone passes 24; the other kinds pass 15. All of them use alpha 200, against 25 in
    // LaunchTwinHalo.
    GroundHalos(prim, kind == 3 ? 24.0f : 15.0f, 200);
}

void LaunchOrbitingMotes(CQelEffect& fx, const char* texture, int8_t heightStep, int8_t mode) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundMotesPrim, texture);
    prim->m_scale = 0;
    // All the layers are used, so none needs switching off.
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.size = 0.15f;
        layer.radius = 1;
        // Eight independent angles per layer scatter the motes around the circle; the values array
        // must hold at least eight entries.
        for (int i = 0; i < 8; ++i) layer.values[i] = float(GroundAngle());
        // All corners start at one point whose height comes from the step: a heightStep of 3 gives
        // a y of -6.
        for (Vector3d& point : layer.corners) point = {0, -2.0f * float(heightStep), 0};
        layer.bytes[0] = 1;
        layer.bytes[1] = mode == 2 ? 2 : 0;
    }
}

void LaunchGrowingDecal(CQelEffect& fx, const char* texture, int8_t kind) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundDecalPrim, texture);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    GroundLayersOff(prim, 1);
    // Kind 3 gets radius 10, turn 225, alpha 250 and scale 111. Kind 4 gets 12, 0, 200 and 4. Kind
    // 2 gets 12, 0, 100 and 5, and other kinds differ from kind 2 only in their radius of 7.
    layer.radius = kind == 2 || kind == 4 ? 12.0f : kind == 3 ? 10.0f : 7.0f;
    layer.turn = kind == 3 ? 225 : 0;
    layer.alpha = kind == 3 ? 250 : kind == 4 ? 200 : 100;
    prim->m_scale = kind == 3 ? 111.0f : kind == 4 ? 4.0f : 5.0f;
    // A random heading keeps decals of the same texture from looking alike.
    layer.angle3 = int16_t(GroundAngle());
    layer.values[0] = -2;
    layer.values[4] = float(kind);
}

void LaunchFootprint(CQelEffect& fx, const char* texture, int8_t large) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundFootPrim, texture);
    prim->m_renderFlags = 1;
    prim->m_scale = large ? 100.0f : 0.0f;
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    GroundLayersOff(prim, 1);
    layer.counter = 0;
    layer.radius = large ? 6.0f : 5.0f;
    layer.angle3 = 0;
    // The target's x carries a heading here, not a position, and loses its fraction: 90.7 becomes
    // 90.
    layer.turn = int16_t(int32_t(fx.m_targetX));
    layer.alpha = 150;
    layer.values[0] = -0.2f;
}

void LaunchTurningGlow(CQelEffect& fx, const char* texture) {
    GroundFollowOwner(fx);
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundTurningGlowPrim, texture);
    prim->m_scale = 5.0f;
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    GroundLayersOff(prim, 1);
    layer.radius = 1.6f;
    layer.angle3 = int16_t(GroundAngle());
    // Drawn separately from the angle above, so the two are unrelated.
    layer.turn = int16_t(GroundAngle());
    layer.alpha = 0;
    layer.values[0] = -12;
    // A random start from 0 to 30 keeps glows launched together out of step.
    layer.bytes[0] = uint8_t(g_actorSeams.rand() % 31);
}

void LaunchCameraFacingGlow(CQelEffect& fx, const char* texture, int32_t) {
    // Tested before the follow, unlike in the other launchers, so the glow stays where it was
    // launched when the owner moves on.
    if (fx.m_frame != 0) return;
    GroundFollowOwner(fx);
    CEffectPrim* prim = fx.LaunchStandardPrim(kGroundFacingGlowPrim, texture);
    const CCameraPort* host = GetCameraPort();
    // Without a camera port the longitude counts as 0, which makes the facing 360.
    const float longitude = host ? host->GetCameraLongitude() : 0.0f;
    // A longitude of 90 gives 270. The clamp bounds the result to -31640 to 32360, inside the
    // 16-bit range.
    const auto facing = int16_t(360 - TruncClamped(longitude, -kGroundLongitudeLimit, kGroundLongitudeLimit));
    PrimLayer& layer = prim->m_layers[0];
    layer.angle = facing;
    layer.state = 1;
    GroundLayersOff(prim, 1);
    layer.counter = 0;
    layer.alpha = 0;
    layer.radius = 50;
    layer.angle2 = 180;
    layer.turn = 0;
    layer.angle3 = facing;
}
