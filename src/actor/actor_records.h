// The records the packet handlers hand actors through their messages: appearance, moves, attacks,
// skills and the damage a target queues.
#pragma once
#include <cstdint>

// Message 0: a walk of a known actor.
struct MoveRecord {
    uint32_t startTime = 0;  // server ms
    int32_t srcX = 0, srcY = 0;
    int32_t subX = 0, subY = 0;  // sixteenths, 0..15
    int32_t dstX = 0, dstY = 0;
};

// Messages 3 and 4: a standing actor.
struct ActorAppearInfo {
    int32_t id = 0;
    int32_t job = 0;
    int32_t sex = 0;
    int32_t cellX = 0, cellY = 0;
    int32_t direction = 0;  // 0..7
    int32_t speed = 0;      // ms a cell
    int32_t areaWidth = 0, areaHeight = 0;
    int32_t objectType = 0;
    int32_t unused1[2] = {};
    int32_t posture = 0;  // 1 dead, 2 sitting; read in replay playback only
    int32_t bodyState = 0;
    int32_t healthState = 0;
    int32_t effectState = 0;
    int32_t stateValue = 0;
    int32_t flagEmblemVersion = 0;
    int32_t flagGuildHigh = 0, flagGuildLow = 0;  // a guild flag's guild id: the low 16 bits of each
    int32_t kind = 0;                             // 7: a pet
    int32_t unused2[2] = {};
    int32_t guildId = 0;
    int32_t emblemVersion = 0;
    int32_t statePair[2] = {};
    int32_t robe = 0;  // a player character's, messages 121 and 124
};

// Messages 5, 6, 122 and 123: a walking actor.
struct ActorMoveInfo {
    int32_t id = 0;
    int32_t job = 0;
    int32_t sex = 0;
    uint32_t startTime = 0;  // server ms
    int32_t srcX = 0, srcY = 0;
    int32_t subX = 0, subY = 0;
    int32_t dstX = 0, dstY = 0;
    int32_t speed = 0;
    int32_t objectType = 0;
    int32_t unused1[2] = {};
    int32_t bodyState = 0;
    int32_t healthState = 0;
    int32_t effectState = 0;
    int32_t stateValue = 0;
    int32_t unused2[3] = {};
    int32_t kind = 0;  // 7: a pet
    int32_t unused3[2] = {};
    int32_t guildId = 0;
    int32_t emblemVersion = 0;
    int32_t statePair[2] = {};
    int32_t robe = 0;  // a player character's, messages 122 and 123
};

// Message 11 to the attacker.
struct AttackRecord {
    int32_t damage = 0;
    int32_t secondDamage = 0;  // the second hand's
    int32_t attackType = 0;
    int32_t targetId = 0;
    int32_t unused = 0;
    int32_t hitCount = 0;
    int32_t valueA = 0, valueB = 0;  // the source cell the target slides from, -1 for none
    int32_t attackSpeed = 0;
    int32_t hitMotionTime = 0;
    uint8_t critical = 0;
};

// Message 37 to the caster.
struct SkillDamageRecord {
    int32_t skillId = 0;
    int32_t damage = 0;
    int32_t attackType = 0;
    int32_t targetId = 0;
    int32_t unused = 0;
    int32_t level = 0;
    int32_t hitCount = 0;
    int32_t valueA = 0, valueB = 0;
    int32_t attackSpeed = 0;
    int32_t hitMotionTime = 0;
};

// Message 38 to the caster.
struct GroundSkillRecord {
    int32_t skillId = 0;
    int32_t serverTick = 0;
    int32_t cellX = 0, cellY = 0;
    int32_t level = 0;
};

// The damage messages' record, and what a target queues to land later.
struct DamageRecord {
    int32_t targetId = 0;
    int32_t messageId = 0;  // the actor message a queued record is delivered as
    int32_t damage = 0;     // -29999 shows no number
    uint32_t time = 0;      // a queued record's local delivery time
    int32_t attackerId = 0;
    int32_t sourceCellX = -1, sourceCellY = -1;
    int32_t hitEffectId = 0;
    int32_t secondEffectId = 0;  // -2 silent; 122 turns by 90 degrees
    int32_t secondValue = 0;
    float hitMotionSpeed = 0;
    uint8_t critical = 0;
};
