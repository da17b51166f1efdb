// An NPC shop: the buy-or-sell question, the goods for sale, the player's items it buys, and the
// answers to buying and selling.
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/msg_text_ids.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/npc_windows.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/shop_buy_records.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"

namespace hc = handler_chat;
namespace nw = npc_windows;

namespace {

// Carries an NPC shop from the buy-or-sell question, through the list of goods, to the answer that
// closes it. Both list handlers clear shopAnswerDue, empty the shared shop lists, fill them from
// the packet and then call ShowShop, which makes the windows reload. The result handlers print the
// outcome and remove the shop window and its cart.
constexpr intptr_t kBuying = 0, kSelling = 1;
constexpr size_t kListHeader = 4, kSellRecord = 10;
constexpr uint32_t kDoneColour = 0xFFFF00, kFailedColour = 255;

// The shop's list in the mode given, and the cart beside it refreshed.
void ShowShop(HandlerContext& ctx, intptr_t mode, int cartWnd) {
    UIWindow* shop = ctx.windows.MakeWindow(window_ids::kItemShopWnd);
    // The mode is sent before the reload, so the window reloads for the right side of the trade.
    // The shop lists must be filled before ShowShop is called.
    nw::Send(shop, MsgNo(NpcWindowMsg::kShopMode), mode);
    nw::Send(shop, kMsgReloadData);
    UIWindow* cart = ctx.windows.MakeWindow(cartWnd);
    // Only the purchase cart is told the mode; the sell cart just reloads.
    if (cartWnd == window_ids::kItemPurchaseWnd) nw::Send(cart, MsgNo(NpcWindowMsg::kShopMode), mode);
    nw::Send(cart, kMsgReloadData);
}

}  // namespace

void OnShopChoice(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Menus().m_uiBusyA = 1;
    nw::Send(ctx.windows.MakeWindow(window_ids::kChooseSellBuyWnd), MsgNo(NpcWindowMsg::kSetNpc),
             U32At(p, 2));
    // Windows left from an earlier list are removed, so the new question does not stand beside old
    // goods.
    for (int id : {window_ids::kItemShopWnd, window_ids::kItemPurchaseWnd, window_ids::kItemSellWnd})
        ctx.windows.DeleteWindow(id);
}

void OnShopBuyList(HandlerContext& ctx, Packet p) {
    g_gameFrameStateObject.Object().shopAnswerDue = 0;
    // Without this the new records would join those of the last shop.
    ctx.client.ItemLists().ClearShopLists();
    shop_records::AddBuyRecords(ctx, p, kListHeader);
    ShowShop(ctx, kBuying, window_ids::kItemPurchaseWnd);
}

void OnShopSellList(HandlerContext& ctx, Packet p) {
    g_gameFrameStateObject.Object().shopAnswerDue = 0;
    CItemLists& lists = ctx.client.ItemLists();
    lists.ClearShopLists();
    // Each record is a two-byte index and two four-byte prices, so a packet of 34 bytes holds
    // three after its header.
    const size_t count = RecordCount(p, kListHeader, kSellRecord);
    for (size_t i = 0; i < count; ++i) {
        // Record 2 starts at 24, with its prices at 26 and 30.
        const size_t at = kListHeader + i * kSellRecord;
        const int index = U16At(p, at);
        // The shop may name an item the player has given away since.
        if (!lists.HasInventoryIndex(index)) continue;
        const InventoryItem held = lists.GetInventoryItem(index);
        ItemShopEntry entry;
        entry.m_index = index;
        entry.m_price = S32At(p, at + 2);
        entry.m_realPrice = S32At(p, at + 6);
        // The packet gives just the index and the prices; type, identified state and name come
        // from the player's own item.
        entry.m_type = static_cast<int32_t>(held.m_type);
        entry.m_isIdentified = held.m_isIdentified;
        entry.m_itemName = held.m_itemName;
        lists.AddItemShopEntry(entry, true);
    }
    ShowShop(ctx, kSelling, window_ids::kItemSellWnd);
}

void OnShopBuyResult(HandlerContext& ctx, Packet p) {
    // Codes without a case print nothing, but the windows below are removed for any result,
    // failures included.
    switch (U8At(p, 2)) {
        case 0: hc::MsgLine(ctx, msg_texts::kNpcTradeDoneMsg, kDoneColour); break;
        case 1: hc::MsgLine(ctx, msg_texts::kNoMoneyMsg, kFailedColour); break;
        case 2: hc::MsgLine(ctx, msg_texts::kOverweightText, kFailedColour); break;
        case 3: hc::MsgLine(ctx, msg_texts::kItemKindsOverMsg, kFailedColour); break;
        case 9: hc::MsgLine(ctx, msg_texts::kNpcTradeRefusedMsg, kFailedColour); break;
        default: break;
    }
    ctx.windows.DeleteWindow(window_ids::kItemShopWnd);
    ctx.windows.DeleteWindow(window_ids::kItemPurchaseWnd);
}

void OnShopSellResult(HandlerContext& ctx, Packet p) {
    switch (U8At(p, 2)) {
        case 0: hc::MsgLine(ctx, msg_texts::kNpcTradeDoneMsg, kDoneColour); break;
        case 1: hc::MsgLine(ctx, msg_texts::kNpcTradeFailedMsg, kFailedColour); break;
        default: break;
    }
    // Selling also empties the shop lists here; after buying they stay until the next list packet
    // clears them.
    ctx.client.ItemLists().ClearShopLists();
    ctx.windows.DeleteWindow(window_ids::kItemShopWnd);
    ctx.windows.DeleteWindow(window_ids::kItemSellWnd);
}

PacketRows NpcShopPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0c4, OnShopChoice},    {0x0c6, OnShopBuyList},    {0x0c7, OnShopSellList},
        {0x0ca, OnShopBuyResult}, {0x0cb, OnShopSellResult},
    };
    return kRows;
}
