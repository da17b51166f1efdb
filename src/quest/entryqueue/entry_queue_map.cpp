// The entry-queue map: first record of an id wins.
#include "quest/entryqueue/entry_queue_map.h"

// Defines the one program-wide map and its insert and lookup.
CStaticObject<EntryQueueMap> g_entryQueueMapObject;
constinit EntryQueueMap& g_entryQueueMap = g_entryQueueMapObject.Object();

bool EntryQueueMap::Insert(int32_t id, std::unique_ptr<EntryQueueInfo> info) {
    // When the id is taken, try_emplace leaves info unmoved, so the new record is deleted as the
    // parameter ends.
    return m_records.try_emplace(id, std::move(info)).second;
}

EntryQueueInfo* EntryQueueMap::Find(int32_t id) const {
    const auto it = m_records.find(id);
    return it == m_records.end() ? nullptr : it->second.get();
}
