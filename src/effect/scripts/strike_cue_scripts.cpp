// The strike and owner scripts of the 600s: a sound on a fixed frame, then a clip, a sprite animation,
// a jolting tint, copies or glows of the owner, or a message to it.
#include <algorithm>
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"

namespace {

struct StrikeAnim {
    int16_t id;
    int8_t kind;
};

constexpr StrikeAnim kStrikeAnims[] = {{630, 15}, {632, 17}, {633, 18}, {637, 20},
                                       {643, 26}, {644, 27}, {648, 30}, {666, 31}};

constexpr int32_t kStrikeRemoveEffectMsg = 109, kStrikeNumberMsg = 88;
constexpr int32_t kStrikeChargeEffectId = 604;
constexpr int32_t kStrikeDigitKind = 114;
constexpr uint32_t kStrikeDigitRed = 0xFFFF0000, kStrikeDigitMagenta = 0xFFFF00FF;
constexpr int32_t kStrikeJoltFrom = 21;
constexpr int32_t kStrikeFullGlow = 200;

}  // namespace

bool CQelEffect::ProcessJoltingHit() {
    PlaySequenceCues();
    if (m_frame < kStrikeJoltFrom) return true;
    // A plain tint: the red does not glow, since bit 0x1 stays as it is.
    m_owner->m_renderFlags |= kFlagJitter;
    StoreOwnerParam(*m_owner, kFlagJitter, m_frame);
    if (m_frame % 2 == 0)
        TintOwner(250, 50, 50);
    else
        RestoreOwner();
    return true;
}

bool CQelEffect::ProcessChargeRemoval() {
    if (m_frame == 0) SendOwnerMsg(kStrikeRemoveEffectMsg, kStrikeChargeEffectId, 0, 0);
    return true;
}

bool CQelEffect::ProcessCuedClip() {
    PlaySequenceCues();
    return PlayClip();
}

bool CQelEffect::ProcessCuedClipStep() {
    PlaySequenceCues();
    if (m_effectId == 668 && m_frame == 1) ShakeView();
    if (m_effectId == 669) LaunchPoisonGlow(1);
    return StepClipAbove();
}

bool CQelEffect::ProcessCuedSpriteAnim() {
    PlaySequenceCues();
    if (m_effectId == 666 && (m_frame == 0 || m_frame == 35 || m_frame == 70)) ShakeView();
    for (const StrikeAnim& anim : kStrikeAnims)
        if (anim.id == m_effectId) LaunchSpriteAnim(anim.kind);
    return true;
}

bool CQelEffect::ProcessCopyFlashes() {
    if (m_frame % 4 == 0) SetOwnerBitWith(m_effectId == 625 ? kFlagBlueFlash : kFlagRedFlash, 20);
    return true;
}

bool CQelEffect::ProcessDigitCue() {
    if (m_frame != 0) return true;
    PlaySequenceCues();
    const uint32_t colour = m_effectId == 654 ? kStrikeDigitMagenta : kStrikeDigitRed;
    SendOwnerMsg(kStrikeNumberMsg, 1, intptr_t(colour), kStrikeDigitKind);
    return true;
}

bool CQelEffect::ProcessDoubleGlowRamp() {
    switch (m_effectId) {
        case 655: SetOwnerBitWith(kFlagGreenCopies, std::min(m_frame, kStrikeFullGlow)); break;
        case 656:
            if (m_frame <= 39) SetOwnerBitWith(kFlagGreenCopies, kStrikeFullGlow - 5 * m_frame);
            break;
        case 667: SetOwnerBitWith(kFlagRedCopies, m_frame < 25 ? 8 * m_frame : kStrikeFullGlow); break;
        default: break;
    }
    return true;
}
