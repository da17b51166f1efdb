// The item, card, book-item and quest-display tables and the two table readers that load them.
#pragma once
#include "core/static_object.h"

// Least stand-in until the item text tables are built: empty tables and readers.
struct CItemTextTables {};

inline CStaticObject<CItemTextTables> g_itemTextTablesObject;
