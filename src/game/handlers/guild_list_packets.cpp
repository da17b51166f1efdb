// The guild's lists that its pages ask for: position names, positions with their rights, related
// guilds and expelled members; a changed position, one more relation and a member who joined.
#include <cstdint>
#include <string>

#include "data/data_hooks.h"
#include "data/guild_info.h"
#include "game/game_mode.h"
#include "game/handlers/community_handler_steps.h"
#include "game/handlers/guild_member_record.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_actor_names.h"
#include "net/packet_fields.h"

namespace hm = handler_community;

namespace {

// The guild pages' lists are rebuilt here from whole-list packets and adjusted by single changes,
// all in the shared guild info object, after which the guild windows are refreshed. Position names
// live apart from the positions, in a map by position id, and ReadPosition takes the name from
// that map, so names have to be stored before the positions that use them. Single changes are
// dropped until the list they belong to has been asked for.
constexpr size_t kGuildListTextBytes = 24, kExpelReasonBytes = 40;
constexpr size_t kGuildListsHeader = 4;
// The sizes are sums of fields: 28 = 4 + 24, 16 = four words, 40 = those four words + a 24-byte
// name, 32 = 4 + 4 + 24 and 64 = 24 + 40.
constexpr size_t kPositionNameRecord = 28, kPositionRecord = 16, kChangedPositionRecord = 40,
                 kRelationRecord = 32, kExpelledRecord = 64;
// The member record starts right after the packet id, and its name lies 80 bytes in: 2 + 80 = 82.
constexpr size_t kJoinedMemberAt = 2, kJoinedNameAt = 82;

CGuildInfo& GuildLists() { return g_guildInfoObject.Object(); }

// The position name of a record, with its forbidden words masked, into the position map.
void NamePosition(CGameMode::Packet p, int32_t positionId, size_t nameAt) {
    // Writing by key replaces an earlier name for the same position.
    GuildLists().m_positionNames[positionId] = hm::Masked(TextAt(p, nameAt, kGuildListTextBytes));
}

// The rights word's bit 0 lets the position invite, bit 4 expel; the name comes from the map.
GuildPositionInfo ReadPosition(CGameMode::Packet p, size_t at) {
    // Also the key into the name map; a position whose name has not arrived gets an empty one.
    const int32_t positionId = S32At(p, at);
    const uint32_t rights = U32At(p, at + 4);
    // The word at 8 comes first and the one at 12 goes last, behind the two rights. A rights word
    // of 0x11 yields 1 and 1, and 0x01 yields 1 and 0.
    return {S32At(p, at + 8),
            positionId,
            GuildLists().m_positionNames[positionId],
            {int32_t(rights & 1), int32_t((rights >> 4) & 1), S32At(p, at + 12)}};
}

GuildRelationInfo ReadRelation(CGameMode::Packet p, size_t at) {
    // The record's second word goes first and its first word second, so the order here is not the
    // packet's.
    return {S32At(p, at + 4), S32At(p, at), TextAt(p, at + 8, kGuildListTextBytes)};
}

}  // namespace

// Guild lists (handlers/guild_list_packets.cpp).
void OnGuildPositionNames(HandlerContext&, Packet p) {
    const size_t count = RecordCount(p, kGuildListsHeader, kPositionNameRecord);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kGuildListsHeader + i * kPositionNameRecord;
        NamePosition(p, S32At(p, at), at + 4);
    }
    RefreshGuildWindows();
}

void OnGuildPositionList(HandlerContext&, Packet p) {
    CGuildInfo& guild = GuildLists();
    // The packet holds the whole list, so old positions go first.
    guild.m_positions.clear();
    const size_t count = RecordCount(p, kGuildListsHeader, kPositionRecord);
    for (size_t i = 0; i < count; ++i)
        guild.m_positions.push_back(ReadPosition(p, kGuildListsHeader + i * kPositionRecord));
    RefreshGuildWindows();
}

void OnGuildPositionsChanged(HandlerContext&, Packet p) {
    CGuildInfo& guild = GuildLists();
    // Without a fetched list the whole packet is dropped, its names included.
    if (!guild.m_positionListAsked) return;
    const size_t count = RecordCount(p, kGuildListsHeader, kChangedPositionRecord);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kGuildListsHeader + i * kChangedPositionRecord;
        // Must come before ReadPosition, which looks the name up in the map; the other way round
        // the position would carry its old name. The name follows the four words, at 16.
        NamePosition(p, S32At(p, at), at + 16);
        guild.UpdatePosition(ReadPosition(p, at));
    }
    RefreshGuildWindows();
}

void OnGuildRelationList(HandlerContext&, Packet p) {
    CGuildInfo& guild = GuildLists();
    // Emptied even when the packet has no records, which leaves the page with no relations.
    guild.m_relations.clear();
    const size_t count = RecordCount(p, kGuildListsHeader, kRelationRecord);
    for (size_t i = 0; i < count; ++i)
        guild.m_relations.push_back(ReadRelation(p, kGuildListsHeader + i * kRelationRecord));
    RefreshGuildWindows();
}

// One relation without a length header, so its record starts at 2 instead of 4.
void OnGuildRelationAdded(HandlerContext&, Packet p) {
    CGuildInfo& guild = GuildLists();
    if (!guild.m_relationListAsked) return;
    // An equal relation already listed is listed again.
    guild.m_relations.push_back(ReadRelation(p, 2));
    RefreshGuildWindows();
}

void OnGuildExpelledList(HandlerContext&, Packet p) {
    CGuildInfo& guild = GuildLists();
    guild.m_expelled.clear();
    const size_t count = RecordCount(p, kGuildListsHeader, kExpelledRecord);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kGuildListsHeader + i * kExpelledRecord;
        // The reason follows the 24-byte name; the third text stays empty because the record has
        // nothing for it.
        guild.m_expelled.push_back(
            {{TextAt(p, at, kGuildListTextBytes), TextAt(p, at + 24, kExpelReasonBytes), ""}});
    }
    RefreshGuildWindows();
}

void OnGuildMemberAdded(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CGuildInfo& guild = GuildLists();
    if (!guild.m_memberListAsked) return;
    // This layout has signed 16-bit words, unlike the member list, which reads them unsigned.
    const GuildMemberInfo member = ReadGuildMember(p, kJoinedMemberAt, true);
    guild.AddMember(member);
    // The name is also kept by character id in the mode's own table, apart from the guild's member
    // entry.
    mode.Names().m_memberNames[static_cast<uint32_t>(member.m_charId)] =
        TextAt(p, kJoinedNameAt, kGuildListTextBytes);
    // Needs the new member in place, so it follows AddMember.
    guild.GetMemberShare();
    RefreshGuildWindows();
}

PacketRows GuildListPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x14c, OnGuildRelationList},  {0x160, OnGuildPositionList},     {0x163, OnGuildExpelledList},
        {0x166, OnGuildPositionNames}, {0x174, OnGuildPositionsChanged}, {0x182, OnGuildMemberAdded},
        {0x185, OnGuildRelationAdded},
    };
    return kRows;
}
