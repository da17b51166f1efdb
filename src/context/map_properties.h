// The current map type, the properties the client context reads of it, and the map-rule flags.
#pragma once
#include <cstdint>

// A property of the current map type reads 0 without the manager.
class CMapProperties {
public:
    void LoadMapInfoTable();
    int GetCurrentMapProperty(int id) const;
    // The properties the program reads by name. Players outside the party, or of another guild,
    // count as enemies; the world's two flags; the reduced effects; the map-rule flags: players
    // outside the party targeted as enemies, the rank counters drawn, party creation refused.
    int GetNonPartyEnemyProperty() const { return GetCurrentMapProperty(7); }
    int GetOtherGuildEnemyProperty() const { return GetCurrentMapProperty(8); }
    int GetWorldFlagAProperty() const { return GetCurrentMapProperty(9); }
    int GetMinEffectProperty() const { return GetCurrentMapProperty(15); }
    int GetNonPartyTargetFlagProperty() const { return GetCurrentMapProperty(16); }
    int GetRankCounterProperty() const { return GetCurrentMapProperty(17); }
    int GetNoPartyCreationProperty() const { return GetCurrentMapProperty(18); }
    int GetWorldFlagBProperty() const { return GetCurrentMapProperty(19); }
    // The map-property packet: its eleven flag bits become the map type's properties, the map type
    // becomes current, and the reduced-effect and map-rule flags follow the properties.
    void ApplyMapPropertyFlags(int mapType, uint32_t flags);

    int m_mapType = 0;
    int m_mapRuleFlags[3] = {};
};
