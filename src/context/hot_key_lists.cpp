// Player name and sex, window refreshes, hot-key lists and layer frames.
#include "context/client_context.h"

// Least stand-in until the hot-key lists are built: the scripts' hot keys stay as loaded.
bool CClientContext::ResetTheHotKey() { return false; }
