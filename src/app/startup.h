// Process start-up and shutdown.
#pragma once
#include <string>

#include "core/static_object.h"
#include "platform/process.h"

// Start-up state read by the login mode and the client information.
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
extern bool& g_isReplayStart;
extern bool& g_isTokenLogin;
extern std::string& g_loginToken;
extern std::string& g_tokenAccount;
extern std::string& g_tokenEdition;
extern bool& g_isPcFlag;
extern std::string& g_clientInfoFileName;
extern uint32_t& g_timerPeriod;
extern int& g_firstLoginState;

struct StartupResult {
    bool ok;
    std::string text;  // the failing step, or "good"
};

// Brings the client up, runs the modes until quit, takes it down; the process exit code.
int WinMain(const std::string& commandLine);

// Sets the replay, token, pc and client-information globals from the command line.
void ReadCommandLine(const std::string& commandLine);
int ChooseFirstLoginState(int serviceType, int serverType);
bool InitDevices();
StartupResult CreateManagers();
void DestroyManagers();
bool ApplyUpdatedExecutable(const std::string& programFile, const std::string& newCopy);
void SwapAiFolders();
platform::process::Handle RunProgram(const std::string& commandLine);
