// Single items the server changes: one added to storage or the cart, the trade partner's offer,
// an item taken away, the rental items' time and expiry, and the show-equipment option.
#include <string>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_tables.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;

namespace {

// Applies server changes to single items. Each handler reads its fields at fixed offsets, updates
// the item lists, equipment sets, options or mode state, and where the player should be told
// writes a chat line. Storage and cart additions share AddedItem, the rental messages share
// RentalLine, and the two show-equipment packets share ShowEquipOption. The trade partner's item
// has a layout of its own and is read separately.
constexpr uint32_t kRentalColour = 0xFFFF, kShowEquipColour = 0x64FFFF;

// The storage and cart additions share one record: index, count, id, type, flags, refine, cards.
// A count below 1 is not added: it would hold nothing, or lower an entry that is held.
InventoryItem AddedItem(CGameMode::Packet p) {
    InventoryItem item;
    item.m_itemIndex = U16At(p, 2);
    item.m_num = S32At(p, 4);
    item.SetItemId(U16At(p, 8));
    item.m_type = U8At(p, 10);
    item.m_isIdentified = U8At(p, 11);
    item.m_stateFlag = U8At(p, 12);
    item.m_refiningLevel = U8At(p, 13);
    // Four 2-byte cards at 14, 16, 18 and 20, so the record ends at 22.
    for (size_t i = 0; i < 4; ++i) item.m_slot[i] = U16At(p, 14 + 2 * i);
    return item;
}

// The table can hold a null name, which must not reach std::string, so it becomes an empty text.
std::string TableName(int itemId) {
    const char* name = LookupItemTableEntry(itemId).m_identifiedDisplayName;
    return name ? name : "";
}

// The same text goes out through both line calls, so each rental message is given twice.
void RentalLine(HandlerContext& ctx, const std::string& text) {
    hc::Line(ctx, text, kRentalColour);
    hc::SecondLine(ctx, text, kRentalColour);
}

void ShowEquipOption(HandlerContext& ctx, int32_t flag) {
    // The option is stored before the equipment window is told to refresh, so a refresh that reads
    // it finds the new value.
    ctx.client.Options().m_showEquipOption = flag;
    hc::Line(ctx, GetMsgStr(flag ? msg_texts::kEquipmentShownMsg : msg_texts::kEquipmentHiddenMsg),
             kShowEquipColour);
    if (UIWindow* equip = ctx.windows.GetWindow(window_ids::kEquipWnd))
        equip->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
}

}  // namespace

void OnStorageItemAdded(HandlerContext& ctx, Packet p) {
    if (const InventoryItem item = AddedItem(p); item.m_num > 0) ctx.client.ItemLists().AddStoreItem(item);
}

void OnCartItemAdded(HandlerContext& ctx, Packet p) {
    if (const InventoryItem item = AddedItem(p); item.m_num > 0) ctx.client.ItemLists().AddMerchantItem(item);
}

void OnTradeItemAdded(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int32_t count = S32At(p, 5);
    if (count < 0) mode.SendMsg(mode_msgs::kCancelTrade, 0, 0, 0, 0);
    CEquipmentSets& sets = ctx.client.EquipmentSets();
    const uint16_t itemId = U16At(p, 2);
    // Item id 0 stands for an amount and not an item: the count is set as the partner's amount and
    // no entry is made.
    if (itemId == 0) return sets.SetPartnerExchangeAmount(count);
    InventoryItem item;
    item.m_type = U8At(p, 4);
    item.SetItemId(itemId);
    item.m_num = count;
    item.m_isIdentified = U8At(p, 9);
    item.m_stateFlag = U8At(p, 10);
    item.m_refiningLevel = U8At(p, 11);
    // Here the type comes before the count and there is no index, so the cards start at 12 and not
    // at 14 as in AddedItem.
    for (size_t i = 0; i < 4; ++i) item.m_slot[i] = U16At(p, 12 + 2 * i);
    sets.AddPartnerExchangeItem(item);
}

void OnItemRemoved7FA(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // A removal during an open trade also ends it. The flag is cleared as the pending items are
    // committed, so the next removal does not commit them again, and the commit comes before the
    // inventory is lowered.
    if (mode.Trade().m_tradeOpen) {
        mode.Trade().m_tradeOpen = 0;
        ctx.client.EquipmentSets().CommitPendingItems();
    }
    ctx.client.ItemLists().DecreaseInventoryItem(U16At(p, 4), U16At(p, 6));
    // Both flags are reset whether or not a trade was open, so a drop that was waiting for this
    // answer no longer counts as pending.
    mode.Items().m_dropItemPending = 0;
    mode.Items().m_itemMoveReady = 1;
}

void OnRentalTimeLeft(HandlerContext& ctx, Packet p) {
    // Whole minutes, rounded down: 59 seconds give 0 and are shown as seconds, while 150 give 2.
    const uint32_t seconds = U32At(p, 4), minutes = seconds / 60;
    const std::string name = TableName(U16At(p, 2));
    hc::BringUp(ctx);
    if (minutes == 0)
        RentalLine(ctx, FormatMsgText(GetMsgStr(msg_texts::kRentalSecondsLeftMsg), {name, int32_t(seconds)}));
    else
        RentalLine(ctx, FormatMsgText(GetMsgStr(msg_texts::kRentalMinutesLeftMsg), {name, int32_t(minutes)}));
    // One whole minute means 60 to 119 seconds, and then this line follows the minutes line.
    if (minutes == 1) RentalLine(ctx, FormatMsgText(GetMsgStr(msg_texts::kRentalLastMinuteMsg), {name}));
}

void OnRentalItemExpired(HandlerContext& ctx, Packet p) {
    // The entry is lowered by its index at 2, while the name below comes from the item id at 4 and
    // so does not need the entry to be there still.
    ctx.client.ItemLists().DecreaseInventoryItem(U16At(p, 2), 1);
    hc::BringUp(ctx);
    RentalLine(ctx, FormatMsgText(GetMsgStr(msg_texts::kRentalRemovedMsg), {TableName(U16At(p, 4))}));
}

// The same option arrives in two packets: a 4-byte flag at 6 here, a single byte at 2 in the
// other. Anything but 0 means shown.
void OnShowEquipOption(HandlerContext& ctx, Packet p) { ShowEquipOption(ctx, S32At(p, 6)); }

void OnShowEquipOption2DA(HandlerContext& ctx, Packet p) { ShowEquipOption(ctx, U8At(p, 2)); }

PacketRows SingleItemPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x1c4, OnStorageItemAdded},  {0x1c5, OnCartItemAdded},   {0x298, OnRentalTimeLeft},
        {0x299, OnRentalItemExpired}, {0x2d9, OnShowEquipOption}, {0x2da, OnShowEquipOption2DA},
        {0x7fa, OnItemRemoved7FA},    {0x80f, OnTradeItemAdded},
    };
    return kRows;
}
