// What a ground skill asks for (mode messages 70 and 131), shared by the windows that add a text and
// the game mode that sends it.
#pragma once
#include <cstdint>

// Level 0 is the player's own level.
struct SkillUseRecord {
    uint32_t skillId = 0, x = 0, y = 0, level = 0;
    const char* text = nullptr;  // 131 only
};
