// The numbers the ground-skill scope answers.
#pragma once
#include <cstdint>

#include "core/msg_number.h"

enum class GroundScopeMsg : int32_t {
    kCell = 14,    // a1, a2: the centre cell
    kCaster = 22,  // a1: the caster's id
    kEnd = 115,    // a1: the end time
    kSkill = 117,  // a1: the skill, which sets the size
};
