// The point shop, which sells for points through the NPC shop windows, its purchase answers, and
// the exchange list that offers a filtered part of the player's own inventory.
#include <iterator>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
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

// Fills the shared shop lists and brings up the shop windows, once with goods from the packet and
// once with items picked from the player's own inventory. Both paths clear the lists first, so one
// offer replaces the other, and both fill them before the windows are told to reload. The purchase
// answer updates the point balances when something was bought and reports the outcome in chat.
constexpr size_t kPointListHeader = 12;
constexpr uint32_t kPointDoneColour = 0xFFFF00, kPointFailColour = 255;
// Accounts of the partner portal can no longer buy paid items.
constexpr const char* kPortalRefusal = "포털 계정으로는 더 이상 유료 아이템을 구매할 수 없습니다.";

// The two balances lie side by side, four bytes each; the shop list has them at offset 4 and the
// purchase answer at 2.
void StoreBalances(HandlerContext& ctx, CGameMode::Packet p, size_t at) {
    CItemLists& lists = ctx.client.ItemLists();
    lists.m_firstPoints = S32At(p, at);
    lists.m_secondPoints = S32At(p, at + 4);
}

// Kind 1 offers items 994 to 997, kind 2 items 990 to 993, any other kind everything.
bool Exchangeable(int32_t kind, int itemId) {
    if (kind == 1) return itemId >= 994 && itemId <= 997;
    if (kind == 2) return itemId >= 990 && itemId <= 993;
    return true;
}

}  // namespace

void OnPointShopList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // With the cash shop open the packet is dropped before the lists are cleared, so their
    // contents survive.
    if (ctx.windows.GetWindow(window_ids::kCashShopWnd)) return;
    CItemLists& lists = ctx.client.ItemLists();
    lists.ClearShopLists();
    // The lists are already empty at this point, so a refused account keeps no goods from an
    // earlier shop.
    if (ctx.client.LoginValues().m_isPortal == 1) {
        hc::BringUp(ctx);
        return hc::Line(ctx, kPortalRefusal, kPointFailColour);
    }
    // The records start at 12, right after the two balances at 4 to 11.
    shop_records::AddBuyRecords(ctx, p, kPointListHeader);
    StoreBalances(ctx, p, 4);
    mode.Menus().m_uiBusyA = 1;
    UIWindow* shop = ctx.windows.MakeWindow(window_ids::kItemShopWnd);
    // The mode goes out before the reload, so the window knows it when it reads the lists. Shop
    // and cart get opposite pairs of values.
    nw::Send(shop, MsgNo(NpcWindowMsg::kShopMode), 0, 1);
    nw::Send(shop, kMsgReloadData);
    UIWindow* cart = ctx.windows.MakeWindow(window_ids::kItemPurchaseWnd);
    nw::Send(cart, MsgNo(NpcWindowMsg::kShopMode), 1, 0);
    nw::Send(cart, kMsgReloadData);
}

void OnPointShopBuyResult(HandlerContext& ctx, Packet p) {
    const uint16_t result = U16At(p, 10);
    // Result 8 is a partial success: points were spent, so the balances are taken over as for 0,
    // but the line and its colour tell of failed purchases.
    if (result == 0 || result == 8) {
        StoreBalances(ctx, p, 2);
        if (UIWindow* shop = ctx.windows.GetWindow(window_ids::kItemShopWnd)) shop->Invalidate();
        hc::MsgLine(ctx, result == 0 ? msg_texts::kNpcTradeDoneMsg : msg_texts::kSomePurchasesFailedMsg,
                    result == 0 ? kPointDoneColour : kPointFailColour);
        return;
    }
    // Indexed by the result code: 3 prints message 56. The entries for 0 and 8 are only
    // placeholders, since both codes have returned above, and codes of 10 or more print nothing.
    static constexpr int kRefusals[] = {0, 1227, 1228, 56, 1229, 1230, 1254, 1813, 0, 1572};
    if (result < std::size(kRefusals)) hc::MsgLine(ctx, kRefusals[result], kPointFailColour);
}

void OnExchangeItemList(HandlerContext& ctx, Packet p) {
    CItemLists& lists = ctx.client.ItemLists();
    lists.ClearShopLists();
    const int32_t kind = S32At(p, 2);
    for (int i = 0; i < lists.GetInventoryCount(); ++i) {
        const InventoryItem held = lists.GetInventoryItemAt(i);
        // Entries with index 0 and the item noted as pending are left out of the offer.
        if (held.m_itemIndex == 0 || held.m_itemIndex == lists.m_pendingItemIndex) continue;
        if (!Exchangeable(kind, held.GetItemId())) continue;
        ItemShopEntry entry;
        entry.m_index = held.m_itemIndex;
        // Both prices are fixed numbers, the same for each entry, and come neither from the packet
        // nor from the item.
        entry.m_price = 1;
        entry.m_realPrice = 2;
        entry.m_type = int32_t(held.m_type);
        entry.m_isIdentified = held.m_isIdentified;
        entry.m_itemName = held.m_itemName;
        lists.AddItemShopEntry(entry, true);
    }
    UIWindow* shop = ctx.windows.MakeWindow(window_ids::kItemShopWnd2);
    nw::Send(shop, MsgNo(NpcWindowMsg::kShopMode), 1);
    nw::Send(shop, kMsgReloadData);
    // The sell window receives the kind along with its reload, the same number that filtered the
    // list above.
    nw::Send(ctx.windows.MakeWindow(window_ids::kItemSellWnd2), kMsgReloadData, kind);
}

PacketRows PointShopPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x287, OnPointShopList},
        {0x289, OnPointShopBuyResult},
        {0x7e3, OnExchangeItemList},
    };
    return kRows;
}
