// Writing the login servers' packets field by field.
#include "writers/login_packet_writer.h"

#include <cstring>

#include "writers/byte_writer.h"

// Builds a demo character and writes records and packets field by field, so the order of the write
// calls is the wire layout. The packet functions put together a body and pass it to Fixed or
// Variable, which set the id, and for Variable the total length, in front. The character list and
// creation packets share Records, so a change in WriteCharacterInfo moves the fields in all of
// them. DemoCharacter starts from a zeroed record, and what it leaves unset goes out as zero.
CHARACTER_INFO DemoCharacter(uint8_t slot, std::string_view name, std::string_view mapName) {
    CHARACTER_INFO c{};
    c.charId = 150000u + slot;
    c.baseExp = 1001;
    c.money = 1002;
    c.jobExp = 1003;
    c.jobLevel = 1004;
    c.stateValue1 = 1005;
    c.stateValue2 = 1006;
    c.stateValue3 = 1007;
    c.param3 = 1008;
    // The one negative value, which shows whether a reader keeps the field signed.
    c.param4 = -1009;
    c.statusPoints = 11;
    c.hp = 1012;
    c.maxHp = 1013;
    c.sp = 14;
    c.maxSp = 15;
    c.walkSpeed = 150;
    c.job = 4001;
    c.head = 17;
    c.weapon = 18;
    c.baseLevel = 19;
    c.skillPoints = 20;
    c.accessory1 = 21;
    c.shield = 22;
    c.accessory2 = 23;
    c.accessory3 = 24;
    c.headPalette = 25;
    c.bodyPalette = 26;
    // One byte is held back so the zeroed field keeps a terminator; a longer name is cut.
    std::memcpy(c.name, name.data(), std::min(name.size(), sizeof c.name - 1));
    for (int i = 0; i < 6; ++i) c.stats[i] = static_cast<uint8_t>(31 + i);
    c.slot = slot;
    c.flag = 1;
    // No byte is held back here, so a long map name can fill the field without a terminator;
    // WriteCharacterInfo bounds its read with strnlen.
    std::memcpy(c.mapName, mapName.data(), std::min(mapName.size(), sizeof c.mapName));
    c.extraLook = 40;
    c.moveValue = 41;
    c.renameValue = 42;
    return c;
}

// Appends to out and keeps what it already holds, which lets Records lay records back to back.
void WriteCharacterInfo(std::string& out, const CHARACTER_INFO& c) {
    ByteWriter w;
    for (uint32_t v : {c.charId, c.baseExp, c.money, c.jobExp, c.jobLevel, c.stateValue1, c.stateValue2,
                       c.stateValue3, c.param3})
        w.U32(v);
    w.I32(c.param4);
    w.U16(static_cast<uint16_t>(c.statusPoints));
    w.U32(c.hp);
    w.U32(c.maxHp);
    // The cast keeps the bit pattern, so a value of -1 goes out as 0xFFFF.
    for (int16_t v : {c.sp, c.maxSp, c.walkSpeed, c.job, c.head, c.weapon, c.baseLevel, c.skillPoints,
                      c.accessory1, c.shield, c.accessory2, c.accessory3, c.headPalette, c.bodyPalette})
        w.U16(static_cast<uint16_t>(v));
    w.FixedText(std::string_view(c.name, strnlen(c.name, sizeof c.name)), sizeof c.name);
    for (uint8_t v : c.stats) w.U8(v);
    w.U8(c.slot);
    w.U8(c.flag);
    w.U8(c.unread[0]);
    w.U8(c.unread[1]);
    w.FixedText(std::string_view(c.mapName, strnlen(c.mapName, sizeof c.mapName)), sizeof c.mapName);
    for (uint32_t v : {c.deleteDate, c.extraLook, c.moveValue, c.renameValue}) w.U32(v);
    out += w.Str();
}

namespace login_packets {

namespace {

std::string Records(const std::vector<CHARACTER_INFO>& records) {
    std::string out;
    for (const CHARACTER_INFO& c : records) WriteCharacterInfo(out, c);
    return out;
}

}  // namespace

std::string Fixed(uint16_t id, std::string_view body) {
    ByteWriter w;
    w.U16(id);
    w.Bytes(body);
    return w.Str();
}

std::string Variable(uint16_t id, std::string_view body) {
    ByteWriter w;
    w.U16(id);
    // The length counts the two-byte id and itself: a 16-byte challenge gives 20. The field holds
    // bodies of up to 65531 bytes.
    w.U16(static_cast<uint16_t>(4 + body.size()));
    w.Bytes(body);
    return w.Str();
}

std::string LoginAccept(uint32_t loginId1, uint32_t accountId, uint32_t loginId2, uint8_t sex,
                        const std::vector<CharServerFixture>& servers) {
    ByteWriter w;
    w.U32(loginId1);
    w.U32(accountId);
    w.U32(loginId2);
    w.U32(0);             // a value the client only keeps
    w.FixedText("", 26);  // a text the client only keeps
    w.U8(sex);
    // No server count is written; the packet's total length tells where the list ends.
    for (const CharServerFixture& s : servers) {
        w.U32(s.ip);
        w.U16(s.port);
        w.FixedText(s.name, 20);
        w.U16(s.userCount);
        w.U16(s.state);
        w.U16(s.isNew);
    }
    return Variable(0x69, w.Str());
}

std::string LoginRefuse(uint8_t code, std::string_view text) {
    ByteWriter w;
    w.U8(code);
    w.FixedText(text, 20);
    return Fixed(0x6a, w.Str());
}

std::string Challenge(std::string_view challenge) { return Variable(0x1dc, challenge); }

std::string CharacterList(const std::vector<CHARACTER_INFO>& records) {
    // The zero block puts the first record at offset 27: 4 header bytes and 23 zeros.
    return Variable(0x6b, std::string(23, '\0') + Records(records));
}

std::string CharacterListPage(const std::vector<CHARACTER_INFO>& records) {
    return Variable(0x448, Records(records));
}

std::string CharacterListEx(const std::vector<CHARACTER_INFO>& records) {
    return Variable(0x99d, Records(records));
}

std::string SlotInfo(uint8_t normal, uint8_t premium, uint8_t billing, uint8_t creatable, uint8_t playable) {
    ByteWriter w;
    for (uint8_t v : {normal, premium, billing, creatable, playable}) w.U8(v);
    w.FixedText("", 20);
    return Variable(0x82d, w.Str());
}

std::string PageCount(uint32_t pages) { return Words(0x9a0, {pages}); }

std::string SecondPasswordState(uint32_t value, uint32_t seed, uint16_t result) {
    ByteWriter w;
    w.U32(value);
    w.U32(seed);
    w.U16(result);
    return Fixed(0x8b9, w.Str());
}

std::string CharacterCreated(const CHARACTER_INFO& record) { return Fixed(0x6d, Records({record})); }

std::string ZoneServerAddress(uint32_t charId, std::string_view mapName, uint32_t ip, uint16_t port) {
    ByteWriter w;
    w.U32(charId);
    w.FixedText(mapName, 16);
    w.U32(ip);
    w.U16(port);
    return Fixed(0x71, w.Str());
}

// Packs x and y as 10 bits each and dir as 4 bits into three bytes, high bits first, so x and y
// must lie in 0 to 1023. For 80, 80 and 3 the bytes are 0x14, 0x05 and 0x03: 80 >> 2 is 20, the
// two low bits of x are 0, and 80 >> 4 is 5.
std::string ZoneAccept(uint32_t serverTime, int x, int y, int dir) {
    ByteWriter w;
    w.U32(serverTime);
    w.U8(static_cast<uint8_t>(x >> 2));
    w.U8(static_cast<uint8_t>((x & 3) << 6 | (y >> 4 & 0x3f)));
    w.U8(static_cast<uint8_t>((y & 0xf) << 4 | (dir & 0xf)));
    w.U16(0);
    return Fixed(0x73, w.Str());
}

std::string ZoneStates(const std::vector<MapStateFixture>& states) {
    ByteWriter w;
    for (const MapStateFixture& s : states) {
        w.U32(s.state);
        w.FixedText(s.mapName, 16);
    }
    return Variable(0x840, w.Str());
}

// The explicit count of 1 keeps a code of 0 as a body byte.
std::string ByteCode(uint16_t id, uint8_t code) { return Fixed(id, std::string(1, static_cast<char>(code))); }

std::string Words(uint16_t id, const std::vector<uint32_t>& words) {
    ByteWriter w;
    for (uint32_t v : words) w.U32(v);
    return Fixed(id, w.Str());
}

}  // namespace login_packets
