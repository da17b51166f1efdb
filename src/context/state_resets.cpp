// Equipment removal, guild names, granted skills and state resets.
#include "context/client_context.h"

// Least stand-ins until the state resets are built: there is no state to reset yet.
void CClientContext::ResetCharacterState() {}
void CClientContext::ResetZoneState() {}
