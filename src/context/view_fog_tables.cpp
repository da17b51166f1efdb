// The view-point and fog tables.
#include "context/client_context.h"

// Least stand-ins until the view-point and fog tables are built: both stay empty.
bool CClientContext::LoadViewPointTable() { return false; }
bool CClientContext::LoadFogParameterTable() { return false; }
