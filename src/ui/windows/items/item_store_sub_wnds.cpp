// The storage sub-windows (146 + k, one category each) and the search result window (153).
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_store_msgs.h"
#include "ui/windows/items/item_store_wnds.h"

namespace {

// These two small storage windows share the base class's list handling: one holds a single
// category, the other the whole storage narrowed by a search text. OnCreate builds the controls
// and then sends kMsgReloadData to itself, so the first fill takes the same path as later ones.
// After that, work arrives through SendMsg, which passes messages it does not know to the base
// class. A reload replaces the list first and then redraws and updates the scroll bar, since both
// depend on the new entries. Each window keeps its own m_sorted flag and changes it when the main
// window passes a button on.
constexpr int kSubOwnGrip = 7, kSubForeignGrip = 3;
constexpr char kSubFirstTitle[] = "서브창고";

// The record kept and replaced when invalid; the place restored; the size asked with the main
// window's grip, which these windows do not take, so they keep the size they were made with.
void ApplySmallLayout(UIItemStoreListWnd& wnd, WndInfo* layout, int defaultArg) {
    if (!layout) return;
    wnd.m_layout = layout;
    // The argument is the category for a sub-window and 0 for the search window, and the same
    // value serves for the check and the reset.
    if (!layout->IsValid(defaultArg)) layout->Reset(defaultArg);
    wnd.Move(layout->x, layout->y);
    wnd.SendMsg(&wnd, kCtlResizing, kSubForeignGrip, layout->w, layout->h, 0);
}

// Sorts the entries already held instead of fetching them again. The flag is set so that the
// window knows its list is no longer in storage order.
void SortSmall(UIItemStoreListWnd& wnd) {
    wnd.SortList();
    wnd.Invalidate();
    wnd.UpdateScrollBar();
    wnd.m_sorted = 1;
}

}  // namespace

UIWindow* NewItemStoreSubWnd(const UIWindowRow& row) {
    // The distance from the first sub-window id is the category: with ids starting at 146, window
    // 148 gets category 2.
    return new UIItemStoreSubWnd(row.id - window_ids::kItemStoreSubFirstWnd);
}

void UIItemStoreSubWnd::OnCreate(int w, int h) {
    m_columnCount = 1;
    // Has to come first: it makes the title written next and the scroll bar that the reload
    // updates.
    MakeSmallControls(w, h, h - kFrameHeight, kSubOwnGrip, w - 32);
    m_titleText->SetText(kSubFirstTitle, 0);
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIItemStoreSubWnd::SetTitle(const std::string& title) { m_titleText->SetText(title, 0); }

void UIItemStoreSubWnd::OnDrop(int, int, DragInfo* drag) { TakeDropIn(drag); }

int UIItemStoreSubWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kCtlResizing: ResizeSmall(int(val1), int(val2), int(val3), nullptr); return 0;
        case kMsgReloadData:
            RefillFromStorage(m_category);
            Invalidate();
            UpdateScrollBar();
            return 0;
        case kMsgApplyLayout:
            ApplySmallLayout(*this, reinterpret_cast<WndInfo*>(val1), m_category);
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            return 0;
        case kMsgTakeDrop: MovePendingIn(); return 0;
        case MsgNo(ItemStoreSubMsg::kBack):
            // Cleared before the reload, so the refill already runs with sorting off.
            m_sorted = 0;
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            return 0;
        case MsgNo(ItemStoreSubMsg::kSort): SortSmall(*this); return 0;
        // Commands end here and do not reach the base class.
        case kMsgCommand: return 0;
        default: return UIItemStoreListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemStoreFindWnd::OnCreate(int w, int h) {
    m_columnCount = 1;
    MakeSmallControls(w, h, h - kFrameHeight, kSubOwnGrip, w - 32);
    m_titleText->SetText(kSubFirstTitle, 0);
    m_closeButton = MakeCloseButton(nullptr, w);
    m_closeButton->Move(w - 16, 3);
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIItemStoreFindWnd::SetTitle(const std::string& title) { m_titleText->SetText(title, 0); }

// Nothing is put into storage through the search results.
void UIItemStoreFindWnd::OnDrop(int, int, DragInfo*) {
    // The drag must still be ended, although the item is refused.
    g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

void UIItemStoreFindWnd::Refill() {
    // The filter can only remove entries, so the full list is fetched first. With an empty search
    // text nothing is removed.
    RefillFromStorage(-1);
    if (!m_searchText.empty()) FilterByText(m_searchText);
    Invalidate();
    UpdateScrollBar();
}

int UIItemStoreFindWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(kWndId);
                // The main window uses m_findWnd as its sign that this window is open, so it is
                // cleared with the delete. The main window is looked up by id and may be absent.
                // Nothing here touches this window's own members after the delete.
                if (auto* main =
                        dynamic_cast<UIItemStoreWnd*>(g_windowMgr.GetWindow(window_ids::kItemStoreWnd)))
                    main->m_findWnd = nullptr;
            }
            return 0;
        case kCtlResizing: ResizeSmall(int(val1), int(val2), int(val3), m_closeButton); return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout:
            ApplySmallLayout(*this, reinterpret_cast<WndInfo*>(val1), 0);
            Refill();
            return 0;
        case kMsgTakeDrop: MovePendingIn(); return 0;
        case MsgNo(ItemStoreSubMsg::kSort): SortSmall(*this); return 0;
        case MsgNo(ItemStoreSubMsg::kSearch):
            // Narrows the current list without refilling it, so entries dropped earlier do not
            // come back. An empty list makes FilterByText return false and needs no redraw.
            if (!m_searchText.empty() && FilterByText(m_searchText)) Invalidate();
            return 0;
        default: return UIItemStoreListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
