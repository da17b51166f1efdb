// The login mode.
#pragma once
#include "app/mode.h"

// Least stand-in until login is built: an empty frame loop that pumps messages and presents.
class CLoginMode : public CMode {
public:
    int Run() override;
    void OnInit(const char* mapName) override;
    void OnUpdate() override;
};
