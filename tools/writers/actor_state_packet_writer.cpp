// The packets about one actor in view and the map marks, field by field.
#include "writers/actor_state_packet_writer.h"

#include <vector>

#include "net/packet_builder.h"

namespace game_packets {
namespace {

// Builds packets about one actor and the map marks as byte strings. Each function creates a
// builder with a packet id and a fixed length, writes its fields at absolute offsets that count
// the two id bytes, and hands the result to one helper that takes the bytes out of the builder.
// Packets made of an actor id and one or two bytes share a second helper; no state is kept between
// calls.
std::string Bytes(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// The second byte is written only when the packet has room for it. A 7-byte packet with its value
// at 6 drops b, while the 32-byte side packet with its value at 30 also writes b, as 0, at 31.
std::string IdAndBytes(uint16_t id, size_t length, uint32_t actorId, size_t at, uint8_t a, uint8_t b = 0) {
    PacketBuilder p(id, length);
    p.U32(2, actorId);
    p.U8(at, a);
    if (at + 1 < length) p.U8(at + 1, b);
    return Bytes(p);
}

// Keeps the bit pattern, so -1 is written as 0xFFFF.
uint16_t U16(int16_t v) { return static_cast<uint16_t>(v); }

}  // namespace

std::string ActorVanish(uint32_t actorId, uint8_t reason) { return IdAndBytes(0x80, 7, actorId, 6, reason); }
std::string ActorEmotion(uint32_t actorId, uint8_t emotion) {
    return IdAndBytes(0xc0, 7, actorId, 6, emotion);
}
std::string ActorLook(uint32_t actorId, uint8_t type, uint8_t value) {
    return IdAndBytes(0xc3, 8, actorId, 6, type, value);
}
std::string ActorBattleSide(uint32_t actorId, uint8_t side) {
    return IdAndBytes(0x2dd, 32, actorId, 30, side);
}
std::string ActorBalloonStyle(uint32_t actorId, uint16_t style) {
    // The style goes out low byte first: 0x0102 puts 0x02 at 6 and 0x01 at 7.
    return IdAndBytes(0x2ef, 8, actorId, 6, static_cast<uint8_t>(style), static_cast<uint8_t>(style >> 8));
}

std::string ActorStates(uint32_t actorId, int16_t body, int16_t health, int16_t effect, uint8_t stance) {
    PacketBuilder p(0x119, 13);
    p.U32(2, actorId);
    p.U16(6, U16(body));
    p.U16(8, U16(health));
    p.U16(10, U16(effect));
    p.U8(12, stance);
    return Bytes(p);
}

// The wider effect takes bytes 10 to 13, which moves the stance from 12 to 14.
std::string ActorStates229(uint32_t actorId, int16_t body, int16_t health, int32_t effect, uint8_t stance) {
    PacketBuilder p(0x229, 15);
    p.U32(2, actorId);
    p.U16(6, U16(body));
    p.U16(8, U16(health));
    p.U32(10, static_cast<uint32_t>(effect));
    p.U8(14, stance);
    return Bytes(p);
}

std::string AttackOutOfRange(uint32_t targetId, int16_t targetX, int16_t targetY, int16_t playerX,
                             int16_t playerY, int16_t range) {
    PacketBuilder p(0x139, 16);
    p.U32(2, targetId);
    p.U16(6, U16(targetX));
    p.U16(8, U16(targetY));
    p.U16(10, U16(playerX));
    p.U16(12, U16(playerY));
    p.U16(14, U16(range));
    return Bytes(p);
}

std::string ProgressStart(int32_t seconds) {
    PacketBuilder p(0x2f0, 10);
    p.U32(6, static_cast<uint32_t>(seconds));
    return Bytes(p);
}

std::string ProgressStop() {
    PacketBuilder p(0x2f2, 2);
    return Bytes(p);
}

std::string Compass(uint32_t type, int32_t x, int32_t y, uint8_t markId, uint32_t colour) {
    PacketBuilder p(0x144, 23);
    p.U32(2, 5555);
    p.U32(6, type);
    p.U32(10, static_cast<uint32_t>(x));
    p.U32(14, static_cast<uint32_t>(y));
    p.U8(18, markId);
    p.U32(19, colour);
    return Bytes(p);
}

std::string NpcQuestMark(uint32_t npcId, int16_t x, int16_t y, uint16_t effect, uint16_t icon) {
    PacketBuilder p(0x446, 14);
    p.U32(2, npcId);
    p.U16(6, U16(x));
    p.U16(8, U16(y));
    p.U16(10, effect);
    p.U16(12, icon);
    return Bytes(p);
}

}  // namespace game_packets
