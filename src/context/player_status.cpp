// The player's status, clocks and skill values.
#include "context/client_context.h"

// Least stand-in until the player's status is built: no status values to set.
void CClientContext::InitPlayerDefaults() {}
