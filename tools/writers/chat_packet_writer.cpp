// The map server's chat and notice packets for tests and seeds.
#include "writers/chat_packet_writer.h"

#include "net/packet_builder.h"

namespace chat_packets {

namespace {

// Builds chat, room, ranking and mission packets as byte strings, either from lists of offset,
// width and value or field by field. Packets of variable size carry their whole length as 16 bits
// at offset 2, and player names usually take 24-byte fields.
constexpr size_t kNameField = 24;

std::string Take(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// Values are cut to the field's width; a width other than 1, 2 or 4 writes nothing.
void Put(PacketBuilder& p, std::initializer_list<Field> fields) {
    for (const Field& f : fields) {
        if (f.width == 1) p.U8(f.at, static_cast<uint8_t>(f.value));
        if (f.width == 2) p.U16(f.at, static_cast<uint16_t>(f.value));
        if (f.width == 4) p.U32(f.at, f.value);
    }
}

}  // namespace

std::string Fixed(uint16_t id, size_t length, std::initializer_list<Field> fields) {
    PacketBuilder p(id, length);
    Put(p, fields);
    return Take(p);
}

// Overwrites the packet's bytes from at on, so its length stays the same only while the name ends
// within it.
std::string Named(std::string packet, size_t at, std::string_view name) {
    return packet.replace(at, name.size(), name);
}

std::string WithText(uint16_t id, size_t textAt, std::string_view text, std::initializer_list<Field> fields,
                     bool terminated) {
    // The length counts the terminator too: "abc" at 8 gives 12 when terminated, otherwise 11.
    const size_t length = textAt + text.size() + (terminated ? 1 : 0);
    PacketBuilder p(id, length);
    p.U16(2, static_cast<uint16_t>(length));
    Put(p, fields);
    p.Text(textAt, text, text.size());
    return Take(p);
}

std::string Whisper(std::string_view name, uint32_t operatorFlag, std::string_view text) {
    const size_t length = 32 + text.size() + 1;
    PacketBuilder p(0x97, length);
    p.U16(2, static_cast<uint16_t>(length));
    p.Text(4, name, kNameField);
    p.U32(28, operatorFlag);
    p.Text(32, text, text.size());
    return Take(p);
}

std::string RoomShown(uint16_t id, uint32_t ownerId, uint32_t roomId, uint16_t limit, uint16_t count,
                      uint8_t type, std::string_view title) {
    // The title starts right after the type byte and has no terminator, so only the packet length
    // marks its end.
    return WithText(id, 17, title,
                    {{4, 4, ownerId}, {8, 4, roomId}, {12, 2, limit}, {14, 2, count}, {16, 1, type}}, false);
}

std::string RoomEntered(uint32_t roomId, const std::vector<std::pair<uint32_t, std::string>>& members) {
    // Each member takes 28 bytes, an id of 4 and a name of 24, and no count is written. Two
    // members make 64 bytes, the second one's id at 36 and name at 40.
    const size_t length = 8 + 28 * members.size();
    PacketBuilder p(0xdb, length);
    p.U16(2, static_cast<uint16_t>(length));
    p.U32(4, roomId);
    for (size_t i = 0; i < members.size(); ++i) {
        p.U32(8 + 28 * i, members[i].first);
        p.Text(12 + 28 * i, members[i].second, kNameField);
    }
    return Take(p);
}

std::string RoomMember(uint16_t id, uint16_t count, std::string_view name, uint8_t how) {
    // Only 0xdd has the extra last byte; for other ids how is ignored.
    PacketBuilder p(id, id == 0xdd ? 29 : 28);
    p.U16(2, count);
    p.Text(4, name, kNameField);
    if (id == 0xdd) p.U8(28, how);
    return Take(p);
}

std::string RoomRole(uint32_t role, std::string_view name) {
    PacketBuilder p(0xe1, 30);
    p.U32(2, role);
    p.Text(6, name, kNameField);
    return Take(p);
}

std::string RankList(uint16_t id, const std::vector<std::pair<std::string, int32_t>>& slots) {
    PacketBuilder p(id, 282);
    // Ten names fill bytes 2 to 241 and ten values 242 to 281; slots after the tenth are dropped.
    for (size_t i = 0; i < slots.size() && i < 10; ++i) {
        p.Text(2 + kNameField * i, slots[i].first, kNameField);
        p.U32(242 + 4 * i, static_cast<uint32_t>(slots[i].second));
    }
    return Take(p);
}

std::string MissionNotice(std::string_view name, int32_t value, uint8_t rank, uint8_t kind) {
    PacketBuilder p(0x20e, 32);
    p.Text(2, name, kNameField);
    p.U32(26, static_cast<uint32_t>(value));
    p.U8(30, rank);
    p.U8(31, kind);
    return Take(p);
}

}  // namespace chat_packets
