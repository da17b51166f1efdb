// The shared wait for a fresh leg's greeting.
#include "net/start_wait.h"

CStaticObject<bool> g_isAwaitingAccountIdObject;
constinit bool& g_isAwaitingAccountId = g_isAwaitingAccountIdObject.Object();
