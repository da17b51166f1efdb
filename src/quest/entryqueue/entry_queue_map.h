// The entry-queue records by entry-queue id, filled by the "AddEntryQueue" script function.
#pragma once
#include "core/static_object.h"

// Least stand-in until the entry queue is built: an empty map.
class EntryQueueMap {};

inline CStaticObject<EntryQueueMap> g_entryQueueMapObject;
