// The particle sprite scripts that set every field of their primitives: a glittering cloud, a looping
// ring wave with rising sparks, a drifting column and a lightning flash with light pillars.
#include <cstdint>

#include "actor/actor_seams.h"
#include "effect/framework/effect_host.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

constexpr int32_t kCloudSpritePrim = 5, kRisingSpritePrim = 7, kWaveRingPrim = 12, kFlashPlatePrim = 15,
                  kLightPillarPrim = 3;
constexpr int32_t kRingWaveCycle = 145, kColumnLife = 500, kFlashPillars = 20;

// Gives 0 to n - 1 for a draw that is not negative; n must not be zero.
int32_t ParticleRand(int32_t n) { return g_actorSeams.rand() % n; }

// Call this last, after the fields are filled: the copy hands the elements what the primitive
// holds at that moment, so later changes to the fields would not be in it.
void SetParticleOneSprite(CEffectPrim* prim) {
    CQelEffect::SetPrimParticleSprite(prim);
    prim->CopyParamsToElements();
}

// (0, 0, z) turned by the primitive's matrix.
Vector3d ParticleTurned(const CEffectPrim* prim, float y, float z) {
    // The y argument goes through the turn as well. The matrix must be built before the call; with
    // a plain turn about Y the height comes out as it went in.
    Vector3d out;
    out.Transform(Vector3d{0, y, z}, prim->m_matrix);
    return out;
}

// Rises to 120 by frame 40 (pulsing up to 200), then fades to nothing by frame 100.
void AppendGlitterKeys(CEffectPrim* prim) {
    // The three lists are read side by side: entry 0 is frame 40, value 120, limit 200, and entry
    // 1 is frame 100, value 0, limit 80. Keep their lengths equal.
    prim->m_useAlphaKeys = 1;
    prim->m_keyIndex = 0;
    prim->m_keyFrames = {40, 100};
    prim->m_keyValues = {120, 0};
    prim->m_keyMaxAlpha = {200, 80};
}

}  // namespace

void CQelEffect::SetPrimParticleSprite(CEffectPrim* prim) {
    SetPrimSprite(prim, "이팩트\\particle1.spr", "이팩트\\particle1.act");
}

namespace {

bool ProcessParticleCloud(CQelEffect& fx, const EffectRow&) {
    // The cloud is a single primitive launched on frame 0.
    if (fx.m_frame != 0) return true;
    CEffectPrim* prim = fx.m_lastPrim = fx.LaunchPrim(kCloudSpritePrim, 0, 0, 0);
    prim->m_flags |= 0x4;
    prim->m_flags |= 0x80;
    // Sprite and effect get the same 140 frames, in place of the row's 100, so the effect lasts as
    // long as its sprite.
    prim->m_duration = fx.m_duration = 140;
    // Between 0.15 and 0.49. The division is in floating point, so the hundredths survive.
    prim->m_speed = float(ParticleRand(35) + 15) / 100;
    prim->m_angleY = float(ParticleRand(360));
    prim->m_angleX = float(ParticleRand(360));
    // The random angles are whole degrees, so the casts lose nothing. The turn about Y must come
    // first, as MakeYRotation starts the matrix and AppendXRotation adds to it.
    prim->m_matrix.MakeYRotation(DegToRad(int(prim->m_angleY)));
    prim->m_matrix.AppendXRotation(DegToRad(int(prim->m_angleX)));
    // Starts 2 to 14 units out along the turned axis; the next line then takes 10 off y, which
    // moves it up.
    const Vector3d out = ParticleTurned(prim, 0, float(ParticleRand(13) + 2));
    prim->m_ownerOffset = {out.x, out.y - 10, out.z};
    prim->m_period = ParticleRand(25) + 5;
    prim->m_scale = float(ParticleRand(70) + 30) / 100;
    prim->m_alpha = 0;
    prim->m_alphaMax = 80;
    prim->m_alphaSpeed = 80 / 1.5f;
    AppendGlitterKeys(prim);
    SetParticleOneSprite(prim);
    return true;
}

bool ProcessRingWave(CQelEffect& fx, const EffectRow&) {
    // Winding back the effect's own frame makes the loop. It stands before the tests below so that
    // this same call launches the ring, wave and spark of frame 0 again.
    if (fx.m_frame == kRingWaveCycle) fx.m_frame = 0;
    if (fx.m_frame == 0) {
        CEffectPrim* ring = fx.m_lastPrim = fx.LaunchPrim(kWaveRingPrim, 0, 0, 0);
        // 13 frames longer than the cycle, so old and new ring overlap. The old one begins to fade
        // at 158 - 10 = 148, three frames after its successor starts, and no gap shows.
        ring->m_duration = 158;
        ring->m_flags |= 0x1;
        ring->m_radius = 15;
        ring->m_ownerOffset.y -= 1;
        ring->m_angleX = 90;
        ring->m_alpha = 0;
        ring->m_alphaMax = 128;
        ring->m_alphaSpeed = ring->m_alphaMax / 10;
        ring->m_fadeOutFrame = ring->m_duration - 10;
        ring->CopyParamsToElements();
        fx.SetPrimTextures(ring, {"effect\\alpha_down.tga"});
    }
    // Waves start on frames 0, 28, 56, 84 and 112. The upper bound drops 140, which would come
    // just before the next cycle's first wave.
    if (fx.m_frame % 28 == 0 && fx.m_frame < 117) {
        CEffectPrim* wave = fx.m_lastPrim = fx.LaunchPrim(kWaveRingPrim, 0, 0, 0);
        wave->m_duration = 80;
        wave->m_sizeA = 4;
        wave->m_angleX = 90;
        wave->m_ownerOffset.y -= 1;
        wave->m_matrix.MakeXRotation(DegToRad(int(wave->m_angleX)));
        wave->m_radius = 14;
        // Shrinks inwards: 80 frames at -0.15 take the radius from 14 to 2.
        wave->m_radiusSpeed = -0.15f;
        wave->m_alpha = 5;
        wave->m_alphaMax = 200;
        wave->m_alphaSpeed = 10;
        wave->m_keyFrames.push_back(20);
        wave->m_keyValues.push_back(0);
        // Needs m_duration set already: 80 - 80 / 5 starts the fade at frame 64.
        fx.SetPrimFadeOut(wave, 5);
        wave->CopyParamsToElements();
        fx.SetPrimTextures(wave, {"effect\\ring_blue.tga"});
    }
    // Fifteen sparks a cycle, on frames 0 to 140.
    if (fx.m_frame % 10 == 0) {
        CEffectPrim* spark = fx.m_lastPrim = fx.LaunchPrim(kRisingSpritePrim, 0, 0, 0);
        // The whole quotient is 0 or 1: two radii only.
        spark->m_radius = float(ParticleRand(200) / 100) * 0.75f + 5;
        spark->m_radiusSpeed = 0.0005f;
        spark->m_duration = 130;
        spark->m_angleY = float(ParticleRand(360));
        spark->m_angleYSpeed = 2;
        spark->m_riseSpeed = -0.2f;
        // The sign comes out opposite to the speed, so the rise slows: -0.2 / 130 / -1.5 is about
        // 0.001 a frame, which takes the speed to about -0.067, a third, by the end of the 130
        // frames.
        spark->m_riseAccel = spark->m_riseSpeed / float(spark->m_duration) / -1.5f;
        spark->m_matrix.MakeYRotation(DegToRad(int(spark->m_angleY)));
        // Uses the matrix made on the line above and the radius set earlier; moving it up would
        // place the spark from unset values.
        spark->m_ownerOffset = ParticleTurned(spark, 0, spark->m_radius);
        spark->m_scale = 0.7f;
        fx.SetPrimFadeOut(spark, 3);
        SetParticleOneSprite(spark);
    }
    return true;
}

bool ProcessParticleColumn(CQelEffect& fx, const EffectRow&) {
    // Done before the early return, so the column's position follows the owner on every frame and
    // not just on launch frames.
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame % 10 != 0) return true;
    CEffectPrim* prim = fx.m_lastPrim = fx.LaunchPrim(kRisingSpritePrim, 0, 0, 0);
    // Each launch shortens the effect: it ends on the frame of its 26th.
    fx.m_duration = kColumnLife - fx.m_frame;
    prim->m_duration = 300;
    prim->m_radius = 0.1f;
    prim->m_radiusSpeed = 0.15f;
    prim->m_riseSpeed = 0.15f;
    prim->m_angleY = 2;
    prim->m_angleYSpeed = 8;
    prim->m_angleYAccel = -0.01f;
    prim->m_scale = 1.2f;
    prim->m_matrix.MakeYRotation(DegToRad(int(prim->m_angleY)));
    // The offset's y of -30 stays as it is, since the matrix turns about Y alone.
    prim->m_ownerOffset = ParticleTurned(prim, -30, prim->m_radius);
    prim->m_useRadiusKeys = 1;
    prim->m_keyIndex = 0;
    prim->m_keyFrames.push_back(95);
    prim->m_keyValues.push_back(-0.15f);
    // With radius keys this list receives the radius acceleration, not an alpha, whatever its name
    // says. One entry goes into each of the three lists so that they stay in step.
    prim->m_keyMaxAlpha.push_back(prim->m_radiusAccel);
    SetParticleOneSprite(prim);
    return true;
}

bool ProcessLightningFlash(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.PlayEffectWave("effect\\fowler_flasher.wav");
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    // Refreshed on every frame, ahead of the frame 0 test. If the view, the owner or the renderer
    // is missing, the last screen position is kept.
    if (view && fx.m_owner && g_sceneRendererState.renderer) {
        float at[4];
        g_sceneRendererState.renderer->ProjectPoint(fx.m_owner->m_pos, *view, at);
        fx.m_screenX = at[0];
        fx.m_screenY = at[1];
    }
    // From here on, one plate and twenty pillars are launched once.
    if (fx.m_frame != 0) return true;
    CEffectPrim* plate = fx.m_lastPrim = fx.LaunchPrim(kFlashPlatePrim, 0, 0, 0);
    plate->m_duration = 70;
    // Assigned, not or-ed, so flags set at launch are dropped; the render flags on the next line
    // keep theirs.
    plate->m_flags = 0x41;
    plate->m_renderFlags |= 2;
    plate->m_ownerOffset.y = -10;
    plate->m_width = 20;
    plate->m_height = 20;
    plate->m_alpha = 0;
    plate->m_alphaMax = 200;
    plate->m_alphaSpeed = plate->m_alphaMax / 6;
    AppendGlitterKeys(plate);
    // Fades over the last 10 of its 70 frames, from frame 60.
    plate->m_fadeOutFrame = plate->m_duration - 10;
    fx.SetPrimTextures(plate, {"effect\\thunder_center.bmp"});
    // The pillars are never copied to their elements: each draws from its own fields.
    for (int i = 0; i < kFlashPillars; ++i) {
        CEffectPrim* pillar = fx.m_lastPrim = fx.LaunchPrim(kLightPillarPrim, 0, 0, 0);
        pillar->m_duration = 70;
        pillar->m_ownerOffset.y = -40;
        pillar->m_angleY = float(ParticleRand(360));
        // From 1.0 to 6.9 degrees, always in the same direction.
        pillar->m_angleYSpeed = float(ParticleRand(60) + 10) / 10;
        // Slows each pillar in proportion to its own speed: over 70 frames it loses two thirds, so
        // 6 ends near 2.
        pillar->m_angleYAccel = pillar->m_angleYSpeed / float(pillar->m_duration) / -1.5f;
        pillar->m_arcHalfAngle = float(ParticleRand(25) + 5) / 10;
        pillar->m_height = float(ParticleRand(40) + 20);
        pillar->m_heightSpeed = float(ParticleRand(30) + 50) / 10;
        pillar->m_alpha = 0;
        pillar->m_alphaMax = 200;
        pillar->m_alphaSpeed = pillar->m_alphaMax / 10;
        // 70 / 3 is 23 in whole numbers, so the fade starts at frame 47. Set the duration first.
        fx.SetPrimFadeOut(pillar, 3);
        fx.SetPrimTextures(pillar, {"EFFECT\\alpha_center.tga"});
    }
    return true;
}

}  // namespace

EffectRows ParticleSpriteScriptRows() {
    // Durations here are starting values: the cloud and the column write their own into the
    // effect, and the ring wave winds its frame back.
    static constexpr EffectRow kRows[] = {
        {.id = 45, .script = ProcessParticleCloud, .duration = 100},
        {.id = 61, .script = ProcessRingWave, .duration = 250},
        {.id = 72, .script = ProcessParticleColumn, .duration = 500},
        {.id = 99, .script = ProcessLightningFlash, .duration = 250},
    };
    return kRows;
}
