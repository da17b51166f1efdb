// The game mode's marks on the map: party, guild, tracked and quest marks, the boss mark, the zoomed
// mini-map and the illustration asked for.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/game_mode_records.h"

struct ModeMapMarks {
    std::map<uint32_t, MemberMark> m_partyMarks;
    std::map<uint32_t, MemberMark> m_guildMarks;
    std::map<uint8_t, TrackedMark> m_trackedMarks;
    std::map<uint32_t, QuestIconMark> m_questIcons;
    int32_t m_illustPosition = -1;
    std::string m_illustName;
    int32_t m_bossMarkX = 0, m_bossMarkY = 0;
    uint8_t m_bossMarkShown = 0;
    // The minimap zoom window (14) is open: the basic info window re-opens it after a map change.
    uint8_t m_isMinimapZoomOn = 0;
};
