// The shared wait for a fresh leg's greeting.
#include "net/start_wait.h"

bool g_isAwaitingAccountId = false;
