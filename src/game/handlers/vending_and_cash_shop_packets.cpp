// Player vending shops: the set-up, the titles over vendors, a visited shop's goods, the player's
// own open shop, failed purchases and sales; and the cash shop's window, points and purchases.
#include <algorithm>
#include <string>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_records.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/npc_windows.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_menus_and_talk.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "replay/replay_mgr.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/shop/cash_shop_msgs.h"

namespace hc = handler_chat;
namespace nw = npc_windows;

namespace {

// Keeps the shop lists in CItemLists and the windows that show them in step: a handler changes the
// list first and then tells the window to reload. A visit fills the vendor's list and opens the
// shop and cart windows, while the player's own shop has its own list, which shrinks with each
// sale. Failed purchases are named from a copy of the cart that was sent. The cash shop handlers
// keep no list and pass the balances straight to their window.
constexpr intptr_t kCloseButton = 160;
constexpr int kMinSlots = 3, kMaxSlots = 13;
constexpr size_t kTitleBytes = 80, kVisitHeader = 12, kMyShopHeader = 8;
constexpr uint32_t kFailColour = 0x6464FF, kCashRefusedColour = 255, kSoldColour = 0xFFFF64,
                   kSoldOutColour = 0xFF00;
constexpr uint16_t kCashShopClosed = 0x844;

// A packet that ends at or before its header gives an empty list. The size is tested first because
// subspan must not start beyond the end.
std::vector<InventoryItem> VendingRecords(CGameMode::Packet p, size_t header) {
    return header < p.size() ? ReadItemRecords(ItemRecordLayout::Vending, p.subspan(header))
                             : std::vector<InventoryItem>{};
}

void CashPoints(HandlerContext& ctx, CGameMode::Packet p, size_t at) {
    // Two signed 32-bit balances stand side by side from the given offset, which is 2 in the
    // points packet and 8 in a purchase result.
    nw::Send(ctx.windows.GetWindow(window_ids::kCashShopWnd), MsgNo(CashShopMsg::kBalances), S32At(p, at),
             S32At(p, at + 4));
}

// The purchase request's copy of the cart, for the entry with the index; false when it holds none.
bool SentPurchase(HandlerContext& ctx, int index, InventoryItem& item) {
    const std::vector<InventoryItem>& sent = ctx.client.ItemLists().m_merchantPurchaseCopy;
    const auto found = std::find_if(sent.begin(), sent.end(),
                                    [index](const InventoryItem& i) { return i.m_itemIndex == index; });
    // The caller's item stays as it was when no entry matches.
    if (found == sent.end()) return false;
    item = *found;
    return true;
}

}  // namespace

void OnVendingSetup(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CItemLists& lists = ctx.client.ItemLists();
    // The count is forced into 3 to 13: a packet with 20 gives 13, and one with 0 or a negative
    // number gives 3.
    lists.m_vendingSlots = std::clamp<int>(S16At(p, 2), kMinSlots, kMaxSlots);
    // Cleared before the set-up window is made, so that the player starts with an empty selection.
    lists.ClearShopMakeList();
    // A shop cannot be set up while a chat room or the window for making one is up. In that case
    // the player gets an error box, and the mode is then told to close the own shop.
    if (!ctx.windows.GetWindow(window_ids::kChatRoomWnd) &&
        !ctx.windows.GetWindow(window_ids::kChatRoomMakeWnd)) {
        ctx.windows.MakeWindow(window_ids::kMerchantShopMakeWnd);
        return;
    }
    ctx.windows.ErrorMsg(GetMsgStr(msg_texts::kShopAndChatMsg), 0, 1, 0, 0, "메시지", 280, 120);
    mode.SendMsg(mode_msgs::kCloseOwnShop, 0, 0, 0, 0);
}

void OnVendingTitle(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const std::string title = TextAt(p, 6, kTitleBytes);
    // The actor gets a raw pointer into the local title, which is valid only until this handler
    // returns. A vendor that is not found is skipped.
    if (CGameActor* vendor = mode.FindActor(U32At(p, 2)))
        vendor->SendMsg(nullptr, actor_msgs::kShopTitle, reinterpret_cast<intptr_t>(title.c_str()), 0, 0, 0);
}

void OnVendingTitleGone(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    if (CGameActor* vendor = mode.FindActor(U32At(p, 2)))
        vendor->SendMsg(nullptr, actor_msgs::kDropShopTitle, 0, 0, 0, 0);
}

void OnVendingItemList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CItemLists& lists = ctx.client.ItemLists();
    // Emptied first, or the goods of the vendor visited before would be mixed with the new ones.
    lists.ClearMerchantShopList();
    for (const InventoryItem& item : VendingRecords(p, kVisitHeader)) lists.AddMerchantShopItem(item);
    const uint32_t vendorId = U32At(p, 4);
    // The windows come after the list is filled, since the reload message makes them read it.
    UIWindow* shop = ctx.windows.MakeWindow(window_ids::kMerchantItemShopWnd);
    nw::Send(shop, kMsgReloadData);
    nw::Send(shop, MsgNo(NpcWindowMsg::kSetNpc), vendorId);
    UIWindow* cart = ctx.windows.MakeWindow(window_ids::kMerchantItemPurchaseWnd);
    nw::Send(cart, kMsgReloadData);
    // The cart also gets the 32-bit value at byte 8, which the shop window does not.
    nw::Send(cart, MsgNo(NpcWindowMsg::kSetNpc), vendorId, U32At(p, 8));
    mode.Menus().m_uiBusyA = 1;
}

void OnMyVendingOpened(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The mode gets this message here only while a replay plays back.
    if (GetReplayMgr()->IsPlayingBack()) mode.SendMsg(mode_msgs::kOpenOwnShop, 0, 0, 0, 0);
    ctx.windows.DeleteWindow(window_ids::kMerchantShopMakeWnd);
    CItemLists& lists = ctx.client.ItemLists();
    lists.ClearMyShopList();
    const std::vector<InventoryItem> records = VendingRecords(p, kMyShopHeader);
    // No records means that there is no own shop to show. The mode leaves the shops, the windows
    // of a visited shop go, and the purchase lists are emptied; the own-shop list was already
    // cleared above.
    if (records.empty()) {
        mode.SendMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
        ctx.windows.DeleteWindow(window_ids::kMerchantItemShopWnd);
        ctx.windows.DeleteWindow(window_ids::kMerchantItemPurchaseWnd);
        lists.ClearMerchantPurchaseLists();
        return;
    }
    // AddMyShopItem runs for each record before the window is made and told to reload.
    for (const InventoryItem& item : records) lists.AddMyShopItem(item);
    UIWindow* shop = ctx.windows.MakeWindow(window_ids::kMerchantItemMyShopWnd);
    nw::Send(shop, kMsgReloadData);
    nw::Send(shop, MsgNo(NpcWindowMsg::kShopMode), 0);
    mode.Menus().m_uiBusyA = 1;
}

void OnVendingBuyResult(HandlerContext& ctx, Packet p) {
    hc::BringUp(ctx);
    const uint8_t result = U8At(p, 6);
    // Results 6 and 7 concern no single item, so they are answered before the cart lookup, which
    // would end the handler for an index it does not hold.
    if (result == 6) return hc::Line(ctx, GetMsgStr(msg_texts::kCashShopBusyMsg), kFailColour);
    if (result == 7) return hc::Line(ctx, GetMsgStr(msg_texts::kNoSaleInfoMsg), kCashRefusedColour);
    InventoryItem item;
    // The packet gives only an index and an amount, so the name has to come from the cart as it
    // was sent. Without a match nothing is printed.
    if (!SentPurchase(ctx, U16At(p, 2), item)) return;
    const std::string name = item.GetDisplayName();
    const int32_t amount = S16At(p, 4);
    // Results 1, 2 and 8 put a reason into one common sentence, while 4 and 5 use sentences that
    // take the amount. Other results print nothing.
    switch (result) {
        case 1:
            return hc::Line(
                ctx,
                FormatMsgText(GetMsgStr(msg_texts::kBuyFailedMsg), {name, GetMsgStr(msg_texts::kNoMoneyMsg)}),
                kFailColour);
        case 2:
            return hc::Line(ctx,
                            FormatMsgText(GetMsgStr(msg_texts::kBuyFailedMsg),
                                          {name, GetMsgStr(msg_texts::kOverweightText)}),
                            kFailColour);
        case 8:
            return hc::Line(ctx,
                            FormatMsgText(GetMsgStr(msg_texts::kBuyFailedMsg),
                                          {name, GetMsgStr(msg_texts::kPriceChangedText)}),
                            kFailColour);
        case 4:
            return hc::Line(ctx, FormatMsgText(GetMsgStr(msg_texts::kBuyFailedStockMsg), {name, amount}),
                            kFailColour);
        case 5:
            return hc::Line(ctx, FormatMsgText(GetMsgStr(msg_texts::kBuyFailedCountMsg), {name, amount}),
                            kFailColour);
        default: return;
    }
}

void OnVendingSold(HandlerContext& ctx, Packet p) {
    CItemLists& lists = ctx.client.ItemLists();
    InventoryItem sold;
    sold.m_itemIndex = U16At(p, 2);
    sold.m_num = S16At(p, 4);
    lists.RemoveMyShopItem(sold);
    hc::BringUp(ctx);
    hc::Line(ctx, FormatMsgText(GetMsgStr(msg_texts::kItemsSoldMsg), {sold.GetDisplayName(), sold.m_num}),
             kSoldColour);
    nw::Send(ctx.windows.GetWindow(window_ids::kMerchantItemWnd), kMsgReloadData);
    UIWindow* myShop = ctx.windows.GetWindow(window_ids::kMerchantItemMyShopWnd);
    // Counted after the removal, so the sale of the last goods sees zero here and adds the
    // sold-out line.
    if (lists.GetMyShopCount() == 0) {
        hc::Line(ctx, GetMsgStr(msg_texts::kAllSoldMsg), kSoldOutColour);
        nw::Send(myShop, kMsgReloadData);
        // The window is closed by a press of its close button and not deleted directly, so its own
        // command handling runs. The reload before it lets the window see the empty list first.
        nw::Send(myShop, kMsgCommand, kCloseButton);
    } else {
        nw::Send(myShop, kMsgReloadData);
    }
}

void OnCashShopOpen(HandlerContext& ctx, Packet p) {
    // The packet works as a toggle: if the window is already up, it is closed and the balances are
    // not read.
    if (ctx.windows.GetWindow(window_ids::kCashShopWnd)) {
        ctx.windows.DeleteWindow(window_ids::kCashShopWnd);
        return;
    }
    if (UIWindow* cash = ctx.windows.MakeWindow(window_ids::kCashShopWnd)) {
        nw::Send(cash, MsgNo(CashShopMsg::kOpen), S32At(p, 2), S32At(p, 6));
        return;
    }
    // Reached when no window could be made; the server then gets a packet of the id alone. The low
    // byte goes first, so 0x844 is sent as 0x44, 0x08.
    uint8_t closed[2] = {static_cast<uint8_t>(kCashShopClosed), static_cast<uint8_t>(kCashShopClosed >> 8)};
    GetConnection()->SendPacket(2, closed);
}

void OnCashShopPoints(HandlerContext& ctx, Packet p) { CashPoints(ctx, p, 2); }

void OnCashShopBuyResult(HandlerContext& ctx, Packet p) {
    const int16_t result = S16At(p, 6);
    // Balances are read for results 0 and 8 only. Result 8 therefore both updates them and prints
    // a message, while 0 updates them silently.
    if (result == 0 || result == 8) CashPoints(ctx, p, 8);
    if (result == 0) return;
    // The fallback for results without a message of their own, such as 1 or 13. Results 9 to 12
    // map in order to 1944 to 1947.
    int message = 57;
    switch (result) {
        case 8: message = 1814; break;
        case 9: message = 1944; break;
        case 10: message = 1945; break;
        case 11: message = 1946; break;
        case 12: message = 1947; break;
        default: break;
    }
    hc::MsgLine(ctx, message, kCashRefusedColour);
}

PacketRows VendingAndCashShopPacketRows() {
    // Static storage keeps the rows alive after the function has returned them.
    static constexpr PacketRow kRows[] = {
        {0x12d, OnVendingSetup},     {0x132, OnVendingTitleGone}, {0x133, OnVendingItemList},
        {0x135, OnVendingBuyResult}, {0x136, OnMyVendingOpened},  {0x137, OnVendingSold},
        {0x800, OnVendingItemList},  {0x845, OnCashShopOpen},     {0x849, OnCashShopBuyResult},
        {0x8d3, OnCashShopPoints},   {0x131, OnVendingTitle},
    };
    return kRows;
}
