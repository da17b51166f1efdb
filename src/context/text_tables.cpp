// The text tables loaded at start: map names, music, indoor maps, buying-store items, world-map areas.
#include "context/client_context.h"

// Least stand-ins until the text tables are built: every table stays empty, as with missing files.
bool CClientContext::LoadMp3NameTable() { return false; }
bool CClientContext::LoadIndoorRswTable() { return true; }
bool CClientContext::LoadMapNameTable() { return false; }
bool CClientContext::LoadBuyingStoreItemList() { return false; }
bool CClientContext::LoadMapPosTable() { return false; }
