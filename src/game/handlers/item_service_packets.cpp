// The item services: identify, card, refine, make, repair, arrow and spell candidate lists and their
// results, the names of items that cannot be traded, and the item flag toggle.
#include <iterator>
#include <string>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_tables.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_item_requests.h"
#include "net/packet_fields.h"
#include "ui/ui_text_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_pick_list_msgs.h"

namespace hc = handler_chat;

namespace {

constexpr uint32_t kSvcDoneColour = 0xFFFF00, kSvcFailColour = 255;
// The spell header belongs to the counted spell list, whose four-byte mode at byte 4 ends at byte
// 8. The seven slots belong to the fixed list, whose four-byte ids fill bytes 2 to 29.
constexpr size_t kSvcRecordSize = 13, kMakeRecordSize = 8, kSpellHeader = 8, kSpellSlots = 7;
constexpr size_t kLineLimit = 512;
constexpr int kRefineDone = 154, kRefineFailed = 155;

// Accepts a null window, so handlers can pass on whatever MakeWindow returned without testing it
// first.
void SvcSend(UIWindow* window, int msg, intptr_t v1 = 0, intptr_t v2 = 0) {
    if (window) window->SendMsg(nullptr, msg, v1, v2, 0, 0);
}

CItemLists& ServiceItems(HandlerContext& ctx) { return ctx.client.ItemLists(); }

// The inventory entry at the index, or false when none is held: the empty copy must never be
// written back, as writing an unknown index appends it.
bool HeldItem(HandlerContext& ctx, int index, InventoryItem& item) {
    // An item index of 0 stands for an empty entry, so index 0 can never count as held. The output
    // item is overwritten even when the answer is false.
    item = ServiceItems(ctx).GetInventoryItem(index);
    return item.m_itemIndex != 0;
}

// The inventory entries the packet's indexes name, each as its id text and index.
void SendCandidates(HandlerContext& ctx, UIWindow* window, CGameMode::Packet p) {
    const size_t count = RecordCount(p, CGameMode::kItemListHeader, 2);
    for (size_t i = 0; i < count; ++i) {
        InventoryItem item;
        // Indexes that are not held are skipped, so the window can show fewer entries than the
        // packet names.
        if (!HeldItem(ctx, U16At(p, CGameMode::kItemListHeader + 2 * i), item)) continue;
        if (window) SendPickListName(*window, item.m_itemName.c_str(), item.m_itemIndex);
    }
    // Sent once after the last entry, and also when no entry was added, so the window redraws an
    // empty list too.
    SvcSend(window, kMsgRefresh);
}

// The name comes from a temporary item that never enters the inventory. It is marked identified
// before the name is asked for, since an item can be named by id without the player holding it.
std::string MadeItemName(int itemId) {
    InventoryItem item;
    item.SetItemId(itemId);
    item.m_isIdentified = 1;
    return item.GetDisplayName();
}

// A list that offers nothing tells the player so, leaving any open window as it was.
bool RefuseEmpty(HandlerContext& ctx, size_t count) {
    // True tells the caller to return. Callers ask before they make or delete a window, which is
    // what keeps an open one intact.
    if (count != 0) return false;
    ctx.windows.ErrorMsg(GetMsgStr(msg_texts::kCannotMakeItemMsg), 0, 1, 0, 0, "메시지", 280, 120);
    return true;
}

// The bytes of the text's whole characters that fit in room, so a cut never splits a character.
size_t WholeCharsWithin(const std::string& text, size_t room) {
    // Steps from one character boundary to the next and keeps the last that fits. With two-byte
    // characters and a room of 5, the boundaries 2 and 4 fit and 6 does not, so 4 is returned.
    size_t kept = 0;
    for (size_t next = g_uiText.CharNext(text, 0); next <= room; next = g_uiText.CharNext(text, kept)) {
        kept = next;
        // Stops at the end of the text, where there is no further character to step to and the
        // loop might not advance.
        if (kept >= text.size()) break;
    }
    return kept;
}

// Each item id from the one at first, as a pointer the window reads during the call.
void SendArrowIds(UIWindow* window, CGameMode::Packet p, size_t first) {
    // The count covers all the values, including those before first. If the packet holds no more
    // than first values, nothing is sent.
    const size_t count = RecordCount(p, CGameMode::kItemListHeader, 2);
    for (size_t i = first; i < count; ++i) {
        const int32_t itemId = U16At(p, CGameMode::kItemListHeader + 2 * i);
        if (window) SendPickListRecord(*window, &itemId);
    }
}

// Keeps the window that MakeWindow returns and empties it by message, so entries of an earlier
// list do not mix with the new ones.
UIWindow* ClearedWindow(HandlerContext& ctx, int id) {
    UIWindow* window = ctx.windows.MakeWindow(id);
    SvcSend(window, MsgNo(ItemPickListMsg::kClear));
    return window;
}

// Deletes the window before making it, so the new list starts without any state of the previous
// window.
UIWindow* FreshWindow(HandlerContext& ctx, int id) {
    ctx.windows.DeleteWindow(id);
    return ctx.windows.MakeWindow(id);
}

struct MakeOutcome {
    int effect;
    int message;
};
// The result code is the position in this table, so the order of the rows matters: result 3
// launches effect 306 and prints message 430.
constexpr MakeOutcome kMakeOutcomes[] = {{154, 431},  {155, 430},  {305, 431},  {306, 430},
                                         {1015, 431}, {1016, 430}, {1017, 430}, {1018, 430}};

}  // namespace

// Item services, equipment lists, mail and auction, point shop and buying store
// (handlers/item_service_packets.cpp and the files beside it).
void OnIdentifyList(HandlerContext& ctx, Packet p) {
    SendCandidates(ctx, ClearedWindow(ctx, window_ids::kItemIdentifyWnd), p);
}

// The card index comes from the stored item request, since the packet holds only the candidates.
// It is sent after the clear and before the candidates.
void OnCardCompositionList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    UIWindow* window = ClearedWindow(ctx, window_ids::kItemCompositionWnd);
    SvcSend(window, MsgNo(ItemPickListMsg::kCardName), mode.Items().m_cardItemIndex);
    SendCandidates(ctx, window, p);
}

void OnIdentifyResult(HandlerContext& ctx, Packet p) {
    const uint8_t result = U8At(p, 4);
    if (result == 1) return hc::Line(ctx, GetMsgStr(msg_texts::kIdentifyFailedMsg), kSvcFailColour);
    // Result 1 has its own line above; other non-zero results pass without a line or a change.
    if (result != 0) return;
    hc::Line(ctx, GetMsgStr(msg_texts::kIdentifyDoneMsg), kSvcDoneColour);
    InventoryItem item;
    // The success line is already printed by now, so an index that is not held affects only the
    // inventory update.
    if (!HeldItem(ctx, U16At(p, 2), item)) return;
    item.m_isIdentified = 1;
    // The identified mark was set on a copy, so it must be written back before the slot windows
    // are refreshed to show it.
    ServiceItems(ctx).UpdateInventoryItem(item);
    ctx.windows.RefreshSlotWindows();
}

// Byte 2 names the equipment and byte 4 the card.
void OnCardCompositionResult(HandlerContext& ctx, Packet p) {
    const uint8_t result = U8At(p, 6);
    if (result == 1) return hc::Line(ctx, GetMsgStr(msg_texts::kCardInsertFailedMsg), kSvcFailColour);
    if (result != 0) return;
    hc::Line(ctx, GetMsgStr(msg_texts::kCardInsertDoneMsg), kSvcDoneColour);
    InventoryItem card, equipment;
    // Both items must be held before either is changed, so a missing one never leaves the
    // inventory half updated.
    if (!HeldItem(ctx, U16At(p, 4), card) || !HeldItem(ctx, U16At(p, 2), equipment)) return;
    // The card goes into the first empty slot only: slots of A, 0, 0, 0 become A, card, 0, 0.
    // Without the break it would fill every empty slot.
    for (int32_t& slot : equipment.m_slot) {
        if (slot != 0) continue;
        slot = card.GetItemId();
        break;
    }
    ServiceItems(ctx).DecreaseInventoryItem(card.m_itemIndex, 1);
    // The equipment is a copy taken before the card was used up; its new slot reaches the
    // inventory only here.
    ServiceItems(ctx).UpdateInventoryItem(equipment);
}

void OnRefineResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int16_t result = S16At(p, 2);
    // The range check protects the three-entry message table below. Result 0 launches the done
    // effect, and 1 and 2 the failed one, each with its own message.
    if (result >= 0 && result <= 2) {
        if (CGameActor* player = mode.GetPlayer())
            player->LaunchEffect(result == 0 ? kRefineDone : kRefineFailed, Vector3d{}, 0);
        static constexpr int kRefineMessages[] = {498, 499, 1537};
        hc::Line(ctx, GetMsgStr(kRefineMessages[result]), kSvcDoneColour);
    }
    InventoryItem item;
    if (!HeldItem(ctx, U16At(p, 4), item)) return;
    // The level is taken from the packet whatever the result, including results that showed no
    // line.
    item.m_refiningLevel = U16At(p, 6);
    ServiceItems(ctx).UpdateInventoryItem(item);
}

// The item is named from the id in the packet, not from the inventory, so the line works whether
// or not the item is held.
void OnWeaponRefineResult(HandlerContext& ctx, Packet p) {
    struct Shown {
        int message;
        uint32_t colour;
    };
    static constexpr Shown kShown[] = {{911, 0xFFFF00}, {912, 0xCDCD00}, {913, 0xC8C8FF}, {914, 0xC8C8FF}};
    const int32_t result = S32At(p, 2);
    // The result is signed, so both ends are tested before it is used as an index. Result 1 prints
    // message 912 in 0xCDCD00.
    if (result < 0 || result > 3) return;
    const Shown& shown = kShown[result];
    hc::Line(ctx, FormatMsgText(GetMsgStr(shown.message), {MadeItemName(U16At(p, 6))}), shown.colour);
}

// Only the first two bytes of each eight-byte record are used. The third record is therefore read
// at the header plus 16.
void OnMakeTargetList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const size_t count = RecordCount(p, mode.kItemListHeader, kMakeRecordSize);
    if (RefuseEmpty(ctx, count)) return;
    UIWindow* window = FreshWindow(ctx, window_ids::kMakeTargetListWnd);
    for (size_t i = 0; i < count; ++i)
        SvcSend(window, MsgNo(ItemPickListMsg::kAdd), U16At(p, mode.kItemListHeader + kMakeRecordSize * i));
}

void OnRepairList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const size_t count = RecordCount(p, mode.kItemListHeader, kSvcRecordSize);
    if (RefuseEmpty(ctx, count)) return;
    UIWindow* window = FreshWindow(ctx, window_ids::kItemRepairWnd);
    // Each record is handed over as a pointer straight into the packet, with no copy made here, so
    // the window has to take what it needs during the call.
    for (size_t i = 0; i < count; ++i)
        if (window) SendPickListRecord(*window, p.data() + mode.kItemListHeader + kSvcRecordSize * i);
}

void OnRefineList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const size_t count = RecordCount(p, mode.kItemListHeader, kSvcRecordSize);
    if (RefuseEmpty(ctx, count)) return;
    UIWindow* window = ctx.windows.MakeWindow(window_ids::kWeaponRefineWnd);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = mode.kItemListHeader + kSvcRecordSize * i;
        // The two fields are sent in reverse order: the value at byte 2 of the record first, then
        // the one at byte 0.
        SvcSend(window, MsgNo(ItemPickListMsg::kAdd), U16At(p, at + 2), U16At(p, at));
    }
}

void OnMakeResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint16_t result = U16At(p, 2);
    // The result is unsigned, so the upper bound alone keeps the table access in range.
    if (result >= std::size(kMakeOutcomes)) return;
    const MakeOutcome& outcome = kMakeOutcomes[result];
    if (CGameActor* player = mode.GetPlayer()) {
        // From result 2 on, an effect already attached to the player is removed before the same
        // one is launched again. The line below is printed even when there is no player actor.
        if (result >= 2 && player->HasAttachedEffect(outcome.effect))
            player->SendMsg(nullptr, actor_msgs::kRemoveEffect, outcome.effect, 0, 0, 0);
        player->LaunchEffect(outcome.effect, Vector3d{}, 0);
    }
    hc::Line(ctx, FormatMsgText(GetMsgStr(outcome.message), {MadeItemName(U16At(p, 4))}), kSvcDoneColour);
}

// This only reports the outcome and does not touch the inventory.
void OnRepairResult(HandlerContext& ctx, Packet p) {
    const uint8_t result = U8At(p, 4);
    if (result == 0) hc::Line(ctx, GetMsgStr(msg_texts::kRepairDoneMsg), kSvcDoneColour);
    if (result == 1) hc::Line(ctx, GetMsgStr(msg_texts::kRepairFailedMsg), kSvcFailColour);
}

void OnArrowMakeList(HandlerContext& ctx, Packet p) {
    UIWindow* window = ClearedWindow(ctx, window_ids::kMakingArrowListWnd);
    SendArrowIds(window, p, 0);
    // The older list carries no mode, so a fixed 2 is sent, after the ids rather than before them.
    SvcSend(window, MsgNo(ItemPickListMsg::kValue), 2);
}

void OnArrowMakeList25A(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The newer list's first value is the window's mode.
    UIWindow* window = ClearedWindow(ctx, window_ids::kMakingArrowListWnd);
    // With values of 3, A and B, the 3 is sent as the mode and only A and B are listed. An empty
    // packet sends neither, but the window is still made and cleared.
    if (RecordCount(p, mode.kItemListHeader, 2) > 0)
        SvcSend(window, MsgNo(ItemPickListMsg::kValue), U16At(p, mode.kItemListHeader));
    SendArrowIds(window, p, 1);
}

// The list has a fixed number of slots and zero marks an unused one. The used ids are gathered
// first, so a packet of zeros makes no window.
void OnSpellList(HandlerContext& ctx, Packet p) {
    std::vector<int32_t> skills;
    for (size_t i = 0; i < kSpellSlots; ++i)
        if (const int32_t id = S32At(p, 2 + 4 * i)) skills.push_back(id);
    if (skills.empty()) return;
    UIWindow* window = ctx.windows.MakeWindow(window_ids::kSpellListWnd);
    if (!window) return;
    for (int32_t id : skills) SvcSend(window, MsgNo(ItemPickListMsg::kAdd), id);
}

void OnSpellList442(HandlerContext& ctx, Packet p) {
    const size_t count = RecordCount(p, kSpellHeader, 2);
    if (count == 0) return;
    UIWindow* window = ctx.windows.MakeWindow(window_ids::kSpellListWnd);
    // The mode is sent before the skills. The count was checked first, so a packet with no skills
    // opens nothing.
    SvcSend(window, MsgNo(ItemPickListMsg::kSpellMode), S32At(p, 4));
    for (size_t i = 0; i < count; ++i)
        SvcSend(window, MsgNo(ItemPickListMsg::kAdd), S16At(p, kSpellHeader + 2 * i));
}

void OnUntradableItems(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const size_t count = RecordCount(p, mode.kItemListHeader, 2);
    if (count == 0) return;
    // Fetched before the names are joined because its length sets their room: a format of 40 bytes
    // leaves 512 - 1 - 40 = 471.
    const std::string format = GetMsgStr(msg_texts::kItemNotTradableMsg);
    // The names may take what the line leaves once the format's own text and the end are counted.
    const size_t room = kLineLimit - 1 > format.size() ? kLineLimit - 1 - format.size() : 0;
    std::string names;
    for (size_t i = 0; i < count; ++i) {
        const char* name =
            LookupItemTableEntry(U16At(p, mode.kItemListHeader + 2 * i)).m_identifiedDisplayName;
        // The separator goes before each name but the first. A missing name adds an empty text, so
        // its separator still appears.
        if (i) names += ", ";
        names += name ? name : "";
    }
    // The names are joined in full and cut once at the end, which may shorten the last name shown
    // but never splits a character.
    if (names.size() > room) names.resize(WholeCharsWithin(names, room));
    hc::BringUp(ctx);
    hc::Line(ctx, FormatMsgText(format.c_str(), {names}), kSvcFailColour);
}

void OnItemFlagChange(HandlerContext& ctx, Packet p) {
    InventoryItem item;
    if (!HeldItem(ctx, U16At(p, 2), item)) return;
    // The flag is the reverse of the packet's byte: 0 stores 1, and a non-zero value stores 0.
    item.m_extraFlag = U8At(p, 4) == 0 ? 1 : 0;
    ServiceItems(ctx).UpdateInventoryItem(item);
}

// The two arrow lists and the two spell lists have separate rows because their layouts differ,
// although each pair fills the same window.
PacketRows ItemServicePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x177, OnIdentifyList},        {0x179, OnIdentifyResult},
        {0x17b, OnCardCompositionList}, {0x17d, OnCardCompositionResult},
        {0x188, OnRefineResult},        {0x18d, OnMakeTargetList},
        {0x18f, OnMakeResult},          {0x1ad, OnArrowMakeList},
        {0x1cd, OnSpellList},           {0x1fc, OnRepairList},
        {0x1fe, OnRepairResult},        {0x221, OnRefineList},
        {0x223, OnWeaponRefineResult},  {0x25a, OnArrowMakeList25A},
        {0x442, OnSpellList442},        {0x8b1, OnUntradableItems},
        {0x908, OnItemFlagChange},
    };
    return kRows;
}
