// The store search window's Find: the names turned into item ids, the price range checked and the
// search request built.
#include <charconv>
#include <string>
#include <vector>

#include "core/msg_string_table.h"
#include "data/item_tables.h"
#include "net/packet_builder.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/window_messages.h"
#include "ui/windows/community/search_store_info_wnd.h"

namespace {

constexpr uint16_t kStoreSearchPacket = 0x819;
constexpr size_t kStoreSearchHeader = 15, kStoreSearchLongest = 2048, kStoreMostIds = 20;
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

int UISerachStoreInfoWnd::BuildSearch(std::vector<uint8_t>* packet) {
    const std::string itemText = m_itemEdit->GetText(), cardText = m_cardEdit->GetText();
    if (itemText.empty()) return kStoreNoItemTextMsg;
    const std::vector<uint16_t> items = FindItemIdsByName(itemText, false, m_contains != 0);
    if (items.empty()) return kStoreNoSuchItemMsg;
    std::vector<uint16_t> cards;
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
    const size_t length = kStoreSearchHeader + 2 * (items.size() + cards.size());
    PacketBuilder out(kStoreSearchPacket, length);
    out.U16(2, uint16_t(length));
    out.U8(4, uint8_t(m_storeType));
    out.U32(5, uint32_t(highest));
    out.U32(9, uint32_t(lowest));
    out.U8(13, uint8_t(items.size()));
    out.U8(14, uint8_t(cards.size()));
    std::vector<uint16_t> ids = items;
    ids.insert(ids.end(), cards.begin(), cards.end());
    for (size_t i = 0; i < ids.size(); ++i) out.U16(kStoreSearchHeader + 2 * i, ids[i]);
    *packet = out.Take();
    return 0;
}

void UISerachStoreInfoWnd::Search() {
    m_searching = 1;
    m_findButton->SetDisabled(1);
    std::vector<uint8_t> packet;
    const int refusal = BuildSearch(&packet);
    if (refusal == 0 && packet.size() <= kStoreSearchLongest) {
        // The server's answer ends the search.
        SendStoreSearchPacket(kStoreSearchPacket, std::move(packet));
        Invalidate();
        return;
    }
    if (refusal == kStoreTooManyIds)
        SendMsg(this, kMsgRefresh, 1, kStoreTooManyStatus, 0, 0);
    else if (refusal != 0)
        m_status = GetMsgStr(refusal);
    m_searching = 0;
    m_findButton->SetDisabled(0);
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}
