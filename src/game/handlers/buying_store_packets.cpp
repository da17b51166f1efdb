// Buying stores: the set-up, failures to open, the player's own store and its sign, another
// player's store, the store closed or filled, and the items sold into a store.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/npc_windows.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_fields.h"
#include "replay/replay_mgr.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/items/merchant_shop_make_wnd.h"

namespace hc = handler_chat;
namespace nw = npc_windows;

namespace {

// Carries a buying store through its life on both sides, owner and seller. Set-up and failure
// packets work on the make list and its windows, the own-store packets on the player's shop list,
// and the visitor's packets on the merchant shop list. StoreRecords reads the item records for
// both kinds of store, which differ only in header size. Handlers change the lists in CItemLists
// first and then send the windows a reload, so that order has to be kept. Opening a store also
// sets m_uiBusyA.
constexpr int kLeastKinds = 2, kMostKinds = 5;
constexpr size_t kStoreRecordSize = 9, kOwnStoreHeader = 12, kOtherStoreHeader = 16, kSignTitleBytes = 80;
constexpr uint32_t kStoreFailColour = 255, kStoreSoldColour = 0xFFFF64;

// The records after the header: count, price in both price fields, type, id, identified, and the
// position counted from 1 as the index.
std::vector<InventoryItem> StoreRecords(CGameMode::Packet p, size_t header) {
    // Each record takes 9 bytes: price 4, count 2, type 1 and item id 2.
    const size_t count = RecordCount(p, header, kStoreRecordSize);
    std::vector<InventoryItem> items(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = header + i * kStoreRecordSize;
        InventoryItem& item = items[i];
        item.m_price = item.m_realPrice = S32At(p, at);
        item.m_num = U16At(p, at + 4);
        item.m_type = U8At(p, at + 6);
        item.SetItemId(U16At(p, at + 7));
        item.m_isIdentified = 1;
        item.m_itemIndex = int32_t(i + 1);
    }
    return items;
}

void StoreBox(HandlerContext& ctx, const std::string& text) {
    ctx.windows.ErrorMsg(text.c_str(), 0, 1, 0, 0, "메시지", 280, 120);
}

// What the weights exceed, as the server's total (in tenths) plus what is carried over 90 percent
// of the limit; kept within the int range before it is truncated.
int32_t ExcessWeight(HandlerContext& ctx, int32_t totalWeight) {
    const CPlayerStatus& status = ctx.client.PlayerStatus();
    // The division is on whole numbers, so the last tenth is lost. With a total of 12345, a weight
    // of 1500 and a limit of 2000 the result is 1234 + 1500 - 1800 = 934. Working in double keeps
    // the sum from overflowing.
    const double excess = totalWeight / 10 + double(status.m_weight) - status.m_maxWeight * 0.9;
    return int32_t(std::clamp<double>(excess, INT32_MIN, INT32_MAX));
}

int32_t SaturatedProduct(int64_t a, int64_t b) {
    // The product is formed in 64 bits and then held to the int range: 60000 pieces at 100000
    // would be 6000000000 and come out as 2147483647.
    return int32_t(std::clamp<int64_t>(a * b, INT32_MIN, INT32_MAX));
}

// An item the player does not hold has no name to show.
std::string HeldName(const InventoryItem& item) {
    return item.m_itemIndex ? item.GetDisplayName() : std::string();
}

void CloseVisitedStore(HandlerContext& ctx) {
    for (int id : {window_ids::kBuyingStoreShopWnd, window_ids::kBuyingStoreSellWnd,
                   window_ids::kBuyingStoreMirrorSellListWnd})
        ctx.windows.DeleteWindow(id);
}

}  // namespace

void OnBuyingStoreSetup(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CItemLists& lists = ctx.client.ItemLists();
    // The server's number is forced into 2 to 5, so 0 becomes 2 and 9 becomes 5.
    lists.m_buyingStoreKinds = std::clamp<int>(U8At(p, 2), kLeastKinds, kMostKinds);
    lists.ClearShopMakeList();
    // Any one of these windows being open is enough to refuse the set-up.
    const bool busy = ctx.windows.GetWindow(window_ids::kChatRoomWnd) ||
                      ctx.windows.GetWindow(window_ids::kChatRoomMakeWnd) ||
                      ctx.windows.GetWindow(window_ids::kMerchantShopMakeWnd);
    if (!busy) {
        ctx.windows.MakeWindow(window_ids::kBuyingStoreMakeWnd);
        return;
    }
    StoreBox(ctx, GetMsgStr(msg_texts::kShopAndChatMsg));
    // The refused set-up is given up through the mode. The make list has already been emptied at
    // this point.
    mode.SendMsg(mode_msgs::kGiveUpBuyingStore, 0, 0, 0, 0);
}

void OnBuyingStoreOpenFailed(HandlerContext& ctx, Packet p) {
    switch (U16At(p, 2)) {
        case 1:
            // Result 1 ends the set-up: the list is emptied and both make windows are closed.
            hc::MsgLine(ctx, msg_texts::kBuyingStoreFailedMsg, kStoreFailColour);
            ctx.client.ItemLists().ClearShopMakeList();
            ctx.windows.DeleteWindow(window_ids::kBuyingStoreMakeWnd);
            ctx.windows.DeleteWindow(window_ids::kBuyingStoreMirrorItemWnd);
            return;
        // Here only the box is shown; the make windows and the list stay as they were.
        case 2:
            return StoreBox(ctx, FormatMsgText(GetMsgStr(msg_texts::kStoreOverweightMsg),
                                               {ExcessWeight(ctx, S32At(p, 4))}));
        case 8: return hc::MsgLine(ctx, msg_texts::kNoSaleInfoMsg, kStoreFailColour);
        default: return;
    }
}

void OnMyBuyingStore(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CItemLists& lists = ctx.client.ItemLists();
    // This stands before the make list is cleared and its windows are deleted, and it is left out
    // while a replay plays.
    if (!GetReplayMgr()->IsPlayingBack()) UIMerchantShopMakeWnd::PrintBuyList();
    lists.ClearShopMakeList();
    ctx.windows.DeleteWindow(window_ids::kBuyingStoreMakeWnd);
    ctx.windows.DeleteWindow(window_ids::kBuyingStoreMirrorItemWnd);
    lists.ClearMyShopList();
    // The shop list is filled from the server's records, not from what the player entered, and
    // before the window below is told to reload.
    for (const InventoryItem& item : StoreRecords(p, kOwnStoreHeader)) lists.AddMyShopItem(item);
    UIWindow* store = ctx.windows.MakeWindow(window_ids::kBuyingStoreMyShopWnd);
    nw::Send(store, kMsgReloadData);
    nw::Send(store, MsgNo(NpcWindowMsg::kShopMode), 0);
    nw::Send(store, MsgNo(NpcWindowMsg::kSetLimit), S32At(p, 8));
    mode.Menus().m_uiBusyA = 1;
}

void OnBuyingStoreSign(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const std::string title = TextAt(p, 6, kSignTitleBytes);
    // The title is passed as a bare pointer into a local string, so it is good only until this
    // handler returns. A sign for an actor that is not found is dropped.
    if (CGameActor* owner = mode.FindActor(U32At(p, 2)))
        owner->SendMsg(nullptr, actor_msgs::kBuyingTitle, reinterpret_cast<intptr_t>(title.c_str()), 0, 0, 0);
}

void OnBuyingStoreSignRemoved(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    if (CGameActor* owner = mode.FindActor(U32At(p, 2)))
        owner->SendMsg(nullptr, actor_msgs::kDropBuyingTitle, 0, 0, 0, 0);
}

void OnBuyingStoreItems(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CItemLists& lists = ctx.client.ItemLists();
    // The list of the store visited before must go first, or its items would stay among the new
    // ones.
    lists.ClearMerchantShopList();
    for (const InventoryItem& item : StoreRecords(p, kOtherStoreHeader)) lists.AddMerchantShopItem(item);
    // Both the shop and the sell window get the owner's id; the sell window also gets a second id
    // from offset 8.
    const uint32_t ownerId = U32At(p, 4);
    UIWindow* store = ctx.windows.MakeWindow(window_ids::kBuyingStoreShopWnd);
    nw::Send(store, kMsgReloadData);
    nw::Send(store, MsgNo(NpcWindowMsg::kSetNpc), ownerId);
    nw::Send(store, MsgNo(NpcWindowMsg::kSetLimit), S32At(p, 12));
    UIWindow* sell = ctx.windows.MakeWindow(window_ids::kBuyingStoreSellWnd);
    nw::Send(sell, kMsgReloadData);
    nw::Send(sell, MsgNo(NpcWindowMsg::kSetNpc), ownerId, U32At(p, 8));
    // The mirror window needs no ids or limit, only the reload.
    nw::Send(ctx.windows.MakeWindow(window_ids::kBuyingStoreMirrorSellListWnd), kMsgReloadData);
    mode.Menus().m_uiBusyA = 1;
}

void OnMyBuyingStoreClosed(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint16_t result = U16At(p, 2);
    // The result only picks the line to show. For any other value the store closes without one.
    if (result == 3) hc::MsgLine(ctx, msg_texts::kStoreLimitSpentMsg, kStoreFailColour);
    if (result == 4) hc::MsgLine(ctx, msg_texts::kStoreAllBoughtMsg, kStoreFailColour);
    mode.SendMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    ctx.windows.DeleteWindow(window_ids::kBuyingStoreMyShopWnd);
}

void OnMyBuyingStoreBought(HandlerContext& ctx, Packet p) {
    // The list is reduced before the reloads below, so the windows redraw with the new amounts.
    ctx.client.ItemLists().ReduceMyShopItem(U16At(p, 2), U16At(p, 4));
    nw::Send(ctx.windows.GetWindow(window_ids::kItemWnd), kMsgReloadData);
    UIWindow* store = ctx.windows.GetWindow(window_ids::kBuyingStoreMyShopWnd);
    // The limit comes from the server with each sale and is not worked out here.
    nw::Send(store, MsgNo(NpcWindowMsg::kSetLimit), S32At(p, 6));
    nw::Send(store, kMsgReloadData);
}

void OnSoldToBuyingStore(HandlerContext& ctx, Packet p) {
    CItemLists& lists = ctx.client.ItemLists();
    const int index = U16At(p, 2), count = U16At(p, 4);
    // The name has to be taken before the item is decreased at the end, since selling the last
    // piece could leave nothing to name.
    const std::string name = HeldName(lists.GetInventoryItem(index));
    hc::BringUp(ctx);
    // The line shows the price of the whole sale, count times unit price: 3 at 1500 give 4500.
    hc::Line(ctx,
             FormatMsgText(GetMsgStr(msg_texts::kStoreSoldMsg),
                           {name, count, SaturatedProduct(count, S32At(p, 6))}),
             kStoreSoldColour);
    lists.DecreaseInventoryItem(index, count);
}

void OnSellToBuyingStoreFailed(HandlerContext& ctx, Packet p) {
    switch (U16At(p, 2)) {
        case 5: hc::MsgLine(ctx, msg_texts::kNpcTradeFailedMsg, kStoreFailColour); break;
        case 6: {
            // The packet names the item by its id and not by an inventory index, hence the search.
            // If none is held the name is left empty.
            const InventoryItem item = ctx.client.ItemLists().FindInventoryItemById(U16At(p, 4), false);
            hc::BringUp(ctx);
            hc::Line(ctx, FormatMsgText(GetMsgStr(msg_texts::kStoreSaleTooManyMsg), {HeldName(item)}),
                     kStoreFailColour);
            break;
        }
        case 7: hc::MsgLine(ctx, msg_texts::kBuyerPoorMsg, kStoreFailColour); break;
        default: break;
    }
    // Every failure closes the visited store's three windows, also a reason that has no line
    // above.
    CloseVisitedStore(ctx);
}

PacketRows BuyingStorePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x810, OnBuyingStoreSetup},        {0x812, OnBuyingStoreOpenFailed},
        {0x813, OnMyBuyingStore},           {0x816, OnBuyingStoreSignRemoved},
        {0x818, OnBuyingStoreItems},        {0x81a, OnMyBuyingStoreClosed},
        {0x81b, OnMyBuyingStoreBought},     {0x81c, OnSoldToBuyingStore},
        {0x824, OnSellToBuyingStoreFailed}, {0x814, OnBuyingStoreSign},
    };
    return kRows;
}
