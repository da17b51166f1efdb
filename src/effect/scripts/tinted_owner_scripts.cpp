// An owner tinted in a fixed colour that leaves blur copies behind it at a steady beat, and an owner
// cloaked black.
#include <cstdint>

#include "actor/character_copy_msgs.h"
#include "actor/hallu_pc.h"
#include "effect/qel_effect.h"
#include "effect/scripts/after_image_copy.h"
#include "effect/scripts/clip_steps.h"
#include "effect/scripts/effect_rows.h"

namespace {

// The frame counter starts again here, so the effect never reaches its duration.
constexpr int32_t kTintedImageWrapFrame = 9998;

struct TintedImages {
    int32_t red, green, blue;
    int32_t every;  // frames between copies
};

void StepTintedImages(CQelEffect& effect, const TintedImages& look) {
    // The effect draws nothing itself: its position holds the colour.
    effect.m_pos = {float(look.red), float(look.green), float(look.blue)};
    effect.TintOwner(look.red, look.green, look.blue);
    if (effect.m_frame == kTintedImageWrapFrame) effect.m_frame = 0;
    if (effect.m_frame % look.every != 0) return;
    if (CCharacterCopy* copy = MakeBlurCopy(effect))
        copy->SendMsg(&effect, MsgNo(CharacterCopyMsg::kColour), look.red, look.green, look.blue, 0);
}

bool ProcessBlueAfterImages(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) StepTintedImages(fx, {155, 155, 255, 20});
    return true;
}

bool ProcessPaleAfterImages(CQelEffect& fx, const EffectRow&) {
    if (fx.m_owner) StepTintedImages(fx, {225, 225, 255, 10});
    return true;
}

bool ProcessBlackCloaking(CQelEffect& fx, const EffectRow&) {
    ProcessCloaking(fx);
    if (fx.m_owner) fx.TintOwner(0, 0, 0);
    return true;
}

}  // namespace

EffectRows TintedOwnerScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 617, .script = ProcessBlueAfterImages, .duration = 9999},
        {.id = 752, .script = ProcessPaleAfterImages, .duration = 9999},
        {.id = 809, .script = ProcessBlackCloaking, .duration = 99999999},
    };
    return kRows;
}
