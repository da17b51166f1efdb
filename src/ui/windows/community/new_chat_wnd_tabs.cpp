// The main chat window's tabs: select, add, close, rename, detach into a sub-window and take one
// back. After each step the tab map's keys are 0 .. n-1 in strip order with the boxes alike, the
// sub-window map's keys are the manager's indexes 0 .. m-1, and n + m stays within ten.
#include <algorithm>
#include <string>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "platform/display.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/tab_control.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/chat_title_buttons.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/community/sub_chat_his_wnd.h"

namespace {

// Carries chat entries between the main window's strip and sub-windows, keeping the layout's maps,
// m_boxes and the strip's captions in step. A step first changes the layout, then the caption and
// box, and then lays the result out through ShowCurrentTab or SelectLastTab. m_currentTab is the
// key into the tab map and the index into both the boxes and the strip, so it must keep its value
// until the layout entry and the box are gone. Entries and chat records are copied out before
// their holder is erased or deleted.
constexpr int kTabRoom = 90;
constexpr uint32_t kTabRefusedColour = 0x0000FF;

CChatLayout& Layout() { return g_clientContext.ChatLayout(); }

}  // namespace

void UINewChatWnd::TellFilter(int reason) { TellChatFilter(this, m_currentTab, 1, reason); }

// Call this after m_boxes has changed, since it shares the strip's width among the boxes: 270 over
// 3 boxes gives 90. With no boxes the old width stays, which also avoids a division by zero.
void UINewChatWnd::RecomputeTabWidth() {
    if (m_tabStrip && !m_boxes.empty()) m_tabWidth = m_tabStrip->m_w / int(m_boxes.size());
}

void UINewChatWnd::ClearTabStrip(int right) {
    ClearDCRect(kKeyColour, platform::Rect{3, 0, right + 3, m_tabStripHeight});
}

// The box is created outside the window and stays there until ShowCurrentTab moves it in. A window
// too short for a history area would give a negative height, so the input row's height is used
// instead.
UIChatHisBox* UINewChatWnd::AppendBox() {
    auto* box = new UIChatHisBox;
    const int height = m_h - m_tabStripHeight - m_inputRowHeight - 4;
    box->Create(-m_w - 100, -100, m_w - 8, height < 0 ? m_inputRowHeight : height, 1);
    AddChild(box);
    m_boxes.push_back(box);
    return box;
}

// Removes the current tab's box and caption; the current index moves left unless it is the first.
void UINewChatWnd::DropCurrentTab() {
    const size_t at = size_t(m_currentTab);
    if (at < m_boxes.size()) {
        UIChatHisBox* box = m_boxes[at];
        m_boxes.erase(m_boxes.begin() + std::ptrdiff_t(at));
        RemoveChild(box);
    }
    // The strip still numbers its tabs as before, so the old index is the right one here; it is
    // lowered further down.
    m_tabStrip->RemoveTab(m_currentTab);
    RecomputeTabWidth();
    // Clears one tab width past the strip's present width, which is why RecomputeTabWidth has to
    // run first.
    ClearTabStrip(m_tabStrip->m_w + m_tabWidth);
    // With tab 2 of 0 .. 3 dropped, tab 1 becomes current. With tab 0 dropped the index stays 0
    // and now means the former tab 1.
    if (m_currentTab > 0) --m_currentTab;
    m_tabStrip->m_curTab = m_currentTab;
}

// The last tab becomes the current one.
void UINewChatWnd::SelectLastTab() {
    ClearTabStrip(m_tabStrip->m_w);
    m_currentTab = int(m_boxes.size()) - 1;
    m_tabStrip->SelectTab(m_currentTab);
    ShowCurrentTab(1);
    LayoutTitleButtons();
}

// Boxes move only when relayout is set and m_state is above 0. The others are parked left of the
// window: at a width of 600 a box 592 wide goes to x = -700, so its right edge is at -108.
void UINewChatWnd::ShowCurrentTab(int relayout) {
    if (relayout && m_state > 0) {
        for (int i = 0; i < int(m_boxes.size()); ++i) {
            UIChatHisBox* box = m_boxes[size_t(i)];
            if (i == m_currentTab) {
                box->Move(5, m_tabStripHeight + 2);
                box->Invalidate();
            } else {
                box->Move(-m_w - 100, -100);
            }
        }
    }
    // TellFilter passes m_currentTab, so callers set the new index before they come here.
    TellFilter(kChatFilterRefresh);
    if (m_tabStrip) m_tabStrip->Invalidate();
    Invalidate();
}

void UINewChatWnd::SelectTab(int index) {
    if (index < 0 || index >= int(m_boxes.size())) return;
    if (index == m_currentTab) {
        ShowCurrentTab(0);
        return;
    }
    m_currentTab = index;
    ShowCurrentTab(1);
}

void UINewChatWnd::NewTab() {
    CChatLayout& layout = Layout();
    const int tabs = int(layout.m_tabs.size());
    if (layout.Count() >= CChatLayout::kMaxEntries) {
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kLimitReachedMsg), 0, 1, 0, 0, "메시지", 280, 120);
        return;
    }
    ChatTabInfo entry;
    // The number comes from tabs and sub-windows together: 3 tabs and 1 sub-window give NewTab_5.
    // It can recur after a close, which does no harm to lookups, as these go by key.
    entry.name = "NewTab_" + std::to_string(layout.Count() + 1);
    // A tab that no longer fits becomes a sub-window. At a width of 600 the limit is 510: with
    // tabs of 90, a fifth needs 450 and fits, while a sixth needs 540 and does not.
    if ((tabs + 1) * m_tabWidth > m_w - kTabRoom) {
        const int key = layout.Append(false, entry);
        g_windowMgr.MakeSubChatWnd(key, -1, -1, 0, 0);
        return;
    }
    layout.Append(true, entry);
    m_tabStrip->AddTab(entry.name);
    AppendBox();
    RecomputeTabWidth();
    SelectLastTab();
}

void UINewChatWnd::CloseTab() {
    // The last remaining tab cannot be closed, so the window keeps a current box.
    if (m_boxes.size() < 2 || !Layout().Find(true, m_currentTab)) return;
    // Erased before DropCurrentTab, which may lower m_currentTab and so make it the key of a
    // neighbour.
    Layout().Erase(true, m_currentTab);
    DropCurrentTab();
    ShowCurrentTab(1);
    LayoutTitleButtons();
    TellFilter(kChatFilterEntryGone);
}

void UINewChatWnd::RenameTab(const char* caption, int index, int formerWidth) {
    if (m_h <= m_tabStripHeight + m_inputRowHeight) return;
    if (caption) {
        if (ChatTabInfo* entry = Layout().Find(true, index)) entry->name = caption;
        RecomputeTabWidth();
        g_windowMgr.SetFocusEdit(m_focusEdit);
        TellFilter(kChatFilterRefresh);
    }
    // formerWidth is for a strip that was wider before the change, whose old pixels would
    // otherwise remain; 0 means the present width.
    ClearTabStrip(formerWidth ? formerWidth : m_tabStrip->m_w);
    LayoutTitleButtons();
    Invalidate();
}

void UINewChatWnd::ClearHistoryArea() {
    if (m_h <= m_tabStripHeight + m_inputRowHeight) return;
    ClearDCRect(kKeyColour, platform::Rect{5, 18, m_w - 6, m_h - m_inputRowHeight - 2});
}

// A drag on the strip (any sender but this window) goes on with the new sub-window under the cursor.
void UINewChatWnd::DetachTab(UIWindow* sender, int draggedTab) {
    CChatLayout& layout = Layout();
    const ChatTabInfo* entry = layout.Find(true, m_currentTab);
    if (!ChatCanDragWnd() || m_boxes.size() < 2 || !entry) return;
    // A copy, because entry points into the map that the next line changes.
    const ChatTabInfo copy = *entry;
    layout.Erase(true, m_currentTab);
    const int key = layout.Append(false, copy);
    UISubChatHisWnd* sub = g_windowMgr.MakeSubChatWnd(key, -1, -1, 0, 0);
    if (!sub) return;
    // The records are taken over while the old box still exists; DropCurrentTab removes it.
    if (size_t(m_currentTab) < m_boxes.size() && sub->m_box)
        sub->m_box->CopyRecordsFrom(*m_boxes[size_t(m_currentTab)]);
    DropCurrentTab();
    ShowCurrentTab(1);
    if (sender != this) {
        int sx = 0, sy = 0;
        ClientToScreen(&sx, &sy);
        sub->Move(sx, sy);
        g_windowMgr.ReleaseCapture();
        // Hands the press on in the sub-window's own coordinates, shifted to its first tab. With
        // the window at x = 400, the mouse at 600 and tab 2 of width 90, the press lands at 600 -
        // 180 - 400 = 20.
        sub->OnLBtnDown(g_windowMgr.m_lastMouseX - draggedTab * m_tabWidth - sx,
                        g_windowMgr.m_lastMouseY - sy);
    }
    LayoutTitleButtons();
}

void UINewChatWnd::AttachSubWnd(UIWindow* sender) {
    auto* sub = dynamic_cast<UISubChatHisWnd*>(sender);
    if (!sub || !ChatCanDragWnd() || m_w - kTabRoom < m_tabStrip->m_w + m_tabWidth) return;
    CChatLayout& layout = Layout();
    const ChatTabInfo* entry = layout.Find(false, sub->m_index);
    if (!entry) return;
    const int tabs = int(layout.m_tabs.size());
    // The strip had room by the present tab width; this tests the caption's own width. At a limit
    // of 510, a caption 130 wide beside 3 tabs needs 520 and is refused with a chat line.
    if (GetTextWidth(entry->name.c_str(), 0, 0, kChatFontHeight, 0) * (tabs + 1) > m_w - kTabRoom) {
        g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
        g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kChatTabTooWideMsg),
                             kTabRefusedColour, 0, 0);
        g_windowMgr.BringToFront(sub);
        return;
    }
    const ChatTabInfo copy = *entry;
    const int index = sub->m_index;
    // Out of the sub-window map first, so that a full layout still has room for the tab.
    layout.Erase(false, index);
    layout.Append(true, copy);
    m_tabStrip->AddTab(copy.name);
    UIChatHisBox* box = AppendBox();
    RecomputeTabWidth();
    // Must come before DeleteSubChatWnd, as the records belong to the sub-window's box.
    if (sub->m_box) box->CopyRecordsFrom(*sub->m_box);
    g_windowMgr.DeleteSubChatWnd(index);
    SelectLastTab();
}
