// Adding the shops' goods records to the client context's shop list.
#include "game/handlers/shop_buy_records.h"

#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "game/handlers/handler_context.h"
#include "net/packet_fields.h"

// Appends the goods in a shop packet to the client's shop list, one entry per whole record after
// the header. The caller gives the header size, which lets packets with different headers share
// the record layout.
void shop_records::AddBuyRecords(HandlerContext& ctx, std::span<const uint8_t> p, size_t header) {
    CItemLists& lists = ctx.client.ItemLists();
    const size_t count = RecordCount(p, header, kBuyRecordSize);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = header + i * kBuyRecordSize;
        ItemShopEntry entry;
        entry.m_index = -1;
        entry.m_price = S32At(p, at);
        entry.m_realPrice = S32At(p, at + 4);
        entry.m_type = U8At(p, at + 8);
        entry.m_isIdentified = 1;
        // The name field holds the item id as decimal text, so id 501 is stored as "501".
        entry.m_itemName = std::to_string(U16At(p, at + 9));
        lists.AddItemShopEntry(entry, false);
    }
}
