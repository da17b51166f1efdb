// The per-map-type property tables.
#include "context/map_property_mgr.h"

// Keeps values in nested maps by map type and id: reads use find, so an unknown type or id yields
// 0 without adding an entry, while writes create or overwrite.
int32_t CMapProperty::Get(int32_t id) const {
    const auto found = m_values.find(id);
    return found == m_values.end() ? 0 : found->second;
}

void CMapProperty::Set(int32_t id, int32_t value) { m_values[id] = value; }

int32_t CMapPropertyMgr::GetProperty(int32_t mapType, int32_t id) const {
    const auto found = m_properties.find(mapType);
    return found == m_properties.end() ? 0 : found->second.Get(id);
}

void CMapPropertyMgr::SetProperty(int32_t mapType, int32_t id, int32_t value) {
    m_properties[mapType].Set(id, value);
}
