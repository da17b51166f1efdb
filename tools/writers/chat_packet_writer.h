// The map server's chat, chat room, notice and ranking packets, built for tests and fuzz seeds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chat_packets {

// A little-endian field of 1, 2 or 4 bytes.
struct Field {
    size_t at;
    int width;
    uint32_t value;
};

// A packet of fixed length with the fields given, the rest zero.
std::string Fixed(uint16_t id, size_t length, std::initializer_list<Field> fields = {});
// The packet with the name written over its bytes from at.
std::string Named(std::string packet, size_t at, std::string_view name);
// A packet of variable length: its header fields, then the text from textAt and, unless left out,
// its zero; the length at offset 2 counts it all.
std::string WithText(uint16_t id, size_t textAt, std::string_view text,
                     std::initializer_list<Field> fields = {}, bool terminated = true);
// 0x97: a whisper from the name, with the operator flag.
std::string Whisper(std::string_view name, uint32_t operatorFlag, std::string_view text);
// 0xd7 or 0xdf: a room over its owner, the title without a zero.
std::string RoomShown(uint16_t id, uint32_t ownerId, uint32_t roomId, uint16_t limit, uint16_t count,
                      uint8_t type, std::string_view title);
// 0xdb: the room entered with its members (role, name).
std::string RoomEntered(uint32_t roomId, const std::vector<std::pair<uint32_t, std::string>>& members);
// 0xdc (a member came) or 0xdd (a member left, how 0 or 1).
std::string RoomMember(uint16_t id, uint16_t count, std::string_view name, uint8_t how = 0);
// 0xe1: a member's new role.
std::string RoomRole(uint32_t role, std::string_view name);
// A top ten (0x219, 0x21a, 0x226, 0x238): up to ten (name, points), the rest empty.
std::string RankList(uint16_t id, const std::vector<std::pair<std::string, int32_t>>& slots);
// 0x20e: a mission designation.
std::string MissionNotice(std::string_view name, int32_t value, uint8_t rank, uint8_t kind);

}  // namespace chat_packets
