// The requests the windows send from their own controls (quests, item pins, the cash shop, the item
// question, a name asked of the server, item merging), one function per row, so no window reaches
// the connection itself.
#include <algorithm>
#include <cstring>
#include <span>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/text_utils.h"
#include "game/game_mode_records.h"
#include "game/mode_msg_file_rows.h"
#include "game/plain_requests.h"
#include "game/request_sender.h"

namespace {

constexpr PlainRequest kQuestActiveRow{mode_msgs::kQuestActive, 0x02B6, 7, {{1, 2, 4}, {2, 6, 1}}};
constexpr PlainRequest kPinItemRow{mode_msgs::kPinItem, 0x0907, 5, {{1, 2, 2}, {2, 4, 1}}};
constexpr PlainRequest kOpenCashShopRow{mode_msgs::kOpenCashShop, 0x0844, 2};
constexpr PlainRequest kCloseCashShopRow{mode_msgs::kCloseCashShop, 0x084A, 2};
constexpr PlainRequest kAnswerYourItemRow{mode_msgs::kAnswerYourItem, 0x0998, 8, {{1, 2, 2}, {2, 4, 4}}};
constexpr PlainRequest kCancelMergeRow{mode_msgs::kCancelMerge, 0x0974, 2};

// The cart's entries: item id (typed as the entry's name), count and category; a cart too long for
// one packet is not sent.
intptr_t BuyCashItems(CGameMode&, const ModeMsg& m) {
    constexpr size_t kHeader = 10, kEntry = 10, kMaxPacket = 2048;
    const CItemLists& lists = g_clientContext.ItemLists();
    const size_t n = size_t(lists.GetPurchaseCount());
    const size_t length = kHeader + kEntry * n;
    if (n == 0 || length > kMaxPacket) return 0;
    PacketBuilder packet(0x0848, length);
    packet.U16(2, uint16_t(length));
    packet.U16(4, uint16_t(n));
    packet.U32(6, uint32_t(m.a1));
    for (size_t i = 0; i < n; ++i) {
        const InventoryItem& entry = lists.m_purchaseList[i];
        const size_t at = kHeader + kEntry * i;
        packet.U32(at, uint32_t(ParseIntText(entry.m_itemName)));
        packet.U32(at + 4, uint32_t(entry.m_num));
        packet.U16(at + 8, uint16_t(entry.m_category));
    }
    SendRequest(packet);
    return 0;
}

// At most a name field of the name, zero-padded.
intptr_t AskNameOnServer(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0875, 2 + kRequestNameField);
    const char* name = TextArg(m.a1);
    packet.Bytes(2, name, std::min(std::strlen(name), kRequestNameField));
    SendRequest(packet);
    return 0;
}

intptr_t ChooseMergeItems(CGameMode&, const ModeMsg& m) {
    const std::span<const uint16_t> ticked(reinterpret_cast<const uint16_t*>(m.a1), size_t(m.a2));
    PacketBuilder packet(0x096E, 4 + 2 * ticked.size());
    packet.U16(2, uint16_t(4 + 2 * ticked.size()));
    for (size_t i = 0; i < ticked.size(); ++i) packet.U16(4 + 2 * i, ticked[i]);
    SendRequest(packet);
    return 0;
}

}  // namespace

ModeMsgRows WindowRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kQuestActive, mode_msgs::kQuestActive, &SendPlainRowOp<kQuestActiveRow>},
        {mode_msgs::kPinItem, mode_msgs::kPinItem, &SendPlainRowOp<kPinItemRow>},
        {mode_msgs::kOpenCashShop, mode_msgs::kOpenCashShop, &SendPlainRowOp<kOpenCashShopRow>},
        {mode_msgs::kCloseCashShop, mode_msgs::kCloseCashShop, &SendPlainRowOp<kCloseCashShopRow>},
        {mode_msgs::kBuyCashItems, mode_msgs::kBuyCashItems, &BuyCashItems},
        {mode_msgs::kAnswerYourItem, mode_msgs::kAnswerYourItem, &SendPlainRowOp<kAnswerYourItemRow>},
        {mode_msgs::kAskNameOnServer, mode_msgs::kAskNameOnServer, &AskNameOnServer},
        {mode_msgs::kChooseMergeItems, mode_msgs::kChooseMergeItems, &ChooseMergeItems},
        {mode_msgs::kCancelMerge, mode_msgs::kCancelMerge, &SendPlainRowOp<kCancelMergeRow>},
    };
    return kRows;
}
