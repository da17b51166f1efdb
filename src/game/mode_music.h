// The game mode's music and repeating sounds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_mode_records.h"

struct ModeMusic {
    std::string m_bgmName;
    std::vector<RepeatingSound> m_repeatingSounds;
    uint8_t m_bgmChangePending = 0;
};
