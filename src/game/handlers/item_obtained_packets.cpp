// Items entering the inventory: the four generations of the obtained packet, the line and notice
// window of an item gained, and the reasons an item could not be taken.
#include <string>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/notify/item_obtain_msgs.h"

namespace hc = handler_chat;

namespace {

constexpr uint32_t kObtainedColour = 0xFFFF00, kNotTakenColour = 0xFF;
constexpr int kObtainedLineKind = 5;

// Where a generation keeps the fields that moved; 0 for a field it does not have.
struct ObtainedLayout {
    uint16_t id;
    uint8_t locationWidth;
    size_t typeAt, resultAt, timeAt, flagWordAt;
    bool knowsResult7;
};

constexpr ObtainedLayout kObtainedLayouts[] = {
    {0x0a0, 2, 21, 22, 0, 0, false},
    {0x29a, 2, 21, 22, 23, 0, false},
    {0x2d4, 2, 21, 22, 23, 27, true},
    {0x990, 4, 23, 24, 25, 29, true},
};

// Ammunition carries the arrow place as its wear state: the bars wear it from there and the
// comparison finds the arrow worn.
constexpr uint32_t kAmmunitionPlace = 0x8000;
bool IsAmmunition(uint32_t type) { return type == 10 || type == 16 || type == 17 || type == 19; }

bool KeepsLocation(uint32_t type) {
    return type == 4 || type == 5 || type == 8 || type == 9 || (type >= 11 && type <= 15);
}

void ShowObtained(HandlerContext& ctx, const InventoryItem& item, int amount) {
    const std::string line =
        FormatMsgText(GetMsgStr(msg_texts::kObtainedMsg), {item.GetDisplayName(), amount});
    hc::Line(ctx, line, kObtainedColour, kObtainedLineKind);
    UIWindow* notice = ctx.windows.MakeWindow(window_ids::kNotifyItemObtainWnd);
    if (!notice) return;
    notice->SendMsg(nullptr, MsgNo(ItemObtainMsg::kIdentified), item.m_isIdentified, 0, 0, 0);
    // Not money: the count, then the item id text.
    SendObtainedNotice(*notice, 0, amount, item.m_itemName.c_str());
    SendObtainedItem(*notice, item);
}

int RefusalMessage(int result, bool knowsResult7) {
    switch (result) {
        case 1:
        case 6: return 53;
        case 2: return 52;
        case 4: return 220;
        case 5: return 279;
        case 7: return knowsResult7 ? 1418 : 0;
        default: return 0;
    }
}

}  // namespace

// Every generation of the item-obtained packet, read by its id (handlers/item_obtained_packets.cpp).
void OnItemObtained(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint16_t id = U16At(p, 0);
    const ObtainedLayout* layout = nullptr;
    for (const ObtainedLayout& row : kObtainedLayouts)
        if (row.id == id) layout = &row;
    if (!layout) return;
    mode.Items().m_pickRequests.clear();
    InventoryItem item;
    item.m_itemIndex = U16At(p, 2);
    item.m_num = U16At(p, 4);
    item.SetItemId(U16At(p, 6));
    item.m_isIdentified = U8At(p, 8);
    item.m_stateFlag = U8At(p, 9);
    item.m_refiningLevel = U8At(p, 10);
    for (size_t i = 0; i < 4; ++i) item.m_slot[i] = U16At(p, 11 + 2 * i);
    item.m_location = layout->locationWidth == 4 ? U32At(p, 19) : U16At(p, 19);
    item.m_type = U8At(p, layout->typeAt);
    if (IsAmmunition(item.m_type)) item.m_wearState = kAmmunitionPlace;
    if (layout->timeAt) item.m_extraValue = U32At(p, layout->timeAt);
    if (layout->flagWordAt) item.m_category = int16_t(U16At(p, layout->flagWordAt));
    const int result = U8At(p, layout->resultAt);
    CItemLists& lists = ctx.client.ItemLists();
    if (result == 0) {
        lists.AddInventoryItem(item);
        ShowObtained(ctx, item, item.m_num);
    } else if (result == 3) {
        if (!KeepsLocation(item.m_type)) item.m_location = 0;
        const int shown = lists.HasInventoryIndex(item.m_itemIndex)
                              ? item.m_num - lists.GetInventoryItem(item.m_itemIndex).m_num
                              : item.m_num;
        ShowObtained(ctx, item, shown);
        if (mode.Trade().m_tradeOpen) {
            mode.Trade().m_tradeOpen = 0;
            ctx.client.EquipmentSets().CommitPendingItems();
        }
        lists.UpdateInventoryItem(item);
    } else if (const int message = RefusalMessage(result, layout->knowsResult7)) {
        hc::MsgLine(ctx, message, kNotTakenColour);
    }
}

PacketRows ItemObtainedPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0a0, OnItemObtained},
        {0x29a, OnItemObtained},
        {0x2d4, OnItemObtained},
        {0x990, OnItemObtained},
    };
    return kRows;
}
