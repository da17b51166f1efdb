// The character copies: made from a live character, faded each frame, drawn as their source was.
#include "actor/actor_seams.h"
#include "actor/character_copy_msgs.h"
#include "actor/effect_ids.h"
#include "actor/hallu_pc.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"

namespace character_copies {

// A copy takes the look, pose, place and id of a live character, then fades as its alpha is
// lowered. Messages set its colour and the size of one alpha step, Fade tests and subtracts that
// step, and the Render methods choose what is drawn. Colour and step both hold alpha in the top
// byte, so a subtraction leaves red, green and blue unchanged.
constexpr int32_t kCopyAlpha = 180;
// Eight in the alpha byte: from kCopyAlpha, 180, a copy can take 22 steps and is left with 4, less
// than one step.
constexpr uint32_t kColouredStep = 0x8000000;
constexpr int32_t kFadeFrom = 105, kFadeEvery = 4, kIllusionEffectCall = 110;
// On this service the administrators' copies are drawn for themselves only.
constexpr int kAdminHiddenService = 4;

}  // namespace character_copies

CCharacterCopy::CCharacterCopy(CPc& s) {
    using namespace character_copies;
    m_isVisible = 1;
    m_hasShadow = 0;
    m_motionStartTime = ActorNow();
    SetSex(s.m_sex);
    // The effective job is taken, not the source's m_job, so the copy starts from the job the
    // source currently counts as.
    SetJobId(s.GetEffectiveJob());
    m_altOutfit = s.m_altOutfit;
    SetDisplayJob(s.GetDisplayJob());
    m_pos = s.m_pos;
    m_screenScale = s.m_screenScale;
    m_xOffset = s.m_xOffset;
    m_scale = s.m_scale;
    m_baseAction = s.m_baseAction;
    m_curAction = s.m_curAction;
    m_curMotion = s.m_curMotion;
    // The name may be null, and the copy then keeps the action it has from the calls above.
    if (const char* act = s.GetActName()) SetAct(act);
    m_isScreenSpace = s.m_isScreenSpace;
    m_depthOffset = s.m_depthOffset;
    m_slopeDepth = s.m_slopeDepth;
    m_useOverrideColor = s.m_useOverrideColor;
    m_angleOffset = s.m_angleOffset;
    m_usePaletteName = 0;
    m_headPalette = s.m_headPalette;
    m_effectState = s.m_effectState;
    m_headPaletteName = s.m_headPaletteName;
    SetAllLayerSprites(s.GetLayerSpriteNames());
    SetAllLayerActions(s.GetLayerActionNames());
    m_imfName = s.m_imfName;
    m_guildId = s.GetGuildId();
    // Sharing the source's id lets CBlurPC::Render test the copy for administrator, operator and
    // the player's own account.
    m_gid = s.m_gid;
}

bool CCharacterCopy::Fade(bool step) {
    using namespace character_copies;
    // Tested before subtracting because the colour is unsigned and would wrap round to a high
    // alpha. With step false the call only asks whether another step fits.
    if (m_color < m_alphaStep) return false;
    if (step) m_color -= m_alphaStep;
    return true;
}

void CCharacterCopy::TakeColour(intptr_t red, intptr_t green, intptr_t blue) {
    using namespace character_copies;
    SetArgb(kCopyAlpha, int32_t(red), int32_t(green), int32_t(blue));
}

// The colours sent with the message are ignored in favour of a fixed red tint at the same alpha.
void CHalluPC2::TakeColour(intptr_t, intptr_t, intptr_t) {
    SetArgb(character_copies::kCopyAlpha, 255, 55, 55);
}

void CCharacterCopy::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                             intptr_t a4) {
    using namespace character_copies;
    switch (message) {
        case MsgNo(CharacterCopyMsg::kColour):
            TakeColour(a1, a2, a3);
            m_alphaStep = kColouredStep;
            return;
        case 1:
            // The present alpha is masked with a1, not replaced: 0xB4 with 0xF0 leaves 0xB0. It
            // can only stay or fall, and the colour bits pass through.
            m_color &= uint32_t(a1) << 24 | 0x00FFFFFF;
            m_alphaStep = uint32_t(a2) << 24;
            return;
        // Swallowed here, so CPc does not get to act on this number.
        case 2: return;
        case 3: m_motionFrozen = 1; return;
        default: CPc::SendMsg(sender, message, a1, a2, a3, a4);
    }
}

bool CHalluPC::OnProcess() {
    using namespace character_copies;
    ++m_processCount;
    if (!Fade(false)) return false;
    if (m_processCount == kIllusionEffectCall) LaunchEffect(effect_ids::kIllusion, {0, 0, 0}, 0);
    // Counting from 0, the first step falls on call 108 and then on every fourth. From alpha 180
    // with kColouredStep the 22nd step falls on call 192, and call 193 returns false.
    if (m_processCount > kFadeFrom && m_processCount % kFadeEvery == 0) Fade(true);
    return true;
}

bool CCharacterCopy::DrawsNothing(const Matrix& view) {
    using namespace character_copies;
    const auto state = uint32_t(m_effectState);
    if (CJobRules::IsStateBit2(state) || CJobRules::IsStateBit6(state) || CJobRules::IsStateBit1(state))
        return true;
    if (m_isVisible) return false;
    // A merely invisible copy still has its screen position updated, while one hidden by its state
    // bits returns before this.
    UpdateScreenPos(view);
    return true;
}

void CBlurPC::Render(const Matrix& view) {
    using namespace character_copies;
    if (DrawsNothing(view)) return;
    // The test is a callable that may be unset, so it is checked before use; without it no copy is
    // held back here.
    const auto isAdmin = g_clientContext.Owners().isAdminAid;
    if (g_serviceSettings.serviceType == kAdminHiddenService && isAdmin && isAdmin(m_gid) &&
        m_gid != g_clientContext.PlayerStatus().m_accountId)
        return;
    if (m_state != 6 && m_state != 3) RenderShadow(view, m_scale);
    // A hidden body still needs its screen position updated. The operator's body takes precedence
    // over plain drawing.
    if (!m_showBody)
        UpdateScreenPos(view);
    else if (IsOperatorAccount(m_gid))
        DrawOperatorBody(view);
    else if (m_drawPlain)
        RenderBody(view, false);
    else
        DrawLayers(view, 0);
}

void CHalluPC2::Render(const Matrix& view) {
    using namespace character_copies;
    if (DrawsNothing(view)) return;
    if (m_showBody)
        DrawLayers(view, 1);
    else
        UpdateScreenPos(view);
}
