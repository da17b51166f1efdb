// DamageRecord: the record of one hit that the damage messages carry and actors queue.
#pragma once
#include <cstdint>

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
