// Soft glow motes and coloured sparkles that rise or fall around the owner, one every other frame,
// and the storm cloud hanging over it.
#include <algorithm>
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/glow_mote_scripts.h"
#include "math/matrix.h"
#include "math/trig_tables.h"

namespace {

constexpr int32_t kMotePrim = 16, kMoteLife = 50, kMoteFadeFrames = 20;
constexpr const char* kMoteTexture = "effect\\ac_center2.tga";
constexpr float kMoteMaxAlpha = 60.0f, kSparkleMaxAlpha = 200.0f, kSparkleAccel = 0.015f;
constexpr int32_t kThunderCloudPrim = 127;
constexpr float kThunderCloudHeight = 50.0f;

// A new mote nearest to nearest + 6 units around the owner in a random direction.
CEffectPrim* LaunchMoteAround(CQelEffect& effect, int32_t nearest) {
    CEffectPrim* mote = effect.LaunchPrim(kMotePrim, 0, 0, 0);
    effect.m_lastPrim = mote;
    mote->m_duration = kMoteLife;
    mote->m_matrix.MakeYRotation(DegToRad(CQelEffect::ScriptRand(360)));
    mote->m_ownerOffset.Transform({0, 0, float(nearest + CQelEffect::ScriptRand(7))}, mote->m_matrix);
    return mote;
}

void TiltMote(CEffectPrim* mote, float tilt) { mote->m_matrix.MakeXRotation(DegToRad(int(tilt))); }

// Fades in over 20 frames and out over the last 20.
void FinishMote(CEffectPrim* mote, float maxAlpha) {
    mote->m_alpha = 0;
    mote->m_alphaMax = maxAlpha;
    mote->m_alphaSpeed = maxAlpha / kMoteFadeFrames;
    mote->m_fadeOutFrame = mote->m_duration - kMoteFadeFrames;
    CQelEffect::SetPrimTextures(mote, {kMoteTexture});
}

void FollowOwnerOnScreen(CQelEffect& effect) {
    effect.ProjectOwnerToScreen();
    if (effect.m_owner) effect.m_pos = effect.m_owner->m_pos;
}

// A thin streak of light drifting up (rising) or down, its colour left to the caller.
CEffectPrim* LaunchSparkle(CQelEffect& effect, bool rising) {
    CEffectPrim* sparkle = LaunchMoteAround(effect, 3);
    sparkle->m_ownerOffset.y -= rising ? 20.0f : 5.0f;
    TiltMote(sparkle, -90);
    sparkle->m_speedAccel = rising ? kSparkleAccel : -kSparkleAccel;
    sparkle->m_width = float(30 + CQelEffect::ScriptRand(60)) / 10;
    sparkle->m_height = 0.18f;
    return sparkle;
}

void FinishSparkle(CEffectPrim* sparkle) {
    FinishMote(sparkle, kSparkleMaxAlpha);
    sparkle->m_layers[0].state = 0;
}

}  // namespace

void LaunchGlowMotes(CQelEffect& fx, uint8_t kind) {
    FollowOwnerOnScreen(fx);
    if (fx.m_frame == 0)
        fx.PlayEffectWave(kind == 3 ? "effect\\벨라 모키센.wav" : "effect\\EF_IncAlacrity.wav");
    if (fx.m_frame % 2 != 0) return;
    CEffectPrim* mote = LaunchMoteAround(fx, 2);
    TiltMote(mote, 90);
    // The larger kinds are wider, faster and thinner.
    const bool large = kind >= 2;
    mote->m_speed = float((large ? 40 : 20) + CQelEffect::ScriptRand(50)) / 100;
    mote->m_width = float((large ? 40 : 20) + CQelEffect::ScriptRand(100)) / 10;
    mote->m_height = large ? 0.05f * float(CQelEffect::ScriptRand(6)) + 0.1f
                           : 0.1f * float(CQelEffect::ScriptRand(4)) + 0.1f;
    FinishMote(mote, kMoteMaxAlpha);
}

namespace {

void LaunchRisingSparkles(CQelEffect& fx, int32_t /*ignored*/) {
    FollowOwnerOnScreen(fx);
    if (fx.m_frame % 2 != 0) return;
    CEffectPrim* sparkle = LaunchSparkle(fx, true);
    // Pastels and white: each component full on a third of the draws.
    sparkle->m_red = CQelEffect::ScriptRand(3) == 0 ? 255 : 140;
    sparkle->m_green = CQelEffect::ScriptRand(3) == 0 ? 255 : 140;
    sparkle->m_blue = CQelEffect::ScriptRand(3) == 0 ? 255 : 140;
    FinishSparkle(sparkle);
}

}  // namespace

void LaunchFallingSparkles(CQelEffect& fx, uint8_t kind) {
    FollowOwnerOnScreen(fx);
    if (fx.m_frame % 2 != 0) return;
    CEffectPrim* sparkle = LaunchSparkle(fx, false);
    // Blue to white for kind 2, red to white otherwise.
    const int32_t pale = CQelEffect::ScriptRand(256);
    if (kind == 2) {
        sparkle->m_red = sparkle->m_green = pale;
    } else {
        sparkle->m_green = sparkle->m_blue = pale;
    }
    FinishSparkle(sparkle);
}

namespace {

bool ProcessGlowMotes(CQelEffect& fx, const EffectRow&) {
    LaunchGlowMotes(fx, 0);
    return true;
}

bool ProcessClipRisingSparkles(CQelEffect& fx, const EffectRow&) {
    LaunchRisingSparkles(fx, 0);
    return StepClipAbove(fx);
}

bool ProcessThunderCloud(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame != 0) return true;
    const float h = fx.m_scriptFloat > 1 ? fx.m_scriptFloat : kThunderCloudHeight;
    CEffectPrim* cloud = fx.LaunchStandardPrim(kThunderCloudPrim, "effect\\썬더스톰파티클.tga");
    cloud->m_scale = 0.0f;
    PrimLayer& layer = cloud->m_layers[0];
    layer.state = 1;
    layer.counter = 0;
    layer.radius = 1.0f;
    layer.alpha = 0;
    layer.extra(6) = 0;
    layer.extra(7) = -h;
    layer.extra(8) = 0;
    layer.turn = 0;
    layer.values[1] = 1.0f;
    layer.angle2 = int16_t(fx.ScriptRand(360));
    layer.bytes[0] = 0;
    layer.bytes[2] = 2;
    // Only the low byte of the whole height is kept; a height past any map is held first.
    layer.bytes[4] = uint8_t(int64_t(std::min(h, 1e9f)));
    for (int i = 1; i < 4; ++i) {
        cloud->m_layers[i].state = 1;
        cloud->m_layers[i].alpha = 0;
    }
    return true;
}

}  // namespace

// 777 and 779: a pale blue pulse with large motes, 779's with its own sound.
namespace {

bool ProcessBlueGlowPulse(CQelEffect& fx, const EffectRow& row) {
    constexpr int32_t kBluePulseLast = 60;
    if (fx.m_frame <= kBluePulseLast) fx.SetOwnerBit(kFlagGlow);
    fx.FlickerOwner(155, 155, 255, 0, kBluePulseLast);
    LaunchGlowMotes(fx, uint8_t(row.params.variant));
    return true;
}

}  // namespace

// 847 pink with red sparkles falling, 848 purple with blue ones, 864 as 848 with sparkles rising too.
namespace {

// The row's colour flickers, its variant is the falling sparkles' kind, its count the rising ones.
bool ProcessSparkleBlink(CQelEffect& fx, const EffectRow& row) {
    constexpr int32_t kBlinkFirst = 4, kBlinkLast = 90;
    const EffectParams& p = row.params;
    fx.FlickerOwner(p.Red(), p.Green(), p.Blue(), kBlinkFirst, kBlinkLast);
    LaunchFallingSparkles(fx, uint8_t(row.params.variant));
    for (int32_t i = 0; i < row.params.count; ++i) LaunchRisingSparkles(fx, 6);
    return true;
}

}  // namespace

EffectRows GlowMoteScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 456, .script = ProcessGlowMotes, .duration = 100},
        {.id = 665, .script = ProcessThunderCloud, .duration = 200},
        {.id = 777, .script = ProcessBlueGlowPulse, .duration = 100, .params = {.variant = 2}},
        {.id = 779, .script = ProcessBlueGlowPulse, .duration = 100, .params = {.variant = 3}},
        {.id = 813, .script = ProcessClipRisingSparkles, .duration = 100, .clip = {"torpidness.str"}},
        {.id = 814, .script = ProcessClipRisingSparkles, .duration = 100, .clip = {"dreary.str"}},
        {.id = 815, .script = ProcessClipRisingSparkles, .duration = 100, .clip = {"unknowing.str"}},
        {.id = 816, .script = ProcessClipRisingSparkles, .duration = 100, .clip = {"idleness.str"}},
        {.id = 817, .script = ProcessClipRisingSparkles, .duration = 100, .clip = {"illfate.str"}},
        {.id = 818, .script = ProcessClipRisingSparkles, .duration = 100, .clip = {"frailhood.str"}},
        {.id = 847,
         .script = ProcessSparkleBlink,
         .duration = 100,
         .params = {.variant = 1, .colour = 0xFF59B6}},
        {.id = 848,
         .script = ProcessSparkleBlink,
         .duration = 100,
         .params = {.variant = 2, .colour = 0xB659FF}},
        {.id = 864,
         .script = ProcessSparkleBlink,
         .duration = 100,
         .params = {.variant = 2, .count = 1, .colour = 0xB659FF}},
    };
    return kRows;
}
