// The server list's balloon: rebuilt for each hover over a row with a balloon text.
#include "ui/controls/server_list_box.h"

#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace {
constexpr int kServerBalloonDx = 80, kServerBalloonDy = -6, kServerBalloonWrap = 50;
}  // namespace

void UIServerListBox::RemoveBalloon() {
    // The manager deletes it; forget it before that happens.
    if (m_balloon) g_windowMgr.RemoveWindow(m_balloon);
    m_balloon = nullptr;
}

void UIServerListBox::OnMouseHover(int x, int y) {
    const int row = GetRowAt(x, y);
    if (m_balloonTexts.empty()) return;
    // The texts are filled apart from the rows, so a row may have none.
    if (row < 0 || row >= int(m_balloonTexts.size()) || m_balloonTexts[size_t(row)].empty()) {
        RemoveBalloon();
        return;
    }
    RemoveBalloon();
    m_balloon = new UIColorTransBalloonText;
    m_balloon->Create(8, 8);
    int screenX = 0, screenY = 0;
    ClientToScreen(&screenX, &screenY);
    m_balloon->Move(screenX + kServerBalloonDx, g_windowMgr.m_lastMouseY + kServerBalloonDy);
    g_windowMgr.AddWindow(m_balloon);
    m_balloon->SetText(m_balloonTexts[size_t(row)], kServerBalloonWrap);
}
