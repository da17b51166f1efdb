// The storage's and the merchant cart's small packets: fill figures, one item in or out, closing,
// and a refused cart move.
#include <algorithm>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_item_requests.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_figures_msgs.h"

namespace hc = handler_chat;

namespace {

// Keeps the client's storage and cart lists in step with what the server reports and passes the
// figures on to their windows. Removals from either list share one way of building the record, and
// both mark item moves as ready afterwards. Storage figures travel inside the window message,
// while cart figures are stored in the item lists and the window only gets a signal. Closing drops
// both the list and the window.
constexpr uint32_t kCartRefusedColour = 0xFF;
// The server counts weight in tenths.
constexpr int32_t kWeightUnit = 10;

// The record that takes amount away from the entry of index; a negative amount would add instead,
// so it takes nothing.
InventoryItem RemovalRecord(CGameMode::Packet p) {
    InventoryItem record;
    record.m_itemIndex = U16At(p, 2);
    // An amount of 5 stays 5 and -5 becomes 0.
    record.m_num = std::max(S32At(p, 4), 0);
    return record;
}

}  // namespace

void OnStorageCount(HandlerContext& ctx, Packet p) {
    // The count asks for the window through MakeWindow, whereas the cart's figures go only to a
    // window that GetWindow finds.
    if (UIWindow* storage = ctx.windows.MakeWindow(window_ids::kItemStoreWnd))
        storage->SendMsg(nullptr, MsgNo(ItemFiguresMsg::kFigures), U16At(p, 2), U16At(p, 4), 0, 0);
}

void OnStorageItemRemoved(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    ctx.client.ItemLists().RemoveStoreItem(RemovalRecord(p));
    // Set whatever the amount was, so a removal cut down to nothing still marks the next move as
    // ready.
    mode.Items().m_itemMoveReady = 1;
}

void OnStorageClosed(HandlerContext& ctx, Packet) {
    ctx.windows.DeleteWindow(window_ids::kItemStoreWnd);
    // The list is emptied along with the window, so entries of this session do not remain for the
    // next one.
    ctx.client.ItemLists().ClearStoreList();
}

void OnMerchantItemInfo(HandlerContext& ctx, Packet p) {
    // Held by reference, so the assignments below change the stored figures directly. They are
    // kept even when no cart window is open.
    CartFigures& cart = ctx.client.ItemLists().m_cartFigures;
    cart.count = S16At(p, 2);
    cart.limit = S16At(p, 4);
    // The division drops the tenths: 1234 is stored as 123. The limit is cut the same way, so the
    // two stay comparable.
    cart.weight = S32At(p, 6) / kWeightUnit;
    cart.weightLimit = S32At(p, 10) / kWeightUnit;
    // Signalled only after all four figures are stored, so that a window reading them sees the new
    // ones. The zeros carry no figures.
    if (UIWindow* window = ctx.windows.GetWindow(window_ids::kMerchantItemWnd))
        window->SendMsg(nullptr, MsgNo(ItemFiguresMsg::kFigures), 0, 0, 0, 0);
}

void OnMerchantItemAdded(HandlerContext& ctx, Packet p) {
    InventoryItem item;
    item.m_itemIndex = S16At(p, 2);
    item.m_num = S32At(p, 4);
    item.SetItemId(U16At(p, 8));
    item.m_isIdentified = U8At(p, 10);
    item.m_stateFlag = U8At(p, 11);
    item.m_refiningLevel = U8At(p, 12);
    // The four slots are two bytes each at offsets 13, 15, 17 and 19, right after the refining
    // level.
    for (size_t i = 0; i < 4; ++i) item.m_slot[i] = U16At(p, 13 + 2 * i);
    // A count below 1 would leave an entry holding nothing, or lower one that is held.
    if (item.m_num < 1) return;
    ctx.client.ItemLists().AddMerchantItem(item);
}

void OnMerchantItemRemoved(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    ctx.client.ItemLists().RemoveMerchantItem(RemovalRecord(p));
    mode.Items().m_itemMoveReady = 1;
}

void OnMerchantItemClosed(HandlerContext& ctx, Packet) {
    ctx.client.ItemLists().ClearMerchantItemList();
    ctx.windows.DeleteWindow(window_ids::kMerchantItemWnd);
}

void OnMerchantItemRefused(HandlerContext& ctx, Packet p) {
    // Only the codes 0 and 1 have a line; any other refusal passes without a word.
    switch (U8At(p, 2)) {
        case 0: return hc::MsgLine(ctx, msg_texts::kOverweightText, kCartRefusedColour);
        case 1: return hc::MsgLine(ctx, msg_texts::kItemKindsOverMsg, kCartRefusedColour);
        default: return;
    }
}

PacketRows StorageAndCartPacketRows() {
    // Static storage keeps the rows in existence after the call, which a returned view of them
    // needs.
    static constexpr PacketRow kRows[] = {
        {0x0f2, OnStorageCount},       {0x0f6, OnStorageItemRemoved},  {0x0f8, OnStorageClosed},
        {0x121, OnMerchantItemInfo},   {0x124, OnMerchantItemAdded},   {0x125, OnMerchantItemRemoved},
        {0x12b, OnMerchantItemClosed}, {0x12c, OnMerchantItemRefused},
    };
    return kRows;
}
