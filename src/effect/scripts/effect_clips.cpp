// The effect's ".str" clip: holding it, restarting it, stepping its layers by their keys, drawing
// them over the owner, and the scripts that do nothing but play it.
#include <algorithm>
#include <cmath>

#include "actor/actor_seams.h"
#include "context/hit_sound_tables.h"
#include "context/job_rules.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "effect/str_layer_steps.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"

namespace {

// Plays layered, keyed clips on an effect. LoadStrClip takes hold of the resource; after that a
// script calls ProcessStrClip, which finds the clip's place on screen from the owner, moves the
// layers along their keys and marks those to draw, and Render turns the marked layers into quads.
// The two share m_layerState, m_layerDrawn and the screen position, so a step has to come before
// its drawing. A play is over when m_layersDone reaches m_layersToFinish, and the repeat count
// decides whether another follows. The scripts at the end either pass that result on or loop over
// it.
static_assert(CEZeffectRes::kMaxLayers <= kStrLayerCount,
              "a clip's layers must fit the effect's layer state");

// Added to the projected y in ProcessStrClip, so this is an offset on the screen and not in the
// world.
constexpr float kClipOffsetY = -80;
constexpr int32_t kFireHitSoundKind = 3;

// A null list counts as no layers, and the cap keeps loops inside the effect's per-layer arrays,
// which hold kStrLayerCount entries.
int32_t ClipLayerCount(const std::vector<CEZeffectLayer>* layers) {
    return layers ? int32_t(std::min<size_t>(layers->size(), kStrLayerCount)) : 0;
}

// The layers the clip must see finish before it ends: a keyless layer 0 only anchors the others.
int32_t LayersToFinish(const std::vector<CEZeffectLayer>* layers) {
    // With five layers and no keys in layer 0, four must finish; if layer 0 has keys, all five
    // must. The count test comes first so that a null or empty list is never indexed.
    const int32_t count = ClipLayerCount(layers);
    return count > 0 && (*layers)[0].m_keys.empty() ? count - 1 : count;
}

// The texture index after a delta key of an animation type over n textures; d frames since the key.
float StepAnimFrame(float f, const LayerState& key, int32_t n, int32_t d) {
    // In types 2 to 4 this is the amount the index moves per call, and in type 5 the amount per
    // frame since the key; it is not a waiting time.
    const float delay = key.delay;
    switch (key.animType) {
        case 1: return f + key.animFrame;
        // Runs forward and stays on the last texture: with n = 4, 3.5 + 1 = 4.5 becomes 3. With n
        // = 0 the result is -1, which LayerTexture raises to 0.
        case 2: f += delay; return f >= float(n) ? float(n - 1) : f;
        case 3:
            f += delay;
            if (f < float(n)) return f;
            // Wraps forward: with n = 4, 4.5 becomes 0.5. Without textures the answer is 0,
            // because fmod by zero would give NaN and that would stay in the layer's state.
            return n > 0 ? std::fmod(f, float(n)) : 0.0f;
        case 4:
            f -= delay;
            if (!(f < 0)) return f;
            if (n <= 0) return 0.0f;
            // f is negative here, so fmod gives a value above -n and up to zero, and adding n
            // brings it into range. With n = 4, -1 becomes 3, while -4 becomes exactly 4, which
            // the next line turns into 0.
            f = std::fmod(f, float(n)) + float(n);
            return f >= float(n) ? 0.0f : f;
        case 5: {
            // Back and forth between 0 and n - 1; one texture holds frame 0.
            const int32_t m = n - 1;
            // Also keeps the division by m below from dividing by zero.
            if (m <= 0) return 0.0f;
            // The limits leave headroom in 32 bits for the products below when the delay or the
            // time since the key is large.
            const int32_t w = TruncClamped(f + delay * float(d), -(1 << 30), 1 << 30);
            const int32_t q = w / m;
            // q counts how often the range has been crossed; even crossings run up and odd ones
            // run down. With n = 4, m is 3: w = 2 gives 2, w = 3 gives 3, w = 4 gives 6 - 4 = 2,
            // and w = 6 is back at 0.
            return float(q % 2 != 0 ? m * (q + 1) - w : w - q * m);
        }
        default: return f;
    }
}

// Null when there is no host, so the caller has to test the result before projecting with it.
const Matrix* ClipViewMatrix() {
    const CEffectHost* host = GetEffectHost();
    return host ? host->GetViewMatrix() : nullptr;
}

// The owner's projected foot, its scale and the clip's anchor on screen.
StrLayerAnchor ClipAnchor(const CQelEffect& effect, const CSceneRenderer& renderer, const Matrix& view) {
    StrLayerAnchor anchor;
    // Reads the owner without a test, so callers must have checked it, as Render and DrawStrLayers
    // do.
    renderer.ProjectVertex(effect.m_owner->m_pos, view, anchor.x, anchor.footY, anchor.rhw);
    anchor.scale = renderer.ScaleToScreen(anchor.rhw);
    // Replaces the foot's x just projected with the place ProcessStrClip stored, which includes
    // the clip's offset. Only footY and rhw are kept from the projection.
    anchor.x = effect.m_screenX;
    anchor.y = effect.m_screenY;
    anchor.mirrored = CJobRules::IsLastingScreenEffect();
    return anchor;
}

CTexture* LayerTexture(CEZeffectRes& clip, int32_t layer, const LayerState& state) {
    // The animation position is fractional and can be below zero, so it is cut to a whole index
    // and held at 0 or more before the lookup.
    return clip.GetTexture(layer, TruncClamped(state.animFrame, 0, INT32_MAX));
}

}  // namespace

void CQelEffect::LoadStrClip(const char* name) {
    // A second clip would otherwise keep the first one's use for ever.
    if (m_strRes) m_strRes->Release();
    // A resource of another type becomes null through the cast, just like a missing one.
    // ProcessStrClip and Render both test m_strRes, so a failed load plays and draws nothing.
    m_strRes = dynamic_cast<CEZeffectRes*>(CResourceCache::GetInstance().Get(name));
    if (!m_strRes) return;
    // m_strClip points into the resource itself, so it may be used only while this use is held.
    m_strRes->AddRef();
    m_strClip = &m_strRes->m_layers;
    m_layersToFinish = LayersToFinish(m_strClip);
}

// Rewinds the clip to frame 0 and each layer to its first key. m_clipPlays is left alone, since it
// is what limits the repeats. m_frame belongs to the whole effect, so a script that tests it will
// see frame 0 again after a restart.
void CQelEffect::ResetStrLayers() {
    if (!m_strRes) return;
    m_layersDone = 0;
    m_frame = 0;
    m_layersToFinish = LayersToFinish(m_strClip);
    std::fill(std::begin(m_layerKey), std::end(m_layerKey), 0);
}

// Steps the clip once. The end is tested at the start, so the step that finishes the last layer
// still returns true and the following call returns false or restarts. The third argument is not
// used.
bool CQelEffect::ProcessStrClip(float x, float y, float) {
    if (!m_strRes || !m_strClip) return false;
    if (m_layersDone >= m_layersToFinish) {
        // Once the repeats are used up, later calls stop here and the count no longer grows,
        // however many laps PlayClipLooped makes.
        if (m_clipPlays > m_clipRepeats) return false;
        // Counts finished plays. From a count of 0, a row with 10 repeats restarts after each of
        // the first ten plays and returns false after the eleventh.
        if (++m_clipPlays > m_clipRepeats) return false;
        ResetStrLayers();
    }
    // Stays zero when the view, owner or renderer is missing. The clip still moves through its
    // keys then, so its timing does not depend on being visible.
    float at[4] = {0, 0, 0, 0};
    const Matrix* view = ClipViewMatrix();
    if (view && m_owner && g_sceneRendererState.renderer)
        g_sceneRendererState.renderer->ProjectPoint(m_owner->m_pos, *view, at);
    m_screenX = at[0] + x;
    m_screenY = at[1] + y;
    const std::vector<CEZeffectLayer>& layers = *m_strClip;
    const int32_t layerCount = ClipLayerCount(m_strClip);
    for (int32_t i = 0; i < layerCount; ++i) {
        // Cleared before the key is looked up, or a layer with no key at this frame would be drawn
        // again from its last mark.
        m_layerDrawn[i] = 0;
        const CEZeffectLayer& layer = layers[size_t(i)];
        int32_t sinceKey = 0;
        const StrKey* key =
            ApplyStrLayerKey(layer.m_keys, m_frame, m_layerKey[i], m_layersDone, sinceKey, m_layerState[i]);
        if (!key) continue;
        // Only keys of a type other than 0 step the texture; for type 0 the index stays as the key
        // lookup left it.
        if (key->type != 0) {
            LayerState& state = m_layerState[i];
            state.animFrame = StepAnimFrame(state.animFrame, key->state, layer.m_textureCount, sinceKey);
        }
        m_layerDrawn[i] = 1;
    }
    return true;
}

void CQelEffect::Render(const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!m_strClip || !m_strRes || !m_owner || !renderer) return;
    // Every layer hangs from the same point: placed once for all of them.
    const StrLayerAnchor anchor = ClipAnchor(*this, *renderer, view);
    const int32_t layerCount = ClipLayerCount(m_strClip);
    // Neighbouring layers mostly draw one texture: its share is worked out when the texture changes.
    CTexture* shared = nullptr;
    StrTexelShare share;
    // Layer 0 is never drawn, even when it has keys, so a clip with a single layer shows nothing.
    for (int32_t i = 1; i < layerCount; ++i) {
        if (!m_layerDrawn[i]) continue;
        CTexture* texture = LayerTexture(*m_strRes, i, m_layerState[i]);
        // The comparison starts from null, so leading layers without a texture use the default
        // share and nothing is worked out for them.
        if (texture != shared) {
            shared = texture;
            share = StrTexelShareOf(texture);
        }
        SubmitStrLayerQuad(*renderer, texture, share, m_layerState[i], anchor);
    }
}

// Draws one layer from the state the caller passes, not from m_layerState, and does not look at
// m_layerDrawn. The anchor is worked out on each call, unlike in Render.
void CQelEffect::DrawStrLayers(int32_t layer, const LayerState& state, const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !m_strRes || !m_owner) return;
    SubmitStrLayerQuad(*renderer, LayerTexture(*m_strRes, layer, state), state,
                       ClipAnchor(*this, *renderer, view));
}

void CQelEffect::PlayEffectWave(const char* name) const { PlayWaveFromPlayer(name, m_pos); }

bool PlayClip(CQelEffect& effect) { return effect.ProcessStrClip(0, kClipOffsetY, 0); }

namespace {

// Does not end by itself: a finished clip is rewound and the script still returns true, which
// leaves the end to the row's duration. The call that finds the end does not step the clip, so the
// next lap starts one call later.
bool PlayClipLooped(CQelEffect& fx, const EffectRow&) {
    if (!fx.ProcessStrClip(0, kClipOffsetY, 0)) fx.ResetStrLayers();
    return true;
}

bool PlayClipAtLaunchPoint(CQelEffect& fx, const EffectRow&) {
    if (!fx.m_owner) return false;
    fx.m_savedPos = fx.m_owner->m_pos;
    // ProcessStrClip takes its anchor from the owner alone, so the owner stands at the launch
    // point for the length of that call.
    fx.m_owner->m_pos = Vector3d{fx.m_targetX, fx.m_launchParam, fx.m_targetZ};
    const bool goOn = fx.ProcessStrClip(0, kClipOffsetY, 0);
    // Put back before returning, or the owner itself would be left at the launch point. Render
    // then takes the foot and scale from the owner's real position, while x and y stay as
    // projected from the launch point.
    fx.m_owner->m_pos = fx.m_savedPos;
    return goOn;
}

bool PlayClipWithSound(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == 0) fx.PlayEffectWave(CHitSoundTables::GetEnemyHitSound(kFireHitSoundKind));
    return PlayClip(fx);
}

}  // namespace

namespace {

// Gives PlayClip the signature a row needs, since it takes no row itself.
bool PlayClipScript(CQelEffect& fx, const EffectRow&) { return PlayClip(fx); }

}  // namespace

// The clip fields are name, lighter name, random count and repeats, so id 1021 has no lighter
// clip, no number to fill and ten restarts. ChooseEffectClip fills "%d" only when the random count
// is not 0: id 49 plays FireHit1.str to FireHit3.str. A count on a name without "%d" would make
// the string replace throw.
EffectRows EffectClipsRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 23, .script = PlayClipScript, .duration = 999, .clip = {"GraniteHex.str"}},
        {.id = 25,
         .script = PlayClipScript,
         .duration = 40,
         .alwaysRun = true,
         .clip = {"Flameward%d.str", nullptr, 2}},
        {.id = 29, .script = PlayClipScript, .duration = 200, .clip = {"Lightning.str"}},
        {.id = 49,
         .script = PlayClipWithSound,
         .duration = 50,
         .alwaysRun = true,
         .clip = {"FireHit%d.str", nullptr, 3}},
        {.id = 52,
         .script = PlayClipScript,
         .duration = 40,
         .alwaysRun = true,
         .clip = {"WindHit%d.str", nullptr, 3}},
        {.id = 64, .script = PlayClipScript, .duration = 999, .clip = {"ArrowShot.str"}},
        {.id = 70, .script = PlayClipScript, .duration = 999, .clip = {"Flourish.str"}},
        {.id = 109, .script = PlayClipScript, .duration = 9999, .clip = {"Bubble%d.str", nullptr, 4}},
        {.id = 110, .script = PlayClipScript, .duration = 9999, .clip = {"GasPush.str"}},
        {.id = 126, .script = PlayClipScript, .duration = 9999, .clip = {"ToxicRetort_1st.str"}},
        {.id = 133, .script = PlayClipScript, .duration = 9999, .clip = {"Freeze.str"}},
        {.id = 134, .script = PlayClipScript, .duration = 9999, .clip = {"Freezed.str"}},
        {.id = 135, .script = PlayClipScript, .duration = 9999, .clip = {"IceCrash.str"}},
        {.id = 139, .script = PlayClipScript, .duration = 9999, .clip = {"DustNap.str"}},
        {.id = 141, .script = PlayClipScript, .duration = 9999, .clip = {"Zephra%d.str", nullptr, 3}},
        {.id = 143, .script = PlayClipScript, .duration = 999, .clip = {"BladeGale.str"}},
        {.id = 144, .script = PlayClipScript, .duration = 999, .clip = {"Flourish2.str"}},
        {.id = 145, .script = PlayClipLooped, .duration = 32797, .clip = {"ShockWave.str"}},
        {.id = 146, .script = PlayClipScript, .duration = 999, .clip = {"ShockWaveHit.str"}},
        {.id = 147, .script = PlayClipScript, .duration = 999, .alwaysRun = true, .clip = {"EarthHit.str"}},
        {.id = 148, .script = PlayClipScript, .duration = 999, .clip = {"Pierce.str"}},
        {.id = 149, .script = PlayClipScript, .duration = 999, .clip = {"Tenpin.str"}},
        {.id = 150, .script = PlayClipScript, .duration = 999, .clip = {"LanceJolt.str"}},
        {.id = 151, .script = PlayClipScript, .duration = 999, .clip = {"LanceRicochet.str"}},
        {.id = 152, .script = PlayClipScript, .duration = 100, .alwaysRun = true, .clip = {"HolyHit.str"}},
        {.id = 156, .script = PlayClipScript, .duration = 999, .clip = {"JobChange.str"}},
        {.id = 157, .script = PlayClipScript, .duration = 999, .clip = {"LevelUP.str"}},
        {.id = 158, .script = PlayClipScript, .duration = 999, .clip = {"JobLvUP.str"}},
        {.id = 167, .script = PlayClipScript, .duration = 999, .clip = {"TamingSuccess.str"}},
        {.id = 168, .script = PlayClipScript, .duration = 999, .clip = {"TamingFailed.str"}},
        {.id = 169, .script = PlayClipScript, .duration = 9999, .clip = {"VitalShell.str"}},
        {.id = 181, .script = PlayClipScript, .duration = 9999, .clip = {"MentalBreak.str"}},
        {.id = 182, .script = PlayClipScript, .duration = 9999, .clip = {"magical.str"}},
        {.id = 185, .script = PlayClipAtLaunchPoint, .duration = 9999, .clip = {"suicide.str"}},
        {.id = 186, .script = PlayClipScript, .duration = 9999, .clip = {"rapta_1.str"}},
        {.id = 187, .script = PlayClipScript, .duration = 9999, .clip = {"rapta_2.str"}},
        {.id = 188, .script = PlayClipScript, .duration = 9999, .clip = {"rapta_3.str"}},
        {.id = 189, .script = PlayClipScript, .duration = 9999, .clip = {"rapta_4.str"}},
        {.id = 190, .script = PlayClipScript, .duration = 9999, .clip = {"rapta_5.str"}},
        {.id = 191, .script = PlayClipScript, .duration = 9999, .clip = {"homing.str"}},
        {.id = 192, .script = PlayClipScript, .duration = 9999, .clip = {"poison.str"}},
        {.id = 193, .script = PlayClipScript, .duration = 9999, .clip = {"silence.str"}},
        {.id = 194, .script = PlayClipScript, .duration = 9999, .clip = {"stun.str"}},
        {.id = 195, .script = PlayClipScript, .duration = 9999, .clip = {"GraniteHex.str"}},
        {.id = 197, .script = PlayClipScript, .duration = 9999, .clip = {"sleep.str"}},
        {.id = 199, .script = PlayClipScript, .duration = 9999, .clip = {"Pong%d.str", nullptr, 3}},
        {.id = 213, .script = PlayClipScript, .duration = 9999, .clip = {"Bulwarker.str"}},
        {.id = 214, .script = PlayClipScript, .duration = 9999, .clip = {"Keeping.str"}},
        {.id = 235, .script = PlayClipScript, .duration = 999, .clip = {"무니샤.str"}},
        {.id = 268, .script = PlayClipScript, .duration = 300, .clip = {"steal_coin.str"}},
        {.id = 371, .script = PlayClipScript, .duration = 200, .clip = {"angel.str"}},
        {.id = 372, .script = PlayClipScript, .duration = 200, .clip = {"devil.str"}},
        {.id = 569, .script = PlayClipScript, .duration = 60, .clip = {"defense.str"}},
        {.id = 603,
         .script = PlayClipScript,
         .duration = 50,
         .alwaysRun = true,
         .clip = {"FireHit%d.str", nullptr, 3}},
        {.id = 717, .script = PlayClipScript, .duration = 999, .clip = {"Aurelon.str", "jong_mini.str"}},
        {.id = 920,
         .script = PlayClipScript,
         .duration = 40,
         .alwaysRun = true,
         .clip = {"Flameward_per.str"}},
        {.id = 926, .script = PlayClipLooped, .duration = 32797, .clip = {"fowler_shockwave_blue.str"}},
        {.id = 959, .script = PlayClipScript, .duration = 60, .clip = {"poison_mist.str"}},
        {.id = 960, .script = PlayClipScript, .duration = 100, .clip = {"scrub_cleaver.str"}},
        {.id = 964, .script = PlayClipScript, .duration = 40, .clip = {"slag_glide.str"}},
        {.id = 965, .script = PlayClipScript, .duration = 100, .clip = {"sound_talon.str"}},
        {.id = 966, .script = PlayClipScript, .duration = 100, .clip = {"embrin.str"}},
        {.id = 967, .script = PlayClipScript, .duration = 100, .clip = {"eve_furore.str"}},
        {.id = 975, .script = PlayClipScript, .duration = 40, .clip = {"vash00.str"}},
        {.id = 1019, .script = PlayClipScript, .duration = 200, .clip = {"Guardian.str"}},
        {.id = 1020, .script = PlayClipScript, .duration = 100, .clip = {"bubble%d_1.str", nullptr, 4}},
        {.id = 1021, .script = PlayClipScript, .duration = 20000, .clip = {"dust.str", nullptr, 0, 10}},
        {.id = 1029, .script = PlayClipScript, .duration = 40, .clip = {"twirlingedge.str"}},
        {.id = 1031, .script = PlayClipScript, .duration = 999, .clip = {"UNASSAILOFF2.str"}},
        {.id = 1033, .script = PlayClipScript, .duration = 999, .clip = {"devil.str"}},
        {.id = 1055, .script = PlayClipScript, .duration = 9999, .clip = {"chill.str", nullptr, 0, 9999}},
    };
    return kRows;
}
