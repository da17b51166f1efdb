// The numbers a skill unit answers before an actor's own, and the sender of its record.
#pragma once
#include <cstdint>

#include "actor/skill_unit.h"
#include "core/msg_number.h"

enum class SkillUnitMsg : int32_t {
    kData = 45,    // a1: the unit's record
    kKind = 47,    // a1: the new kind
    kShown = 119,  // shown to the player
};

inline void SendSkillUnitRecord(CSkill& unit, const SkillUnitRecord& record) {
    unit.SendMsg(nullptr, MsgNo(SkillUnitMsg::kData), reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}
