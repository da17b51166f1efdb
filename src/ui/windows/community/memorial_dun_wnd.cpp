// The memorial dungeon window's place, close button and drawing.
#include "ui/windows/community/memorial_dun_wnd.h"

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/window_states.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/control_support.h"
#include "ui/local_date_text.h"
#include "ui/text_markup.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// A window exactly kDungeonTitleOnly high is just its title bar, and OnDraw stops after drawing
// that bar.
constexpr int kDungeonDefaultY = 310, kDungeonTitleOnly = 17, kDungeonLineHeight = 17;
// These must stay consecutive from 0: OnDraw adds the state to kDungeonFirstStateMsg to pick the
// headline, so state 2 takes the message two ids after the first.
constexpr int kDungeonQueued = 0, kDungeonMayEnter = 1, kDungeonInProgress = 2;
constexpr uint32_t kDungeonWhite = 0xFFFFFFFF, kDungeonBorder = 0x8E8E8E;

CWindowStates& DungeonStatus() { return g_clientContext.WindowStates(); }

// The local time in message 1260's format; empty when it cannot be formatted.
std::string DungeonDate(uint32_t seconds) {
    return LocalDateText(seconds, msg_texts::kMonthDayTimeFormatText);
}

}  // namespace

// A position is tested against the last one that still fits. On a screen 800 wide with a window
// 280 wide, x 520 stays and x 521 becomes 0. Negative values are passed on unchanged.
void UIMemorialDunWnd::Move(int x, int y) {
    if (x > g_windowMgr.GetScreenWidth() - m_w) x = 0;
    if (y > g_windowMgr.GetScreenHeight() - m_h) y = kDungeonDefaultY;
    UIFrameWnd::Move(x, y);
    // Taken from m_x and m_y after the base move, so the remembered place is the corrected one,
    // not the one asked for.
    g_windowMgr.m_rectInfo.m_memorialDunX = m_x;
    g_windowMgr.m_rectInfo.m_memorialDunY = m_y;
}

void UIMemorialDunWnd::OnCreate(int w, int) {
    MakeBaseButton();
    MakeCloseButton("Alt+B", w);
}

// Puts the shared status back to queued with no name. The zero times matter to OnDraw, which
// leaves out the entry or mission text when its time is 0.
void UIMemorialDunWnd::OnCloseStep() {
    CWindowStates& status = DungeonStatus();
    status.m_memorialDungeonName.clear();
    status.m_memorialQueuePosition = 0;
    status.m_memorialDestroyTime = 0;
    status.m_memorialEnterLimit = 0;
    status.m_memorialState = kDungeonQueued;
    status.m_memorialDunOpen = 0;
}

int UIMemorialDunWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg == kMsgCommand && val1 == kIdCloseButton) {
        // The close button hides the window without deleting it, so the status is kept.
        SetShow(0);
        // Hidden while in progress, it stays hidden through later in-progress updates.
        if (DungeonStatus().m_memorialState == kDungeonInProgress) DungeonStatus().m_memorialDunOpen = 0;
        return 0;
    }
    // Repainting is enough here, because OnDraw reads the shared status afresh and the window
    // holds no copy of it.
    if (msg == kMsgRefresh) {
        Invalidate();
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UIMemorialDunWnd::DrawCentred(const std::string& text, int y) {
    // The width is measured without the colour codes, which take no room on screen, while the text
    // drawn still has them.
    const std::string plain = StripColorCodes(text);
    int colour = 0;
    TextOutEx((m_w - GetTextWidth(plain.c_str(), 0, 0, 12, 0)) / 2, y, text.c_str(), 0, &colour, 0, 12);
}

void UIMemorialDunWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kDungeonTitleMsg), 0);
    if (m_h == kDungeonTitleOnly) return;
    // The last two rows are inset by one and then two pixels, which leaves the lower corners
    // rounded to match the border drawn at the end.
    FillRect(0, 17, m_w, m_h - 19, kDungeonWhite);
    FillRect(1, m_h - 2, m_w - 2, 1, kDungeonWhite);
    FillRect(2, m_h - 1, m_w - 4, 1, kDungeonWhite);
    const CWindowStates& status = DungeonStatus();
    const int state = status.m_memorialState;
    // The state becomes part of a message id below, so a value outside the three known ones draws
    // no headline.
    if (state >= kDungeonQueued && state <= kDungeonInProgress) {
        const std::string name =
            FormatCheckedMsg("%s[%s]%s", {"^4169E1", status.m_memorialDungeonName, "^000000"});
        DrawCentred(FormatCheckedMsg(GetMsgStr(msg_texts::kDungeonFirstStateMsg + state), {name}), 30);
    }
    if (state == kDungeonQueued) {
        DrawCentred(FormatCheckedMsg(GetMsgStr(msg_texts::kDungeonRankMsg), {status.m_memorialQueuePosition}),
                    (m_h - 17) / 2);
    } else if (state == kDungeonMayEnter && status.m_memorialEnterLimit != 0) {
        std::vector<std::string> lines;
        WrapTextToWidth(FormatCheckedMsg(GetMsgStr(msg_texts::kDungeonEntryMsg),
                                         {DungeonDate(status.m_memorialEnterLimit)})
                            .c_str(),
                        lines, m_w - 20);
        const int n = int(lines.size());
        if (n == 1) {
            DrawCentred(lines[0], 55);
        } else {
            int colour = 0;
            // The block of lines is centred as a whole. With m_h 200 and two lines, the first is
            // at (200 - 34 - 72) / 2 + 40 = 87 and the second at 104.
            for (int i = 0; i < n; ++i)
                TextOutEx(10, (m_h - kDungeonLineHeight * n - 72) / 2 + 40 + kDungeonLineHeight * i,
                          lines[size_t(i)].c_str(), 0, &colour, 0, 12);
        }
    } else if (state == kDungeonInProgress && status.m_memorialDestroyTime != 0) {
        TextOut(10, 55, GetMsgStr(msg_texts::kDungeonMissionMsg), 0, 0, 12, 0);
        DrawCentred("^ff0000" + DungeonDate(uint32_t(status.m_memorialDestroyTime)) + "^ffffff", 75);
    }
    // The border goes on last, over the body fills; the single pixels at the corners join the
    // shortened sides.
    const uint32_t border = ColourRefToArgb(kDungeonBorder);
    FillRect(2, 0, m_w - 4, 1, border);
    FillRect(1, 1, 1, 1, border);
    FillRect(0, 2, 1, m_h - 4, border);
    FillRect(1, m_h - 2, 1, 1, border);
    FillRect(m_w - 2, 1, 1, 1, border);
    FillRect(m_w - 1, 2, 1, m_h - 4, border);
    FillRect(2, m_h - 1, m_w - 4, 1, border);
    FillRect(m_w - 2, m_h - 2, 1, 1, border);
}
