// The main chat window's making, line count, layout, drawing and mouse.
#include "ui/windows/community/new_chat_wnd.h"

#include <algorithm>

#include "context/chat_layout.h"
#include "context/chat_layout_file.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "core/service_settings.h"
#include "platform/display.h"
#include "platform/fs.h"
#include "render/primitives_2d.h"
#include "ui/controls/button.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/tab_control.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_title_buttons.h"

namespace {

// Builds the main chat window, places its pieces, draws it and answers the mouse. OnCreate makes
// one history box per tab of the chat layout, and from then on SetLineCount is the centre: it
// turns a line count into a height, resizes and moves the window, then places or parks the
// children. m_state holds that count, while the window manager holds the flags for an open history
// and an open input row. Children out of use are not destroyed but moved off screen, so a layout
// call can bring them back. The backdrop is kept in screen coordinates, so both Resize and Move
// have to update it.
constexpr int kMiniChatMoveCommand = 156;
constexpr int kChatBtnDetach = 317, kChatBtnFilter = 152, kChatBtnNewTab = 333, kChatBtnCloseTab = 161;
constexpr int kChatBtnNameList = 184, kChatBtnLineStep = 171, kChatBtnTalkTarget = 197, kChatBtnSend = 143;
constexpr int kChatOffScreen = -100;
constexpr int kEditHeight = 16, kChatEditX = 110, kChatEditW = 460, kChatEditBytes = 70;
constexpr int kNameEditX = 6, kNameEditW = 90, kNameEditBytes = 24;
constexpr uint32_t kChatGrey = 0x8E8E8E, kChatWhite = 0xFFFFFF;
constexpr uint32_t kCurrentTabShade = 0x66000000, kOtherTabShade = 0x99000000;

UIBitmapButton* MakeRowButton(UIWindow* parent, int id, const char* normal, const char* hover,
                              const char* pressed) {
    const auto bmp = [](const char* name) { return ChatPicture(name) + ".bmp"; };
    return MakeChatButton(parent, id, bmp(normal), bmp(hover), bmp(pressed));
}

// Accepts null, so layout calls work even when a child was never made.
void Park(UIWindow* window) {
    if (window) window->Move(kChatOffScreen, kChatOffScreen);
}

}  // namespace

UINewChatWnd::UINewChatWnd() {
    const int service = g_serviceSettings.serviceType;
    if (service == 1 || service == 7 || service == 11)
        m_tabWidth = 110;
    else if (service == 18)
        m_tabWidth = 90;
    m_backdrop.color = kCurrentTabShade;
    // The edits are the window's own children.
    m_inputPanel = this;
    m_logFolder = platform::fs::CurrentDirectory();
    // The history counts as open from the start; IsHistoryOpen reads this flag.
    g_windowMgr.m_rectInfo.m_chatWndStickOn = 1;
}

UINewChatWnd::~UINewChatWnd() { SaveChatWndInfo(); }

void UINewChatWnd::OnCreate(int w, int h) {
    // Gives 0 to 4 lines, one more for each 42 pixels above 90: a height of 174 gives 84 / 42 + 1
    // = 3, and 216 or more gives 4.
    m_state = h > kInputRowHeight ? std::min((h - 90) / 42 + 1, 4) : 0;
    m_tabWidth = 0;
    // The title buttons are laid out leftwards from this x, and OnLBtnDown tests the lock icon
    // against it.
    m_lockIconX = w - 20;

    m_tabStrip = new UITabControl;
    m_tabStrip->Create(w - 6, kTabStripHeight);
    m_tabStrip->Setup(1, kTabStripHeight, 10, true, true, true, kChatWhite, kChatGrey, kChatWhite, kChatWhite,
                      kChatWhite, kChatGrey);
    m_tabStrip->Move(3, 0);
    AddChild(m_tabStrip);

    m_detachButton = MakeChatTitleButton(this, kChatBtnDetach, "stickoff");
    m_detachButton->Move(4, 4);
    m_filterButton = MakeChatTitleButton(this, kChatBtnFilter, "battle_option2");
    m_filterButton->Move(19, 5);
    m_newTabButton = MakeChatTitleButton(this, kChatBtnNewTab, "battle_option");
    m_newTabButton->Move(34, 5);
    m_closeTabButton = MakeChatTitleButton(this, kChatBtnCloseTab, "wnd_mini");

    CChatLayout& layout = g_clientContext.ChatLayout();
    // Boxes are added in the order of the layout's tabs, so a box's index equals its tab's
    // position. AddChatLine relies on this to find the box for a tab. Each box starts left of the
    // window, out of view.
    for (const auto& [key, tab] : layout.m_tabs) {
        m_tabStrip->AddTab(tab.name);
        auto* box = new UIChatHisBox;
        box->Create(-w - 100, -100, w - 8, 70, 1);
        AddChild(box);
        m_boxes.push_back(box);
    }
    m_tabStrip->SelectTab(0);
    // Without tabs there is nothing to divide by, so the width stays 0.
    if (!m_boxes.empty()) m_tabWidth = m_tabStrip->m_w / int(m_boxes.size());
    int n = 0;
    for (const auto& [key, sub] : layout.m_subWnds)
        g_windowMgr.MakeSubChatWnd(n++, sub.x, sub.y, sub.width, sub.height);

    const int rowY = h - kInputRowHeight + 4;
    m_chatEdit = new UIChatEditCtrl;
    m_chatEdit->Create(kChatEditW, kEditHeight);
    m_chatEdit->Move(kChatEditX, rowY);
    m_chatEdit->SetMaxLength(kChatEditBytes);
    m_chatEdit->SetBackColor(240, 240, 240);
    AddChild(m_chatEdit);
    m_focusEdit = m_chatEdit;
    g_windowMgr.SetFocusEdit(m_chatEdit);
    m_nameEdit = new UIWhisperEditCtrl;
    m_nameEdit->Create(kNameEditW, kEditHeight);
    m_nameEdit->Move(kNameEditX, rowY);
    m_nameEdit->SetMaxLength(kNameEditBytes);
    m_nameEdit->SetBackColor(240, 240, 240);
    AddChild(m_nameEdit);
    // SendMsg answers this id by sending the typed line.
    m_okId = kChatBtnSend;

    m_bottomResizer = new UIResizer;
    m_bottomResizer->SetBitmap(ChatPicture("dialog_mid.bmp"));
    m_bottomResizer->SetDirection(0);
    m_bottomResizer->Move(2, h - m_bottomResizer->m_h);
    AddChild(m_bottomResizer);
    m_nameListButton = MakeRowButton(this, kChatBtnNameList, "dialog_btn0", "dialog_btn1", "dialog_btn2");
    m_lineStepButton = MakeRowButton(this, kChatBtnLineStep, "sys_base_off", "sys_base_on", "sys_base_on");
    m_talkTargetButton =
        MakeRowButton(this, kChatBtnTalkTarget, "sys_base_off", "sys_base_on", "sys_base_on");
    // The three row buttons were made without a position; this call gives them one.
    PlaceInputRow(true);

    auto* topResizer = new UIResizer;
    topResizer->Create(w - 26, 6);
    topResizer->SetDirection(2);
    topResizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    topResizer->Move(3, kTabStripHeight);
    AddChild(topResizer);

    // The client origin becomes a screen point because DrawBackdrop draws the rectangle in screen
    // coordinates.
    int sx = 0, sy = 0;
    ClientToScreen(&sx, &sy);
    m_backdrop.x = sx + 3, m_backdrop.y = sy + kTabStripHeight;
    m_backdrop.w = w - 6, m_backdrop.h = h - kTabStripHeight - kInputRowHeight;
    m_backdrop.color = kCurrentTabShade;

    // When the chat mode cannot change, the player has no switch for the input row, so it is
    // opened here and the focus edit gets the keys.
    if (!g_windowMgr.m_bCanSetChatMode) {
        g_windowMgr.m_isChatInputActive = 1;
        LayoutChatInputRow();
        g_windowMgr.SetFocusEdit(m_focusEdit);
    }
}

bool UINewChatWnd::IsHistoryOpen() const { return g_windowMgr.m_rectInfo.m_chatWndStickOn != 0; }

// Places the row from the current m_h, so it must run again after each height change. At a height
// of 24, top is 0 and the edits sit at y 4.
void UINewChatWnd::PlaceInputRow(bool open) {
    const int top = m_h - kInputRowHeight;
    const auto place = [open](UIWindow* window, int x, int y) {
        if (!window) return;
        open ? window->Move(x, y) : Park(window);
    };
    place(m_nameEdit, kNameEditX, top + 4);
    place(m_chatEdit, kChatEditX, top + 4);
    // The resizer needs its own null test here, because its height is read before the lambda can
    // check the pointer.
    place(m_bottomResizer, 3, m_h - (m_bottomResizer ? m_bottomResizer->m_h : 0));
    place(m_nameListButton, 97, top + 3);
    place(m_lineStepButton, 586, top + 7);
    place(m_talkTargetButton, 572, top + 7);
}

void UINewChatWnd::ParkTitleButtons() {
    for (UIWindow* button : {m_closeTabButton, m_newTabButton, m_detachButton, m_filterButton}) Park(button);
}

void UINewChatWnd::SetLineCount(int count) {
    // An open pop-up was placed from the old window position, so it is closed first, even when the
    // capture test below ends the call.
    if (g_windowMgr.GetWindow(window_ids::kComboBoxWnd)) g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    // While this window holds the mouse capture, the count and the size stay as they are.
    if (g_windowMgr.GetCapture() == this) return;
    if (count > kMaxLineCount) count = 0;
    if (count < 0) count = kMaxLineCount;
    m_state = count;
    Invalidate();
    // The bottom edge must be read before Resize changes m_h. With m_y 400 and m_h 24 it is 424;
    // four lines need 24 + 56 + 16 + 42 = 138 pixels, so the window moves to y 286.
    const int bottom = m_y + m_h;
    const int height =
        count > 0 ? kInputRowHeight + kLineHeight * count + kTabStripHeight + 42 : kInputRowHeight;
    // Resize comes before Move, because Move passes the bottom right corner to the mini window and
    // needs the new size for it.
    Resize(m_w, height);
    Move(m_x, bottom - height);
    // Every box takes the new size, but only the current tab's box comes into view. At 0 lines the
    // boxes keep their old size and all go out of view.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        UIChatHisBox* box = m_boxes[i];
        if (count > 0) {
            box->Resize(m_w - 8, height - kInputRowHeight - kTabStripHeight - 4);
            box->Invalidate();
        }
        if (count > 0 && int(i) == m_currentTab)
            box->Move(5, kTabStripHeight + 2);
        else
            box->Move(-m_w - 100, -100);
    }
    PlaceInputRow(true);
    if (count > 0) {
        if (m_detachButton) m_detachButton->Move(2 * m_tabWidth + 4, 4);
        if (m_filterButton) m_filterButton->Move(2 * m_tabWidth + 19, 4);
        if (m_tabStrip) m_tabStrip->Move(3, 0);
    } else {
        Park(m_detachButton);
        Park(m_filterButton);
        Park(m_tabStrip);
    }
    // These two calls have the last word on places: the title buttons line up from the lock icon
    // or are parked, and the input row is parked again if it is not active.
    LayoutTitleButtons();
    LayoutChatInputRow();
}

// Closing remembers the line count and opening brings it back: closed at 7 lines, it opens at 7
// again. A remembered 0 becomes 1, since an open history with no lines would show nothing. Opening
// also returns to the first tab.
void UINewChatWnd::SetHistoryOpen(int on) {
    g_windowMgr.m_rectInfo.m_chatWndStickOn = uint8_t(on != 0);
    if (on) {
        m_currentTab = 0;
        SetLineCount(m_rememberedCount == 0 ? 1 : m_rememberedCount);
    } else {
        m_rememberedCount = m_state;
        SetLineCount(0);
    }
    Invalidate();
}

void UINewChatWnd::LayoutTitleButtons() {
    if (m_state <= 0) {
        ParkTitleButtons();
        return;
    }
    // Runs from right to left with 2 pixels between buttons. With the lock icon at 580 and buttons
    // 13 wide, they land at 565, 550 and so on. A missing button leaves no gap.
    int x = m_lockIconX;
    for (UIWindow* button : {m_closeTabButton, m_newTabButton, m_detachButton, m_filterButton}) {
        if (!button) continue;
        x = x - button->m_w - 2;
        button->Move(x, 4);
    }
}

void UINewChatWnd::LayoutChatInputRow() {
    PlaceInputRow(g_windowMgr.m_isChatInputActive != 0);
    Invalidate();
}

void UINewChatWnd::ToggleChatInput() {
    UIWindowMgr& mgr = g_windowMgr;
    // The row closes only if the chat mode can change; otherwise the call goes on to the opening
    // steps below.
    if (mgr.m_isChatInputActive && mgr.m_bCanSetChatMode) {
        // Text not yet sent keeps the row open, so a stray key press does not hide it.
        if (m_chatEdit && m_chatEdit->GetTextLength() > 0) return;
        mgr.m_isChatInputActive = 0;
        LayoutChatInputRow();
        return;
    }
    mgr.m_isChatInputActive = 1;
    LayoutChatInputRow();
    if (m_focusEdit) {
        mgr.SetFocusEdit(m_focusEdit);
        // Opening starts with an empty edit. The cast is needed because m_focusEdit is held as a
        // plain window.
        if (auto* edit = dynamic_cast<UIEditCtrl*>(m_focusEdit)) edit->SetText("");
    }
    if (!mgr.m_bCanSetChatMode) SetLineCount(m_state);
}

void UINewChatWnd::Resize(int w, int h) {
    UIWindow::Resize(w, h);
    // Only the backdrop's size follows here; its position follows in Move.
    m_backdrop.w = w - 6;
    m_backdrop.h = h - kTabStripHeight;
}

void UINewChatWnd::Move(int x, int y) {
    UIFrameWnd::Move(x, y);
    // The backdrop's top left corner, just under the tab strip, as a client point turned into a
    // screen point.
    int sx = 3, sy = kTabStripHeight;
    ClientToScreen(&sx, &sy);
    m_backdrop.x = sx, m_backdrop.y = sy;
    // The mini window is told this window's bottom right corner on each move, so it can follow.
    if (UIWindow* mini = g_windowMgr.GetWindow(window_ids::kSubChatMiniWnd))
        mini->SendMsg(this, kMsgCommand, kMiniChatMoveCommand, m_x + m_w, m_y + m_h, 0);
}

// RestoreLayout reads the position and the line count back from here.
void UINewChatWnd::StoreInfo() {
    UIRectInfo& info = g_windowMgr.m_rectInfo;
    info.m_chatWndStatus = m_state;
    info.m_chatWndHeight = m_h;
    info.m_chatWndX = m_x;
    info.m_chatWndY = m_y;
}

void UINewChatWnd::SetShow(int flag) {
    m_show = flag;
    if (flag) {
        Invalidate();
        g_windowMgr.UpdateWindowRect(this);
    }
    // The boxes and the detached sub-windows follow the same flag, so the whole chat appears and
    // disappears together.
    for (UIChatHisBox* box : m_boxes) box->SetShow(flag);
    for (const auto& [index, sub] : g_windowMgr.m_subChatWnds) sub->SetShow(flag);
}

bool UINewChatWnd::HasCustomBackdrop(UIBackdrop* backdrop) {
    if (backdrop) *backdrop = m_backdrop;
    return true;
}

void UINewChatWnd::OnDraw() {
    const int w = m_w, h = m_h;
    // The input row keeps its picture only while it is open: a closed row shows nothing, as at login.
    const bool inputOpen = g_windowMgr.m_isChatInputActive != 0;
    // With the row open, only the part above it is cleared, as the row picture is drawn over the
    // rest below.
    ClearDCRect(kKeyColour, platform::Rect{0, 0, w, inputOpen ? h - kInputRowHeight : h});
    FillRect(4, h - kInputRowHeight, w - 8, 1, kChatGrey);
    if (IsHistoryOpen() && h > kTabStripHeight + kInputRowHeight) {
        const int tabs = int(m_boxes.size());
        FillRect(3, kTabStripHeight, 1, h - kTabStripHeight, kChatWhite);
        // The line under the strip starts right of the last tab: three tabs of 110 pixels put it
        // at x 333. It ends at w - 7, where the next two single pixels step down to the right
        // border and round the corner.
        FillRect(tabs * m_tabWidth + 3, kTabStripHeight, w - tabs * m_tabWidth - 10, 1, kChatWhite);
        FillRect(w - 6, kTabStripHeight, 1, 1, kChatGrey);
        FillRect(w - 5, kTabStripHeight + 1, 1, 1, kChatGrey);
        FillRect(w - 4, kTabStripHeight + 2, 1, h - kTabStripHeight - 2, kChatGrey);
    }
    if (inputOpen)
        if (const CBitmapRes* row = LoadUIBitmap(ChatPicture("dialog_bg.bmp").c_str()))
            DrawBitmap(0, h - BitmapHeight(row), row, 0);
    if (m_state <= 0) return;
    if (g_windowMgr.m_bCanSetChatMode) {
        const char* mode = g_windowMgr.m_isChatInputActive ? "chatmode_on.bmp" : "chatmode_off.bmp";
        if (const CBitmapRes* icon = LoadUIBitmap(ChatPicture(mode).c_str())) {
            // The icon sits left of the filter button, and its x is kept for the hit test in
            // OnLBtnDown. A moved filter button therefore changes the clickable area only at the
            // next draw.
            m_chatModeIconX = (m_filterButton ? m_filterButton->m_x : 0) - BitmapWidth(icon) - 2;
            DrawBitmap(m_chatModeIconX, 4, icon, 1);
        }
    }
    const bool unlocked = g_clientContext.LuaDataFiles().m_canDragWnd != 0;
    if (const CBitmapRes* lock =
            LoadUIBitmap(ChatPicture(unlocked ? "unlock_dragwnd.bmp" : "lock_dragwnd.bmp").c_str()))
        DrawBitmap(m_lockIconX, 4, lock, 1);
}

void UINewChatWnd::DrawBackdrop() {
    if (m_state <= 0) return;
    int sx = 3, sy = 0;
    ClientToScreen(&sx, &sy);
    for (int i = 0; i < int(m_boxes.size()); ++i) {
        const bool current = i == m_currentTab;
        // The other tabs start one pixel lower and are one pixel shorter, so all tabs end on the
        // same line and the current one stands out. The width of m_tabWidth - 1 leaves a one-pixel
        // gap between neighbours.
        const int u = current ? 0 : 1;
        DrawFilledRect(sx + i * m_tabWidth + 1, sy + 1 + u, m_tabWidth - 1, kTabStripHeight - u,
                       current ? kCurrentTabShade : kOtherTabShade);
    }
    DrawFilledRect(m_backdrop.x + 1, m_backdrop.y + 1, m_backdrop.w - 2, m_backdrop.h - 1, m_backdrop.color);
}

void UINewChatWnd::OnLBtnDown(int x, int y) {
    // Presses outside the title strip give the keys back to the focus edit and go on to the
    // frame's own handling. Presses inside it never reach the frame.
    if (y < 1 || y > 20) {
        if (m_focusEdit) g_windowMgr.SetFocusEdit(m_focusEdit);
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (m_state <= 0 || y >= 14) return;
    // Both bounds are exclusive: with the icon at 580, x from 581 to 588 counts as a hit.
    if (x > m_lockIconX && x < m_lockIconX + 9) {
        uint8_t& drag = g_clientContext.LuaDataFiles().m_canDragWnd;
        drag = !drag;
        ClearDCRect(kKeyColour, platform::Rect{m_lockIconX, 4, m_lockIconX + 15, 13});
        Invalidate();
    }
    if (g_windowMgr.m_bCanSetChatMode && x > m_chatModeIconX && x < m_chatModeIconX + 14) {
        g_windowMgr.m_isChatInputActive = !g_windowMgr.m_isChatInputActive;
        LayoutChatInputRow();
        Invalidate();
    }
}

void UINewChatWnd::OnMouseMove(int x, int y) {
    // Moves matter only during a drag that this window has captured; plain hovering is ignored.
    if (g_windowMgr.GetCapture() == this) UIFrameWnd::OnMouseMove(x, y);
}
