// Buying stores: the set-up, failures to open, the player's own store and its sign, another
// player's store, the store closed or filled, and the items sold into a store.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/npc_windows.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;
namespace nw = npc_windows;

namespace {

constexpr int kStoreMakeWnd = 174, kStoreMakeMirrorWnd = 175, kOwnStoreWnd = 176, kOtherStoreWnd = 177,
              kSellIntoWnd = 178, kSellMirrorWnd = 179, kStoreItemWnd = 8, kStoreRoomMakingWnd = 27,
              kStoreVendingSetUpWnd = 41;
constexpr int kMoneyLimitMsg = 119, kSignActorMsg = 141, kSignGoneActorMsg = 142;
constexpr int kGiveUpStoreModeMsg = 266, kCloseShopModeMsg = 40;
constexpr int kLeastKinds = 2, kMostKinds = 5;
constexpr size_t kStoreRecordSize = 9, kOwnStoreHeader = 12, kOtherStoreHeader = 16, kSignTitleBytes = 80;
constexpr uint32_t kStoreFailColour = 255, kStoreSoldColour = 0xFFFF64;

// The records after the header: count, price in both price fields, type, id, identified, and the
// position counted from 1 as the index.
std::vector<InventoryItem> StoreRecords(CGameMode::Packet p, size_t header) {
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

void StoreBox(const std::string& text) { g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 0, 0, "메시지", 280, 120); }

// What the weights exceed, as the server's total (in tenths) plus what is carried over 90 percent
// of the limit; kept within the int range before it is truncated.
int32_t ExcessWeight(int32_t totalWeight) {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    const double excess = totalWeight / 10 + double(status.m_weight) - status.m_maxWeight * 0.9;
    return int32_t(std::clamp<double>(excess, INT32_MIN, INT32_MAX));
}

int32_t SaturatedProduct(int64_t a, int64_t b) {
    return int32_t(std::clamp<int64_t>(a * b, INT32_MIN, INT32_MAX));
}

// An item the player does not hold has no name to show.
std::string HeldName(const InventoryItem& item) {
    return item.m_itemIndex ? item.GetDisplayName() : std::string();
}

void CloseVisitedStore() {
    for (int id : {kOtherStoreWnd, kSellIntoWnd, kSellMirrorWnd}) g_windowMgr.DeleteWindow(id);
}

}  // namespace

void CGameMode::OnBuyingStoreSetup(Packet p) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_buyingStoreKinds = std::clamp<int>(U8At(p, 2), kLeastKinds, kMostKinds);
    lists.ClearShopMakeList();
    const bool busy = g_windowMgr.GetWindow(game_ids::kChatRoomWnd) ||
                      g_windowMgr.GetWindow(kStoreRoomMakingWnd) ||
                      g_windowMgr.GetWindow(kStoreVendingSetUpWnd);
    if (!busy) {
        g_windowMgr.MakeWindow(kStoreMakeWnd);
        return;
    }
    StoreBox(GetMsgStr(587));
    SendMsg(kGiveUpStoreModeMsg, 0, 0, 0, 0);
}

void CGameMode::OnBuyingStoreOpenFailed(Packet p) {
    switch (U16At(p, 2)) {
        case 1:
            hc::MsgLine(1741, kStoreFailColour);
            g_clientContext.ItemLists().ClearShopMakeList();
            g_windowMgr.DeleteWindow(kStoreMakeWnd);
            g_windowMgr.DeleteWindow(kStoreMakeMirrorWnd);
            return;
        case 2: return StoreBox(FormatMsgText(GetMsgStr(1742), {ExcessWeight(S32At(p, 4))}));
        case 8: return hc::MsgLine(1797, kStoreFailColour);
        default: return;
    }
}

void CGameMode::OnMyBuyingStore(Packet p) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.ClearShopMakeList();
    g_windowMgr.DeleteWindow(kStoreMakeWnd);
    g_windowMgr.DeleteWindow(kStoreMakeMirrorWnd);
    lists.ClearMyShopList();
    for (const InventoryItem& item : StoreRecords(p, kOwnStoreHeader)) lists.AddMyShopItem(item);
    UIWindow* store = g_windowMgr.MakeWindow(kOwnStoreWnd);
    nw::Send(store, nw::kRefreshMsg);
    nw::Send(store, nw::kShopModeMsg, 0);
    nw::Send(store, kMoneyLimitMsg, S32At(p, 8));
    m_uiBusyA = 1;
}

void CGameMode::OnBuyingStoreSign(Packet p) {
    const std::string title = TextAt(p, 6, kSignTitleBytes);
    if (CGameActor* owner = FindActor(U32At(p, 2)))
        owner->SendMsg(nullptr, kSignActorMsg, reinterpret_cast<intptr_t>(title.c_str()), 0, 0, 0);
}

void CGameMode::OnBuyingStoreSignRemoved(Packet p) {
    if (CGameActor* owner = FindActor(U32At(p, 2))) owner->SendMsg(nullptr, kSignGoneActorMsg, 0, 0, 0, 0);
}

void CGameMode::OnBuyingStoreItems(Packet p) {
    CItemLists& lists = g_clientContext.ItemLists();
    lists.ClearMerchantShopList();
    for (const InventoryItem& item : StoreRecords(p, kOtherStoreHeader)) lists.AddMerchantShopItem(item);
    const uint32_t ownerId = U32At(p, 4);
    UIWindow* store = g_windowMgr.MakeWindow(kOtherStoreWnd);
    nw::Send(store, nw::kRefreshMsg);
    nw::Send(store, nw::kSetNpcMsg, ownerId);
    nw::Send(store, kMoneyLimitMsg, S32At(p, 12));
    UIWindow* sell = g_windowMgr.MakeWindow(kSellIntoWnd);
    nw::Send(sell, nw::kRefreshMsg);
    nw::Send(sell, nw::kSetNpcMsg, ownerId, U32At(p, 8));
    nw::Send(g_windowMgr.MakeWindow(kSellMirrorWnd), nw::kRefreshMsg);
    m_uiBusyA = 1;
}

void CGameMode::OnMyBuyingStoreClosed(Packet p) {
    const uint16_t result = U16At(p, 2);
    if (result == 3) hc::MsgLine(1743, kStoreFailColour);
    if (result == 4) hc::MsgLine(1744, kStoreFailColour);
    SendMsg(kCloseShopModeMsg, 0, 0, 0, 0);
    g_windowMgr.DeleteWindow(kOwnStoreWnd);
}

void CGameMode::OnMyBuyingStoreBought(Packet p) {
    g_clientContext.ItemLists().ReduceMyShopItem(U16At(p, 2), U16At(p, 4));
    nw::Send(g_windowMgr.GetWindow(kStoreItemWnd), nw::kRefreshMsg);
    UIWindow* store = g_windowMgr.GetWindow(kOwnStoreWnd);
    nw::Send(store, kMoneyLimitMsg, S32At(p, 6));
    nw::Send(store, nw::kRefreshMsg);
}

void CGameMode::OnSoldToBuyingStore(Packet p) {
    CItemLists& lists = g_clientContext.ItemLists();
    const int index = U16At(p, 2), count = U16At(p, 4);
    const std::string name = HeldName(lists.GetInventoryItem(index));
    hc::BringUp();
    hc::Line(FormatMsgText(GetMsgStr(1746), {name, count, SaturatedProduct(count, S32At(p, 6))}),
             kStoreSoldColour);
    lists.DecreaseInventoryItem(index, count);
}

void CGameMode::OnSellToBuyingStoreFailed(Packet p) {
    switch (U16At(p, 2)) {
        case 5: hc::MsgLine(57, kStoreFailColour); break;
        case 6: {
            const InventoryItem item = g_clientContext.ItemLists().FindInventoryItemById(U16At(p, 4), false);
            hc::BringUp();
            hc::Line(FormatMsgText(GetMsgStr(1747), {HeldName(item)}), kStoreFailColour);
            break;
        }
        case 7: hc::MsgLine(1745, kStoreFailColour); break;
        default: break;
    }
    CloseVisitedStore();
}
