// The party's members as the server sends them: the whole list, one member, leaving, the leader,
// the party's rules and invitations, and the notices of a member's found or broken items.
#include <string>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/party_friends.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/community_handler_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;
namespace hm = handler_community;

namespace {

constexpr size_t kPartyNameBytes = 24, kPartyMapBytes = 16;
// The header is 4 bytes plus the 24-byte party name. A record is 4 for the account, 24 for the
// name, 16 for the map and one byte each for role and offline flag: 46.
constexpr size_t kPartyListHeader = 28, kPartyListRecord = 46;
constexpr uint32_t kLeftColour = 0xFFFF00, kPartyRefusedColour = 255, kRulesColour = 0xFFFF;
constexpr uint32_t kInvitationColour = 0x64FFFF, kFoundColour = 0xFFFF00, kDamagedColour = 255;
constexpr int kRulesKind = 11, kFoundKind = 8, kDamagedKind = 12;
// These are message numbers that RulesLine looks up, not the values the packets carry.
constexpr int kEachOwn = 287, kEvenly = 288, kShared = 290, kFixed = 1535;

CPartyFriends& PartyData(HandlerContext& ctx) { return ctx.client.PartyFriends(); }

void RefreshPartyWnd(HandlerContext& ctx) {
    hm::MsgToOpenWindow(ctx, window_ids::kMessengerGroupWnd, kMsgReloadData);
}

bool IsInParty(HandlerContext& ctx, uint32_t accountId) {
    return ctx.client.SmallQueries().IsPartyMember(accountId, false);
}

// A rules line: "party settings - label : value", with the value's note where there is one.
void RulesLine(HandlerContext& ctx, int label, int value, int note = 0) {
    // Zero stands for no note, so message number 0 cannot serve as one.
    const char* title = GetMsgStr(msg_texts::kPartySettingText);
    const std::string line =
        note ? FormatMsgText("%s - %s : %s(%s)", {title, GetMsgStr(label), GetMsgStr(value), GetMsgStr(note)})
             : FormatMsgText("%s - %s : %s", {title, GetMsgStr(label), GetMsgStr(value)});
    hc::Line(ctx, line, kRulesColour, kRulesKind);
}

// The player's own damaged item: the name of what is worn in the location's first slot.
std::string OwnDamageText(HandlerContext& ctx, uint32_t location) {
    int slots[3] = {};
    CEquipmentSets::GetEquipSlotsFromLocation(location, slots);
    // A negative slot, or a slot whose item id is 0, gives an empty text, which OnEquipmentDamaged
    // takes as nothing to say.
    if (slots[0] < 0) return {};
    // The packet names only a location, so the item's name comes from what the client holds as
    // worn there when the packet is handled.
    const InventoryItem item = ctx.client.EquipmentSets().GetEquippedItem(slots[0]);
    if (item.GetItemId() == 0) return {};
    return hm::MsgText(msg_texts::kOwnEquipmentBrokenMsg, {item.GetDisplayName()});
}

std::string MemberDamageText(HandlerContext& ctx, uint32_t accountId, uint32_t location) {
    // Membership is tested before the record is fetched, so the name below belongs to a known
    // member.
    if (!IsInParty(ctx, accountId)) return {};
    const std::string name = PartyData(ctx).GetPartyMember(accountId).name;
    // For other members there is no item to look up, so the text names only a kind: 2 and 32 give
    // the weapon text, 16 the armour text, and other locations give none.
    if (location == 2 || location == 32)
        return hm::MsgText(msg_texts::kMemberEquipmentBrokenMsg, {name, GetMsgStr(msg_texts::kWeaponText)});
    if (location == 16)
        return hm::MsgText(msg_texts::kMemberEquipmentBrokenMsg, {name, GetMsgStr(msg_texts::kArmourText)});
    return {};
}

}  // namespace

// (handlers/guild_data_packets.cpp, guild_event_packets.cpp) and friends
// (handlers/friend_list_packets.cpp)
void OnPartyList(HandlerContext& ctx, Packet p) {
    // The packet carries the whole list, so the old one is emptied first; members no longer sent
    // would otherwise remain.
    PartyData(ctx).ClearPartyList();
    PartyData(ctx).m_partyName = hm::Masked(TextAt(p, 4, kPartyNameBytes));
    // With nothing beyond the header there are no members to add, and the list stays empty.
    if (p.size() <= kPartyListHeader) return;
    const size_t count = RecordCount(p, kPartyListHeader, kPartyListRecord);
    for (size_t i = 0; i < count; ++i) {
        // A packet of 120 bytes holds (120 - 28) / 46 = 2 records, at 28 and 74.
        const size_t at = kPartyListHeader + i * kPartyListRecord;
        CPartyFriends::PartyMemberInfo member;
        member.accountId = U32At(p, at);
        member.name = TextAt(p, at + 4, kPartyNameBytes);
        member.mapName = TextAt(p, at + 28, kPartyMapBytes);
        member.role = U8At(p, at + 44);
        member.offline = U8At(p, at + 45);
        PartyData(ctx).AddPartyMember(member);
        // Role 0 in the player's own record marks the player as leader; other members' roles are
        // kept only in their records.
        if (hm::IsPlayerAccount(ctx, member.accountId) && member.role == 0)
            PartyData(ctx).m_isPartyLeader = 1;
    }
    RefreshPartyWnd(ctx);
}

// The layout matches 0x104 up to the map name at 63, whose 16 bytes end at 79, where the two item
// rules follow.
void OnPartyMemberInfo(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CPartyFriends::PartyMemberInfo member;
    member.accountId = U32At(p, 2);
    member.role = S32At(p, 6);
    member.offline = U8At(p, 14);
    member.name = TextAt(p, 39, kPartyNameBytes);
    member.mapName = TextAt(p, 63, kPartyMapBytes);
    PartyData(ctx).m_partyName = hm::Masked(TextAt(p, 15, kPartyNameBytes));
    if (!hm::IsPlayerAccount(ctx, member.accountId)) {
        // A member who is offline or on another map has no place on this mini-map, so the party
        // mark is removed.
        const bool away = member.offline == 1 || hm::MapStem(member.mapName) != hm::MapStem(mode.m_mapName);
        if (away) mode.SendMsg(mode_msgs::kRemovePartyMark, member.accountId, 0, 0, 0);
        hm::MarkActor(ctx, member.accountId, away ? 0 : 1);
    } else if (member.role == 0) {
        PartyData(ctx).m_isPartyLeader = 1;
    }
    // Any nonzero byte is stored as true here, while OnPartyOptions stores the byte as it came.
    PartyData(ctx).m_itemPickupRule = U8At(p, 79) != 0;
    PartyData(ctx).m_itemDivisionRule = U8At(p, 80) != 0;
    PartyData(ctx).AddPartyMember(member);
    RefreshPartyWnd(ctx);
    hm::MarkActor(ctx, member.accountId, 1);
}

void OnPartyMemberLeft(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t accountId = U32At(p, 2);
    const std::string name = TextAt(p, 6, kPartyNameBytes);
    const uint8_t reason = U8At(p, 30);
    // Reasons 2 and 3 are refusals, to leave and to expel: nobody has left, so the handler stops
    // before the list, the marks or the windows change.
    if (reason == 2 || reason == 3) {
        hc::MsgLine(ctx, reason == 2 ? msg_texts::kNoPartyLeaveHereMsg : msg_texts::kNoPartyExpelHereMsg,
                    kPartyRefusedColour);
        return;
    }
    if (reason == 0 || reason == 1) {
        // The mark is removed by account id, which is looked up by name in the list, so this must
        // come before the member is removed from it.
        mode.SendMsg(mode_msgs::kRemovePartyMark, PartyData(ctx).GetPartyMemberIdByName(name), 0, 0, 0);
        PartyData(ctx).RemovePartyMemberByName(name);
    }
    // When the name is the player's own, the whole party ends for this client: leader flag, list,
    // settings window and all marks go, not just one entry.
    if (hm::IsPlayerName(ctx, name)) {
        PartyData(ctx).m_isPartyLeader = 0;
        PartyData(ctx).ClearPartyList();
        hc::MsgLine(ctx, msg_texts::kLeftPartyMsg, kLeftColour);
        ctx.windows.DeleteWindow(window_ids::kPartySettingWnd);
        mode.SendMsg(mode_msgs::kClearPartyMarks, 0, 0, 0, 0);
        if (ctx.windows.GetWindow(window_ids::kMemorialDunWnd))
            ctx.windows.DeleteWindow(window_ids::kMemorialDunWnd);
    }
    RefreshPartyWnd(ctx);
    // The actor is unmarked by the packet's account id, which still works now that the member is
    // no longer in the list.
    hm::MarkActor(ctx, accountId, 0);
}

void OnPartyLeaderChanged(HandlerContext& ctx, Packet p) {
    const uint32_t oldLeader = U32At(p, 2), newLeader = U32At(p, 6);
    // An unknown new leader changes nothing, so the old leader keeps the role and no line is
    // printed.
    if (!IsInParty(ctx, newLeader)) return;
    // The old leader is demoted first: should both ids be the same account, the second call leaves
    // it with role 0, still the leader.
    PartyData(ctx).SetPartyMemberRole(oldLeader, 1);
    PartyData(ctx).SetPartyMemberRole(newLeader, 0);
    // The flag is assigned and not just raised, so a player who hands over the lead loses it here.
    PartyData(ctx).m_isPartyLeader = hm::IsPlayerAccount(ctx, newLeader);
    hc::Line(ctx, hm::MsgText(msg_texts::kPartyLeaderIsMsg, {PartyData(ctx).GetPartyMember(newLeader).name}),
             kRulesColour, kRulesKind);
    RefreshPartyWnd(ctx);
}

void OnPartyOptions(HandlerContext& ctx, Packet p) {
    const int32_t share = S32At(p, 2);
    const uint8_t pickup = U8At(p, 6), division = U8At(p, 7);
    // All three values are stored before the settings window is redrawn, so the redraw has the new
    // rules to work from.
    PartyData(ctx).m_partyOption = share;
    PartyData(ctx).m_itemPickupRule = pickup;
    PartyData(ctx).m_itemDivisionRule = division;
    hm::RedrawPartySettingWnd(ctx);
    hc::BringUp(ctx);
    // Share 0 and 1 choose between the two plain values; 2 prints the first value again with a
    // note in brackets. Other values are stored without a line.
    if (share == 0 || share == 1) RulesLine(ctx, msg_texts::kExpShareText, share == 0 ? kEachOwn : kEvenly);
    if (share == 2) RulesLine(ctx, msg_texts::kExpShareText, kEachOwn, kFixed);
    // Value 1 reads differently in the two item rules: shared for pickup, evenly for division.
    // Share 1, pickup 0 and division 1 thus print evenly, each own and evenly, on three lines.
    if (pickup <= 1) RulesLine(ctx, msg_texts::kPartyPickupMsg, pickup == 0 ? kEachOwn : kShared);
    if (division <= 1) RulesLine(ctx, msg_texts::kPartyDivisionMsg, division == 0 ? kEachOwn : kEvenly);
}

void OnPartyRefuseInvitations(HandlerContext& ctx, Packet p) {
    const uint8_t refuse = U8At(p, 2);
    PartyData(ctx).m_refuseInvitations = refuse;
    // Nonzero means refusing, and the line follows the value just stored.
    hc::Line(ctx, GetMsgStr(refuse ? msg_texts::kRefuseAllInvitesMsg : msg_texts::kAcceptInvitesMsg),
             kInvitationColour);
}

void OnPartyMemberItemObtained(HandlerContext& ctx, Packet p) {
    const uint32_t accountId = U32At(p, 2);
    // The player's own finds and those of accounts outside the party are dropped before any item
    // is built.
    if (hm::IsPlayerAccount(ctx, accountId) || !IsInParty(ctx, accountId)) return;
    // This item is local and serves only to build the display name; nothing enters the inventory.
    InventoryItem item;
    item.m_type = U8At(p, 21);
    item.m_location = U16At(p, 19);
    item.SetItemId(U16At(p, 6));
    item.m_isIdentified = U8At(p, 8);
    item.m_stateFlag = U8At(p, 9);
    item.m_refiningLevel = U8At(p, 10);
    // Four 16-bit slots fill 11 to 18, which puts the location at 19 and the type at 21.
    for (size_t i = 0; i < 4; ++i) item.m_slot[i] = U16At(p, 11 + 2 * i);
    item.m_num = 0;
    const std::string name = PartyData(ctx).GetPartyMember(accountId).name;
    hc::Line(ctx, hm::MsgText(msg_texts::kMemberFoundItemMsg, {name, item.GetDisplayName()}), kFoundColour,
             kFoundKind);
}

void OnEquipmentDamaged(HandlerContext& ctx, Packet p) {
    const uint32_t location = U16At(p, 2), accountId = U32At(p, 4);
    if (location == 0) return;
    // Own damage names the worn item; a member's damage names only weapon or armour, and needs
    // that account to be in the party.
    const std::string text = hm::IsPlayerAccount(ctx, accountId) ? OwnDamageText(ctx, location)
                                                                 : MemberDamageText(ctx, accountId, location);
    // The test comes before BringUp so that damage without a text does not disturb the chat.
    if (text.empty()) return;
    hc::BringUp(ctx);
    hc::Line(ctx, text, kDamagedColour, kDamagedKind);
}

// The full member record, 0x1e9, is treated here, while its shorter form 0x104 has its row among
// the party and family packets; a change to one often concerns the other.
PacketRows PartyMemberPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0fb, OnPartyList},        {0x105, OnPartyMemberLeft},
        {0x1e9, OnPartyMemberInfo},  {0x2b8, OnPartyMemberItemObtained},
        {0x2bb, OnEquipmentDamaged}, {0x2c9, OnPartyRefuseInvitations},
        {0x7d8, OnPartyOptions},     {0x7fc, OnPartyLeaderChanged},
    };
    return kRows;
}
