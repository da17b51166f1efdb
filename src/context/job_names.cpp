// The job name and sprite-name tables.
#include "context/client_context.h"

// Least stand-ins until the name tables are built: the tables stay empty.
void CClientContext::InitKoreanJobNames() {}
void CClientContext::InitJobNames() {}
