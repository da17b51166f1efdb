// The player shop requests of the mode message operation: opening the own vending or buying shop,
// visiting another player's shop, and buying from or selling to it.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/mode_trade_and_shop.h"
#include "game/request_sender.h"
#include "replay/replay_mgr.h"
#include "ui/window_mgr.h"

namespace {

// Builds the packets for shops run by players: opening or closing one's own, visiting another's
// and trading with it. Each handler is a template whose flag picks the vending or the buying side,
// so packet id, header and entry layout change together. Entries come from the shared item lists,
// lose their unnamed items, and are then measured and written by the same field table. The time of
// the last visit is kept in mode.Trade().
constexpr size_t kMaxVendingPacket = 2048;
// The field takes 80 bytes in the packet, but titles are cut to 79 characters.
constexpr size_t kShopTitleField = 80;
constexpr uint32_t kShopVisitGapMs = 1000;

// A list entry's fields in packet order; each is written as its width says.
struct EntryField {
    // The width must be 2 or 4, the two sizes PutEntries can write.
    enum Kind { Index, Count, ItemId, Price } kind;
    uint8_t width;
};

uint32_t FieldValue(const InventoryItem& item, EntryField::Kind kind) {
    switch (kind) {
        case EntryField::Index: return static_cast<uint32_t>(item.m_itemIndex);
        case EntryField::Count: return static_cast<uint32_t>(item.m_num);
        case EntryField::ItemId: return static_cast<uint32_t>(item.GetItemId());
        case EntryField::Price: break;
    }
    return static_cast<uint32_t>(item.m_realPrice);
}

// The entries that name an item (index not 0): only those are written, and only they are counted
// in the length the packet declares.
std::vector<InventoryItem> NamedEntries(const std::vector<InventoryItem>& list) {
    std::vector<InventoryItem> named;
    for (const InventoryItem& item : list)
        if (item.m_itemIndex != 0) named.push_back(item);
    return named;
}

using EntryFields = std::span<const EntryField>;

size_t EntrySize(EntryFields fields) {
    size_t size = 0;
    for (const EntryField& field : fields) size += field.width;
    return size;
}

// Writes from offset at onwards without a gap, so the packet must have been made with room for all
// entries. With kPurchaseEntry and a start of 12, the first count is at 12, its index at 14 and
// the next entry at 16.
void PutEntries(PacketBuilder& packet, size_t at, const std::vector<InventoryItem>& entries,
                EntryFields fields) {
    for (const InventoryItem& item : entries)
        for (const EntryField& field : fields) {
            const uint32_t value = FieldValue(item, field.kind);
            if (field.width == 2)
                packet.U16(at, static_cast<uint16_t>(value));
            else
                packet.U32(at, value);
            at += field.width;
        }
}

// This layout and kBuyingEntry both add up to 8 bytes, the figure OpenOwnShop uses for its length;
// a change of width here needs a change there.
constexpr std::array<EntryField, 3> kVendingEntry = {
    {{EntryField::Index, 2}, {EntryField::Count, 2}, {EntryField::Price, 4}}};
constexpr std::array<EntryField, 3> kBuyingEntry = {
    {{EntryField::ItemId, 2}, {EntryField::Count, 2}, {EntryField::Price, 4}}};
// The count comes before the index here, the reverse of kVendingEntry.
constexpr std::array<EntryField, 2> kPurchaseEntry = {{{EntryField::Count, 2}, {EntryField::Index, 2}}};
constexpr std::array<EntryField, 3> kSaleEntry = {
    {{EntryField::Index, 2}, {EntryField::ItemId, 2}, {EntryField::Count, 2}}};

std::vector<InventoryItem> ShopMakeEntries() {
    const CItemLists& lists = g_clientContext.ItemLists();
    std::vector<InventoryItem> list;
    for (int i = 0; i < lists.GetShopMakeCount(); ++i) list.push_back(lists.GetShopMakeItemAt(i));
    return NamedEntries(list);
}

// A visit to a vending shop or a buying store of another player, at most one a second.
template <bool kBuying>
intptr_t VisitPlayerShop(CGameMode& mode, const ModeMsg& m) {
    // The player's own shop, an already open shop window and a visit too soon are dropped
    // silently. A gap of exactly 1000 ms is still too short; 1001 is enough.
    if (static_cast<uint32_t>(m.a1) == g_clientContext.PlayerStatus().m_accountId ||
        g_windowMgr.GetWindow(kBuying ? window_ids::kBuyingStoreShopWnd : window_ids::kMerchantItemShopWnd) ||
        mode.m_clock() - mode.Trade().m_shopOpenTime <= kShopVisitGapMs)
        return 0;
    // Only accepted visits restart the gap, so repeated clicks do not prolong it.
    mode.Trade().m_shopOpenTime = mode.m_clock();
    PacketBuilder packet(kBuying ? 0x0360 : 0x0130, 6);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    SendRequest(packet);
    return 0;
}

// Opening or closing the player's own vending shop or buying store.
template <bool kBuying>
intptr_t OpenOwnShop(CGameMode&, const ModeMsg& m) {
    CItemLists& lists = g_clientContext.ItemLists();
    const bool opening = m.a2 == 1;
    const std::vector<InventoryItem> entries = ShopMakeEntries();
    // The title only views the sender's buffer, which must stay valid until it has been copied
    // below. A null pointer or a closing request gives an empty title.
    const std::string_view title = opening && m.a1 ? reinterpret_cast<const char*>(m.a1) : "";
    // The header ends where the entries begin: 4 + 80 + 1 = 85 for vending, 9 + 80 = 89 for
    // buying.
    const size_t head = kBuying ? 89 : 85;
    // Three entries in a vending shop make 3 * 8 + 85 = 109 bytes. The limit of 2048 leaves room
    // for 245 vending or 244 buying entries; a longer list sends nothing and stays as it is.
    const size_t length = entries.size() * 8 + head;
    if (length > kMaxVendingPacket) return 0;
    PacketBuilder packet(kBuying ? 0x0815 : 0x01B2, length);
    packet.U16(2, static_cast<uint16_t>(length));
    // An empty set-up opens nothing.
    const uint8_t open = opening && !entries.empty() ? 1 : 0;
    // The buying header has an extra 4-byte value from the third argument and puts the open flag
    // before the title; vending puts it after.
    if (kBuying) {
        packet.U32(4, opening ? static_cast<uint32_t>(m.a3) : 0);
        packet.U8(8, open);
        packet.Text(9, title, kShopTitleField - 1);
    } else {
        packet.Text(4, title, kShopTitleField - 1);
        packet.U8(84, open);
    }
    PutEntries(packet, head, entries, kBuying ? EntryFields(kBuyingEntry) : EntryFields(kVendingEntry));
    // During replay playback the stored title is left alone.
    if (!GetReplayMgr()->IsPlayingBack()) lists.m_shopTitle = title.substr(0, kShopTitleField - 1);
    SendRequest(packet);
    // The packet holds its own copy of the entries by now, so the vending set-up can be emptied;
    // the buying set-up is kept.
    if (!kBuying) lists.ClearShopMakeList();
    return 0;
}

// Buying from another player's vending shop or selling to their buying store.
template <bool kSelling>
intptr_t TradeWithPlayerShop(CGameMode&, const ModeMsg& m) {
    const std::vector<InventoryItem> entries =
        NamedEntries(g_clientContext.ItemLists().m_merchantPurchaseList);
    const EntryFields fields = kSelling ? EntryFields(kSaleEntry) : EntryFields(kPurchaseEntry);
    // The fixed part is 12 bytes: id, length and the two arguments. Two purchases of 4 bytes each
    // make 20, two sales of 6 bytes make 24.
    const size_t length = entries.size() * EntrySize(fields) + 12;
    if (entries.empty() || length > kMaxVendingPacket) return 0;
    PacketBuilder packet(kSelling ? 0x0811 : 0x0801, length);
    packet.U16(2, static_cast<uint16_t>(length));
    packet.U32(4, static_cast<uint32_t>(m.a1));
    packet.U32(8, static_cast<uint32_t>(m.a2));
    PutEntries(packet, 12, entries, fields);
    SendRequest(packet);
    return 0;
}

}  // namespace

// Each handler appears twice, and its template flag must agree with the message: true is the
// buying store side.
ModeMsgRows VendingRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kOpenOwnShop, &OpenOwnShop<false>),
        MsgRow(mode_msgs::kBuyFromVendorShop, &TradeWithPlayerShop<false>),
        MsgRow(mode_msgs::kOpenVendorShop, &VisitPlayerShop<false>),
        MsgRow(mode_msgs::kOpenOwnBuyingStore, &OpenOwnShop<true>),
        MsgRow(mode_msgs::kOpenBuyingStore, &VisitPlayerShop<true>),
        MsgRow(mode_msgs::kSellToBuyingStore, &TradeWithPlayerShop<true>),
    };
    return kRows;
}
