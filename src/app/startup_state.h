// The start-up values read from the command line, kept for the login mode and the client information.
#pragma once
#include <cstdint>
#include <string>

#include "core/static_object.h"

struct StartupState {
    bool isReplayStart = false;
    bool isTokenLogin = false;
    std::string loginToken;    // at most 499 characters
    std::string tokenAccount;  // at most 23
    std::string tokenEdition;  // at most 23
    bool isPcFlag = false;
    std::string clientInfoFileName = "clientinfo.xml";  // at most 43 characters
    uint32_t timerPeriod = 0;
    int firstLoginState = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<StartupState> g_startupStateObject;
extern StartupState& g_startupState;
