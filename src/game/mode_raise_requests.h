// The game mode's requests to raise a skill or a status still out, and the status points still to ask for.
#pragma once
#include <cstdint>

struct ModeRaiseRequests {
    int32_t m_skillUpPending = 0;
    int32_t m_statusRequestPending = 0;
    // Status points still to ask for, by stat: STR, AGI, LUK, INT, VIT, DEX.
    uint8_t m_pendingStatRaises[6] = {};
};
