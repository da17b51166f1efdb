// The offsets of the 22 actor appearance packets, built from a few shared shapes.
#include "game/handlers/actor_appearance_layouts.h"

#include <array>

namespace appearance {
namespace {

// Describes at compile time where each actor appearance packet keeps its fields, so that a reader
// can work from offsets and widths instead of one struct per packet. Start makes a layout with its
// id, family, rules and messages; Fixed, Entry7C, FixedMove and Variable place the fields for
// their packet shapes. Shifted, With and MoveFamily derive near relatives, so a changed offset in
// a shared builder reaches every packet made from it. FindLayout is the way in and searches the
// finished table by packet id.
constexpr Field U8(int at) { return {static_cast<uint8_t>(at), Width::U8}; }
// Offsets are cast to a byte, so one above 255 would wrap without a word. The highest in the table
// is 80, the name in 0x914.
constexpr Field S16(int at) { return {static_cast<uint8_t>(at), Width::S16}; }
constexpr Field U32(int at) { return {static_cast<uint8_t>(at), Width::U32}; }

constexpr Messages kOld{3, 4, 0}, kNew{124, 121, 0}, kNewSpawn{124, 121, 2}, kOldWalk{5, 6, 0},
    kNewWalk{123, 122, 0};

// Fields that a builder does not set afterwards keep Layout's defaults.
constexpr Layout Start(uint16_t id, Family family, uint16_t rules, Messages pc, Messages other) {
    Layout l;
    l.id = id;
    l.family = family;
    l.rules = rules;
    l.pc = pc;
    l.other = other;
    return l;
}

// The fixed standing and spawn packets from 0x79 on: the actor id at 2.
constexpr Layout Fixed(uint16_t id, Family family, Messages m, bool weaponWord, bool wideStates,
                       int postureAt) {
    Layout l = Start(id, family, 0, m, m);
    // Example: the job sits at 14 behind a 16-bit effect state and at 16 behind a 32-bit one.
    const int d = wideStates ? 2 : 0;  // the 32-bit effect state pushes the rest on
    l.actorId = U32(2);
    l.speed = S16(6);
    l.body = S16(8);
    l.health = S16(10);
    l.effect = wideStates ? U32(12) : S16(12);
    l.job = S16(14 + d);
    l.hair = S16(16 + d);
    l.weapon = weaponWord ? U32(18 + d) : S16(18 + d);
    // A 32-bit weapon uses bytes 18 to 21 and pushes accessory 1 to 22, where the narrow form has
    // its shield. Accessory 2 is at 24 either way, so it takes no w.
    const int w = weaponWord ? 2 : 0;
    l.acc1 = S16(20 + d + w);
    if (!weaponWord) l.shield = S16(22);
    l.acc2 = S16(24 + d);
    l.acc3 = S16(26 + d);
    l.hairPalette = S16(28 + d);
    l.bodyPalette = S16(30 + d);
    l.headDir = S16(32 + d);
    l.guild = U32(34 + d);
    l.emblem = S16(38 + d);
    l.stateValue = S16(40 + d);
    l.options = wideStates ? U32(44) : S16(42);
    // Two wide states add two bytes each, so from here on everything lies 4 further: the stance
    // moves from 44 to 48.
    const int e = wideStates ? 4 : 0;
    l.stance = U8(44 + e);
    l.sex = U8(45 + e);
    l.cellsAt = static_cast<uint8_t>(46 + e);
    l.xSize = U8(49 + e);
    l.ySize = U8(50 + e);
    if (postureAt) l.posture = U8(postureAt);
    // The level follows the posture byte when there is one: 0x22a has its posture at 55 and level
    // at 56, while 0x22b has its level at 55.
    l.level = S16(postureAt ? postureAt + 1 : 51 + e);
    return l;
}

// The same fields one byte on, behind the object type at 2 (0x78).
constexpr Layout Shifted(Layout l) {
    // Absent fields are skipped, so they do not gain an offset. A field newly set in Fixed has to
    // be added to this list, or it stays one byte short in 0x78.
    for (Field* f :
         {&l.actorId, &l.speed, &l.body,    &l.health,     &l.effect,  &l.job,         &l.hair,
          &l.weapon,  &l.acc1,  &l.shield,  &l.acc2,       &l.acc3,    &l.hairPalette, &l.bodyPalette,
          &l.headDir, &l.guild, &l.emblem,  &l.stateValue, &l.options, &l.stance,      &l.sex,
          &l.xSize,   &l.ySize, &l.posture, &l.level})
        if (f->width != Width::None) ++f->at;
    // Not a Field, so the loop cannot move it.
    ++l.cellsAt;
    // Set after the loop, as it already names its final place.
    l.type = U8(2);
    return l;
}

// Written out by itself because the order differs: hair, weapon and accessory 1 come before the
// job. Guild, emblem, state value and options are not set.
constexpr Layout Entry7C() {
    Layout l = Start(0x7c, Family::Standing, kAccessoryEmblem | kLevelOnly, {3, 4, 1}, {3, 4, 1});
    l.type = U8(2);
    l.actorId = U32(3);
    l.speed = S16(7);
    l.body = S16(9);
    l.health = S16(11);
    l.effect = S16(13);
    l.hair = S16(15);
    l.weapon = S16(17);
    l.acc1 = S16(19);
    l.job = S16(21);
    l.shield = S16(23);
    l.acc2 = S16(25);
    l.acc3 = S16(27);
    l.hairPalette = S16(29);
    l.bodyPalette = S16(31);
    l.headDir = S16(33);
    l.stance = U8(35);
    l.sex = U8(36);
    l.cellsAt = 37;
    l.xSize = U8(40);
    l.ySize = U8(41);
    l.level = S16(42);
    return l;
}

// The fixed move packets: the move start time after accessory 1.
constexpr Layout FixedMove(uint16_t id, Messages m, bool weaponWord, int shift, uint16_t rules) {
    Layout l = Start(id, Family::Move, rules, m, m);
    // The full shift of 3 counts only behind the effect state: one byte for the object type, two
    // for the wider state. Fields before it move by 1, so in 0x22c the actor id is at 3 and the
    // job at 17.
    const int s = shift;  // 0x22c: the object type at 2 and a 32-bit effect state move the rest
    if (s) l.type = U8(2);
    l.actorId = U32(2 + (s ? 1 : 0));
    l.speed = S16(6 + (s ? 1 : 0));
    l.body = S16(8 + (s ? 1 : 0));
    l.health = S16(10 + (s ? 1 : 0));
    l.effect = s ? U32(13) : S16(12);
    l.job = S16(14 + s);
    l.hair = S16(16 + s);
    l.weapon = weaponWord ? U32(18 + s) : S16(18 + s);
    l.acc1 = S16(weaponWord ? 22 + s : 20);
    // Both forms meet again at accessory 2: 16-bit weapon, move time at 22 and shield at 26, or
    // 32-bit weapon and move time at 24 without a shield, end at byte 28.
    l.moveTime = U32(weaponWord ? 24 + s : 22);
    if (!weaponWord) l.shield = S16(26);
    l.acc2 = S16(28 + s);
    l.acc3 = S16(30 + s);
    l.hairPalette = S16(32 + s);
    l.bodyPalette = S16(34 + s);
    l.headDir = S16(36 + s);
    l.guild = U32(38 + s);
    l.emblem = S16(42 + s);
    l.stateValue = S16(44 + s);
    l.options = s ? U32(49) : S16(46);
    // The wide options add two more bytes to the shift of 3, so the stance moves from 48 to 53.
    const int e = s ? 5 : 0;
    l.stance = U8(48 + e);
    l.sex = U8(49 + e);
    l.cellsAt = static_cast<uint8_t>(50 + e);
    l.level = S16(58 + e);
    return l;
}

// The variable packets: length at 2, object type at 4, actor id at 5; moves carry their start time
// and move data, the others a cell, the sizes and (0x7f9, 0x915) a posture.
constexpr Layout Variable(uint16_t id, Family family, Messages pc, Messages other, bool posture,
                          bool hitPoints) {
    const bool move = family == Family::Move;
    Layout l = Start(id, family, kTypeRule, pc, other);
    l.type = U8(4);
    l.actorId = U32(5);
    l.speed = S16(9);
    l.body = S16(11);
    l.health = S16(13);
    l.effect = U32(15);
    l.job = S16(19);
    l.hair = S16(21);
    l.weapon = U32(23);
    l.acc1 = S16(27);
    // Moves carry a 32-bit start time at 29, which puts accessory 2 at 33 instead of 29.
    const int m = move ? 4 : 0;
    if (move) l.moveTime = U32(29);
    l.acc2 = S16(29 + m);
    l.acc3 = S16(31 + m);
    l.hairPalette = S16(33 + m);
    l.bodyPalette = S16(35 + m);
    l.headDir = S16(37 + m);
    l.robe = S16(39 + m);
    l.guild = U32(41 + m);
    l.emblem = S16(45 + m);
    l.stateValue = S16(47 + m);
    l.options = U32(49 + m);
    l.stance = U8(53 + m);
    l.sex = U8(54 + m);
    l.cellsAt = static_cast<uint8_t>(55 + m);
    // A running offset for the tail, whose parts are optional. Moves reach the level at 67; the
    // others first have the two sizes at 58 and 59.
    int at = move ? 67 : 60;
    if (!move) {
        l.xSize = U8(58);
        l.ySize = U8(59);
        if (posture) l.posture = U8(at++);
    }
    l.level = S16(at);
    l.textStyle = S16(at + 2);
    at += 4;
    // Adds 9 bytes before the name. In 0x915 the posture is at 60, level 61, text style 63,
    // maximum 65, current 69 and gauge 73, so the name starts at 74.
    if (hitPoints) {
        l.rules |= kHitPoints;
        l.maxHp = U32(at);
        l.hp = U32(at + 4);
        l.gauge = U8(at + 8);
        at += 9;
    }
    l.nameAt = static_cast<uint8_t>(at);
    l.rules |= kMarked | (move ? 0 : kTypeEmblem);
    return l;
}

// Rules are only added, never cleared. A textStyleAt of 0 leaves the text style as it was.
constexpr Layout With(Layout l, uint16_t id, uint16_t rules, int textStyleAt = 0) {
    l.id = id;
    l.rules |= rules;
    if (textStyleAt) l.textStyle = S16(textStyleAt);
    return l;
}

constexpr Layout MoveFamily(uint16_t id) {
    Layout l = Variable(id, Family::Move, kNewWalk, kNewWalk, false, false);
    // Clears kTypeRule, which With cannot do. 0x914 comes straight from Variable and so keeps it.
    l.rules = (l.rules & ~kTypeRule) | kType9ByJob;
    return l;
}

// 51 is the posture's place before the shift; the finished layout has it at 52 and the level at
// 53.
constexpr Layout k78 = With(Shifted(Fixed(0x78, Family::Standing, kOld, false, false, 51)), 0x78,
                            kType9ByJob | kAccessoryEmblem);
constexpr Layout k79 =
    With(Fixed(0x79, Family::Spawn, {3, 4, 2}, false, false, 0), 0x79, kAccessoryEmblem | kSpawnEffect);
constexpr Layout k1d8 = With(Fixed(0x1d8, Family::Standing, kNew, true, false, 51), 0x1d8, kMarked);
constexpr Layout k1d9 =
    With(Fixed(0x1d9, Family::Spawn, kNewSpawn, true, false, 0), 0x1d9, kMarked | kSpawnEffect);
constexpr Layout k22a = With(Fixed(0x22a, Family::Standing, kNew, true, true, 55), 0x22a, kMarked);
constexpr Layout k22b =
    With(Fixed(0x22b, Family::Spawn, kNewSpawn, true, true, 0), 0x22b, kMarked | kSpawnEffect);

constexpr Layout kVariableSpawn = Variable(0x7f8, Family::Spawn, kNewSpawn, {3, 4, 1}, false, false);
constexpr Layout kVariableStanding = Variable(0x7f9, Family::Standing, kNew, kOld, true, false);

// 0x2ed and 0x2ee reuse the layouts of 0x22b and 0x22a and add a text style right behind the
// 16-bit level, at 57 and 58. 0x857 and 0x858 differ from their models only in the id.
constexpr std::array kLayouts = {
    k78,
    Entry7C(),
    k79,
    FixedMove(0x7b, kOldWalk, false, 0, kAccessoryEmblem),
    k1d8,
    k1d9,
    FixedMove(0x1da, kNewWalk, true, 0, kMarked),
    k22a,
    k22b,
    FixedMove(0x22c, kNewWalk, true, 3, kMarked | kType9ByJob),
    MoveFamily(0x2ec),
    With(k22b, 0x2ed, 0, 57),
    With(k22a, 0x2ee, 0, 58),
    MoveFamily(0x7f7),
    kVariableSpawn,
    kVariableStanding,
    MoveFamily(0x856),
    With(kVariableStanding, 0x857, 0),
    With(kVariableSpawn, 0x858, 0),
    Variable(0x90f, Family::Spawn, kNewSpawn, {3, 4, 1}, false, true),
    Variable(0x914, Family::Move, kNewWalk, kNewWalk, false, true),
    Variable(0x915, Family::Standing, kNew, kOld, true, true),
};

}  // namespace

// Gives null for an id that is not in the table. The ids are unique, so the order of the rows does
// not matter, and the pointer stays valid for the whole run.
const Layout* FindLayout(uint16_t id) {
    for (const Layout& l : kLayouts)
        if (l.id == id) return &l;
    return nullptr;
}

}  // namespace appearance
