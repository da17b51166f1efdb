// The two balloons at the top of the screen that broadcasts, whispers of operators and mission
// notices fill: the announcement over the lower notice, each placed by the same centring rule.
#include <string>
#include <vector>

#include "game/game_mode.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/text_wrap.h"
#include "ui/window_mgr.h"

namespace {

constexpr uint32_t kTopBalloonLifeMs = 20000;
constexpr int kTopBalloonWrap = 72, kTopBalloonY = 51, kTopBalloonGap = 17;

// Centred on a 640-wide screen's middle, shifted with wider screens as the other top texts are.
int TopBalloonX(const UITransBalloonText& balloon) {
    return (g_windowMgr.GetScreenWidth() - 640) / 2 - balloon.m_w / 2 + 320;
}

void SetWrappedColoredText(UITransBalloonText& balloon, const std::string& text, uint32_t colour) {
    std::vector<std::string> lines;
    WrapText(text.c_str(), lines, kTopBalloonWrap);
    if (lines.empty()) lines.emplace_back();
    balloon.SetColoredText(lines[0], colour);
    for (size_t i = 1; i < lines.size(); ++i) balloon.AddColoredText(lines[i], colour);
}

}  // namespace

void CGameMode::ShowAnnouncement(const std::string& text, uint32_t colour) {
    UITransBalloonText* balloon = FillNoticeBalloon();
    SetWrappedColoredText(*balloon, text, colour);
    balloon->Move(TopBalloonX(*balloon), kTopBalloonY);
    if (m_questProgressBalloon) PlaceProgressBalloon();
}

void CGameMode::ShowNotice(const std::string& text, uint32_t colour) {
    SetWrappedColoredText(*FillProgressBalloon(), text, colour);
    PlaceProgressBalloon();
}

UITransBalloonText* CGameMode::FillTopBalloon(UITransBalloonText*& balloon, uint32_t& fillTime) {
    fillTime = m_clock();
    if (!balloon) {
        balloon = new UITransBalloonText();
        balloon->Create(8, 8);
        g_windowMgr.AddWindowFront(balloon);
    }
    return balloon;
}

void CGameMode::ExpireTopBalloon(UITransBalloonText*& balloon, uint32_t fillTime) {
    if (!balloon || m_clock() - fillTime <= kTopBalloonLifeMs) return;
    g_windowMgr.RemoveWindow(balloon);
    balloon = nullptr;
}

UITransBalloonText* CGameMode::FillProgressBalloon() {
    return FillTopBalloon(m_questProgressBalloon, m_questBalloonTime);
}

void CGameMode::PlaceProgressBalloon() {
    if (!m_questProgressBalloon) return;
    const UITransBalloonText* above = m_broadcastBalloon;
    const int y = above ? above->m_y + above->m_h + kTopBalloonGap : kTopBalloonY;
    m_questProgressBalloon->Move(TopBalloonX(*m_questProgressBalloon), y);
}

void CGameMode::ExpireProgressBalloon() { ExpireTopBalloon(m_questProgressBalloon, m_questBalloonTime); }
