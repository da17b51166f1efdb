// The per-map-type property tables: defaults from the map information script, overwritten by the
// server's map-property packet.
#pragma once
#include <cstdint>
#include <map>

#include "core/singleton.h"

// One map type's properties; an id never stored reads 0.
class CMapProperty {
public:
    int32_t Get(int32_t id) const;
    void Set(int32_t id, int32_t value);

private:
    std::map<int32_t, int32_t> m_values;
};

class CMapPropertyMgr : public CSingleton<CMapPropertyMgr> {
public:
    // 0 for a map type without an entry.
    int32_t GetProperty(int32_t mapType, int32_t id) const;
    // Creates the map type's entry when it has none.
    void SetProperty(int32_t mapType, int32_t id, int32_t value);
    void Clear() { m_properties.clear(); }

private:
    std::map<int32_t, CMapProperty> m_properties;
};

inline void DestroyMapPropertyMgr() { CMapPropertyMgr::DestroyInstance(); }
