// The game mode.
#pragma once
#include <cstdint>

#include "app/mode.h"

// Least stand-in until the game mode is built: an empty frame loop.
class CGameMode : public CMode {
public:
    int Run() override;
    void OnUpdate() override;

    // Status points still to ask for, by stat: STR, AGI, LUK, INT, VIT, DEX.
    uint8_t m_pendingStatRaises[6] = {};
};
