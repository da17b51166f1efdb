// The map server's party, guild and friend packets, built for tests and fuzz seeds.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "writers/chat_packet_writer.h"

namespace community_packets {

// A text field: its offset, its text and its width (the text is cut to it, the rest zero).
struct TextField {
    size_t at;
    std::string_view text;
    size_t width = 24;
};

// A packet of fixed length with the numbers and texts given, the rest zero.
std::string Fixed(uint16_t id, size_t length, std::initializer_list<chat_packets::Field> fields,
                  std::initializer_list<TextField> texts = {});

// A list packet: its length at offset 2, then the records as given (each may be built by Fixed with
// id 0, its own fields written over it).
std::string RecordList(uint16_t id, const std::vector<std::string>& records);

struct PartyMember {
    uint32_t accountId;
    std::string name;
    std::string map;
    uint8_t role = 1;
    uint8_t state = 0;
};
// 0xfb: the party's name and its members.
std::string PartyList(std::string_view partyName, const std::vector<PartyMember>& members);

struct GuildMember {
    uint32_t accountId;
    uint32_t charId;
    std::string name;
    int32_t contribution = 0;
    int32_t online = 0;
    int32_t positionId = 0;
    uint16_t job = 0, level = 1;
    std::string memo = {};
};
// 0x154: the guild's members.
std::string GuildMemberList(const std::vector<GuildMember>& members);
// 0x156: {account id, character id, position id} per member.
std::string GuildMemberPositions(const std::vector<std::vector<uint32_t>>& records);
// 0x152: a guild's emblem file bytes.
std::string GuildEmblem(uint32_t guildId, uint32_t version, std::string_view bytes);

struct Friend {
    uint32_t accountId;
    uint32_t charId;
    std::string name;
};
// 0x201: the friend list.
std::string FriendList(const std::vector<Friend>& friends);

}  // namespace community_packets
