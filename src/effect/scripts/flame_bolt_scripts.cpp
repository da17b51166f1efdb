// Flames, bolts and sparks: animated torch flames and dust, a flame and snow bolts thrown from the
// target point, and the cloud of white sparks around a thunder card.
#include <cstdint>
#include <cstdio>

#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/flame_bolt_scripts.h"
#include "render/texture_cache.h"

namespace {

// Launches sparks, torch flames, a thrown flame and snow bolts as prims made of layers. Each
// launcher follows the owner on every call but creates its prim only while m_frame is 0, so a
// script can call it on each run. Helpers load numbered pictures and fill the fields the flames
// and bolts have in common; the launcher then sets the rest and switches off the layers it does
// not use.
constexpr int32_t kFlameSparkPrim = 81, kFlameTorchPrim = 128, kFlameThrownPrim = 133, kFlameSnowPrim = 134;
constexpr int kFlameTorchPictures = 13;

struct FlamePictures {
    const char* prefix;
    int count;
};
// By torch kind: dust, then red, green and violet flames.
constexpr FlamePictures kFlameKinds[] = {{"effect\\dust", 9},
                                         {"effect\\torch_red", kFlameTorchPictures},
                                         {"effect\\torch_green", kFlameTorchPictures},
                                         {"effect\\torch_violet", kFlameTorchPictures}};

// Gives 0 to n - 1, and n must not be 0. Each call takes a number from the shared generator, so
// the order of calls decides which field gets which number.
int32_t FlameRand(int32_t n) { return g_actorSeams.rand() % n; }

// A standard launch whose count pictures are prefix01.bmp, prefix02.bmp and so on.
CEffectPrim* FlameLaunchNumbered(CQelEffect& effect, int32_t primId, const char* prefix, int count) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d.bmp", prefix, 1);
    // Picture 1 goes in through the launch, so the loop starts at 2 and fills slot i - 1; picture
    // 13 of a torch lands in slot 12. The count must not exceed the prim's texture slots.
    CEffectPrim* prim = effect.LaunchStandardPrim(primId, name, count);
    for (int i = 2; i <= count; ++i) {
        std::snprintf(name, sizeof name, "%s%02d.bmp", prefix, i);
        prim->m_textures[size_t(i - 1)] = g_textureCache.GetTexture(name);
    }
    return prim;
}

// Layer k of a flame or bolt moving at speed from height; frames sets how its pictures turn.
PrimLayer& FlameLayer(CEffectPrim* prim, int k, float speed, float height, uint8_t frames, int16_t span,
                      int16_t alpha) {
    PrimLayer& layer = prim->m_layers[k];
    layer.counter = 0;
    layer.state = 1;
    layer.radius = speed;
    // FlameFromTarget reads this height back for the starting corner, so a thrown layer must pass
    // through here first.
    layer.corners[2].y = height;
    layer.bytes[2] = frames;
    layer.values[10] = 0;
    layer.angle2 = span;
    layer.values[8] = 0;
    layer.alpha = alpha;
    return layer;
}

// Thrown from the effect's target point towards the effect, heading turn degrees from the line
// between them.
void FlameFromTarget(const CQelEffect& effect, CEffectPrim* prim, PrimLayer& layer, int32_t turn) {
    prim->m_offset = {effect.m_targetX, effect.m_launchParam, effect.m_targetZ};
    int16_t away = 0;
    AngleFromVector(effect.m_pos.x - effect.m_targetX, effect.m_pos.z - effect.m_targetZ, &away);
    int32_t heading = away + turn;
    // One subtraction is enough for sums up to 719: 300 + 180 = 480 becomes 120.
    if (heading >= 360) heading -= 360;
    layer.angle3 = int16_t(heading);
    layer.corners[0] = {effect.m_targetX, layer.corners[2].y, effect.m_targetZ};
}

// Callers with a single flame pass 1, which keeps layer 0 and turns off the rest.
void FlameLayersOffFrom(CEffectPrim* prim, int first) {
    for (int k = first; k < kPrimLayerCount; ++k) prim->m_layers[k].state = 0;
}

}  // namespace

void LaunchWhiteSpark(CQelEffect& fx, const char* texture) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kFlameSparkPrim, texture, 2);
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.counter = 0;
        layer.alpha = 40;
        layer.radius = 1;
        layer.values[3] = 10;
        layer.angle3 = int16_t(FlameRand(360));
        layer.turn = int16_t(FlameRand(360));
        layer.angle2 = int16_t(FlameRand(360));
        layer.size = float(1 + FlameRand(2));
        // One draw sets all three values together, so a spark gets either 55, 55, 225 or 105, 105,
        // 255 and never a mix.
        const bool blue = FlameRand(2) == 1;
        layer.values[0] = layer.values[1] = blue ? 55.0f : 105.0f;
        layer.values[2] = blue ? 225.0f : 255.0f;
    }
}

void LaunchFlyingTorch(CQelEffect& fx, int8_t mark) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = FlameLaunchNumbered(fx, kFlameThrownPrim, "effect\\torch_red", kFlameTorchPictures);
    prim->m_scale = 0;
    FlameLayersOffFrom(prim, 1);
    PrimLayer& layer = FlameLayer(prim, 0, 12, fx.m_pos.y - 12, 4, 135, 0);
    FlameFromTarget(fx, prim, layer, 180);
    layer.turn = int16_t(FlameRand(360));
    layer.bytes[0] = 0;
    layer.bytes[4] = uint8_t(mark);
}

void LaunchSnowBolt(CQelEffect& fx, int8_t mark) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    CEffectPrim* prim = fx.LaunchStandardPrim(kFlameSnowPrim, "effect\\E9_snow.tga");
    CQelEffect::SetPrimTextures(prim, {"effect\\E9_snow.tga", "effect\\E9_snow01.tga",
                                       "effect\\E9_snow02.tga", "effect\\E9_snow03.tga"});
    prim->m_scale = 0;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        // Drawn in this order.
        const float speed = 2.5f + 0.08f * float(FlameRand(21));
        const auto frames = uint8_t(FlameRand(4));
        const auto span = int16_t(FlameRand(360));
        PrimLayer& layer = FlameLayer(prim, k, speed, fx.m_pos.y - 12, frames, span, 0);
        // The turn runs from 160 to 200, so the bolts fan out up to 20 degrees to each side of the
        // 180 the flying torch uses.
        FlameFromTarget(fx, prim, layer, 160 + FlameRand(41));
        layer.turn = int16_t(FlameRand(360));
        layer.bytes[0] = 3;
        layer.bytes[4] = uint8_t(mark);
        // Between 40 and 60, drawn anew for each layer.
        layer.bytes[5] = uint8_t(60 - FlameRand(21));
    }
}

void LaunchTorchFlame(CQelEffect& fx, int8_t kind) {
    fx.FollowOwnerPosition();
    if (fx.m_frame != 0) return;
    // Kinds beyond the four burn red.
    const FlamePictures& pictures = kFlameKinds[kind >= 0 && kind <= 3 ? kind : 1];
    CEffectPrim* prim = FlameLaunchNumbered(fx, kFlameTorchPrim, pictures.prefix, pictures.count);
    prim->m_scale = 0;
    FlameLayersOffFrom(prim, 1);
    // Zero or a negative value counts as not set and gives a speed of 20.
    const float speed = fx.m_scriptFloat > 0 ? fx.m_scriptFloat : 20;
    PrimLayer& layer = FlameLayer(prim, 0, speed, fx.m_pos.y - 10, 4, 135, kind == 0 ? 100 : 130);
    // This flame starts at the effect's own position, so it takes x and z from there and does not
    // go through FlameFromTarget.
    layer.corners[0].x = fx.m_pos.x;
    layer.corners[0].z = fx.m_pos.z;
    layer.turn = int16_t(FlameRand(360));
    layer.bytes[0] = 0;
    // Keeps the kind that was asked for, not the one used as fallback: kind 7 loads the red
    // pictures but stores 7 here.
    layer.bytes[4] = uint8_t(kind);
}
