// Reading the character records of the login packets field by field.
#include "context/character_info.h"

#include <cstring>
#include <string>

#include "context/resource_names.h"
#include "core/byte_reader.h"

namespace {

// Decodes the fixed-size login records by walking the bytes once from front to back. Each read
// moves the reader on, so the order and width of the statements are the wire layout: moving or
// resizing one shifts all the fields after it. Raw byte fields are copied whole, with no
// terminator added.
void ReadBytes(ByteReader& r, void* field, size_t size) { std::memcpy(field, r.Take(size), size); }

}  // namespace

CHARACTER_INFO ReadCharacterInfo(const uint8_t* bytes) {
    ByteReader r(bytes, kCharacterInfoSize);
    CHARACTER_INFO c{};
    c.charId = r.U32();
    c.baseExp = r.U32();
    c.money = r.U32();
    c.jobExp = r.U32();
    c.jobLevel = r.U32();
    c.stateValue1 = r.U32();
    c.stateValue2 = r.U32();
    c.stateValue3 = r.U32();
    c.param3 = r.U32();
    c.param4 = r.I32();
    // Two bytes between four-byte fields: hp follows at byte 42 on the wire but at 44 in the
    // aligned struct, so the record cannot be copied in one piece.
    c.statusPoints = r.I16();
    c.hp = r.U32();
    c.maxHp = r.U32();
    c.sp = r.I16();
    c.maxSp = r.I16();
    c.walkSpeed = r.I16();
    c.job = r.I16();
    c.head = r.I16();
    c.weapon = r.I16();
    c.baseLevel = r.I16();
    c.skillPoints = r.I16();
    c.accessory1 = r.I16();
    c.shield = r.I16();
    c.accessory2 = r.I16();
    c.accessory3 = r.I16();
    c.headPalette = r.I16();
    c.bodyPalette = r.I16();
    ReadBytes(r, c.name, sizeof c.name);
    ReadBytes(r, c.stats, sizeof c.stats);
    c.slot = r.U8();
    c.flag = r.U8();
    ReadBytes(r, c.unread, sizeof c.unread);
    ReadBytes(r, c.mapName, sizeof c.mapName);
    c.deleteDate = r.U32();
    c.extraLook = r.U32();
    c.moveValue = r.U32();
    c.renameValue = r.U32();
    return c;
}

void RenameMapToRsw(CHARACTER_INFO& record) {
    // The field may fill all 16 bytes without a terminator; the rewrite keeps the length.
    const std::string name(record.mapName, strnlen(record.mapName, sizeof record.mapName));
    const std::string renamed = CResourceNames::MakeRswName(name);
    // Writes no terminator. A name such as "prontera.gat" is replaced by 12 bytes again, and the
    // zero after it stays where it was.
    std::memcpy(record.mapName, renamed.data(), renamed.size());
}

BlockedCharRecord ReadBlockedCharRecord(const uint8_t* bytes) {
    ByteReader r(bytes, kBlockedCharRecordSize);
    BlockedCharRecord b{};
    b.charId = r.U32();
    // Fills 20 of the 21 bytes; the last stays 0 from the initialisation and ends the text. With
    // the id that makes the 24 bytes of the record.
    ReadBytes(r, b.until, sizeof b.until - 1);
    return b;
}
