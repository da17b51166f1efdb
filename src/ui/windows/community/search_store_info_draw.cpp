// The store search window's drawing and its mouse over the result rows.
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/number_text.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/search_store_info_wnd.h"
#include "ui/windows/items/item_collection_msgs.h"

namespace {

// Draws the store search window and maps the mouse to a result on the current page. Both sides
// read the result list in the shared window states, with m_page counting from 1. GetItemAt serves
// hovering, right clicks and double clicks, which then test x against the column ranges to decide
// between shop and item. A double click on the shop's title goes on to OpenStore, which asks the
// mode to open it.
constexpr int kStoreColumnMsgs[4][3] = {
    {1781, 50, 160}, {1060, 160, 330}, {1782, 330, 360}, {1783, 360, 435}};
constexpr uint32_t kStoreLabelColour = 0x7F3CFF, kStoreLabelOutline = 0xFFFFFF, kStoreHeaderFill = 0xDFFFFE,
                   kStoreGrid = 0xC0C0C0, kStoreHoverFill = 0xFBDFCA, kStoreStatusRed = 0x0000FF;
constexpr int kStoreIconLeft = 6, kStoreIconRight = 49, kStoreNameLeft = 51, kStoreNameRight = 159,
              kStoreItemLeft = 161, kStoreItemRight = 329;
constexpr int kStoreShopCursor = 2;

bool StoreIn(int x, int from, int to) { return x >= from && x <= to; }

}  // namespace

// Runs at every drawing, so the controls follow the item name as it is typed. Find also stays
// disabled while a search is under way.
void UISerachStoreInfoWnd::EnableByItemName() {
    const bool named = m_itemEdit->GetTextLength() > 0;
    m_findButton->SetDisabled(named && !m_searching ? 0 : 1);
    for (UIEditCtrl* edit : {m_cardEdit, m_lowestEdit, m_highestEdit}) {
        const uint8_t disabled = named ? 0 : 1;
        // Skips edits already in the right state: Invalidate on each drawing would keep asking for
        // another.
        if (edit->m_isDisabled == disabled) continue;
        edit->m_isDisabled = disabled;
        edit->Invalidate();
    }
}

void UISerachStoreInfoWnd::OnDraw() {
    EnableByItemName();
    const CWindowStates& states = StoreSearchStates();
    std::string title;
    if (states.m_shopSearchKind == 0)
        title = GetMsgStr(msg_texts::kStoreTitleMsg);
    else if (states.m_shopSearchKind == 1)
        title =
            std::string(GetMsgStr(msg_texts::kStoreTitleMsg)) + "(" + GetMsgStr(msg_texts::kCashText) + ")";
    // A search kind other than 0 or 1 leaves the title empty, and the title bar is then given
    // null.
    const int top = DrawTitleBar(1, title.empty() ? nullptr : title.c_str(), 0);
    DrawBody(top, 0, nullptr);
    const struct {
        const char* text;
        int x;
    } labels[] = {{"Type", 5}, {"Item", 98}, {"Card", 185}, {"Zobe", 273}};
    for (const auto& label : labels)
        TextOutWithOutline(label.x, 20, label.text, 0, kStoreLabelColour, kStoreLabelOutline, 0, 11, 0);
    TextOut(353, 38, "~", 0, 0, 12, 0);
    const std::string remaining =
        FormatCheckedMsg(GetMsgStr(msg_texts::kStoreRemainingMsg), {states.m_shopSearchRemaining});
    TextOutRight(m_w - 60, 60, remaining.c_str(), 0, 0, 12, 0);
    FillRect(5, 80, m_w, 20, ColourRefToArgb(kStoreHeaderFill));
    DrawRoundFrame(5, 80, m_w, kRowHeight * kRowsPerPage + 21, ColourRefToArgb(kStoreGrid));
    DrawRectFrame(50, 80, 110, 21, ColourRefToArgb(kStoreGrid));
    DrawRectFrame(330, 80, 30, 21, ColourRefToArgb(kStoreGrid));
    FillRect(5, kListTop, m_w, 1, ColourRefToArgb(kStoreGrid));
    for (const auto& [msg, from, to] : kStoreColumnMsgs) {
        const char* text = GetMsgStr(msg);
        // Centres the caption in its column: a text 60 wide between 50 and 160 starts at 50 + (110
        // - 60) / 2 = 75.
        TextOut(from + (to - from - GetTextWidth(text, 0, 0, 12, 0)) / 2, 85, text, 0, 0, 12, 0);
    }
    if (!m_status.empty()) TextOut(5, m_h - 20, m_status.c_str(), 0, 0, 12, kStoreStatusRed);
    DrawList();
}

void UISerachStoreInfoWnd::DrawList() {
    const std::vector<ShopSearchResult>& results = StoreSearchStates().m_shopSearchResults;
    const size_t first = size_t(m_page - 1) * kRowsPerPage;
    // NextPage can raise m_page before the server's results are in. Until they are, neither rows
    // nor a page number are drawn.
    if (first >= results.size()) return;
    for (int row = 0; row < kRowsPerPage && first + size_t(row) < results.size(); ++row) {
        const ShopSearchResult& result = results[first + size_t(row)];
        const int y = kListTop + kRowHeight * row;
        if (row == m_hoveredRow) FillRect(5, y, m_w, kRowHeight, ColourRefToArgb(kStoreHoverFill));
        DrawRectFrame(50, y, 110, 26, ColourRefToArgb(kStoreGrid));
        DrawRectFrame(330, y, 30, 26, ColourRefToArgb(kStoreGrid));
        if (row < kRowsPerPage - 1) FillRect(5, y + kRowHeight, m_w - 10, 1, ColourRefToArgb(kStoreGrid));
        DrawItemIcon(13, y, result.item, true);
        // Both texts are cut to their columns, 100 pixels for the shop's title and 160 for the
        // item's name; the hover balloon shows them whole.
        TextOut(55, y + 7, CutTextToWidth(result.title.c_str(), 100, 0, 12, 0), 0, 0, 12, 0);
        const std::string name = result.item.GetDisplayName();
        TextOut(165, y + 7, CutTextToWidth(name.c_str(), 160, 0, 12, 0), 0, 0, 12, 0);
        const std::string amount = std::to_string(result.count);
        TextOut(330 + (30 - GetTextWidth(amount.c_str(), 0, 0, 12, 0)) / 2, y + 7, amount.c_str(), 0, 0, 12,
                0);
        const std::string price = FormatNumberText(result.price, 1, 0) + " Z";
        // Right-aligned to end at x = 435: a price 70 wide starts at 365.
        DrawAmountText(result.price, price.c_str(), 435 - GetTextWidth(price.c_str(), 0, 0, 12, 0), y + 7);
    }
    const std::string page = " " + std::to_string(m_page) + " ";
    TextOut((m_w - GetTextWidth(page.c_str(), 0, 0, 12, 0)) / 2, m_h - 20, page.c_str(), 0, 0, 12, 0);
}

// Also sets m_hoveredRow, so callers that care must save the old value first. A row without a
// result still becomes the hovered row, while the return value is null. The pointer leads into the
// shared result list and holds only until that list changes.
const ShopSearchResult* UISerachStoreInfoWnd::GetItemAt(int x, int y) {
    const std::vector<ShopSearchResult>& results = StoreSearchStates().m_shopSearchResults;
    if (results.empty() || x <= 5 || x >= m_w - 10 || y <= kListTop ||
        y >= kListTop + kRowHeight * kRowsPerPage) {
        m_hoveredRow = -1;
        return nullptr;
    }
    m_hoveredRow = (y - kListTop) / kRowHeight;
    // With 10 rows to a page, row 3 of page 2 would be result 13, counted from 0.
    const size_t index = size_t(m_page - 1) * kRowsPerPage + size_t(m_hoveredRow);
    return index < results.size() ? &results[index] : nullptr;
}

void UISerachStoreInfoWnd::OnMouseHover(int x, int y) {
    // GetItemAt overwrites the row, and the comparison below needs the former one to redraw just
    // on a change.
    const int before = m_hoveredRow;
    const ShopSearchResult* result = GetItemAt(x, y);
    if (m_hoveredRow != before) Invalidate();
    if (!result) return;
    const bool overName = StoreIn(x, kStoreNameLeft, kStoreNameRight);
    if (!overName && !StoreIn(x, kStoreIconLeft, kStoreIconRight) &&
        !StoreIn(x, kStoreItemLeft, kStoreItemRight))
        return;
    // Snaps the balloon to a 32-pixel grid so that it does not follow each mouse move: x = 100, y
    // = 130 gives 72 and 97.
    int sx = (x - 40) / 32 * 32 + 40, sy = (y - 17) / 32 * 32 + 1;
    ClientToScreen(&sx, &sy);
    if (overName) g_uiInput.SetCursor(kStoreShopCursor);
    g_uiMode.ShowBalloonText(overName ? result->title : result->item.GetDisplayName(), sx, sy,
                             CResourceNames::GetItemNameColor(result->item));
    Invalidate();
}

void UISerachStoreInfoWnd::OnRBtnDown(int x, int y) {
    const ShopSearchResult* result = GetItemAt(x, y);
    if (!result ||
        !(StoreIn(x, kStoreIconLeft, kStoreIconRight) || StoreIn(x, kStoreItemLeft, kStoreItemRight)))
        return;
    // Copied before the other window is made, so that what follows does not depend on the result
    // list staying unchanged.
    const InventoryItem item = result->item;
    if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*description, item, this);
}

void UISerachStoreInfoWnd::OnLBtnDblClk(int x, int y) {
    const ShopSearchResult* result = GetItemAt(x, y);
    if (!result || !StoreIn(x, kStoreNameLeft, kStoreNameRight)) return;
    // The question runs frames that may replace the results: keep what was clicked.
    const ShopSearchResult chosen = *result;
    // Kind 0 opens the store straight away; other kinds ask first, and an answer other than
    // kIdAnswerA cancels.
    if (StoreSearchStates().m_shopSearchKind != 0 &&
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kStoreAskOpenMsg), 2, 1, 0, 0, "메시지", 280, 120) !=
            kIdAnswerA)
        return;
    OpenStore(chosen);
}

void UISerachStoreInfoWnd::OpenStore(const ShopSearchResult& result) {
    CWindowStates& states = StoreSearchStates();
    // Drops the mark of an earlier store before this one is requested; -1 in both is also what
    // closing the window leaves.
    states.m_storeSearchMarkX = states.m_storeSearchMarkY = -1;
    g_uiMode.SendModeMsg(mode_msgs::kOpenFoundStore, result.ownerId, result.storeId, result.item.GetItemId(),
                         0);
    states.m_storeSearchChosenOwner = result.ownerId;
}
