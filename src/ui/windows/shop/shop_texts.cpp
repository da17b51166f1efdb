// The shop windows' currency words, price and total texts, and the drag record read as an item.
#include "ui/windows/shop/shop_texts.h"

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "data/inventory_item.h"
#include "ui/drag_info.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace shop_texts {

namespace {

// Builds the strings the shop windows show and turns a drag record back into an item. The currency
// functions choose by service type and portal flag; the price, balloon and total functions just
// append the word they are given, so the caller decides on the currency.
constexpr int kStKoinService = 6;
constexpr uint32_t kStErrorColour = 0x0000FF;

bool ShopIsPortalAccount() { return g_clientContext.LoginValues().m_isPortal == 1; }

}  // namespace

std::string CurrencyWord(bool pointShop) {
    if (!pointShop) return "Zobe";
    // The portal flag counts only for service type 0. CurrencyMark tests the same cases in the
    // same order, and a new case belongs in both.
    const int service = g_serviceSettings.serviceType;
    if (service == kStKoinService) return "Koin";
    if (service != 0) return "Point";
    return ShopIsPortalAccount() ? "별코인" : GetMsgStr(msg_texts::kCashText);
}

// The portal's coin takes "S", apart from the other marks.
std::string CurrencyMark(bool pointShop) {
    if (!pointShop) return "Z";
    const int service = g_serviceSettings.serviceType;
    if (service == kStKoinService) return "K";
    if (service != 0) return "P";
    return ShopIsPortalAccount() ? "S" : "C";
}

std::string Thousands(int64_t value) {
    char buffer[32];
    return FormatThousands(value, buffer);
}

std::string PriceText(const InventoryItem& item, const std::string& word) {
    const std::string second = Thousands(item.m_realPrice);
    // Equal prices show one number, as in " 720 Z"; otherwise both appear, as in " 900 -> 720 Z".
    // The leading space lets BalloonText append the result directly.
    if (item.m_price == item.m_realPrice) return " " + second + " " + word;
    return " " + std::to_string(item.m_price) + " -> " + second + " " + word;
}

std::string BalloonText(const InventoryItem& item, bool withCount, const std::string& word) {
    std::string text = item.GetDisplayName();
    if (withCount) text += " " + std::to_string(item.m_num) + " " + GetMsgStr(msg_texts::kPiecesText);
    return text + PriceText(item, word);
}

std::string TotalLine(int64_t total, const std::string& word) {
    return "Total : " + Thousands(total) + " " + word;
}

int64_t Total(const std::vector<InventoryItem>& list) {
    int64_t total = 0;
    // Widened before multiplying: 30000 pieces at 100000 make 3000000000, too much for 32 bits.
    for (const InventoryItem& item : list) total += int64_t{item.m_num} * item.m_realPrice;
    return total;
}

InventoryItem ItemFromDrag(const DragInfo& drag) {
    ItemListRow row;
    row.m_index = drag.m_id;
    // The two words must hold the price and the real price in this order.
    row.m_price = drag.m_itemWords[0];
    row.m_realPrice = drag.m_itemWords[1];
    // The count is the dragged amount, which may be less than the stack.
    row.m_count = drag.m_value;
    row.m_type = drag.m_itemType;
    row.m_refine = drag.m_refine;
    row.m_isIdentified = drag.m_isIdentified;
    row.m_itemName = drag.m_name;
    for (int i = 0; i < 4; ++i) row.m_slot[i] = drag.m_cards[i];
    InventoryItem item;
    item.SetFromItemData(row);
    return item;
}

void ErrorLine(const std::string& text) {
    // The chat is asked to show before the line is sent to it.
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text.c_str(), kStErrorColour, 0, 0);
}

}  // namespace shop_texts
