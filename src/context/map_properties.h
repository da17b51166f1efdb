// The current map type, the properties the client context reads of it, and the map-rule flags.
#pragma once
#include <cstdint>

// A property of the current map type reads 0 without the manager.
class CMapProperties {
public:
    void LoadMapInfoTable();
    int GetCurrentMapProperty(int id) const;
    int GetMapProperty7() const { return GetCurrentMapProperty(7); }
    int GetMapProperty8() const { return GetCurrentMapProperty(8); }
    int GetMapProperty9() const { return GetCurrentMapProperty(9); }
    int GetMapProperty15() const { return GetCurrentMapProperty(15); }
    int GetMapProperty16() const { return GetCurrentMapProperty(16); }
    int GetMapProperty17() const { return GetCurrentMapProperty(17); }
    int GetMapProperty18() const { return GetCurrentMapProperty(18); }
    int GetMapProperty19() const { return GetCurrentMapProperty(19); }
    // The map-property packet: its eleven flag bits become the map type's properties, the map type
    // becomes current, and the reduced-effect and map-rule flags follow the properties.
    void ApplyMapPropertyFlags(int mapType, uint32_t flags);

    int m_mapType = 0;
    int m_mapRuleFlags[3] = {};
};
