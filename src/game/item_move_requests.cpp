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

enum class MoveSource { Inventory, Storage, Cart };

struct ItemMove {
    int msg;
    MoveSource source;
};

constexpr ItemMove kMoves[] = {
    {55, MoveSource::Inventory}, {56, MoveSource::Storage}, {76, MoveSource::Inventory},
    {77, MoveSource::Cart},      {78, MoveSource::Storage}, {79, MoveSource::Cart},
};

constexpr PlainRequest kMoveRows[] = {
    {55, 0x0877, 8, {{1, 2, 2}, {2, 4, 4}}},
    {56, 0x0961, 8, {{1, 2, 2}, {2, 4, 4}}},
    {76, 0x0126, 8, {{1, 2, 2}, {2, 4, 4}}},
    {77, 0x0127, 8, {{1, 2, 2}, {2, 4, 4}}},
    {78, 0x0128, 8, {{1, 2, 2}, {2, 4, 4}}},
    {79, 0x0129, 8, {{1, 2, 2}, {2, 4, 4}}},
    {57, 0x0193, 2},
    {80, 0x012A, 2},
    {132, 0x012A, 2},
    {133, 0x012A, 2},
    {81, 0x012E, 2},
};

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
        for (InventoryItem& item : SourceList(move.source))
            if (item.m_itemIndex == static_cast<int32_t>(m.a1)) item.m_isPending = 1;
        g_clientContext.InvalidateWindows();
    }
    SendPlainRow(kMoveRows, m);
    return 0;
}

ModeMsgRows ItemMoveRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {55, 57, &ItemMoveRequest},
        {mode_msgs::kPutInCart, mode_msgs::kCloseOwnShop, &ItemMoveRequest},
        {132, 133, &ItemMoveRequest}};
    return kRows;
}
