// The game mode.
#pragma once
#include "app/mode.h"

// Least stand-in until the game mode is built: an empty frame loop.
class CGameMode : public CMode {
public:
    int Run() override;
    void OnUpdate() override;
};
