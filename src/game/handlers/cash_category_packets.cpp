// The cash shop's category lists, appended to from the server.
#include <algorithm>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"

// Appends to the cash shop's list of the category; categories past 0-8 are dropped
// (handlers/cash_category_packets.cpp).
void OnCashCategoryList(HandlerContext& ctx, Packet p) {
    constexpr size_t kHeader = 8, kRecordSize = 6;
    const int category = S16At(p, 6);
    if (category < 0 || category >= CItemLists::kCashCategories) return;
    // The stated count may claim more records than the packet holds.
    const size_t stated = size_t(std::max<int>(S16At(p, 4), 0));
    const size_t count = std::min(stated, RecordCount(p, kHeader, kRecordSize));
    std::vector<InventoryItem>& list = ctx.client.ItemLists().m_cashCategories[category];
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kHeader + i * kRecordSize;
        InventoryItem item;
        item.m_type = 4;
        item.m_itemIndex = -1;
        item.SetItemId(U16At(p, at));
        item.m_price = item.m_realPrice = S32At(p, at + 2);
        item.m_isIdentified = 1;
        item.m_category = int16_t(category);
        char name[kItemNamePieceSize] = {};
        item.SetSecondText(std::string(name, size_t(std::max(item.GetItemName(name), 0))));
        list.push_back(item);
    }
}

PacketRows CashCategoryPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x8ca, OnCashCategoryList},
    };
    return kRows;
}
