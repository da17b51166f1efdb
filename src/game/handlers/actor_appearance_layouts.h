// Where each actor appearance packet keeps its fields, and what its handler does beyond the shared
// steps.
#pragma once
#include <cstdint>

namespace appearance {

enum class Width : uint8_t { None, U8, S16, U32 };

// One field: its offset and how it is read (signed 16-bit values widen with their sign).
struct Field {
    uint8_t at = 0;
    Width width = Width::None;
};

enum class Family : uint8_t { Standing, Spawn, Move };

// The message to an actor already in view, the one to a new actor and the new actor's appear argument.
struct Messages {
    uint8_t existing = 0, created = 0, appear = 0;
};

// Rules some layouts follow: the class by object type rather than job, the job rule's type 9, the
// guild emblem from the accessories or from the type, the shield field carrying the emblem version,
// the hit points and gauge, the mark maps, the spawn effect and 0x7c's level-only ending.
enum Rule : uint16_t {
    kTypeRule = 1 << 0,
    kType9ByJob = 1 << 1,
    kAccessoryEmblem = 1 << 2,
    kTypeEmblem = 1 << 3,
    kHitPoints = 1 << 4,
    kMarked = 1 << 5,
    kSpawnEffect = 1 << 6,
    kLevelOnly = 1 << 7,
};

struct Layout {
    uint16_t id = 0;
    Family family = Family::Standing;
    uint16_t rules = 0;
    Messages pc, other;  // a player character's (type rule: type 0), everything else's
    Field type, actorId, speed, body, health, effect, job, hair, weapon, acc1, shield, acc2, acc3,
        hairPalette, bodyPalette, headDir, guild, emblem, stateValue, options, stance, sex;
    uint8_t cellsAt = 0;  // 3 packed bytes of a cell, or 6 of a move
    Field xSize, ySize, posture, level, textStyle, robe, moveTime, maxHp, hp, gauge;
    uint8_t nameAt = 0;  // 0: no name
};

// The layout of an appearance packet id, or null.
const Layout* FindLayout(uint16_t id);

}  // namespace appearance
