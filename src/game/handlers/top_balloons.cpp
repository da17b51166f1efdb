// The two balloons at the top of the screen that broadcasts, whispers of operators and mission
// notices fill: the announcement over the lower notice, each placed by the same centring rule.
#include <string>
#include <vector>

#include "game/game_mode.h"
#include "game/handlers/top_balloons.h"
#include "game/mode_name_balloons.h"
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

void ShowAnnouncement(CGameMode& mode, const std::string& text, uint32_t colour) {
    UITransBalloonText* balloon = FillNoticeBalloon(mode);
    SetWrappedColoredText(*balloon, text, colour);
    balloon->Move(TopBalloonX(*balloon), kTopBalloonY);
    if (mode.Balloons().m_questProgressBalloon) PlaceProgressBalloon(mode);
}

void ShowNotice(CGameMode& mode, const std::string& text, uint32_t colour) {
    SetWrappedColoredText(*FillProgressBalloon(mode), text, colour);
    PlaceProgressBalloon(mode);
}

UITransBalloonText* FillTopBalloon(CGameMode& mode, UITransBalloonText*& balloon, uint32_t& fillTime) {
    fillTime = mode.m_clock();
    if (!balloon) {
        balloon = new UITransBalloonText();
        balloon->Create(8, 8);
        g_windowMgr.AddWindowFront(balloon);
    }
    return balloon;
}

void ExpireTopBalloon(CGameMode& mode, UITransBalloonText*& balloon, uint32_t fillTime) {
    if (!balloon || mode.m_clock() - fillTime <= kTopBalloonLifeMs) return;
    g_windowMgr.RemoveWindow(balloon);
    balloon = nullptr;
}

UITransBalloonText* FillProgressBalloon(CGameMode& mode) {
    return FillTopBalloon(mode, mode.Balloons().m_questProgressBalloon, mode.Balloons().m_questBalloonTime);
}

void PlaceProgressBalloon(CGameMode& mode) {
    if (!mode.Balloons().m_questProgressBalloon) return;
    const UITransBalloonText* above = mode.Balloons().m_broadcastBalloon;
    const int y = above ? above->m_y + above->m_h + kTopBalloonGap : kTopBalloonY;
    mode.Balloons().m_questProgressBalloon->Move(TopBalloonX(*mode.Balloons().m_questProgressBalloon), y);
}

void ExpireProgressBalloon(CGameMode& mode) {
    ExpireTopBalloon(mode, mode.Balloons().m_questProgressBalloon, mode.Balloons().m_questBalloonTime);
}
