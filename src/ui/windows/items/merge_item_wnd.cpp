// The item merge window: the grid fitted to whole cells, the tick boxes drawn only where their item
// is held, the Ctrl selection by kind, and the choice or the cancel sent to the server.
#include "ui/windows/items/merge_item_wnd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "platform/window.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/row_scroll.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/items/merge_item_msgs.h"

namespace {

// OnCreate gives the resizer this direction, and SendMsg passes a resizing message on to FitGrid
// only when it carries the same value.
constexpr int kMergeGripEdge = 7;
constexpr uint32_t kMergeTooFewColour = 255;
constexpr int kGridLeft = 10, kGridTop = 20, kIconLeft = 15, kIconTop = 22, kBoxTop = 40;
constexpr int kMergeTitleHeight = 16;
constexpr char kMergeUi[] = "유저인터페이스\\";

// Hands back a copy, so a change to the entry has no effect until it is written back through the
// lists, as SetCount does. The callers here take an m_itemIndex of 0 to mean that nothing is held
// at that index.
InventoryItem HeldEntry(int index) { return g_clientContext.ItemLists().GetInventoryItem(index); }

}  // namespace

void CMergeItemWnd::OnCreate(int w, int h) {
    const std::string ui(kMergeUi);
    // Both buttons start at 0, 0; Resize places them from the bottom right corner.
    m_ok = AddBitmapButton(this, ui + "btn_ok", kIdOk, 0, 0);
    m_cancel = AddBitmapButton(this, ui + "btn_cancel", kIdCancel, 0, 0);
    m_close = MakeCloseButton(nullptr, w);
    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->SetDirection(kMergeGripEdge);
    m_resizer->SetBitmap(ui + "btn_resize.bmp");
    m_resizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    AddChild(m_resizer);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, 17, UIScrollBar::kVertical, std::max(h - 38, 1));
    // This comes last because the Resize it calls moves the buttons, the grip and the scroll bar
    // made above.
    FitGrid(w, h);
}

void CMergeItemWnd::Resize(int w, int h) {
    UIFrameWnd::Resize(w, h);
    if (m_ok) m_ok->Move(w - 110, h - 25);
    if (m_cancel) m_cancel->Move(w - 60, h - 25);
    if (m_close) m_close->Move(w - 14, 3);
    if (m_resizer) m_resizer->Move(w - 15, h - 15);
    if (m_scrollBar) {
        m_scrollBar->Move(w - 15, 17);
        m_scrollBar->Resize(m_scrollBar->m_w, h - 38);
    }
    UpdateScrollRange();
}

// Turns a wanted size into whole cells, then clamps it. The 20 and 50 are the pixels around the
// grid, so 260 x 200 gives 6 columns and 4 rows, and the window becomes 230 x 190. Below 5 columns
// or 3 rows it stays at 195 x 155; above 10 and 6 it stays at 370 x 260.
void CMergeItemWnd::FitGrid(int w, int h) {
    if (h <= 0) return;
    const int a = (w - 20) / kCell, b = (h - 50) / kCell;
    const int c = a <= 4 ? 185 : a <= 10 ? kCell * a + 10 : 360;
    const int d = b <= 2 ? 125 : b < 7 ? kCell * b + 20 : 230;
    if (c + 10 != m_w || d + 30 != m_h) {
        Resize(c + 10, d + 30);
        // The counts are read back from the size just set, so a clamped size yields the clamped
        // counts: a width of 195 gives 5 columns.
        m_columns = (m_w - 20) / kCell;
        m_visibleRows = (m_h - 50) / kCell;
        m_visibleCells = m_columns * m_visibleRows;
        // Resize has already computed the range, but with the old column and row counts, so it is
        // done again with the new ones.
        UpdateScrollRange();
    }
    g_windowMgr.UpdateWindowRect(this);
}

// A partly filled last row counts, and so does one row more whenever a whole row is there.
void CMergeItemWnd::UpdateScrollRange() {
    // Resize can get here before there is a scroll bar or a column count, and the division below
    // needs at least one column.
    if (!m_scrollBar || m_columns <= 0) return;
    int totalRows = int(m_offers.size()) / m_columns;
    if (totalRows > 0) ++totalRows;
    SetRowScroll(*m_scrollBar, totalRows, m_visibleRows, m_scrollPos);
    // With 23 offers in 5 columns and 3 visible rows, totalRows is 4 + 1 = 5 and the furthest
    // scroll is 2. Ten offers give 2 + 1 = 3 rows and no scrolling.
    m_maxScroll = std::max(totalRows - m_visibleRows, 0);
}

int CMergeItemWnd::HitItem(int x, int y) const {
    const int cx = x - kGridLeft, cy = y - kGridTop;
    // Negative offsets must be refused before dividing: integer division rounds toward zero, so a
    // point just left of the grid would otherwise land in column 0.
    if (cx < 0 || cy < 0 || m_columns <= 0) return -1;
    // With 5 columns scrolled by one row, the point (60, 70) gives cx = cy = 50, which is column 1
    // of visible row 1, and so offer 1 + (1 + 1) * 5 = 11.
    const size_t at = size_t(cx / kCell + (m_scrollPos + cy / kCell) * m_columns);
    if (at >= m_offers.size()) return -1;
    const float dx = float(cx % kCell - 15), dy = float(cy % kCell - 12);
    // Only a circle of radius 10 around (15, 12) in the cell counts as the icon. The point (60,
    // 70) is at (15, 15) in its cell, 3 pixels off the centre, and hits; a cell's corners do not.
    return std::sqrt(dx * dx + dy * dy) < 10.0f ? m_offers[at].index : -1;
}

void CMergeItemWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kMergeTitle), 0);
    FillRect(0, 17, m_w, m_h, ColorChipArgb(2, 2));
    for (int i = 0; i < m_visibleCells; ++i)
        DrawItemWinMid(kCell * (i % m_columns) + kGridLeft, kCell * (i / m_columns) + kGridTop);
    // The boxes are placed anew on each draw, so a scroll or a changed inventory only needs an
    // Invalidate to move or hide them.
    PlaceBoxes();
    DrawButtonBar(2, 0, 1);
}

void CMergeItemWnd::PlaceBoxes() {
    // Every box is hidden first, since those scrolled out of view are not reached by the loop
    // below and would stay where they were last drawn.
    for (const auto& offer : m_offers) offer.box->SetShow(0);
    // Scrolled by 2 rows of 5, the page starts at offer 10; i = 7 is then offer 17 in column 2,
    // row 1, with its box at (80, 75).
    const size_t first = size_t(m_scrollPos * m_columns);
    for (int i = 0; i < m_visibleCells && first + size_t(i) < m_offers.size(); ++i) {
        const auto& offer = m_offers[first + size_t(i)];
        const InventoryItem item = HeldEntry(offer.index);
        // An offer whose item is gone leaves its cell empty instead of closing the gap, which
        // keeps the positions in step with the arithmetic in HitItem.
        if (item.m_itemIndex == 0) continue;
        const int column = i % m_columns, row = i / m_columns;
        offer.box->SetShow(1);
        offer.box->Move(kCell * column + kGridLeft, kCell * row + kBoxTop);
        DrawItemWithCount(kCell * column + kIconLeft, kCell * row + kIconTop, item, false, false);
    }
}

void CMergeItemWnd::OnLBtnDown(int x, int y) {
    if (y <= kMergeTitleHeight) return UIFrameWnd::OnLBtnDown(x, y);
    const int index = HitItem(x, y);
    if (index < 0) return;
    // The search cannot fail, because HitItem takes the index it returns from m_offers.
    const auto found = std::ranges::find(m_offers, index, &Offer::index);
    found->box->SetCheck(1 - found->box->m_state);
    // The box has to be flipped before this call: CtrlSelect judges the clicked offer by its new
    // state.
    CtrlSelect(index);
}

void CMergeItemWnd::CtrlSelect(int index) {
    if (!g_uiInput.IsKeyHeld(platform::VK_CONTROL)) return;
    const int32_t kind = HeldEntry(index).GetItemId();
    auto kindOf = [](const Offer& offer) { return HeldEntry(offer.index).GetItemId(); };
    // True when at least one offer of the kind was unticked before the click. The clicked box is
    // already flipped, so for it a 1 means it was unticked; for the others the state is read as it
    // stands. If all three of a kind were ticked, the clicked one is now 0 and the other two are
    // 1, nothing matches, and all get cleared.
    const bool stopped = std::ranges::any_of(m_offers, [&](const Offer& offer) {
        if (kindOf(offer) != kind) return false;
        return offer.index == index ? offer.box->m_state == 1 : offer.box->m_state != 1;
    });
    // Offers of other kinds are unticked in either case, so a Ctrl click leaves at most one kind
    // chosen.
    for (const Offer& offer : m_offers) offer.box->SetCheck(stopped && kindOf(offer) == kind ? 1 : 0);
}

void CMergeItemWnd::OnMouseHover(int x, int y) {
    const int index = HitItem(x, y);
    if (index < 0) return;
    const InventoryItem item = HeldEntry(index);
    if (item.m_itemIndex == 0) return;
    const std::string text =
        FormatMsgText(GetMsgStr(msg_texts::kNameAndCountMsg), {item.GetDisplayName(), int32_t(item.m_num)});
    g_uiMode.ShowBalloonText(text, m_x + x, m_y + y, CResourceNames::GetItemNameColor(item));
}

void CMergeItemWnd::OnWheel(int delta) {
    if (m_maxScroll <= 0) return;
    // At least one row stays in view across a wheel step: 3 visible rows move by 2, and 4 to 6
    // rows move by 3.
    const int step = std::min(m_visibleRows - 1, 3);
    SendMsg(m_scrollBar, kCtlScrollV, delta < 0 ? step : -step, 0, 0, 0);
}

int CMergeItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case MsgNo(MergeItemMsg::kCtrlSelect): CtrlSelect(int(val1)); return 0;
        case kMsgCommand:
            if (val1 == kIdOk) SendChoice();
            // SendCancel deletes this window, so no member is used after it. Ok leaves the window
            // open.
            if (val1 == kIdCancel || val1 == kIdCloseButton) SendCancel();
            return 0;
        case kCtlScrollV:
            if (val1 == 0) return 0;
            // val1 is a distance in rows, not a position; OnWheel sends the same kind of message.
            m_scrollPos += int(val1);
            UpdateScrollRange();
            Invalidate();
            return 0;
        case kCtlResizing:
            if (val1 == kMergeGripEdge) FitGrid(int(val2), int(val3));
            return 0;
        case MsgNo(MergeItemMsg::kOffer):
            if (val1 && val2 > 0) TakeOffer(reinterpret_cast<const uint16_t*>(val1), size_t(val2));
            return 0;
        case MsgNo(MergeItemMsg::kMerged): SetCount(int(val1), int(val2)); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

// A second offer while the window is open replaces the first.
void CMergeItemWnd::TakeOffer(const uint16_t* indexes, size_t count) {
    // The boxes are children of the window, so they are removed while m_offers still holds the
    // pointers to them.
    for (const auto& offer : m_offers) RemoveChild(offer.box);
    m_offers.clear();
    const std::string ui(kMergeUi);
    for (size_t i = 0; i < count; ++i) {
        auto* box = new UICheckBox;
        box->SetBitmaps(ui + "checkbox_1.bmp", ui + "checkbox_0.bmp");
        // A new box stays hidden until PlaceBoxes has given it a cell and found its item held.
        box->SetShow(0);
        AddChild(box);
        m_offers.push_back({box, int16_t(indexes[i])});
    }
    m_scrollPos = 0;
    FitGrid(m_w, m_h);
    // FitGrid maps a size already on whole cells to itself and then skips the scroll range, so the
    // new number of offers needs this call.
    UpdateScrollRange();
    Invalidate();
}

void CMergeItemWnd::SendChoice() {
    std::vector<uint16_t> ticked;
    // Goes through all offers, so boxes ticked and then scrolled out of view are sent too.
    for (const auto& offer : m_offers)
        if (offer.box->m_state == 1) ticked.push_back(uint16_t(offer.index));
    if (ticked.size() < 2) {
        g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kMergeTooFewText),
                             kMergeTooFewColour, 0, 0);
        return;
    }
    // The pointer is to a local vector and is good only for the length of this call.
    g_uiMode.SendModeMsg(mode_msgs::kChooseMergeItems, reinterpret_cast<intptr_t>(ticked.data()),
                         intptr_t(ticked.size()), 0, 0);
}

void CMergeItemWnd::SendCancel() {
    g_uiMode.SendModeMsg(mode_msgs::kCancelMerge, 0, 0, 0, 0);
    g_windowMgr.DeleteWindow(window_ids::kMergeItemWnd);
}

// An index no longer held is left alone: its empty copy would come back as a phantom entry.
void CMergeItemWnd::SetCount(int index, int count) {
    InventoryItem item = HeldEntry(index);
    if (item.m_itemIndex == 0) return;
    CItemLists& lists = g_clientContext.ItemLists();
    // The whole held amount comes off first, while item.m_num still has the old value, so that old
    // and new do not add up: with 30 held and 50 reported, 30 are taken off and 50 put back.
    lists.DecreaseInventoryItem(index, item.m_num);
    item.m_num = count;
    lists.AddInventoryItem(item);
}
