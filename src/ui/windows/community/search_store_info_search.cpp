// The store search window's Find: the names turned into item ids, the price range checked and the
// search request built.
#include <charconv>
#include <string>
#include <vector>

#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/item_tables.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/search_store_info_wnd.h"

namespace {

constexpr size_t kStoreMostIds = 20;
constexpr int kStoreNoItemTextMsg = 1809, kStoreNoSuchItemMsg = 1799, kStoreNoSuchCardMsg = 1812,
              kStoreBadPriceMsg = 1804;
// Too many ids goes through the too-many status rather than a text of its own.
constexpr int kStoreTooManyIds = -1;
constexpr intptr_t kStoreTooManyStatus = 1;

}  // namespace

bool ReadStorePrice(const std::string& text, int32_t* value) {
    *value = 0;
    if (text.empty()) return true;
    // Parsed as a 32-bit value, which refuses one past its range rather than wrapping; what is left
    // over, or a form other than the value's own, is refused.
    int32_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end || std::to_string(parsed) != text) return false;
    *value = parsed;
    return true;
}

int UISerachStoreInfoWnd::BuildSearch(std::vector<uint16_t>* itemIds, std::vector<uint16_t>* cardIds,
                                      StoreSearchRequest* request) {
    const std::string itemText = m_itemEdit->GetText(), cardText = m_cardEdit->GetText();
    if (itemText.empty()) return kStoreNoItemTextMsg;
    std::vector<uint16_t>& items = *itemIds;
    items = FindItemIdsByName(itemText, false, m_contains != 0);
    if (items.empty()) return kStoreNoSuchItemMsg;
    std::vector<uint16_t>& cards = *cardIds;
    if (!cardText.empty()) {
        cards = FindItemIdsByName(cardText, true, m_contains != 0);
        if (cards.empty()) return kStoreNoSuchCardMsg;
    }
    if (items.size() + cards.size() > kStoreMostIds) return kStoreTooManyIds;
    int32_t lowest = 0, highest = 0;
    const std::string highestText = m_highestEdit->GetText();
    if (!ReadStorePrice(m_lowestEdit->GetText(), &lowest) || !ReadStorePrice(highestText, &highest) ||
        (!highestText.empty() && highest < lowest))
        return kStoreBadPriceMsg;
    *request = {m_storeType, highest, lowest, items, cards};
    return 0;
}

void UISerachStoreInfoWnd::Search() {
    m_searching = 1;
    m_findButton->SetDisabled(1);
    std::vector<uint16_t> items, cards;
    StoreSearchRequest request;
    const int refusal = BuildSearch(&items, &cards, &request);
    if (refusal == 0) {
        // The server's answer ends the search.
        g_uiMode.SendModeMsg(mode_msgs::kStoreSearch, reinterpret_cast<intptr_t>(&request), 0, 0, 0);
        Invalidate();
        return;
    }
    if (refusal == kStoreTooManyIds)
        SendMsg(this, kMsgRefresh, 1, kStoreTooManyStatus, 0, 0);
    else
        m_status = GetMsgStr(refusal);
    m_searching = 0;
    m_findButton->SetDisabled(0);
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}
