// Id classification: the player's, companions' and viewed ids.
#include "context/client_context.h"

// Least stand-in until the id classification is built: there are no view ids yet.
void CClientContext::ResetViewIds() {}
