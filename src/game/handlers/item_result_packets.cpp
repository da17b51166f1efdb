// The server's answers to equipping, taking off, using and dropping items, the arrows and
// ammunition, and items bound to the character.
#include <string>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/job_rules.h"
#include "context/shortcut_slots.h"
#include "context/state_resets.h"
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

namespace hc = handler_chat;

namespace {

// Subtracted from the clock when an answer arrives, so the stored request time looks this far
// past. With the clock at 10000 the stored time becomes 8000, and a check for a gap of up to 2000
// ms passes at once.
constexpr uint32_t kEquipRequestGapMs = 2000;
constexpr uint32_t kRefusedColour = 255, kAmmoColour = 0xFFFF64, kDropColour = 0xFFFF00,
                   kBoundColour = 0x6EFFFF;
constexpr int kEquipLineKind = 6, kDropLineKind = 5;

// Refusals use the equip line kind, whereas the ammunition and bound lines below leave the kind at
// its default.
void RefusedLine(HandlerContext& ctx, int message) {
    hc::Line(ctx, GetMsgStr(message), kRefusedColour, kEquipLineKind);
}

// The ammunition an effective job reports once equipped; 0 for the job that reports none.
int AmmoMessage(int job) {
    // Job 25 needs its own case because the default would give it message 245. The 0 it returns is
    // tested by OnAmmoNotice, which then prints nothing.
    switch (job) {
        case 12:
        case 4013:
        case 4035:
        case 4059:
        case 4065:
        case 4101: return 1040;
        case 24: return 1175;
        case 25: return 0;
        default: return 245;
    }
}

// Every equip or take-off answer lets the next request go at once.
void OnEquipAnswer(HandlerContext& ctx, uint32_t index, uint32_t wearState, uint32_t extraValue2,
                   bool equipped) {
    // The time is moved back before the early returns, so a refused answer or an unknown index
    // also frees the next request.
    ctx.mode.Items().m_lastItemActionTime = ctx.mode.m_clock() - kEquipRequestGapMs;
    if (!equipped) return;
    if (!ctx.client.ItemLists().HasInventoryIndex(int(index))) return;
    // This is a local copy. The new wear state and extra value take effect only through
    // WearInventoryItem, so both must be set before that call.
    InventoryItem item = ctx.client.ItemLists().GetInventoryItem(int(index));
    item.m_wearState = wearState;
    item.m_extraValue2 = int32_t(extraValue2);
    ctx.client.EquipmentSets().WearInventoryItem(item);
}

// Taking off has its own timer, separate from the one for equipping. It is released even when the
// answer is a failure or names location 0, which then changes nothing else.
void OnUnequipAnswer(HandlerContext& ctx, uint32_t location, bool done) {
    ctx.mode.Items().m_lastTakeOffTime = ctx.mode.m_clock() - kEquipRequestGapMs;
    if (!done || location == 0) return;
    // A location that the id class accepts as single is held by the shortcut slots and removed
    // there; other locations go through the general equipment reset.
    if (CIdClasses::IsEquipLocationSingle(int(location)))
        ctx.client.ShortcutSlots().RemoveSpecialEquipItem(location);
    else
        ctx.client.StateResets().TakeOffEquipment(location);
}

// Shared by the two later take-off answers, where 0 means done and 1 means forbidden. Other
// results release the timer and print nothing.
void UnequipResult(HandlerContext& ctx, uint8_t result, uint32_t location) {
    OnUnequipAnswer(ctx, location, result == 0);
    if (result == 1) RefusedLine(ctx, msg_texts::kWearForbiddenMsg);
}

}  // namespace

// In this generation 1 is success, while 0 and 2 are both refusals. Other values only release the
// request timer.
void OnEquipItemResult(HandlerContext& ctx, Packet p) {
    const uint8_t result = U8At(p, 8);
    OnEquipAnswer(ctx, U16At(p, 2), U16At(p, 4), U16At(p, 6), result == 1);
    if (result == 0 || result == 2) RefusedLine(ctx, msg_texts::kCannotWearMsg);
}

// The fields sit where the 0x0aa answer has them, but the result is read the other way round: 0
// wears the item and 1 refuses it.
void OnEquipItemResult8D0(HandlerContext& ctx, Packet p) {
    const uint8_t result = U8At(p, 8);
    OnEquipAnswer(ctx, U16At(p, 2), U16At(p, 4), U16At(p, 6), result == 0);
    if (result == 1) RefusedLine(ctx, msg_texts::kWearForbiddenMsg);
}

// The wear state takes four bytes here instead of two, which moves the extra value to byte 8 and
// the result to byte 10.
void OnEquipItemResult999(HandlerContext& ctx, Packet p) {
    const uint8_t result = U8At(p, 10);
    OnEquipAnswer(ctx, U16At(p, 2), U32At(p, 4), U16At(p, 8), result == 0);
    if (result == 1) RefusedLine(ctx, msg_texts::kWearForbiddenMsg);
}

// A non-zero result means done, the opposite of the two later take-off answers, so this one cannot
// go through UnequipResult. A failure prints no line.
void OnUnequipItemResult(HandlerContext& ctx, Packet p) {
    OnUnequipAnswer(ctx, U16At(p, 4), U8At(p, 6) != 0);
}

void OnUnequipItemResult8D1(HandlerContext& ctx, Packet p) { UnequipResult(ctx, U8At(p, 6), U16At(p, 4)); }

// The four-byte location pushes the result from byte 6 to byte 8.
void OnUnequipItemResult99A(HandlerContext& ctx, Packet p) { UnequipResult(ctx, U8At(p, 8), U32At(p, 4)); }

// The packet gives the count that remains, not the count used. With 10 held and a new count of 7,
// the entry is decreased by 3.
void OnUseItemResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int index = U16At(p, 2), newCount = U16At(p, 4);
    CItemLists& lists = ctx.client.ItemLists();
    if (U8At(p, 6) != 0 && lists.HasInventoryIndex(index)) {
        // The copy is taken before the decrease, so the id test below still works when the last
        // one was used.
        const InventoryItem item = lists.GetInventoryItem(index);
        lists.DecreaseInventoryItem(index, item.m_num - newCount);
        if (item.IsIdIn501To599())
            if (CGameActor* player = mode.GetPlayer())
                player->SendMsg(nullptr, actor_msgs::kPotionEffect, 0, 0, 0, 0);
    }
    // Cleared outside the test, so a refused use or an index no longer held does not leave the
    // request pending.
    mode.Items().m_useItemPending = 0;
}

void OnItemRemoved(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // With the trade flag set, pending items are committed first, so the index below is looked up
    // after the commit.
    if (mode.Trade().m_tradeOpen) {
        mode.Trade().m_tradeOpen = 0;
        ctx.client.EquipmentSets().CommitPendingItems();
    }
    // The amount is signed: 0xFFFF reads as -1 and fails the test below, so nothing is removed or
    // printed.
    const int index = U16At(p, 2), amount = S16At(p, 4);
    CItemLists& lists = ctx.client.ItemLists();
    if (lists.HasInventoryIndex(index) && amount > 0) {
        // The name has to be read before the decrease, which may take the last of the item.
        const std::string name = lists.GetInventoryItem(index).GetDisplayName();
        hc::Line(ctx, FormatMsgText(GetMsgStr(msg_texts::kDroppedMsg), {name, amount}), kDropColour,
                 kDropLineKind);
        lists.DecreaseInventoryItem(index, amount);
    }
    mode.Items().m_dropItemPending = 0;
}

// The index is stored as received, without checking that the inventory holds it. The answer also
// releases the timer shared with equipping.
void OnArrowEquipped(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    ctx.client.EquipmentSets().SetArrowIndex(U16At(p, 2));
    mode.Items().m_lastItemActionTime = mode.m_clock() - kEquipRequestGapMs;
}

void OnAmmoNotice(HandlerContext& ctx, Packet p) {
    switch (U16At(p, 2)) {
        case 0: hc::MsgLine(ctx, msg_texts::kEquipArrowsMsg, kRefusedColour); break;
        case 1: hc::MsgLine(ctx, msg_texts::kAmmoEquippedMsg, kAmmoColour); break;
        case 2: hc::MsgLine(ctx, msg_texts::kAmmoRemovedMsg, kAmmoColour); break;
        // The text depends on the effective job: 4035 gives message 1040, 24 gives 1175, and a job
        // not listed gives 245.
        case 3:
            if (const int message = AmmoMessage(ctx.client.JobRules().GetEffectiveJob()))
                hc::Line(ctx, GetMsgStr(message), kAmmoColour);
            break;
        default: break;
    }
}

// This only reports the binding and leaves the entry unchanged. An index that is not held prints
// nothing, as the line needs the item's name.
void OnItemBound(HandlerContext& ctx, Packet p) {
    const int index = U16At(p, 2);
    CItemLists& lists = ctx.client.ItemLists();
    if (!lists.HasInventoryIndex(index)) return;
    hc::Line(ctx,
             FormatMsgText(GetMsgStr(msg_texts::kBoundMsg), {lists.GetInventoryItem(index).GetDisplayName()}),
             kBoundColour);
}

// The three equip answers and the three take-off answers keep separate handlers because their
// success values or field widths differ, so their rows are not interchangeable.
PacketRows ItemResultPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0a8, OnUseItemResult},      {0x0aa, OnEquipItemResult},      {0x0ac, OnUnequipItemResult},
        {0x0af, OnItemRemoved},        {0x13b, OnAmmoNotice},           {0x13c, OnArrowEquipped},
        {0x2d3, OnItemBound},          {0x8d0, OnEquipItemResult8D0},   {0x8d1, OnUnequipItemResult8D1},
        {0x999, OnEquipItemResult999}, {0x99a, OnUnequipItemResult99A},
    };
    return kRows;
}
