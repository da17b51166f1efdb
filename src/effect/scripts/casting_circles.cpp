// Casting circles: the ring layers of the magic and casting circles, the begin-spell scripts, the
// plain coloured rings and the cloaking script of that family.
#include <algorithm>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"
#include "render/texture_cache.h"

namespace {

// Builds layered ring effects and lists the scripts that launch them in rows, one per effect id.
// On frame 0 a script launches its circles, the begin-spell scripts also playing a wave and
// passing the row's variant on as the circle's kind, which picks the prim or its scale. Each
// launcher works in a fixed order: raise m_duration to a minimum, create the prim, copy duration
// and texture into it, then fill scale and layers. The cloaking script shares the table but
// launches no prim.
constexpr int32_t kMagicCirclePrim = 23, kWideMagicCirclePrim = 25, kCastingCirclePrim = 30;
constexpr uint8_t kWideMagicCircleKind = 33;
constexpr int32_t kMagicCircleFrames = 70, kCastingCircleFrames = 56;
constexpr int32_t kAdditiveBlend = 5;
constexpr const char* kBeginSpellWave = "effect\\EF_BeginSpell.wav";

// LaunchMagicCircle copies these into layer fields of other names: span to angle2, radius to size,
// rotation to turn, tilt to angle3 and speed to radius.
struct CircleLayerRow {
    int16_t alpha, span;
    float radius;
    int16_t rotation, tilt;
    float speed;
};

// Three nested partial rings, each turned 90 degrees on from the one before, and a fainter full
// ring ten times as wide as the first (250 against 25).
constexpr CircleLayerRow kMagicCircleLayers[kPrimLayerCount] = {
    {180, 315, 25.0f, 0, 70, 4.5f},
    {180, 315, 22.0f, 90, 57, 5.0f},
    {180, 315, 19.0f, 180, 45, 5.5f},
    {70, 360, 250.0f, 0, 89, 4.0f},
};

// A kind without a case gets 5.0, so row 58 (variant 0) is drawn at 5.0 while row 12 (variant 1)
// gets 8.0.
float CastingCircleScale(uint8_t kind) {
    switch (kind) {
        case 1: return 8.0f;
        case 3: return 10.0f;
        case 4: return 11.0f;
        case 5: return 4.0f;
        case 6: return 12.0f;
        case 15: return 7.0f;
        default: return 5.0f;
    }
}

// A ring layer from nothing: on, from frame 0, its points at the centre.
void ClearCircleLayer(PrimLayer& layer) {
    layer = PrimLayer{};
    layer.state = 1;
}

// Copies the duration it is given, so the caller must raise m_duration before this call, not
// after.
void StartCirclePrim(CEffectPrim* prim, int32_t duration, const char* texture) {
    prim->m_renderFlags = kAdditiveBlend;
    prim->m_duration = duration;
    CQelEffect::SetPrimTextures(prim, {texture});
}

// The begin-spell circles: two casting sets at phases 45 and 25 (phase 0 launches one magic circle).
constexpr uint8_t kWideRingOnlyKind = 3;

constexpr int32_t kCloakedAlpha = 50;

}  // namespace

// Has no frame test, unlike LaunchCastingCircle: each call launches another prim, so callers must
// limit it to one frame, as the scripts below do with frame 0.
void CQelEffect::LaunchMagicCircle(const char* name, uint8_t kind) {
    m_duration = std::max(m_duration, kMagicCircleFrames);
    if (m_owner) m_pos = m_owner->m_pos;
    const bool wide = kind == kWideMagicCircleKind;
    CEffectPrim* prim = LaunchPrim(wide ? kWideMagicCirclePrim : kMagicCirclePrim, 0, 0, 0);
    m_lastPrim = prim;
    StartCirclePrim(prim, m_duration, name);
    // The kind itself is the scale: variant 2 gives 2.0. Kind 33 selects the wide prim and gets
    // 0.0 instead.
    prim->m_scale = wide ? 0.0f : float(kind);
    for (int i = 0; i < kPrimLayerCount; ++i) {
        PrimLayer& layer = prim->m_layers[i];
        const CircleLayerRow& row = kMagicCircleLayers[i];
        ClearCircleLayer(layer);
        layer.alpha = row.alpha;
        layer.angle2 = row.span;
        layer.size = row.radius;
        layer.turn = row.rotation;
        layer.angle3 = row.tilt;
        layer.radius = row.speed;
    }
}

void CQelEffect::LaunchCastingCircle(int32_t phase, const char* name, uint8_t kind) {
    if (m_owner) m_pos = m_owner->m_pos;
    // Tested after the position copy, so the effect keeps following its owner on later frames
    // without launching again.
    if (m_frame != 0) return;
    m_duration = std::max(m_duration, kCastingCircleFrames);
    CEffectPrim* prim = LaunchPrim(kCastingCirclePrim, 0, 0, 0);
    m_lastPrim = prim;
    StartCirclePrim(prim, m_duration, name);
    prim->m_scale = CastingCircleScale(kind);
    // Must follow the raise of m_duration, because the layer setup compares it with the stagger
    // limit.
    FillCastingLayers(prim, phase, kind);
}

namespace {

// The begin-spell circles: the row's texture and its variant as the kind, a casting pair or one
// magic circle.
bool BeginSpellStart(CQelEffect& fx) {
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame != 0) return false;
    fx.PlayEffectWave(kBeginSpellWave);
    return true;
}

bool ProcessBeginSpellCasting(CQelEffect& fx, const EffectRow& row) {
    if (!BeginSpellStart(fx)) return true;
    const auto kind = uint8_t(row.params.variant);
    // Two prims share one texture and differ in phase. An m_duration of 40 is raised to 56 by the
    // first call, so both circles fall under the stagger limit of 61.
    fx.LaunchCastingCircle(45, row.params.texture, kind);
    fx.LaunchCastingCircle(25, row.params.texture, kind);
    return true;
}

bool ProcessBeginSpellMagic(CQelEffect& fx, const EffectRow& row) {
    if (BeginSpellStart(fx)) fx.LaunchMagicCircle(row.params.texture, uint8_t(row.params.variant));
    return true;
}

bool ProcessGroundRing(CQelEffect& fx, const EffectRow& row) {
    // Kind 3 is not the wide kind, so this uses prim 23 at scale 3.0.
    if (fx.m_frame == 0) fx.LaunchMagicCircle(row.params.texture, kWideRingOnlyKind);
    return true;
}

}  // namespace

bool ProcessCloaking(CQelEffect& effect) {
    if (effect.m_frame == 0) effect.PlayEffectWave("effect\\shivman_cloaking.wav");
    // Set again on each run, not just the first, and skipped when there is no owner.
    if (effect.m_owner) effect.m_owner->SetArgb(kCloakedAlpha, -1, -1, -1);
    return true;
}

namespace {

bool ProcessCloakingScript(CQelEffect& fx, const EffectRow&) { return ProcessCloaking(fx); }

}  // namespace

// The rows are static, so their addresses stay valid after the return. The ground ring rows give
// no variant, since their script passes a fixed kind.
EffectRows CastingCirclesRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 12,
         .script = ProcessBeginSpellCasting,
         .duration = 40,
         .params = {"effect\\ring_yellow.tga", 1}},
        {.id = 54, .script = ProcessBeginSpellMagic, .duration = 40, .params = {"effect\\ring_blue.tga", 2}},
        {.id = 55,
         .script = ProcessBeginSpellMagic,
         .duration = 40,
         .params = {"effect\\ring_yellow.tga", 1}},
        {.id = 56,
         .script = ProcessBeginSpellMagic,
         .duration = 40,
         .params = {"effect\\Magic_Green.tga", 33}},
        {.id = 57,
         .script = ProcessBeginSpellMagic,
         .duration = 40,
         .params = {"effect\\ring_yellow.tga", 0}},
        {.id = 58,
         .script = ProcessBeginSpellCasting,
         .duration = 40,
         .params = {"effect\\ring_white.tga", 0}},
        {.id = 59,
         .script = ProcessBeginSpellMagic,
         .duration = 40,
         .params = {"effect\\Magic_Violet.tga", 33}},
        {.id = 120, .script = ProcessCloakingScript, .duration = 250},
        {.id = 172, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_black.tga"}},
        {.id = 173, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_red.tga"}},
        {.id = 174, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_blue.tga"}},
        {.id = 175, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_yellow.tga"}},
        {.id = 176, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_jadu.tga"}},
        {.id = 177, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_brown.tga"}},
        {.id = 178, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_white.tga"}},
        {.id = 179, .script = ProcessGroundRing, .duration = 100, .params = {"effect\\ring_purple.tga"}},
        {.id = 744, .script = ProcessCloakingScript, .duration = 99999999},
    };
    return kRows;
}
