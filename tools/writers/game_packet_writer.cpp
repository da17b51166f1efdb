// The map server's game packets for tests and seeds.
#include "writers/game_packet_writer.h"

#include <vector>

#include "game/packed_cells.h"
#include "net/packet_builder.h"
#include "net/packet_length_table.h"

namespace game_packets {

namespace {

// Builds single game packets by writing arguments at fixed offsets in a PacketBuilder of the
// packet's full size. Each function ends in Str, directly or through Move, which takes the
// finished bytes out of the builder, so all fields must be written before that call. Signed
// arguments are cast to unsigned of the same width, which keeps their bits: a damage of -1 is sent
// as 0xffffffff.
std::string Str(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// Packs both cells into 6 bytes at the given offset and also finishes the packet, so callers write
// their other fields first.
std::string Move(PacketBuilder& p, size_t at, int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY) {
    uint8_t packed[6];
    PackMoveData(srcX, srcY, dstX, dstY, 8, 8, packed);
    p.Bytes(at, packed, sizeof packed);
    return Str(p);
}

}  // namespace

std::string Zeroed(uint16_t id) {
    const auto [kind, length] = GetPacketLengthTable().GetLength(id);
    PacketBuilder p(id, static_cast<size_t>(length));
    // Kind 1 packets carry no length field, so nothing but the id is set; for the others the
    // table's length also goes to offset 2.
    if (kind != 1) p.U16(2, static_cast<uint16_t>(length));
    return Str(p);
}

std::string ZoneAccept(uint32_t serverTime, int32_t x, int32_t y, int32_t direction) {
    PacketBuilder p(0x73, 11);
    p.U32(2, serverTime);
    // Position and direction share three bytes, 6 to 8; the last two bytes of the packet are not
    // written here.
    uint8_t packed[3];
    PackCellDir(x, y, direction, packed);
    p.Bytes(6, packed, sizeof packed);
    return Str(p);
}

std::string ServerTick(uint32_t serverTime) {
    PacketBuilder p(0x7f, 6);
    p.U32(2, serverTime);
    return Str(p);
}

std::string MapChange(std::string_view mapFile, int16_t x, int16_t y) {
    PacketBuilder p(0x91, 22);
    p.Text(2, mapFile, 16);
    p.U16(18, static_cast<uint16_t>(x));
    p.U16(20, static_cast<uint16_t>(y));
    return Str(p);
}

// The first 22 bytes are laid out as in MapChange, with the address and port added. The address is
// passed on without conversion, so the caller must supply it in network order.
std::string MapServerChange(std::string_view mapFile, int16_t x, int16_t y, uint32_t ipNetworkOrder,
                            uint16_t port) {
    PacketBuilder p(0x92, 28);
    p.Text(2, mapFile, 16);
    p.U16(18, static_cast<uint16_t>(x));
    p.U16(20, static_cast<uint16_t>(y));
    p.U32(22, ipNetworkOrder);
    p.U16(26, port);
    return Str(p);
}

std::string ActorMove(uint32_t id, int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY, uint32_t tick) {
    PacketBuilder p(0x86, 16);
    p.U32(2, id);
    // The tick follows the packed cells, which take bytes 6 to 11.
    p.U32(12, tick);
    return Move(p, 6, srcX, srcY, dstX, dstY);
}

std::string PlayerMove(int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY, uint32_t tick) {
    // There is no actor id here, so the tick moves up to offset 2.
    PacketBuilder p(0x87, 12);
    p.U32(2, tick);
    return Move(p, 6, srcX, srcY, dstX, dstY);
}

// The caller picks the packet id; the 30-byte layout stays the same.
std::string ActorName(uint16_t id, uint32_t actorId, std::string_view name) {
    PacketBuilder p(id, 30);
    p.U32(2, actorId);
    p.Text(6, name, 24);
    return Str(p);
}

std::string ActorNameFull(uint32_t actorId, std::string_view name, std::string_view party,
                          std::string_view guild, std::string_view position) {
    PacketBuilder p(0x195, 102);
    p.U32(2, actorId);
    size_t at = 6;
    // Four 24-byte fields from offset 6 end exactly at 102. The order in the braces is the order
    // in the packet.
    for (std::string_view text : {name, party, guild, position}) {
        p.Text(at, text, 24);
        at += 24;
    }
    return Str(p);
}

std::string SkillDamage(uint16_t skill, uint32_t userId, uint32_t targetId, uint32_t tick, int32_t damage,
                        int16_t level, int16_t hits, uint8_t actionType) {
    PacketBuilder p(0x1de, 33);
    p.U16(2, skill);
    p.U32(4, userId);
    p.U32(8, targetId);
    p.U32(12, tick);
    // Bytes 16 to 23, between the tick and the damage, are left unset.
    p.U32(24, static_cast<uint32_t>(damage));
    p.U16(28, static_cast<uint16_t>(level));
    p.U16(30, static_cast<uint16_t>(hits));
    p.U8(32, actionType);
    return Str(p);
}

std::string ActorAction(uint32_t sourceId, uint32_t targetId, uint32_t tick, int32_t sourceDelay,
                        int32_t targetDelay, int32_t damage, int16_t hits, uint8_t actionType) {
    PacketBuilder p(0x8c8, 34);
    p.U32(2, sourceId);
    p.U32(6, targetId);
    p.U32(10, tick);
    p.U32(14, static_cast<uint32_t>(sourceDelay));
    p.U32(18, static_cast<uint32_t>(targetDelay));
    p.U32(22, static_cast<uint32_t>(damage));
    // Byte 26 is skipped, which puts hits at an odd offset; bytes 30 to 33 are not written either.
    p.U16(27, static_cast<uint16_t>(hits));
    p.U8(29, actionType);
    return Str(p);
}

}  // namespace game_packets
