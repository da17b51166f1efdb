// The actor appearance packets' offsets, one row per id as the map server lays them out.
#include "writers/actor_appearance_writer.h"

#include <vector>

#include "game/packed_cells.h"
#include "net/packet_builder.h"

namespace game_packets {
namespace {

// Offsets of each field (0: absent); the effect state, weapon and options are 32-bit where marked.
struct Row {
    uint16_t id;
    // For a variable layout this is also the offset where the name starts.
    uint8_t length;  // the fixed part
    // True where a name follows the fixed part; such a packet also carries its total length at
    // offset 2.
    bool variable;
    // The order here must match the columns of kRows, which are filled by position. Offset 0 can
    // stand for an absent field because the packet id occupies the start of each packet.
    uint8_t type, actorId, speed, body, health, effect, job, hair, weapon, acc1, shield, acc2, acc3,
        hairPalette, bodyPalette, headDir, guild, emblem, stateValue, options, stance, sex, cells, xSize,
        ySize, posture, level, textStyle, moveTime, robe, maxHp, hp, gauge;
    // These choose between two widths: four bytes or two for effect, weapon and options, and six
    // bytes or three for the cells.
    bool wideEffect, weaponWord, wideOptions, moveData;
};

// clang-format off
constexpr Row kRows[] = {
//   id     len var  ty  id  sp  bo  he  ef  jo  ha  we  a1  sh  a2  a3  hp  bp  hd  gu  em  st  op  sn  sx  ce  xs  ys  po  le  tx  mt  ro  mh  hi  ga  wideE  word   wideO  move
    {0x078, 55, false, 2,  3,  7,  9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 39, 41, 43, 45, 46, 47, 50, 51, 52, 53,  0,  0,  0,  0,  0,  0, false, false, false, false},
    {0x07c, 44, false, 2,  3,  7,  9, 11, 13, 21, 15, 17, 19, 23, 25, 27, 29, 31, 33,  0,  0,  0,  0, 35, 36, 37, 40, 41,  0, 42,  0,  0,  0,  0,  0,  0, false, false, false, false},
    {0x079, 53, false, 0,  2,  6,  8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 38, 40, 42, 44, 45, 46, 49, 50,  0, 51,  0,  0,  0,  0,  0,  0, false, false, false, false},
    {0x1d8, 54, false, 0,  2,  6,  8, 10, 12, 14, 16, 18, 22,  0, 24, 26, 28, 30, 32, 34, 38, 40, 42, 44, 45, 46, 49, 50, 51, 52,  0,  0,  0,  0,  0,  0, false, true,  false, false},
    {0x1d9, 53, false, 0,  2,  6,  8, 10, 12, 14, 16, 18, 22,  0, 24, 26, 28, 30, 32, 34, 38, 40, 42, 44, 45, 46, 49, 50,  0, 51,  0,  0,  0,  0,  0,  0, false, true,  false, false},
    {0x22a, 58, false, 0,  2,  6,  8, 10, 12, 16, 18, 20, 24,  0, 26, 28, 30, 32, 34, 36, 40, 42, 44, 48, 49, 50, 53, 54, 55, 56,  0,  0,  0,  0,  0,  0, true,  true,  true,  false},
    {0x22b, 57, false, 0,  2,  6,  8, 10, 12, 16, 18, 20, 24,  0, 26, 28, 30, 32, 34, 36, 40, 42, 44, 48, 49, 50, 53, 54,  0, 55,  0,  0,  0,  0,  0,  0, true,  true,  true,  false},
    {0x2ee, 60, false, 0,  2,  6,  8, 10, 12, 16, 18, 20, 24,  0, 26, 28, 30, 32, 34, 36, 40, 42, 44, 48, 49, 50, 53, 54, 55, 56, 58,  0,  0,  0,  0,  0, true,  true,  true,  false},
    {0x2ed, 59, false, 0,  2,  6,  8, 10, 12, 16, 18, 20, 24,  0, 26, 28, 30, 32, 34, 36, 40, 42, 44, 48, 49, 50, 53, 54,  0, 55, 57,  0,  0,  0,  0,  0, true,  true,  true,  false},
    {0x07b, 60, false, 0,  2,  6,  8, 10, 12, 14, 16, 18, 20, 26, 28, 30, 32, 34, 36, 38, 42, 44, 46, 48, 49, 50,  0,  0,  0, 58,  0, 22,  0,  0,  0,  0, false, false, false, true},
    {0x1da, 60, false, 0,  2,  6,  8, 10, 12, 14, 16, 18, 22,  0, 28, 30, 32, 34, 36, 38, 42, 44, 46, 48, 49, 50,  0,  0,  0, 58,  0, 24,  0,  0,  0,  0, false, true,  false, true},
    {0x22c, 65, false, 2,  3,  7,  9, 11, 13, 17, 19, 21, 25,  0, 31, 33, 35, 37, 39, 41, 45, 47, 49, 53, 54, 55,  0,  0,  0, 63,  0, 27,  0,  0,  0,  0, true,  true,  true,  true},
    {0x2ec, 67, false, 4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 33, 35, 37, 39, 41, 45, 49, 51, 53, 57, 58, 59,  0,  0,  0, 67, 69, 29, 43,  0,  0,  0, true,  true,  true,  true},
    {0x7f7, 71, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 33, 35, 37, 39, 41, 45, 49, 51, 53, 57, 58, 59,  0,  0,  0, 67, 69, 29, 43,  0,  0,  0, true,  true,  true,  true},
    {0x856, 71, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 33, 35, 37, 39, 41, 45, 49, 51, 53, 57, 58, 59,  0,  0,  0, 67, 69, 29, 43,  0,  0,  0, true,  true,  true,  true},
    {0x914, 80, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 33, 35, 37, 39, 41, 45, 49, 51, 53, 57, 58, 59,  0,  0,  0, 67, 69, 29, 43, 71, 75, 79, true,  true,  true,  true},
    {0x7f8, 64, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 29, 31, 33, 35, 37, 41, 45, 47, 49, 53, 54, 55, 58, 59,  0, 60, 62,  0, 39,  0,  0,  0, true,  true,  true,  false},
    {0x858, 64, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 29, 31, 33, 35, 37, 41, 45, 47, 49, 53, 54, 55, 58, 59,  0, 60, 62,  0, 39,  0,  0,  0, true,  true,  true,  false},
    {0x90f, 73, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 29, 31, 33, 35, 37, 41, 45, 47, 49, 53, 54, 55, 58, 59,  0, 60, 62,  0, 39, 64, 68, 72, true,  true,  true,  false},
    {0x7f9, 65, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 29, 31, 33, 35, 37, 41, 45, 47, 49, 53, 54, 55, 58, 59, 60, 61, 63,  0, 39,  0,  0,  0, true,  true,  true,  false},
    {0x857, 65, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 29, 31, 33, 35, 37, 41, 45, 47, 49, 53, 54, 55, 58, 59, 60, 61, 63,  0, 39,  0,  0,  0, true,  true,  true,  false},
    {0x915, 74, true,  4,  5,  9, 11, 13, 15, 19, 21, 23, 27,  0, 29, 31, 33, 35, 37, 41, 45, 47, 49, 53, 54, 55, 58, 59, 60, 61, 63,  0, 39, 65, 69, 73, true,  true,  true,  false},
};
// clang-format on

const Row* FindRow(uint16_t id) {
    // Ids are unique in the table, so the first match is the only one. An unknown id gives null,
    // which ActorAppearance turns into an empty string.
    for (const Row& row : kRows)
        if (row.id == id) return &row;
    return nullptr;
}

// Writes what fits; an offset of 0 is a field the layout lacks.
class Writer {
public:
    // The length is kept here as well, because each write below is checked against it before it
    // reaches the builder.
    Writer(uint16_t id, size_t length) : m_p(id, length), m_length(length) {}
    void U8(uint8_t at, uint8_t v) {
        // The end of the field may equal the length: the gauge of 0x914 at offset 79 just fits
        // into 80 bytes.
        if (at && at + 1u <= m_length) m_p.U8(at, v);
    }
    void U16(uint8_t at, uint16_t v) {
        // A field is written whole or not at all. In 0x2ec the level at offset 67 would need 69
        // bytes, so it is left out of a packet of the default 67.
        if (at && at + 2u <= m_length) m_p.U16(at, v);
    }
    void U32(uint8_t at, uint32_t v) {
        if (at && at + 4u <= m_length) m_p.U32(at, v);
    }
    // The narrow form keeps the low 16 bits, so 0x12345 is written as 0x2345.
    void Word(uint8_t at, uint32_t v, bool wide) { wide ? U32(at, v) : U16(at, static_cast<uint16_t>(v)); }
    // Unlike the other writes, this one does not treat offset 0 as absent and would overwrite the
    // id. The callers pass the cells offset, which is set in every row, and the length of the
    // fixed part.
    void Bytes(size_t at, const void* bytes, size_t count) {
        if (at + count <= m_length) m_p.Bytes(at, bytes, count);
    }
    std::string Take() {
        const std::vector<uint8_t> bytes = m_p.Take();
        return std::string(bytes.begin(), bytes.end());
    }

private:
    PacketBuilder m_p;
    size_t m_length;
};

}  // namespace

// Looks up the layout for the id and writes each value at that layout's offset; values the layout
// lacks are dropped silently. A length other than 0 sets the packet size itself, so a caller can
// get a shorter packet in which the fields past the end are missing.
std::string ActorAppearance(uint16_t id, const Appearance& v, size_t length) {
    const Row* row = FindRow(id);
    if (!row) return {};
    const Row& r = *row;
    // The default size is the fixed part plus the name, if the layout has one: 0x857 with a name
    // of 5 characters takes 65 + 5 = 70 bytes.
    if (length == 0) length = r.length + (r.variable ? v.name.size() : 0);
    Writer w(id, length);
    // 0x2ec has no name and is not marked variable, yet it also has a length word at offset 2,
    // with its type following at 4.
    if (r.variable || id == 0x2ec) w.U16(2, static_cast<uint16_t>(length));
    w.U8(r.type, v.type);
    w.U32(r.actorId, v.actorId);
    // Fields that are two bytes wide in each layout having them. The first entry names std::pair,
    // which fixes the element type for the plain braces after it.
    for (auto [at, value] : {std::pair{r.speed, v.speed},
                             {r.body, v.body},
                             {r.health, v.health},
                             {r.job, v.job},
                             {r.hair, v.hair},
                             {r.acc1, v.acc1},
                             {r.shield, v.shield},
                             {r.acc2, v.acc2},
                             {r.acc3, v.acc3},
                             {r.hairPalette, v.hairPalette},
                             {r.bodyPalette, v.bodyPalette},
                             {r.headDir, v.headDir},
                             {r.emblem, v.emblem},
                             {r.stateValue, v.stateValue},
                             {r.level, v.level},
                             {r.textStyle, v.textStyle},
                             {r.robe, v.robe}})
        w.U16(at, value);
    // The width must agree with the next offset in the row: in 0x857 the effect at 15 fills four
    // bytes up to the job at 19, in 0x078 the one at 13 fills two up to 15.
    w.Word(r.effect, v.effect, r.wideEffect);
    // Rows with a four-byte weapon have no shield offset, so v.shield is not written for them.
    w.Word(r.weapon, v.weapon, r.weaponWord);
    w.Word(r.options, v.options, r.wideOptions);
    w.U32(r.guild, v.guild);
    w.U32(r.moveTime, v.moveTime);
    w.U32(r.maxHp, v.maxHp);
    w.U32(r.hp, v.hp);
    for (auto [at, value] : {std::pair{r.stance, v.stance},
                             {r.sex, v.sex},
                             {r.xSize, v.xSize},
                             {r.ySize, v.ySize},
                             {r.posture, v.posture},
                             {r.gauge, v.gauge}})
        w.U8(at, value);
    // A moving actor has six bytes of cells, the others three: in 0x078 they run from 47 up to
    // xSize at 50.
    w.Bytes(r.cells, v.cells, r.moveData ? 6 : 3);
    // The name goes in without a terminator. If a given length cannot hold all of it, none of it
    // is written.
    if (r.variable) w.Bytes(r.length, v.name.data(), v.name.size());
    return w.Take();
}

// Fills in the few values a plain standing actor needs and leaves the others at the defaults of
// Appearance. 0x857 is a variable layout, so the name ends the packet.
std::string StandingActor(uint8_t type, uint32_t id, uint16_t job, int x, int y, std::string_view name) {
    Appearance values;
    values.type = type;
    values.actorId = id;
    values.job = job;
    values.speed = 150;
    values.level = 1;
    values.name = name;
    // Must come before ActorAppearance, which copies the cells. 0x857 has no move data, so three
    // bytes of them are sent.
    PackCellDir(x, y, 0, values.cells);
    return ActorAppearance(0x857, values);
}

}  // namespace game_packets
