// Casting circles: the ring layers of the magic and casting circles, the begin-spell scripts, the
// plain coloured rings and the cloaking script of that family.
#include <algorithm>
#include <iterator>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "render/texture_cache.h"

namespace {

constexpr int32_t kMagicCirclePrim = 23, kWideMagicCirclePrim = 25, kCastingCirclePrim = 30;
constexpr uint8_t kWideMagicCircleKind = 33;
constexpr int32_t kMagicCircleFrames = 70, kCastingCircleFrames = 56;
constexpr int32_t kAdditiveBlend = 5;
constexpr const char* kBeginSpellWave = "effect\\EF_BeginSpell.wav";

struct CircleLayerRow {
    int16_t alpha, span;
    float radius;
    int16_t rotation, tilt;
    float speed;
};

constexpr CircleLayerRow kMagicCircleLayers[kPrimLayerCount] = {
    {180, 315, 25.0f, 0, 70, 4.5f},
    {180, 315, 22.0f, 90, 57, 5.0f},
    {180, 315, 19.0f, 180, 45, 5.5f},
    {70, 360, 250.0f, 0, 89, 4.0f},
};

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

void StartCirclePrim(CEffectPrim* prim, int32_t duration, const char* texture) {
    prim->m_renderFlags = kAdditiveBlend;
    prim->m_duration = duration;
    CQelEffect::SetPrimTextures(prim, {texture});
}

// The begin-spell circles: two casting sets at phases 45 and 25 (phase 0 launches one magic circle).
struct BeginSpellRow {
    int16_t id;
    bool casting;
    uint8_t kind;
    const char* texture;
};

constexpr BeginSpellRow kBeginSpellRows[] = {
    {12, true, 1, "effect\\ring_yellow.tga"},    {54, false, 2, "effect\\ring_blue.tga"},
    {55, false, 1, "effect\\ring_yellow.tga"},   {56, false, 33, "effect\\Magic_Green.tga"},
    {57, false, 0, "effect\\ring_yellow.tga"},   {58, true, 0, "effect\\ring_white.tga"},
    {59, false, 33, "effect\\Magic_Violet.tga"},
};

constexpr int32_t kFirstGroundRingId = 172;
constexpr const char* kGroundRingTextures[] = {
    "effect\\ring_black.tga", "effect\\ring_red.tga",   "effect\\ring_blue.tga",  "effect\\ring_yellow.tga",
    "effect\\ring_jadu.tga",  "effect\\ring_brown.tga", "effect\\ring_white.tga", "effect\\ring_purple.tga",
};
constexpr uint8_t kWideRingOnlyKind = 3;

constexpr int32_t kCloakedAlpha = 50;

}  // namespace

void CQelEffect::LaunchMagicCircle(const char* name, uint8_t kind) {
    m_duration = std::max(m_duration, kMagicCircleFrames);
    if (m_owner) m_pos = m_owner->m_pos;
    const bool wide = kind == kWideMagicCircleKind;
    CEffectPrim* prim = LaunchPrim(wide ? kWideMagicCirclePrim : kMagicCirclePrim, 0, 0, 0);
    m_lastPrim = prim;
    StartCirclePrim(prim, m_duration, name);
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
    if (m_frame != 0) return;
    m_duration = std::max(m_duration, kCastingCircleFrames);
    CEffectPrim* prim = LaunchPrim(kCastingCirclePrim, 0, 0, 0);
    m_lastPrim = prim;
    StartCirclePrim(prim, m_duration, name);
    prim->m_scale = CastingCircleScale(kind);
    FillCastingLayers(prim, phase, kind);
}

namespace {

bool ProcessBeginSpell(CQelEffect& fx, const EffectRow&) {
    const auto* row = std::find_if(std::begin(kBeginSpellRows), std::end(kBeginSpellRows),
                                   [&fx](const BeginSpellRow& r) { return r.id == fx.m_effectId; });
    if (row == std::end(kBeginSpellRows)) return true;
    if (fx.m_owner) fx.m_pos = fx.m_owner->m_pos;
    if (fx.m_frame != 0) return true;
    fx.PlayEffectWave(kBeginSpellWave);
    if (row->casting) {
        fx.LaunchCastingCircle(45, row->texture, row->kind);
        fx.LaunchCastingCircle(25, row->texture, row->kind);
    } else {
        fx.LaunchMagicCircle(row->texture, row->kind);
    }
    return true;
}

bool ProcessGroundRing(CQelEffect& fx, const EffectRow&) {
    const int32_t index = fx.m_effectId - kFirstGroundRingId;
    if (fx.m_frame == 0 && index >= 0 && index < int32_t(std::size(kGroundRingTextures)))
        fx.LaunchMagicCircle(kGroundRingTextures[index], kWideRingOnlyKind);
    return true;
}

}  // namespace

bool CQelEffect::ProcessCloaking() {
    if (m_frame == 0) PlayEffectWave("effect\\shivman_cloaking.wav");
    if (m_owner) m_owner->SetArgb(kCloakedAlpha, -1, -1, -1);
    return true;
}

namespace {

bool ProcessCloakingScript(CQelEffect& fx, const EffectRow&) { return fx.ProcessCloaking(); }

}  // namespace

EffectRows CastingCirclesRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 12, .script = ProcessBeginSpell, .duration = 40},
        {.id = 54, .script = ProcessBeginSpell, .duration = 40},
        {.id = 55, .script = ProcessBeginSpell, .duration = 40},
        {.id = 56, .script = ProcessBeginSpell, .duration = 40},
        {.id = 57, .script = ProcessBeginSpell, .duration = 40},
        {.id = 58, .script = ProcessBeginSpell, .duration = 40},
        {.id = 59, .script = ProcessBeginSpell, .duration = 40},
        {.id = 120, .script = ProcessCloakingScript, .duration = 250},
        {.id = 172, .script = ProcessGroundRing, .duration = 100},
        {.id = 173, .script = ProcessGroundRing, .duration = 100},
        {.id = 174, .script = ProcessGroundRing, .duration = 100},
        {.id = 175, .script = ProcessGroundRing, .duration = 100},
        {.id = 176, .script = ProcessGroundRing, .duration = 100},
        {.id = 177, .script = ProcessGroundRing, .duration = 100},
        {.id = 178, .script = ProcessGroundRing, .duration = 100},
        {.id = 179, .script = ProcessGroundRing, .duration = 100},
        {.id = 744, .script = ProcessCloakingScript, .duration = 99999999},
    };
    return kRows;
}
