// The owner operations the high-id scripts share (sounds, shake, tints, render-flag parameters,
// owner messages), and the high-id scripts made of one of them.
#include <cstdint>

#include "actor/actor_host.h"
#include "actor/actor_seams.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr int32_t kHighShakeMsg = 122;
// The reach of an effect's wave: heard up to 250 units, at full volume within 40.
constexpr int32_t kHighWaveFar = 250, kHighWaveNear = 40;
constexpr float kHighClipAboveY = -80;

}  // namespace

void CQelEffect::PlayOwnerWave(const char* name) {
    if (m_owner) m_pos = m_owner->m_pos;
    PlayEffectWave(name);
}

void CQelEffect::PlayListenerWave(const char* name) {
    if (name && *name) g_actorSeams.playWave(name, Vector3d{}, kHighWaveFar, kHighWaveNear, 1.0f);
}

void CQelEffect::ShakeView(intptr_t kind) {
    if (CActorHost* host = GetActorHost()) host->SendMsg(kHighShakeMsg, kind, 0, 0, 0);
}

void CQelEffect::TintOwner(int32_t red, int32_t green, int32_t blue) {
    m_owner->SetArgb(-1, red, green, blue);
}

void CQelEffect::GlowOwner(int32_t red, int32_t green, int32_t blue) {
    m_owner->m_renderFlags |= kFlagAdditive;
    TintOwner(red, green, blue);
}

void CQelEffect::RestoreOwner() { TintOwner(255, 255, 255); }

void CQelEffect::FlickerOwner(int32_t red, int32_t green, int32_t blue, int32_t first, int32_t last) {
    if (m_frame < first || m_frame > last) return;
    if (m_frame % 2 == 0)
        GlowOwner(red, green, blue);
    else
        RestoreOwner();
}

void CQelEffect::SendOwnerMsg(int32_t message, intptr_t a1, intptr_t a2, intptr_t a3) {
    m_owner->SendMsg(nullptr, message, a1, a2, a3, 0);
}

bool CQelEffect::SetOwnerBit(uint32_t bit) {
    if (m_owner->m_renderFlags & bit) return false;
    m_owner->m_renderFlags |= bit;
    return true;
}

void CQelEffect::SetOwnerBitWith(uint32_t bit, int32_t value) {
    if (SetOwnerBit(bit)) StoreOwnerParam(*m_owner, bit, value);
}

// The owner's drawing keeps each parameter under its own name: the overlay and growth steps, the
// copies' alpha, the frame of the frame-driven passes, and the age of the flash copies.
void CQelEffect::StoreOwnerParam(CRenderObject& owner, uint32_t bit, int32_t value) {
    switch (bit) {
        case kFlagShrink: owner.m_fxShrinkStep = uint8_t(value); break;
        case kFlagGrow: owner.m_fxGrowStep = uint8_t(value); break;
        case kFlagRedCopies:
        case kFlagOutline:
        case kFlagGreenCopies: owner.m_fxCopyAlpha = uint8_t(value); break;
        case kFlagSquash:
        case kFlagSpin:
        case kFlagHop:
        case kFlagWhiteFlash:
        case kFlagAfterImages:
        case kFlagJitter:
        case kFlagRise: owner.m_effectTick = int16_t(value); break;
        case kFlagBlueFlash:
        case kFlagFall:
        case kFlagRedFlash: owner.m_fadeStep = uint8_t(value); break;
        case kFlagFootprints: owner.m_fxSpareStep = uint8_t(value); break;
        default: break;
    }
}

void CQelEffect::RandomTintOwner() {
    const int32_t red = ScriptRand(255), green = ScriptRand(255), blue = ScriptRand(255);
    TintOwner(red, green, blue);
}

void CQelEffect::SpinOwner(float degrees) {
    m_owner->m_angle += degrees;
    if (m_owner->m_angle > 360) m_owner->m_angle -= 360;
}

void CQelEffect::CueAt(int32_t frame, const char* name) {
    if (m_frame == frame) PlayOwnerWave(name);
}

int32_t CQelEffect::ScriptRand(int32_t n) { return g_actorSeams.rand() % n; }

bool CQelEffect::StepClipAbove() {
    ProcessStrClip(0, kHighClipAboveY, 0);
    return true;
}

namespace {

bool StepClipBelow(CQelEffect& fx, const EffectRow&) { return fx.ProcessStrClip(0, 40, 0); }

bool StepClipLow(CQelEffect& fx, const EffectRow&) { return fx.ProcessStrClip(0, -25, 0); }

bool TintOwnerGold(CQelEffect& fx, const EffectRow&) {
    fx.TintOwner(251, 200, 4);
    return true;
}

struct HighSpriteAnimRow {
    int16_t firstId, lastId;
    int8_t firstKind;  // the kind of firstId; the ids after it take the kinds after it
};

constexpr HighSpriteAnimRow kHighSpriteAnimRows[] = {
    {570, 571, 0},  {576, 580, 2},    {583, 583, 7},    {585, 589, 9},    {631, 631, 16},
    {634, 634, 19}, {638, 642, 21},   {645, 645, 28},   {647, 647, 29},   {682, 686, 32},
    {707, 707, 37}, {729, 730, 38},   {739, 739, 53},   {740, 740, 52},   {741, 741, 51},
    {742, 742, 54}, {743, 743, 50},   {912, 912, 61},   {919, 919, 63},   {947, 958, 70},
    {961, 962, 82}, {1026, 1026, 84}, {1028, 1028, 85}, {1041, 1041, 86}, {1053, 1053, 87},
};

bool LaunchMappedSpriteAnim(CQelEffect& fx, const EffectRow&) {
    for (const HighSpriteAnimRow& row : kHighSpriteAnimRows)
        if (fx.m_effectId >= row.firstId && fx.m_effectId <= row.lastId)
            fx.LaunchSpriteAnim(int8_t(row.firstKind + (fx.m_effectId - row.firstId)));
    return true;
}

}  // namespace

namespace {

bool StepClipAboveScript(CQelEffect& fx, const EffectRow&) { return fx.StepClipAbove(); }

}  // namespace

EffectRows HighIdOperationsRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 491, .script = StepClipAboveScript, .duration = 100, .clip = {"쿨모단.str"}},
        {.id = 492, .script = StepClipAboveScript, .duration = 100, .clip = {"ramadan.str"}},
        {.id = 507, .script = StepClipAboveScript, .duration = 100, .clip = {"hopae.str"}},
        {.id = 508, .script = StepClipAboveScript, .duration = 100, .clip = {"itempangsu.str"}},
        {.id = 570, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 571, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 576, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 577, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 578, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 579, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 580, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 583, .script = LaunchMappedSpriteAnim, .duration = 50},
        {.id = 585, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 586, .script = LaunchMappedSpriteAnim, .duration = 99999999},
        {.id = 587, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 588, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 589, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 631, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 634, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 638, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 639, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 640, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 641, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 642, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 645, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 646, .script = StepClipAboveScript, .duration = 100, .clip = {"무스덜.str"}},
        {.id = 647, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 649, .script = StepClipAboveScript, .duration = 100, .clip = {"쿠로베네.str"}},
        {.id = 670, .script = StepClipAboveScript, .duration = 28, .clip = {"wdread.str"}},
        {.id = 682, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 683, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 684, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 685, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 686, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 699, .script = StepClipAboveScript, .duration = 100, .clip = {"flower_leaf.str"}},
        {.id = 704, .script = StepClipAboveScript, .duration = 100, .clip = {"mobile_ef02.str"}},
        {.id = 705, .script = StepClipAboveScript, .duration = 100, .clip = {"mobile_ef01.str"}},
        {.id = 706, .script = StepClipAboveScript, .duration = 100, .clip = {"mobile_ef03.str"}},
        {.id = 707, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 709, .script = StepClipAboveScript, .duration = 70, .clip = {"pangsu_jap.str"}},
        {.id = 721, .script = StepClipAboveScript, .duration = 100, .clip = {"ora.str"}},
        {.id = 729, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 730, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 731, .script = StepClipAboveScript, .duration = 24, .clip = {"wyvern_h.str"}},
        {.id = 739, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 740, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 741, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 742, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 743, .script = LaunchMappedSpriteAnim, .duration = 23},
        {.id = 912, .script = LaunchMappedSpriteAnim, .duration = 1000},
        {.id = 919, .script = LaunchMappedSpriteAnim, .duration = 1000},
        {.id = 947, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 948, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 949, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 950, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 951, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 952, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 953, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 954, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 955, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 956, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 957, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 958, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 961, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 962, .script = LaunchMappedSpriteAnim, .duration = 100},
        {.id = 987, .script = StepClipAboveScript, .duration = 100, .clip = {"kcm2011.str"}},
        {.id = 988, .script = StepClipAboveScript, .duration = 100, .clip = {"kcm2011_2.str"}},
        {.id = 1006, .script = StepClipAboveScript, .duration = 100, .clip = {"100.str"}},
        {.id = 1026, .script = LaunchMappedSpriteAnim, .duration = 999},
        {.id = 1028, .script = LaunchMappedSpriteAnim, .duration = 999},
        {.id = 1037, .script = TintOwnerGold, .duration = 99999},
        {.id = 1040,
         .script = StepClipBelow,
         .duration = 9999,
         .clip = {"zb_duskrook.str", nullptr, 0, 9999}},
        {.id = 1041, .script = LaunchMappedSpriteAnim, .duration = 999},
        {.id = 1050,
         .script = StepClipLow,
         .duration = 999,
         .clip = {"PW_CINDER_GEYSER.str", nullptr, 0, 9999}},
        {.id = 1053, .script = LaunchMappedSpriteAnim, .duration = 999},
    };
    return kRows;
}
