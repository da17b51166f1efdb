// The item moves between the inventory, storage and the cart, and the requests that close storage
// or the cart.
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/plain_requests.h"

namespace {

// A move message marks its entry as pending in the list it leaves and then goes out as a packet of
// fixed layout. ItemMoveRequest finds the list through kMoves, while SendPlainRow takes the layout
// from kMoveRows, so a new move needs a row in both tables and a place in the message ranges at
// the end. The closing and removing messages have no row in kMoves and therefore only send.
enum class MoveSource { Inventory, Storage, Cart };

struct ItemMove {
    int msg;
    MoveSource source;
};

constexpr ItemMove kMoves[] = {
    {mode_msgs::kPutInStorage, MoveSource::Inventory}, {mode_msgs::kTakeFromStorage, MoveSource::Storage},
    {mode_msgs::kPutInCart, MoveSource::Inventory},    {mode_msgs::kTakeFromCart, MoveSource::Cart},
    {mode_msgs::kStorageToCart, MoveSource::Storage},  {mode_msgs::kCartToStorage, MoveSource::Cart},
};

// A field triple is argument, byte offset and width: {1, 2, 2} puts a1 in bytes 2 and 3, {2, 4, 4}
// puts a2 in bytes 4 to 7, which makes 8 bytes with the leading id. The three removals share one
// id, so the packet does not tell them apart.
constexpr PlainRequest kMoveRows[] = {
    {mode_msgs::kPutInStorage, 0x0877, 8, {{1, 2, 2}, {2, 4, 4}}},
    {mode_msgs::kTakeFromStorage, 0x0961, 8, {{1, 2, 2}, {2, 4, 4}}},
    {mode_msgs::kPutInCart, 0x0126, 8, {{1, 2, 2}, {2, 4, 4}}},
    {mode_msgs::kTakeFromCart, 0x0127, 8, {{1, 2, 2}, {2, 4, 4}}},
    {mode_msgs::kStorageToCart, 0x0128, 8, {{1, 2, 2}, {2, 4, 4}}},
    {mode_msgs::kCartToStorage, 0x0129, 8, {{1, 2, 2}, {2, 4, 4}}},
    {mode_msgs::kCloseStorage, 0x0193, 2},
    {mode_msgs::kRemoveCart, 0x012A, 2},
    {mode_msgs::kRemoveFalcon, 0x012A, 2},
    {mode_msgs::kRemoveMount, 0x012A, 2},
    {mode_msgs::kCloseOwnShop, 0x012E, 2},
};

// The result must stay a reference, or the pending mark would land on a copy.
std::vector<InventoryItem>& SourceList(MoveSource source) {
    CItemLists& lists = g_clientContext.ItemLists();
    switch (source) {
        case MoveSource::Storage: return lists.m_storeList;
        case MoveSource::Cart: return lists.m_merchantItemList;
        case MoveSource::Inventory: break;
    }
    return lists.m_inventory;
}

}  // namespace

// The moving entry is marked first, so the windows show it taken before the server answers.
intptr_t ItemMoveRequest(CGameMode&, const ModeMsg& m) {
    for (const ItemMove& move : kMoves) {
        if (move.msg != m.msg) continue;
        // If no entry has the index, nothing is marked, yet the request is still sent.
        for (InventoryItem& item : SourceList(move.source))
            if (item.m_itemIndex == static_cast<int32_t>(m.a1)) item.m_isPending = 1;
        g_clientContext.InvalidateWindows();
    }
    SendPlainRow(kMoveRows, m);
    return 0;
}

ModeMsgRows ItemMoveRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kPutInStorage, mode_msgs::kCloseStorage, &ItemMoveRequest},
        {mode_msgs::kPutInCart, mode_msgs::kCloseOwnShop, &ItemMoveRequest},
        {mode_msgs::kRemoveFalcon, mode_msgs::kRemoveMount, &ItemMoveRequest}};
    return kRows;
}
