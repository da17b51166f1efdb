// The tip of the day: its buttons, its text view, its random first tip and the start-up switch.
#include "ui/windows/dialogs/tip_of_the_day_wnd.h"

#include <cstdlib>
#include <string>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/tip_list.h"
#include "platform/registry.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_shell_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/item_win_sides.h"
#include "ui/windows/dialogs/tip_of_the_day_msgs.h"

namespace {

// Shows one tip at a time in a text view, starting from a random one. OnCreate loads the tips and
// Step moves m_tipIndex; both pass the chosen tip to the window's own SendMsg, which is the one
// place that fills the view. The check box follows a separate path through SetShowAtStartup, which
// stores the switch for later openings.
constexpr int kTipIdBack = 205, kTipIdNext = 177, kTipIdCheckBox = 172;
constexpr int kTipWrap = 38, kTipTitleHeight = 17;
constexpr char kTipFolder[] = "유저인터페이스\\";

}  // namespace

void UITipOfTheDayWnd::OnCreate(int w, int h) {
    const std::string folder = kTipFolder;
    AddBitmapButton(this, folder + "btn_back", kTipIdBack, 144, h - 24);
    AddBitmapButton(this, folder + "btn_next", kTipIdNext, 189, h - 24);
    if (UIBitmapButton* close = AddBitmapButton(this, folder + "btn_close", kIdCloseButton, 234, h - 24))
        close->SetToolTip("/tip");
    m_okId = kTipIdBack;

    m_textView = new UITextViewer;
    // The same colour chip OnDraw fills the body with, so the text view blends into it.
    GetColorChip(2, 2, &m_textView->m_bgRed, &m_textView->m_bgGreen, &m_textView->m_bgBlue);
    m_textView->Setup(10, 22, w - 20, h - 55, 0);
    AddChild(m_textView);

    const char* label = GetMsgStr(msg_texts::kTipCheckMsg);
    m_checkBox = new UICheckBox;
    m_checkBox->Create(GetTextWidth(label, 0, 0, 12, 0) + 12, 12);
    m_checkBox->Move(10, h - 20);
    m_checkBox->m_id = kTipIdCheckBox;
    m_checkBox->SetBitmapsAndCaption(folder + "checkbox_1.bmp", folder + "checkbox_0.bmp", label);
    AddChild(m_checkBox);
    // Without a shell value to read, the box starts checked.
    m_checkBox->SetCheck(g_uiShell.showTipsAtStartup ? int(*g_uiShell.showTipsAtStartup) : 1);

    g_tipList.LoadTipsOfTheDay();
    const int count = g_tipList.GetTipCount();
    // An empty list leaves the view blank; the return also keeps the remainder below from dividing
    // by zero.
    if (count <= 0) return;
    m_tipIndex = std::rand() % count;
    SendTipToShow(*this, g_tipList.GetTip(m_tipIndex));
}

void UITipOfTheDayWnd::OnDraw() {
    DrawTitleBar(0, GetMsgStr(msg_texts::kTipTitleMsg), 0);
    // At title-bar height there is no body to draw, and h - 38 would be negative.
    if (m_h == kTipTitleHeight) return;
    // The body begins at 17 and is h - 38 high, leaving 21 at the bottom. It is tiled in steps of
    // 32: a height of 200 gives 162, so 5 rows and a strip of 2 that is filled with plain colour.
    const int w = m_w, h = m_h, rows = (h - 38) / 32;
    DrawItemWinSides(*this, 17, h - 38, 17, h - 38);
    const uint32_t fill = ColorChipArgb(2, 2);
    FillRect(20, 17, (w - 60) % 32, h - 38, fill);
    FillRect(20, rows * 32 + 17, w - 24, (h - 38) % 32, fill);
    DrawButtonBar(0, 0, 1);
    for (int row = 0; row < rows; ++row) DrawItemWinMid(40, 17 + 32 * row);
    // Rounds w - 40 down to whole tiles and takes one off: a width of 280 gives 224 - 32 = 192.
    FillRect(72, 17, (w - 40) / 32 * 32 - 32, rows * 32, fill);
}

int UITipOfTheDayWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg == MsgNo(TipOfTheDayMsg::kShowTip)) {
        const auto* tip = reinterpret_cast<const CTipList::Tip*>(val1);
        if (!m_textView || !tip) return 0;
        // Cleared first, so the new tip replaces the last one instead of following it; the header
        // then goes in ahead of the tip's lines.
        m_textView->Clear();
        m_textView->SendText(this, kCtlAppendText, GetMsgStr(msg_texts::kTipHeaderMsg), kTipWrap, 0, 0);
        for (const std::string& line : *tip)
            m_textView->SendText(this, kCtlAppendText, line.c_str(), kTipWrap, 0, 0);
        return 0;
    }
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case kTipIdBack: Step(-1); return 0;
        case kTipIdNext: Step(1); return 0;
        case kIdCloseButton: g_windowMgr.DeleteWindow(window_ids::kTipOfTheDayWnd); return 0;
        case kTipIdCheckBox: SetShowAtStartup(uint32_t(val2)); return 0;
        default: return 0;
    }
}

void UITipOfTheDayWnd::Step(int step) {
    const int count = g_tipList.GetTipCount();
    if (count <= 0) return;
    // A C++ remainder keeps the sign of its left side, hence the second count. With 5 tips, back
    // from 0 gives -1, then 4; next from 4 gives 0.
    m_tipIndex = ((m_tipIndex + step) % count + count) % count;
    SendTipToShow(*this, g_tipList.GetTip(m_tipIndex));
}

void UITipOfTheDayWnd::SetShowAtStartup(uint32_t value) {
    m_showAtStartup = value;
    // OnCreate reads this value when the window is opened again, so it must change along with the
    // registry entry.
    if (g_uiShell.showTipsAtStartup) *g_uiShell.showTipsAtStartup = value;
    platform::registry::SetDword(platform::registry::Root::LocalMachine, g_uiShell.ProgramKey(),
                                 "SHOWTIPSATSTARTUP", value);
}
