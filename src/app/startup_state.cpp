// The start-up values read from the command line.
#include "app/startup_state.h"

CStaticObject<StartupState> g_startupStateObject;
constinit bool& g_isReplayStart = g_startupStateObject.Object().isReplayStart;
constinit bool& g_isTokenLogin = g_startupStateObject.Object().isTokenLogin;
constinit std::string& g_loginToken = g_startupStateObject.Object().loginToken;
constinit std::string& g_tokenAccount = g_startupStateObject.Object().tokenAccount;
constinit std::string& g_tokenEdition = g_startupStateObject.Object().tokenEdition;
constinit bool& g_isPcFlag = g_startupStateObject.Object().isPcFlag;
constinit std::string& g_clientInfoFileName = g_startupStateObject.Object().clientInfoFileName;
constinit uint32_t& g_timerPeriod = g_startupStateObject.Object().timerPeriod;
constinit int& g_firstLoginState = g_startupStateObject.Object().firstLoginState;
