// Pictures that rise out of the ground at the owner (a water pool, a fire ivy), the water-ball splash
// of rings and ice, and the ground flash that rides a clip.
#include <cstdint>
#include <initializer_list>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ground_flash_scripts.h"

namespace {

// Builds its pictures once, on frame 0, through two shared helpers. LaunchRisingPicture makes the
// water pool and the fire ivy, and LaunchSplashLayer makes the three layers of the water-ball
// splash. Both helpers record the new primitive in m_lastPrim and leave the frame test to their
// callers, since each call adds another primitive. The clip script instead hands its flash to
// LaunchGroundFlash and steps its clip on each call.
constexpr int32_t kRisingPicturePrim = 15, kSplashDiscPrim = 12, kSplashIcePrim = 14;
constexpr uint32_t kRisingPictureFlags = 0x140;
constexpr int32_t kRisingPictureBlend = 2, kSplashDiscBlend = 0x200;
constexpr float kRisingPictureDepth = 25.0f;
constexpr int32_t kSplashFadeFrame = 10, kSplashFadeInFrames = 15;
constexpr const char* kWaterBallWave = "effect\\vizrel_waterball_chulung.wav";

// A picture standing on the ground that climbs its depth over the effect's life.
CEffectPrim* LaunchRisingPicture(CQelEffect& effect, const char* wave) {
    effect.PlayEffectWave(wave);
    CEffectPrim* picture = effect.LaunchPrim(kRisingPicturePrim, 0, 0, 0);
    effect.m_lastPrim = picture;
    // The picture lives as long as its effect, so the climb below is spread over that same length.
    const int32_t d = effect.m_duration;
    picture->m_duration = d;
    picture->m_flags = kRisingPictureFlags;
    picture->m_renderFlags |= kRisingPictureBlend;
    picture->m_width = picture->m_height = 3.5f;
    // For a duration of 250 this is -25 / 250 = -0.1 per frame, which covers the full depth of 25
    // by the end. Negative y is upwards.
    picture->m_velocity.y = -kRisingPictureDepth / float(CEffectPrim::Divisor(d));
    picture->m_ownerOffset.y = -5;
    return picture;
}

// A splash layer that spreads, slowing to half its speed by its end, and fades in then out.
CEffectPrim* LaunchSplashLayer(CQelEffect& effect, int32_t primId, int32_t d, float spread,
                               std::initializer_list<const char*> textures) {
    CEffectPrim* layer = effect.LaunchPrim(primId, 0, 0, 0);
    effect.m_lastPrim = layer;
    layer->m_duration = d;
    layer->m_radiusSpeed = spread;
    // Over d frames this takes away half the spread: 1.75 over 30 frames loses about 0.029 a frame
    // and ends near 0.875. d must not be 0.
    layer->m_radiusAccel = spread / float(d) * -0.5f;
    layer->m_alpha = 0;
    // Starting from 0, fifteen steps of this size make up the full alpha.
    layer->m_alphaSpeed = layer->m_alphaMax / kSplashFadeInFrames;
    layer->m_fadeOutFrame = kSplashFadeFrame;
    if (primId == kSplashDiscPrim) {
        layer->m_renderFlags |= kSplashDiscBlend;
        layer->m_angleX = 90.0f;
        layer->m_sizeA = 12.0f;
        // Comes after the disc's blend, angle and size are set, so that the elements receive them.
        layer->CopyParamsToElements();
    } else {
        layer->m_angleYSpeed = 3.0f;
    }
    CQelEffect::SetPrimTextures(layer, textures);
    return layer;
}

bool ProcessWaterPool(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    CEffectPrim* pool = LaunchRisingPicture(fx, kWaterBallWave);
    // The pool cycles through three textures and so needs the loop and the delay; the fire ivy has
    // a single texture and sets neither.
    pool->m_loop = 1;
    pool->m_frameDelay = 5;
    fx.SetPrimTextures(pool,
                       {"effect\\water_out_a.bmp", "effect\\water_out_b.bmp", "effect\\water_out_c.bmp"});
    return true;
}

bool ProcessFireIvy(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.SetPrimTextures(LaunchRisingPicture(fx, "effect\\vizrel_fire_ivy.wav"), {"effect\\fire_ivy.bmp"});
    return true;
}

bool ProcessWaterBallSplash(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame != 0) return true;
    fx.PlayListenerWave(kWaterBallWave);
    LaunchSplashLayer(fx, kSplashDiscPrim, 30, 1.75f, {"effect\\ring_blue.tga"});
    LaunchSplashLayer(fx, kSplashIcePrim, 30, 1.15f, {"effect\\ice.tga"});
    // Shares the first disc's spread but lives 20 frames instead of 30, so it slows faster, by
    // about 0.044 a frame against 0.029.
    LaunchSplashLayer(fx, kSplashDiscPrim, 20, 1.75f, {"effect\\ring_blue.tga"});
    return true;
}

bool ProcessClipGroundFlash(CQelEffect& fx, const EffectRow&) {
    // Called on each frame without a test here, because the launcher acts on frame 0 only. Kind 7
    // has no sound of its own.
    LaunchGroundFlash(fx, 7);
    // The clip step decides this script's result, where the other scripts in the table return
    // true.
    return StepClipAbove(fx);
}

}  // namespace

EffectRows GroundPictureScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 116, .script = ProcessWaterPool, .duration = 250},
        {.id = 118, .script = ProcessFireIvy, .duration = 250},
        {.id = 722, .script = ProcessClipGroundFlash, .duration = 100, .clip = {"오로마디세르킨타.str"}},
        {.id = 942, .script = ProcessWaterBallSplash, .duration = 100},
    };
    return kRows;
}
