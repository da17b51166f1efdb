// After-images: tinted copies of a moving character that the world runs on their own, in the colour
// message 44 gave the effect, with the flicker and pale-yellow modes of the blur.
#include <algorithm>
#include <cstdint>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/character_copy_msgs.h"
#include "actor/hallu_pc.h"
#include "effect/qel_effect.h"
#include "effect/scripts/after_image_copy.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr int32_t kImageWrapFrame = 9998;
constexpr float kImageFlickerMode = -1, kImagePaleMode = -2;
// Owner states in which the blur makes no copies.
constexpr int32_t kImageStillStates[] = {0, 6, 10, 11, 13};

enum class AfterImageKind { Blur, Hallu, RedHallu };

struct AfterImageColour {
    int32_t red, green, blue;
};

// The effect's colour: white until a preset has come, each component within 0..255.
AfterImageColour AfterImagePresetColour(const CQelEffect& effect) {
    if (!effect.m_hasColourPreset) return {255, 255, 255};
    const auto component = [](float c) { return std::clamp(int32_t(c), 0, 255); };
    return {component(effect.m_pos.x), component(effect.m_pos.y), component(effect.m_pos.z)};
}

bool AfterImageOwnerTinted(const CRenderObject& owner) { return owner.m_savedColor[0] != 0; }

AfterImageColour AfterImageMixedWithTint(const CRenderObject& owner, AfterImageColour c) {
    return {(owner.m_tintColor[1] + c.red) / 2, (owner.m_tintColor[2] + c.green) / 2,
            (owner.m_tintColor[3] + c.blue) / 2};
}

CCharacterCopy* NewAfterImageCopy(AfterImageKind kind, CPc& source) {
    switch (kind) {
        case AfterImageKind::Hallu: return new CHalluPC(source);
        case AfterImageKind::RedHallu: return new CHalluPC2(source);
        case AfterImageKind::Blur: break;
    }
    return new CBlurPC(source);
}

// A copy of the owner handed to the world; only a character has a look to copy.
CCharacterCopy* MakeAfterImageCopy(CQelEffect& effect, AfterImageKind kind) {
    auto* source = dynamic_cast<CPc*>(effect.m_owner);
    CActorDirectoryPort* host = GetActorDirectory();
    if (!source || !host) return nullptr;
    CCharacterCopy* copy = NewAfterImageCopy(kind, *source);
    host->AddOwnedObject(copy);
    return copy;
}

struct AfterImageRule {
    AfterImageKind kind;
    int32_t every;           // frames between copies
    int32_t everyFrameLife;  // an effect of this duration copies on every frame (-1: none)
    bool modes;              // the blur's flicker and pale modes and its still states
};

bool AfterImageCopiesThisFrame(const CQelEffect& effect, const AfterImageRule& rule) {
    if (effect.m_duration == rule.everyFrameLife) return true;
    if (effect.m_frame % rule.every != 0) return false;
    if (!rule.modes) return true;
    return std::find(std::begin(kImageStillStates), std::end(kImageStillStates), effect.m_owner->m_state) ==
           std::end(kImageStillStates);
}

// The owner's colour for the frame, and the frame's copy unless a colour mode of the blur took it.
void StepAfterImages(CQelEffect& effect, const AfterImageRule& rule) {
    CRenderObject& owner = *effect.m_owner;
    const AfterImageColour colour = AfterImagePresetColour(effect);
    if (AfterImageOwnerTinted(owner)) {
        const AfterImageColour mixed = AfterImageMixedWithTint(owner, colour);
        owner.SetArgb(-1, mixed.red, mixed.green, mixed.blue);
        if (effect.m_frame == kImageWrapFrame) effect.m_frame = 0;
        if (effect.m_frame % rule.every != 0) return;
        if (CCharacterCopy* copy = MakeAfterImageCopy(effect, rule.kind))
            copy->SetArgb(-1, mixed.red, mixed.green, mixed.blue);
        return;
    }
    owner.SetArgb(-1, colour.red, colour.green, colour.blue);
    if (effect.m_frame == kImageWrapFrame) effect.m_frame = 0;
    const float mode = effect.m_hasColourPreset ? effect.m_pos.x : 0;
    if (rule.modes && mode == kImageFlickerMode) {
        const bool white = g_actorSeams.rand() % 14 == 0;
        owner.SetArgb(-1, 250, white ? 250 : 200, white ? 250 : 200);
        return;
    }
    if (rule.modes && mode == kImagePaleMode) {
        owner.SetArgb(-1, 250, 250, 200);
        return;
    }
    if (!AfterImageCopiesThisFrame(effect, rule)) return;
    if (CCharacterCopy* copy = MakeAfterImageCopy(effect, rule.kind))
        copy->SendMsg(&effect, MsgNo(CharacterCopyMsg::kColour), colour.red, colour.green, colour.blue, 0);
}

}  // namespace

CCharacterCopy* MakeBlurCopy(CQelEffect& effect) { return MakeAfterImageCopy(effect, AfterImageKind::Blur); }

namespace {

bool ProcessBlurImages(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) StepAfterImages(fx, {AfterImageKind::Blur, 5, 30, true});
    return true;
}

bool ProcessHalluImages(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) StepAfterImages(fx, {AfterImageKind::Hallu, 20, 41, false});
    return true;
}

bool ProcessRedHalluImages(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) StepAfterImages(fx, {AfterImageKind::RedHallu, 5, 30, false});
    return true;
}

bool ProcessSingleHalluImage(CQelEffect& fx, const EffectRow&) {
    // One copy at the start and again each time the counter wraps.
    if (fx.m_owner) StepAfterImages(fx, {AfterImageKind::Hallu, kImageWrapFrame, -1, false});
    return true;
}

}  // namespace

EffectRows AfterImageScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 166, .script = ProcessBlurImages, .duration = 9999},
        {.id = 792, .script = ProcessHalluImages, .duration = 9999},
        {.id = 824, .script = ProcessSingleHalluImage, .duration = 9999},
        {.id = 925, .script = ProcessRedHalluImages, .duration = 9999},
    };
    return kRows;
}
