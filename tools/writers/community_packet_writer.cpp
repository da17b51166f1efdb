// The map server's party, guild and friend packets for tests and seeds.
#include "writers/community_packet_writer.h"

#include "net/packet_builder.h"

namespace community_packets {

namespace {

// Builds complete server packets as byte strings, each by filling a PacketBuilder at explicit
// offsets and handing it to Take. The list packets get their total size and length field from
// Listed, then step an offset by one record size per entry, so the record constants and the field
// offsets must change together. RecordList instead joins records that were built beforehand. The
// length field has 16 bits, so a packet must stay below 65,536 bytes to be described correctly.
constexpr size_t kNameBytes = 24;

std::string Take(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// A packet of records after a header, its length at offset 2.
PacketBuilder Listed(uint16_t id, size_t header, size_t record, size_t count) {
    // Two party members give 28 + 46 * 2 = 120; an empty list gives the header size alone.
    const size_t length = header + record * count;
    PacketBuilder p(id, length);
    p.U16(2, static_cast<uint16_t>(length));
    return p;
}

}  // namespace

// Each number is cut to its field's width, and a width other than 1, 2 or 4 writes nothing. Texts
// go in last, so they win where they overlap a number.
std::string Fixed(uint16_t id, size_t length, std::initializer_list<chat_packets::Field> fields,
                  std::initializer_list<TextField> texts) {
    PacketBuilder p(id, length);
    for (const chat_packets::Field& f : fields) {
        if (f.width == 1) p.U8(f.at, static_cast<uint8_t>(f.value));
        if (f.width == 2) p.U16(f.at, static_cast<uint16_t>(f.value));
        if (f.width == 4) p.U32(f.at, f.value);
    }
    for (const TextField& t : texts) p.Text(t.at, t.text, t.width);
    return Take(p);
}

// The records may differ in size, so their sizes are summed first and the offset advances by each
// one's own size.
std::string RecordList(uint16_t id, const std::vector<std::string>& records) {
    constexpr size_t kHeader = 4;
    size_t length = kHeader;
    for (const std::string& r : records) length += r.size();
    PacketBuilder p(id, length);
    p.U16(2, static_cast<uint16_t>(length));
    size_t at = kHeader;
    for (const std::string& r : records) {
        p.Bytes(at, r.data(), r.size());
        at += r.size();
    }
    return Take(p);
}

std::string PartyList(std::string_view partyName, const std::vector<PartyMember>& members) {
    // A record is 4 + 24 + 16 + 1 + 1 = 46 bytes.
    constexpr size_t kHeader = 28, kRecord = 46;
    PacketBuilder p = Listed(0xfb, kHeader, kRecord, members.size());
    p.Text(4, partyName, kNameBytes);
    size_t at = kHeader;
    for (const PartyMember& m : members) {
        p.U32(at, m.accountId);
        p.Text(at + 4, m.name, kNameBytes);
        p.Text(at + 28, m.map, 16);
        p.U8(at + 44, m.role);
        p.U8(at + 45, m.state);
        at += kRecord;
    }
    return Take(p);
}

std::string GuildMemberList(const std::vector<GuildMember>& members) {
    constexpr size_t kHeader = 4, kRecord = 104;
    PacketBuilder p = Listed(0x154, kHeader, kRecord, members.size());
    size_t at = kHeader;
    for (const GuildMember& m : members) {
        p.U32(at, m.accountId);
        p.U32(at + 4, m.charId);
        // Bytes 8 to 13 of the record are skipped here, so job starts at 14. The memo fills 30 to
        // 79 and the name 80 to 103, which ends the record.
        p.U16(at + 14, m.job);
        p.U16(at + 16, m.level);
        p.U32(at + 18, static_cast<uint32_t>(m.contribution));
        p.U32(at + 22, static_cast<uint32_t>(m.online));
        p.U32(at + 26, static_cast<uint32_t>(m.positionId));
        p.Text(at + 30, m.memo, 50);
        p.Text(at + 80, m.name, kNameBytes);
        at += kRecord;
    }
    return Take(p);
}

std::string GuildMemberPositions(const std::vector<std::vector<uint32_t>>& records) {
    constexpr size_t kHeader = 4, kRecord = 12;
    PacketBuilder p = Listed(0x156, kHeader, kRecord, records.size());
    size_t at = kHeader;
    for (const std::vector<uint32_t>& r : records) {
        // Values past the third are ignored, and a shorter record still takes up its 12 bytes.
        for (size_t i = 0; i < 3 && i < r.size(); ++i) p.U32(at + 4 * i, r[i]);
        at += kRecord;
    }
    return Take(p);
}

std::string GuildEmblem(uint32_t guildId, uint32_t version, std::string_view bytes) {
    // The image counts as one record of its own size, so 100 bytes make a length of 112.
    PacketBuilder p = Listed(0x152, 12, bytes.size(), 1);
    p.U32(4, guildId);
    p.U32(8, version);
    p.Bytes(12, bytes.data(), bytes.size());
    return Take(p);
}

std::string FriendList(const std::vector<Friend>& friends) {
    constexpr size_t kHeader = 4, kRecord = 32;
    PacketBuilder p = Listed(0x201, kHeader, kRecord, friends.size());
    size_t at = kHeader;
    for (const Friend& f : friends) {
        p.U32(at, f.accountId);
        p.U32(at + 4, f.charId);
        p.Text(at + 8, f.name, kNameBytes);
        at += kRecord;
    }
    return Take(p);
}

}  // namespace community_packets
