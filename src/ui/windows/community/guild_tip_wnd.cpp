// The guild tip window's lines and frame.
#include "ui/windows/community/guild_tip_wnd.h"

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/tip_list.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {
// Fills a text viewer with the guild tips once, at creation, so that later drawing only paints the
// frame and the close button deletes the window.
constexpr int kGuildTipLineWidth = 50;
}  // namespace

void UIGuildTipWnd::OnCreate(int w, int h) {
    m_viewer = new UITextViewer;
    m_viewer->Setup(10, 22, w - 15, h - 55, 0);
    GetColorChip(2, 2, &m_viewer->m_bgRed, &m_viewer->m_bgGreen, &m_viewer->m_bgBlue);
    AddChild(m_viewer);
    // The lines of all tips are appended in list order as one run, with nothing added between one
    // tip and the next.
    for (const CTipList::Tip& tip : g_guildTipList.GetGuildTip())
        for (const std::string& line : tip)
            m_viewer->SendText(this, kCtlAppendText, line.c_str(), kGuildTipLineWidth);
    m_closeButton = AddBitmapButton(this, "유저인터페이스\\btn_close", kIdCloseButton, w - 50, h - 24);
}

void UIGuildTipWnd::OnDraw() {
    // The title bar's result is the body's top, so it has to be drawn first.
    const int top = DrawTitleBar(0, GetMsgStr(msg_texts::kGuildTipTitleMsg), 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(0, 0, 1);
}

int UIGuildTipWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    // Other messages are answered with 0 and not passed to the base class.
    if (msg == kMsgCommand && val1 == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kGuildTipWnd);
    return 0;
}
