// The map properties and their table.
#include "context/client_context.h"

// Least stand-in until the map properties are built: no table is read.
void CClientContext::LoadMapInfoTable() {}
