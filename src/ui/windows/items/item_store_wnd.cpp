// The main storage window (33): its controls, tabs, category boxes and their sub-windows, search,
// sort and back, the count, the layout record with its mask of open sub-windows, and its replay block.
#include <algorithm>

#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "core/text_utils.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_figures_msgs.h"
#include "ui/windows/items/item_store_msgs.h"
#include "ui/windows/items/item_store_wnds.h"

namespace {

// Runs the main storage window and steers the category and search windows opened from it. Presses
// on its buttons and boxes come back through SendMsg as commands, which OnCommand turns into
// sorting, searching, opening or closing. Refill loads the current tab's entries and then tells
// the open windows to reload, so a storage change that reaches this window reaches them too.
// m_subWnds and m_findWnd record which windows are open, and the low bits of m_layout->extra[0]
// carry the category windows in the layout record. m_sorted decides whether the Sort or the Back
// button is shown.
constexpr int kMainGrip = 3, kMainGripInset = 15;
constexpr int kMainMinW = 232, kMainMaxW = 320, kMainMidW = 280, kMainMinH = 330, kMainRowsBelow = 74;
constexpr int kMainFirstBoxId = 126, kMainBackId = 205, kMainSortId = 323, kMainFindId = 324;
constexpr uint16_t kMainReplayOpen = 20900, kMainReplayRefill = 20901;
// Indexed by category, so the order must match the tabs, the box ids and the sub-window ids.
constexpr const char* kMainBoxPictures[UIItemStoreListWnd::kCategories] = {"소비",   "캐시", "방어구", "무기",
                                                                           "투사체", "카드", "기타"};
constexpr char kMainUi[] = "유저인터페이스\\";

UIBitmapButton* StoreButton(UIWindow* parent, const char* name, int id, int x, int y) {
    return AddBitmapButton(parent, std::string(kMainUi) + name, id, x, y);
}

}  // namespace

void UIItemStoreWnd::OnCreate(int w, int h) {
    m_titleText = new UIStaticText;
    m_titleText->Create(70, 15);
    m_titleText->Move(16, 2);
    m_titleText->m_hasShadow = 1;
    AddChild(m_titleText);
    m_titleText->SetText(GetMsgStr(msg_texts::kMainTitleText), 0);
    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->Move(w - kMainGripInset, h - kMainGripInset);
    m_resizer->SetDirection(kMainGrip);
    m_resizer->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_resizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    AddChild(m_resizer);
    m_tab = new UITab;
    m_tab->Create(20, 209);
    m_tab->Move(0, kGridTop);
    m_tab->m_tabCount = kCategories;
    m_tab->m_style = UITab::kExtendedItemTabs;
    AddChild(m_tab);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - kMainGripInset, 14, UIScrollBar::kVertical, h - 69);
    m_searchEdit = new UIEditCtrl;
    m_searchEdit->Create(65, 16);
    m_searchEdit->Move(w - 225, h - 23);
    m_searchEdit->SetMaxLength(20);
    m_searchEdit->SetBackColor(202, 202, 202);
    AddChild(m_searchEdit);
    m_okId = kMainFindId;  // Enter in the field searches
    m_buttons[3] = StoreButton(this, "btn_close", kIdCloseButton, w - 61, h - 24);
    m_buttons[0] = StoreButton(this, "btn_sort", kMainSortId, w - 105, h - 24);
    m_buttons[1] = StoreButton(this, "btn_find", kMainFindId, w - 151, h - 24);
    m_buttons[2] = StoreButton(this, "btn_back", kMainBackId, w - 105, h - 24);
    // Back shares its place with Sort at (w - 105, h - 24), so it starts hidden and disabled;
    // PlaceSortButtons swaps the two later.
    m_buttons[2]->SetShow(0);
    static_cast<UIButton*>(m_buttons[2])->SetEnable(0);
    for (int k = 0; k < kCategories; ++k) {
        auto* box = new UICheckBox;
        box->Create(23, 23);
        // One loop index ties everything together: picture k, caption text kConsumablesText + k
        // and command id 126 + k. The seven caption ids therefore have to be consecutive.
        const std::string base = std::string(kMainUi) + "basic_interface\\" + kMainBoxPictures[k];
        box->SetBitmapsAndCaption(base + "-1.bmp", base + "-2.bmp",
                                  GetMsgStr(msg_texts::kConsumablesText + k));
        box->m_id = kMainFirstBoxId + k;
        box->Move(45 + 30 * k, h - 52);
        AddChild(box);
        m_categoryBoxes[k] = box;
    }
    m_columnCount = 1;
    m_rowCount = (h - kMainRowsBelow) / kCell;
    // Comes last because the refill updates the scroll bar and works with the row count set just
    // above.
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIItemStoreWnd::SetTitle(const std::string& title) {
    if (m_titleText) m_titleText->SetText(title, 0);
}

void UIItemStoreWnd::SetCategoryCheck(int k, int state) {
    // A category outside 0 to 6, or a box that has not been created yet, is ignored.
    if (k >= 0 && k < kCategories && m_categoryBoxes[k]) m_categoryBoxes[k]->SetCheck(state);
}

void UIItemStoreWnd::Refill() {
    // The tab index doubles as the category, which is why it is clamped to 0 to 6 when a tab is
    // chosen.
    RefillFromStorage(m_tabIndex);
    TellOthers(kMsgReloadData, 0, true);
    Invalidate();
    UpdateScrollBar();
}

// The stored pointers only say whether a window was opened. The receiver is looked up again by id,
// so a window that the manager no longer has is skipped and the old pointer is not followed.
void UIItemStoreWnd::TellOthers(int msg, intptr_t val1, bool findToo) {
    for (int k = 0; k < kCategories; ++k)
        if (UIWindow* sub =
                m_subWnds[k] ? g_windowMgr.GetWindow(window_ids::kItemStoreSubFirstWnd + k) : nullptr)
            sub->SendMsg(this, msg, val1, 0, 0, 0);
    if (UIWindow* find =
            findToo && m_findWnd ? g_windowMgr.GetWindow(window_ids::kItemStoreFindWnd) : nullptr)
        find->SendMsg(this, msg, val1, 0, 0, 0);
}

void UIItemStoreWnd::RebuildMask() {
    if (!m_layout) return;
    int32_t mask = 0;
    for (int k = 0; k < kCategories; ++k)
        if (m_subWnds[k]) mask |= 1 << k;
    // Only the low byte is rewritten; higher bits of the field survive. With windows 0 and 2 open
    // the mask is 5, so 0x107 becomes 0x105.
    m_layout->extra[0] = (m_layout->extra[0] & ~0xFF) | mask;
}

// Shows exactly one of the two buttons in the shared place and disables the other. The position
// comes from m_w and m_h, so after a size change this must run after Resize.
void UIItemStoreWnd::PlaceSortButtons() {
    UIWindow* sort = m_buttons[0];
    auto* back = static_cast<UIButton*>(m_buttons[2]);
    sort->SetShow(m_sorted ? 0 : 1);
    static_cast<UIButton*>(sort)->SetEnable(m_sorted ? 0 : 1);
    back->SetShow(m_sorted ? 1 : 0);
    back->SetEnable(m_sorted ? 1 : 0);
    (m_sorted ? static_cast<UIWindow*>(back) : sort)->Move(m_w - 105, m_h - 24);
}

void UIItemStoreWnd::Search() {
    const std::string text = m_searchEdit->GetText();
    if (text.empty()) return;
    m_findWnd = g_windowMgr.MakeWindow(window_ids::kItemStoreFindWnd);
    auto* find = dynamic_cast<UIItemStoreFindWnd*>(m_findWnd);
    // When the window cannot be made, the typed text stays in the field.
    if (!find) return;
    // The text must be set before the reload, because the search window's refill filters by it. An
    // earlier search is thereby replaced: the reload starts from the whole storage again, not from
    // the previous results.
    find->SetSearchText(text);
    find->SendMsg(this, kMsgReloadData, kMainFindId, 0, 0, 0);
    find->SendMsg(this, MsgNo(ItemStoreSubMsg::kSearch), 0, 0, 0, 0);
    m_searchEdit->SetText("");
}

void UIItemStoreWnd::OnCommand(int id, int state) {
    if (id >= kMainFirstBoxId && id < kMainFirstBoxId + kCategories) {
        // Box ids run from 126 to 132, so id 128 gives category 2.
        const int k = id - kMainFirstBoxId;
        if (state) {
            m_subWnds[k] = g_windowMgr.MakeWindow(window_ids::kItemStoreSubFirstWnd + k);
            // Opening a window only adds its bit, for example 1 << 2 = 4 for category 2.
            if (m_layout) m_layout->extra[0] |= 1 << k;
        } else {
            g_windowMgr.DeleteWindow(window_ids::kItemStoreSubFirstWnd + k);
            // Cleared before RebuildMask, which derives the bits from these pointers; otherwise
            // the closed category would stay in the mask.
            m_subWnds[k] = nullptr;
            RebuildMask();
        }
        return;
    }
    switch (id) {
        case kIdCloseButton:
            // The dependent windows go first, then the mode is asked to close the storage.
            // RebuildMask is not called here, so closing the storage does not clear the category
            // bits the way unticking a box does.
            for (int k = 0; k < kCategories; ++k)
                g_windowMgr.DeleteWindow(window_ids::kItemStoreSubFirstWnd + k);
            g_windowMgr.DeleteWindow(window_ids::kItemStoreFindWnd);
            m_findWnd = nullptr;
            g_uiMode.SendModeMsg(mode_msgs::kCloseStorage, 0, 0, 0, 0);
            return;
        case kMainBackId:
            // The flag is cleared before the buttons are placed and the list is refilled, as both
            // follow it. Refill already makes the sub-windows reload, but each has its own
            // m_sorted, so they also need kBack to return to storage order.
            m_sorted = 0;
            PlaceSortButtons();
            Refill();
            TellOthers(MsgNo(ItemStoreSubMsg::kBack), 0, false);
            return;
        case kMainSortId:
            SortList();
            Invalidate();
            UpdateScrollBar();
            // Must be set before PlaceSortButtons, which then puts Back where Sort was.
            m_sorted = 1;
            PlaceSortButtons();
            TellOthers(MsgNo(ItemStoreSubMsg::kSort), 0, true);
            return;
        case kMainFindId: Search(); return;
        default: return;
    }
}

// Truncating toward zero keeps whole rows; the height is held to 7/10 of the screen.
void UIItemStoreWnd::ResizeMain(int edge, int w, int h) {
    if (edge != kMainGrip) return;
    // The width moves in whole cells from 280. A request of 400 is clamped to 320, and only the
    // full cells in the remaining 40 are added; a request less than one cell below 280 gives 280.
    const int width = kMainMidW + kCell * ((std::clamp(w, kMainMinW, kMainMaxW) - kMainMidW) / kCell);
    const int tallest = g_windowMgr.GetScreenHeight() * 7 / 10;
    // The minimum is applied after the screen limit and wins on a low screen: at a screen height
    // of 400 the limit is 280, yet the window stays 330 high.
    const int height = kMainMinH + kCell * ((std::max(std::min(h, tallest), kMainMinH) - kMainMinH) / kCell);
    if (width != m_w || height != m_h) {
        Resize(width, height);
        // The row count has to follow the height before UpdateScrollBar runs.
        m_rowCount = (height - kMainRowsBelow) / kCell;
        m_resizer->Move(width - kMainGripInset, height - kMainGripInset);
        m_buttons[3]->Move(width - 61, height - 24);
        PlaceSortButtons();
        m_buttons[1]->Move(width - 151, height - 24);
        for (int k = 0; k < kCategories; ++k) m_categoryBoxes[k]->Move(45 + 30 * k, height - 55);
        m_scrollBar->Move(width - kMainGripInset, 14);
        m_scrollBar->Resize(m_scrollBar->m_w, height - kMainRowsBelow);
        m_searchEdit->Move(width - 225, height - 23);
        UpdateScrollBar();
    }
    g_windowMgr.UpdateWindowRect(this);
}

// Only bits 0-6 of the mask name a category; each ticked box opens its window.
void UIItemStoreWnd::ApplyLayout(WndInfo* layout) {
    if (!layout) return;
    m_layout = layout;
    // An unusable record is reset before its place, size and mask are read.
    if (!layout->IsValid()) layout->Reset();
    Move(layout->x, layout->y);
    // Goes through the normal grip message, so a stored size is clamped and snapped like one
    // dragged by hand.
    SendMsg(this, kCtlResizing, kMainGrip, layout->w, layout->h, 0);
    // Copied before the loop, because ticking a box leads to OnCommand, which writes to the same
    // field. A mask of 5 ticks boxes 0 and 2.
    const int32_t mask = layout->extra[0];
    for (int k = 0; k < kCategories; ++k)
        if (mask & (1 << k)) SetCategoryCheck(k, 1);
    Invalidate();
    // Runs after the boxes are ticked, so the windows just opened are reloaded as well.
    Refill();
}

// Writes two bare tags, open and then refill, without any item data; the entries shown on
// restoring come from the storage list of that moment.
std::vector<uint8_t> UIItemStoreWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kMainReplayOpen);
    AppendTagged(out, kMainReplayRefill);
    return out;
}

void UIItemStoreWnd::RestoreReplay(const uint8_t* block, size_t size) {
    if (!block) return;
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    // The block must begin with the open tag, otherwise it is ignored as a whole. After it, other
    // tags are skipped until the first refill tag, and one refill is enough.
    if (!reader.Next(record) || record.tag != kMainReplayOpen) return;
    while (reader.Next(record))
        if (record.tag == kMainReplayRefill) {
            Refill();
            return;
        }
}

void UIItemStoreWnd::OnDrop(int, int, DragInfo* drag) { TakeDropIn(drag); }

int UIItemStoreWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), int(val2)); return 0;
        case kCtlResizing: ResizeMain(int(val1), int(val2), int(val3)); return 0;
        case kCtlTabChosen:
            m_tabIndex = std::clamp(int(val1), 0, kCategories - 1);
            Invalidate();
            Refill();
            return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgTakeDrop: MovePendingIn(); return 0;
        case MsgNo(ItemFiguresMsg::kFigures):
            // The two figures arrive as val1 and val2: 12 and 300 give "12/300".
            m_countText = FormatStr("%d/%d", int(val1), int(val2));
            Invalidate();
            return 0;
        case kMsgApplyReplayState:
            RestoreReplay(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIItemStoreListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
