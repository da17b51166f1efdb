// The item requests of the mode message operation: dropping, equipping, taking off and using
// items, the cancelled drag, and the item services that name one or two inventory indexes.
#include <algorithm>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/item_drag_requests.h"
#include "game/mode_item_requests.h"
#include "game/mode_msg_rows.h"
#include "game/plain_requests.h"
#include "game/request_feedback.h"
#include "game/request_sender.h"
#include "game/screen_counters.h"
#include "replay/replay_mgr.h"
#include "ui/window.h"
#include "ui/windows/dialogs/accept_msgs.h"

// The steps of the requests, defined below.
void DropItem(CGameMode& mode, const ModeMsg& m);
void CancelDrag(CGameMode& mode, const ModeMsg&);
void EquipItem(CGameMode& mode, const ModeMsg& m);
void UseItem(CGameMode& mode, const ModeMsg& m);

namespace {

constexpr int32_t kSeatedItems[] = {601, 602, 611, 605, 606, 22547};
constexpr int32_t kDownedUsableItem = 12725;

// The first row has to stay kWearAmmunition, because EquipItem sends kItemRows[0] by position.
// Fields need not follow argument order: kInsertCard writes a2 at offset 2 and a1 at offset 4.
constexpr PlainRequest kItemRows[] = {
    {mode_msgs::kWearAmmunition, 0x0998, 8, {{1, 2, 2}, {2, 4, 4}}},
    {mode_msgs::kIdentifyItem, 0x0178, 4, {{1, 2, 2}}},
    {mode_msgs::kUseItemOnOther, 0x017A, 4, {{1, 2, 2}}},
    {mode_msgs::kInsertCard, 0x017C, 6, {{2, 2, 2}, {1, 4, 2}}},
    {mode_msgs::kMakeArrow, 0x01AE, 4, {{1, 2, 2}}},
    {mode_msgs::kChooseCartLook, 0x01AF, 4, {{1, 2, 2}}},
    {mode_msgs::kRefineItem, 0x0222, 6, {{1, 2, 4}}},
    {mode_msgs::kMakeItemOfKind, 0x025B, 6, {{2, 2, 2}, {1, 4, 2}}},
    {mode_msgs::kCollectionRequest, 0x08B5, 6, {{1, 2, 4}}},
};

// The item's id from the record's decimal text; 0 for none.
uint16_t MaterialId(const InventoryItem& item) { return static_cast<uint16_t>(item.GetItemId()); }

// Identifying, cards, arrows, the cart's look, refining, making and the collection: the packet alone.
intptr_t SendItemRow(CGameMode&, const ModeMsg& m) {
    SendPlainRow(kItemRows, m);
    return 0;
}

// Here a1 is the amount, and the index comes from the drag record, so the record must still be
// filled when this runs. Sending kDropItem instead of calling DropItem keeps that message's time
// guard in the path.
intptr_t DropDraggedItem(CGameMode& mode, const ModeMsg& m) {
    mode.SendMsg(mode_msgs::kDropItem, mode.Items().m_drag.m_id, m.a1, 0, 0);
    return 0;
}

intptr_t WearAmmunition(CGameMode& mode, const ModeMsg& m) {
    mode.Items().m_lastItemActionTime = mode.m_clock();
    return SendItemRow(mode, m);
}

// The index is kept in the item state before sending, so it outlives the message.
intptr_t UseItemOnOther(CGameMode& mode, const ModeMsg& m) {
    mode.Items().m_cardItemIndex = static_cast<int32_t>(m.a1);
    return SendItemRow(mode, m);
}

// a2 carries a pointer to at least three consecutive InventoryItem records, or 0 for none. The
// materials are written only when both a1 and a2 are set; the packet is sent either way with the
// same length.
intptr_t MakeItem(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x018E, 10);
    packet.U16(2, static_cast<uint16_t>(m.a1));
    if (m.a1 != 0 && m.a2) {
        const auto* materials = reinterpret_cast<const InventoryItem*>(m.a2);
        // The three ids go to offsets 4, 6 and 8, so the last one fills bytes 8 and 9 of the 10.
        for (int i = 0; i < 3; ++i) packet.U16(4 + 2 * static_cast<size_t>(i), MaterialId(materials[i]));
    }
    SendRequest(packet);
    return 0;
}

// The reset has to come first, since it would otherwise wipe the fields set here. Source 14
// matches none of the sources ReleaseDraggedItem handles by name, so if no window takes the
// material, the drag just ends and nothing is dropped.
intptr_t DragMaterial(CGameMode& mode, const ModeMsg& m) {
    ResetDragRecord(mode);
    mode.Items().m_drag.m_source = 14;
    const char* name = m.a1 ? reinterpret_cast<const char*>(m.a1) : "";
    mode.Items().m_drag.m_name = name;
    mode.Items().m_drag.m_picture = g_clientContext.ResourceNames().GetItemSpritePath(name, true);
    return 0;
}

intptr_t RepairItem(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x01FD, 15);
    // Both -1 and 0 mean that no record was chosen, and 0xFFFF is sent in its place. Any other a1
    // is read as a pointer to at least 13 bytes: twelve go to offsets 2 to 13 and the last to 14.
    if (m.a1 == -1 || !m.a1) {
        packet.U16(2, 0xFFFF);
    } else {
        const auto* record = reinterpret_cast<const uint8_t*>(m.a1);
        packet.Bytes(2, record, 12);
        packet.U8(14, record[12]);
    }
    SendRequest(packet);
    return 0;
}

}  // namespace

// The 2000 ms and the busy state were the message's guards.
void DropItem(CGameMode& mode, const ModeMsg& m) {
    // A use or a drop that is still pending blocks a new drop, and so does index 0. The flag is
    // set before the packet goes out.
    if (!mode.Items().m_useItemPending && !mode.Items().m_dropItemPending && m.a1 != 0) {
        mode.Items().m_dropItemPending = 1;
        mode.Items().m_lastItemActionTime = mode.m_clock();
        PacketBuilder packet(0x08A3, 6);
        packet.U16(2, static_cast<uint16_t>(m.a1));
        packet.U16(4, static_cast<uint16_t>(m.a2));
        SendRequest(packet);
    }
    // This runs for a refused drop too, so the drag record does not stay filled after either
    // outcome.
    mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

void CancelDrag(CGameMode& mode, const ModeMsg&) {
    // While a replay plays back with m_dropAllowed set, both the record and the amount window are
    // left as they are.
    if (GetReplayMgr()->IsPlayingBack() && mode.Items().m_dropAllowed) return;
    // The zero source is what ReleaseDraggedItem tests first. The name and picture are not touched
    // here.
    mode.Items().m_drag.m_source = mode.Items().m_drag.m_id = mode.Items().m_drag.m_value = 0;
    if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd)) amount->SetShow(0);
}

// The trade window, the 2000 ms and the busy state were the message's guards.
void EquipItem(CGameMode& mode, const ModeMsg& m) {
    int slots[3] = {};
    // A location that names no slot has nothing that could refuse the change.
    if (CEquipmentSets::GetEquipSlotsFromLocation(static_cast<uint32_t>(m.a2), slots) != 0 &&
        g_clientContext.EquipmentSets().GetEquippedItem(slots[0]).m_stateFlag) {
        ChatLineInRed(msg_texts::kEquipLockedMsg);
        return;
    }
    // The time is taken before the category is looked at, so merely opening the confirm window
    // counts as an item action.
    mode.Items().m_lastItemActionTime = mode.m_clock();
    // Category 1 sends nothing from here: the window gets the index and the location and asks
    // first.
    if (g_clientContext.ItemLists().GetInventoryItem(static_cast<int>(m.a1)).m_category == 1) {
        if (UIWindow* confirm = g_windowMgr.MakeWindow(window_ids::kYourItemWnd))
            confirm->SendMsg(nullptr, MsgNo(AcceptMsg::kAsk), m.a1, m.a2, 0, 0);
        return;
    }
    // kEquipItem has no row of its own in kItemRows, so a lookup by message would not find one.
    // The ammunition row has the layout needed: index at 2, location at 4.
    SendPlainRequest(kItemRows[0], m);
}

// The trade window, the 2000 ms and the busy state were the message's guards.
void UseItem(CGameMode& mode, const ModeMsg& m) {
    if (mode.Items().m_useItemPending || mode.Items().m_dropItemPending || m.a1 == 0) return;
    const InventoryItem item = g_clientContext.ItemLists().GetInventoryItem(static_cast<int>(m.a1));
    const CGameActor* player = mode.GetPlayer();
    // Without a player the state checks are skipped and the request still goes out.
    if (player) {
        if (player->m_effectState & 2) return;
        // In body states 1 and 4 every item except 12725 is refused, without a chat line.
        if ((player->m_bodyState == 1 || player->m_bodyState == 4) && item.GetItemId() != kDownedUsableItem)
            return;
        // In state 6 a listed item such as 601 is refused with a red line, while 501 passes.
        if (player->m_state == 6 &&
            std::ranges::find(kSeatedItems, item.GetItemId()) != std::end(kSeatedItems)) {
            ChatLineInRed(msg_texts::kItemNotWhileSeatedMsg);
            return;
        }
    }
    // Set only after the last refusal; set earlier, a refused item would leave the flag up and
    // block later uses and drops.
    mode.Items().m_useItemPending = 1;
    mode.Items().m_lastItemActionTime = mode.m_clock();
    PacketBuilder packet(0x0439, 8);
    packet.U16(2, static_cast<uint16_t>(m.a1));
    packet.U32(4, g_clientContext.PlayerStatus().m_accountId);
    SendRequest(packet);
}

// The guards have run. The client context keeps no second equipment set yet: nothing to take off.
intptr_t MsgTakeOffItem(CGameMode& mode, const ModeMsg& m) {
    if (m.a2 != 0) return 0;
    const InventoryItem item = g_clientContext.EquipmentSets().GetEquippedItem(static_cast<int>(m.a1));
    // An index of 0 or a count of zero or less is treated as an empty slot.
    if (item.m_itemIndex == 0 || item.m_num <= 0) return 0;
    // This is a separate time from m_lastItemActionTime, so taking something off does not restart
    // the 2000 ms that ReleaseDraggedItem measures.
    mode.Items().m_lastTakeOffTime = mode.m_clock();
    PacketBuilder packet(0x00AB, 4);
    // a1 named the equipment slot, but the packet carries the inventory index of the item found
    // there.
    packet.U16(2, static_cast<uint16_t>(item.m_itemIndex));
    SendRequest(packet);
    return 1;
}

ModeMsgRows ItemRequestsModeMsgRows() {
    // kEndDrag must stay without the time guard: DropItem stamps the action time and sends
    // kEndDrag straight after, so the guard would hold back the clean-up. kReleaseDraggedItem has
    // no guard either, as its function checks the gap itself, and only for inventory items.
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kDropItem, &AnswerNothing<&DropItem>, kItemTimeGuard),
        MsgRow(mode_msgs::kReleaseDraggedItem, &AnswerNothing<&ReleaseDraggedItem>),
        MsgRow(mode_msgs::kEndDrag, &AnswerNothing<&CancelDrag>),
        MsgRow(mode_msgs::kEquipItem, &AnswerNothing<&EquipItem>, kTradeGuard | kItemTimeGuard),
        MsgRow(mode_msgs::kTakeOffItem, &MsgTakeOffItem, kTradeGuard | kItemTimeGuard),
        MsgRow(mode_msgs::kDropDraggedItem, &DropDraggedItem),
        MsgRow(mode_msgs::kUseItem, &AnswerNothing<&UseItem>, kTradeGuard | kItemTimeGuard),
        MsgRow(mode_msgs::kWearAmmunition, &WearAmmunition, kItemTimeGuard),
        MsgRow(mode_msgs::kIdentifyItem, &SendItemRow),
        MsgRow(mode_msgs::kUseItemOnOther, &UseItemOnOther),
        MsgRow(mode_msgs::kInsertCard, &SendItemRow),
        MsgRow(mode_msgs::kMakeItem, &MakeItem),
        MsgRow(mode_msgs::kDragMaterial, &DragMaterial),
        MsgRow(mode_msgs::kMakeArrow, &SendItemRow),
        MsgRow(mode_msgs::kChooseCartLook, &SendItemRow),
        MsgRow(mode_msgs::kRepairItem, &RepairItem),
        MsgRow(mode_msgs::kRefineItem, &SendItemRow),
        MsgRow(mode_msgs::kMakeItemOfKind, &SendItemRow),
        MsgRow(mode_msgs::kCollectionRequest, &SendItemRow),
    };
    return kRows;
}
