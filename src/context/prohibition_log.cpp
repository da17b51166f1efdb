// The chat prohibition log.
#include "context/client_context.h"

// Least stand-in until the prohibition log is built: the log starts empty.
void CClientContext::LoadProhibitionLog() {}
