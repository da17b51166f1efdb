// The start-up values read from the command line.
#include "app/startup_state.h"

CStaticObject<StartupState> g_startupStateObject;
constinit StartupState& g_startupState = g_startupStateObject.Object();
