// The strike and owner scripts of the 600s: a sound on a fixed frame, then a clip, a sprite animation,
// a jolting tint, copies or glows of the owner, or a message to it.
#include <algorithm>
#include <cstdint>

#include "actor/render_flags.h"
#include "effect/qel_effect.h"

namespace {

// Where a cue sounds: following the owner, at full volume wherever the effect is, or where the effect
// stands without following.
enum class StrikeCueFrom : uint8_t { Owner, Listener, Effect };

struct StrikeCue {
    int16_t id;
    int16_t frame;
    const char* wave;
    StrikeCueFrom from = StrikeCueFrom::Owner;
};

// With the other cued clips of the mid range and the high ids, whose clips share the 600s' steps.
constexpr StrikeCue kStrikeCues[] = {
    {305, 0, "effect\\p_success.wav"},
    {306, 0, "effect\\p_failed.wav"},
    {311, 0, "effect\\노라비탄.wav"},
    {565, 0, "effect\\h_nightglow_1.wav"},
    {566, 0, "effect\\h_nightglow_2.wav"},
    {567, 0, "effect\\h_nightglow_3.wav"},
    {568, 0, "levelup.wav"},
    {593, 0, "_heal_effect.wav"},
    {594, 0, "_heal_effect.wav"},
    {595, 0, "_heal_effect.wav"},
    {596, 0, "_heal_effect.wav"},
    {597, 0, "_heal_effect.wav"},
    {598, 0, "_heal_effect.wav"},
    {602, 20, "effect\\ef_hit6.wav"},
    {608, 45, "_heal_effect.wav"},
    {609, 50, "praline_die.wav"},
    {610, 0, "_heal_effect.wav"},
    {611, 0, "praline_die.wav"},
    {621, 0, "effect\\세란.wav"},
    {623, 28, "effect\\토빈카레.wav"},
    {624, 1, "effect\\t_바람방출.wav"},
    {627, 21, "effect\\루파겐.wav"},
    {628, 0, "effect\\미로세탄.wav"},
    {630, 0, "effect\\나르디벤초.wav"},
    {632, 0, "effect\\페모라긴.wav"},
    {633, 0, "effect\\곤다.wav"},
    {635, 0, "effect\\카비도.wav"},
    {636, 0, "effect\\슈렌다.wav"},
    {637, 10, "effect\\오카미랜도.wav"},
    {643, 20, "effect\\무셀바로킨.wav"},
    {644, 0, "effect\\베니르도칸.wav"},
    {648, 25, "effect\\사르도미벤.wav", StrikeCueFrom::Listener},
    {652, 0, "effect\\EF_hit2.wav"},
    {666, 0, "effect\\earth_quake.wav"},
    {668, 1, "effect\\wyrmdread.wav"},
    {669, 1, "effect\\gashw.wav"},
    {676, 10, "effect\\EF_DecAlacrity.wav"},
    {677, 1, "effect\\gashw.wav"},
    // The 700s' clip steps; 749 is silent.
    {708, 0, "effect\\vizrel_sleetgale.wav", StrikeCueFrom::Effect},
    {727, 1, "scarlet_b.wav"},
    {728, 1, "abyss_f.wav"},
    {734, 1, "forkstrike.wav"},
    {745, 1, "trued.wav"},
    {746, 1, "boltsquall.wav"},
    {747, 1, "psalmeno.wav"},
    {748, 1, "psalmeno.wav"},
    {1015, 0, "effect\\p_success.wav"},
    {1016, 0, "effect\\p_failed.wav"},
    {1017, 0, "effect\\p_failed.wav"},
    {1018, 0, "effect\\p_failed.wav"},
};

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

void CQelEffect::PlayStrikeCue() {
    for (const StrikeCue& cue : kStrikeCues) {
        if (cue.id != m_effectId || cue.frame != m_frame) continue;
        switch (cue.from) {
            case StrikeCueFrom::Owner: PlayOwnerWave(cue.wave); break;
            case StrikeCueFrom::Listener:
                if (m_owner) m_pos = m_owner->m_pos;
                PlayListenerWave(cue.wave);
                break;
            case StrikeCueFrom::Effect: PlayEffectWave(cue.wave); break;
        }
    }
}

bool CQelEffect::ProcessJoltingHit() {
    PlayStrikeCue();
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
    PlayStrikeCue();
    return PlayClip();
}

bool CQelEffect::ProcessCuedClipStep() {
    PlayStrikeCue();
    if (m_effectId == 668 && m_frame == 1) ShakeView();
    if (m_effectId == 669) LaunchPoisonGlow(1);
    return StepClipAbove();
}

bool CQelEffect::ProcessCuedSpriteAnim() {
    PlayStrikeCue();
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
    PlayStrikeCue();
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
