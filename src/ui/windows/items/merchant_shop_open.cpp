// Opening or giving up the shop from the set-up window: the checks in their order, the prices and
// amounts written into the offer, the request, and the offer printed as chat lines.
#include <algorithm>
#include <climits>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/number_text_normalize.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/items/merchant_shop_make_wnd.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

// Validates what was typed in the set-up window and asks the mode to open the shop, or to give it
// up. OpenShop reads the price edits, asks or refuses according to shop kind, checks amounts and
// limit for a buying store, then the name, and only then writes values into the shared offer and
// sends the request. The offer is printed to chat for a vending shop straight from OpenShop, and
// for a buying store through PrintBuyList.
constexpr int kOpenChatRoomText = 587, kOpenNotNumberText = 602, kOpenUnidentifiedText = 603,
              kOpenFreeText = 604, kOpenDearText = 920, kOpenNoNameText = 225;
constexpr int kOpenEmptyBuyText = 1724, kOpenNoPriceText = 1725, kOpenPriceTooHighText = 1726,
              kOpenNoAmountText = 1727, kOpenTooManyText = 1728, kOpenNoLimitText = 1730,
              kOpenLimitTooHighText = 1731, kOpenTotalTooHighText = 1870;
constexpr int kOpenYes = 146;
// 99990001 is the first price counted as dear, so 99990000 still passes without a question or
// refusal.
constexpr int32_t kDearPrice = 99990001, kMaxAmount = 9999;
constexpr int kShopNameRecordBytes = 100, kShopNameRecordValue = 907;
constexpr uint32_t kFrameLineColour = 0x96FFFF, kEntryLineColour = 0x5AFFFF, kMoneyLineColour = 0x78FFFF;

void OpenBox(int text, const std::string& name = {}) {
    const std::string shown = name.empty() ? GetMsgStr(text) : FormatCheckedMsg(GetMsgStr(text), {name});
    g_windowMgr.ErrorMsg(shown.c_str(), 0, 1, 0, 0, "메시지", 280, 120);
}

bool AnsweredYes(int text) {
    // Any answer other than the yes button counts as no.
    return g_windowMgr.ErrorMsg(GetMsgStr(text), 2, 1, 0, 0, "메시지", 280, 120) == kOpenYes;
}

// A typed number: its commas taken out and only digits and blanks left, then read saturating, so
// a twelve-digit price never wraps.
bool ReadTypedNumber(UIEditCtrl* edit, int32_t* value) {
    std::string text = edit ? edit->GetText() : "";
    // Thanks to this blank, an empty or absent edit reaches the normaliser as a single blank
    // rather than an empty text. When the normaliser refuses, *value is left untouched.
    text += ' ';
    if (!NormalizeNumberText(text)) return false;
    *value = ParseIntText(text);
    return true;
}

bool EditIsEmpty(UIEditCtrl* edit) { return !edit || edit->GetTextLength() == 0; }

std::string CappedThousands(int32_t value, int32_t over, const char* shownOver) {
    // The second argument is the first value that no longer shows as itself: an amount of 9999
    // prints normally, 10000 and above print as "9,999".
    return value >= over ? std::string(shownOver) : ThousandsText(value);
}

std::string PartsName(const InventoryItem& item) {
    ItemNameParts parts;
    BuildItemNameParts(nullptr, item, parts, true);
    return std::string(parts.Text());
}

void ShopLine(const std::string& text, uint32_t colour) {
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text.c_str(), colour, 0, 0);
}

// The framed list of an offer: one line per entry between the header and the money.
template <class EntryLine>
void PrintShopList(const char* header, const std::vector<InventoryItem>& entries, EntryLine entryLine) {
    // The chat is brought up before the first line is sent. Entries with index 0 print nothing,
    // and the money shown is the player's at the time of printing.
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    ShopLine(header, kFrameLineColour);
    for (const InventoryItem& entry : entries)
        if (entry.m_itemIndex != 0) ShopLine(entryLine(entry), kEntryLineColour);
    ShopLine(FormatStr("                                          Current Zobe : %s Z",
                       ThousandsText(g_clientContext.PlayerStatus().m_money).c_str()),
             kMoneyLineColour);
    ShopLine("============================ ============================", kFrameLineColour);
}

// Copies the entries by value, so the result stays usable after the offer has been emptied.
std::vector<InventoryItem> OfferEntries() {
    const CItemLists& lists = g_clientContext.ItemLists();
    std::vector<InventoryItem> entries;
    for (int i = 0; i < lists.GetShopMakeCount(); ++i) entries.push_back(lists.GetShopMakeItemAt(i));
    return entries;
}

void PrintSaleList(const std::vector<InventoryItem>& entries) {
    PrintShopList("======================  SALE LIST  ======================", entries,
                  [](const InventoryItem& e) {
                      return FormatStr("    %s  :  %s  Zobe", PartsName(e).c_str(),
                                       CappedThousands(e.m_realPrice, kDearPrice, "99,990,000").c_str());
                  });
}

}  // namespace

void UIMerchantShopMakeWnd::PrintBuyList() {
    // Reads the offer as it stands at the call, so it prints the prices and amounts that OpenShop
    // wrote there.
    PrintShopList("======================  BUY LIST  ======================", OfferEntries(),
                  [](const InventoryItem& e) {
                      return FormatCheckedMsg(
                          GetMsgStr(msg_texts::kBuyLineText),
                          {PartsName(e), CappedThousands(e.m_realPrice, kDearPrice, "99,990,000"),
                           CappedThousands(e.m_num, kMaxAmount + 1, "9,999")});
                  });
}

// Each refusal shows its box and leaves the window as typed; nothing is sent.
void UIMerchantShopMakeWnd::OpenShop() {
    // Unlike the refusals further down, an open chat room also closes this window.
    if (g_windowMgr.GetWindow(window_ids::kChatRoomMakeWnd) ||
        g_windowMgr.GetWindow(window_ids::kChatRoomWnd)) {
        OpenBox(kOpenChatRoomText);
        g_windowMgr.DeleteWindow(WndId());
        return;
    }
    CItemLists& lists = g_clientContext.ItemLists();
    // The offer may hold more entries than there are rows, while prices and amounts have one slot
    // per row; the smaller number keeps the indexes in range.
    const int offered = std::min(lists.GetShopMakeCount(), int(m_rowCount));
    if (m_buying && lists.GetShopMakeCount() == 0) return OpenBox(kOpenEmptyBuyText);
    std::vector<int32_t> prices(size_t(m_rowCount), 0), amounts(size_t(m_rowCount), 0);
    bool isFree = false, dear = false;
    for (int i = 0; i < m_rowCount; ++i) {
        if (!ReadTypedNumber(m_priceEdits[i], &prices[size_t(i)])) return OpenBox(kOpenNotNumberText);
        // Past the offered entries a vending shop goes on reading, so unreadable text in an unused
        // price row still refuses the opening. A buying store stops at the first unused row, after
        // reading its price.
        if (i >= offered) {
            if (m_buying) break;
            continue;
        }
        const InventoryItem entry = lists.GetShopMakeItemAt(i);
        const int32_t price = prices[size_t(i)];
        if (!m_buying) {
            if (!entry.m_isIdentified) return OpenBox(kOpenUnidentifiedText);
            // For a vending shop a price below 1 or a dear one is only noted here, while a buying
            // store refuses it at once and names the item.
            isFree = isFree || price < 1;
            dear = dear || price >= kDearPrice;
        } else if (price <= 0) {
            return OpenBox(kOpenNoPriceText, entry.GetDisplayName());
        } else if (price >= kDearPrice) {
            return OpenBox(kOpenPriceTooHighText, entry.GetDisplayName());
        }
    }
    // Each question is asked once however many entries caused it, the free one first; a no to
    // either ends the attempt before anything is written.
    if ((isFree && !AnsweredYes(kOpenFreeText)) || (dear && !AnsweredYes(kOpenDearText))) return;
    int32_t limit = 0;
    if (m_buying) {
        int64_t total = 0;
        for (int i = 0; i < offered; ++i) {
            const InventoryItem entry = lists.GetShopMakeItemAt(i);
            int32_t& amount = amounts[size_t(i)];
            if (!ReadTypedNumber(m_amountEdits[i], &amount)) return OpenBox(kOpenNotNumberText);
            if (amount < 1) return OpenBox(kOpenNoAmountText, entry.GetDisplayName());
            // The typed amount is added to the count the entry already carries: 9000 typed with
            // 1000 carried makes 10000, which is refused.
            if (int64_t(amount) + entry.m_num > kMaxAmount)
                return OpenBox(kOpenTooManyText, entry.GetDisplayName());
            // One row alone can reach 99990000 * 9999 = 999800010000, far beyond 32 bits, hence
            // the 64-bit sum; it is compared with INT_MAX only after the limit has been checked.
            total += int64_t(prices[size_t(i)]) * amount;
        }
        if (!ReadTypedNumber(m_limitEdit, &limit)) return OpenBox(kOpenNotNumberText);
        if (limit <= 0) return OpenBox(kOpenNoLimitText);
        // The limit may equal the player's money but not exceed it.
        if (int64_t(limit) > int64_t(g_clientContext.PlayerStatus().m_money))
            return OpenBox(kOpenLimitTooHighText);
        if (total > INT_MAX) return OpenBox(kOpenTotalTooHighText);
    }
    const std::string name = m_nameEdit->GetText();
    if (name.empty()) return OpenBox(kOpenNoNameText);
    for (int i = 0; i < offered; ++i) {
        if (g_serviceSettings.serviceType == 2 && EditIsEmpty(m_priceEdits[i]))
            return OpenBox(kOpenNotNumberText);
        // Writing begins only after the questions, the limit and the name have passed; the request
        // follows, so the offer already carries its final numbers when it is sent.
        lists.SetShopMakeValueAt(i, prices[size_t(i)]);
        if (m_buying) lists.SetShopMakeCountAt(i, amounts[size_t(i)]);
    }
    if (!m_buying) {
        // The request empties the offer; its copy is printed.
        const std::vector<InventoryItem> entries = OfferEntries();
        // The 1 asks for the opening; GiveUp sends the same message with 0.
        g_uiMode.SendModeText(mode_msgs::kOpenOwnShop, name.c_str(), 1);
        PrintSaleList(entries);
    } else {
        // The limit travels with the name, and no list is printed at this point.
        g_uiMode.SendModeText(mode_msgs::kOpenOwnBuyingStore, name.c_str(), 1, limit);
    }
    RecordUIText(kShopNameRecordValue, name.substr(0, kShopNameRecordBytes).c_str());
}

// Tells the mode that no shop will be opened, then closes the window. The vending branch reads the
// name edit for its message, so the message has to go out before the window is deleted.
void UIMerchantShopMakeWnd::GiveUp() {
    if (m_buying) {
        g_uiMode.SendModeMsg(mode_msgs::kOpenOwnBuyingStore, 0, 0, 0, 0);
        g_windowMgr.DeleteWindow(window_ids::kBuyingStoreMakeWnd);
    } else {
        g_uiMode.SendModeText(mode_msgs::kOpenOwnShop, m_nameEdit->GetText(), 0);
        g_windowMgr.DeleteWindow(window_ids::kMerchantShopMakeWnd);
    }
    RecordUIEvent(kIdCancel, 0, 0, 0);
}
