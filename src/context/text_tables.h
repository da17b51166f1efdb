// The text tables loaded at start: map display names and music, indoor maps, the buying-store
// items and the world-map positions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/table_reader.h"

// A key text and its value, both pointing into the table reader's copy of their file.
struct TextPair {
    const char* key;
    const char* value;
};

// A world-map rectangle in the 1280 x 1024 space of its file; valid 0 marks an empty bound.
struct MapPosRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0, valid = 0;
    bool operator==(const MapPosRect&) const = default;
    // Edges are outside.
    bool Contains(int32_t x, int32_t y) const { return left < x && x < right && top < y && y < bottom; }
};

class CTextTables {
public:
    bool LoadMp3NameTable();
    bool LoadIndoorRswTable();
    bool LoadMapNameTable();
    bool LoadBuyingStoreItemList();
    bool LoadMapPosTable();
    // The world-map table from the bytes of its file.
    void ScanMapPosTable(const char* bytes, size_t size);
    void ReloadTables();

    // Sorted tables of map names and music, and the indoor maps.
    std::vector<TextPair> m_mapDisplayNames;
    std::vector<TextPair> m_mapBgmNames;
    std::vector<const char*> m_indoorMaps;
    // World-map positions and the buying-store items.
    std::map<std::string, MapPosRect> m_mapPosAll;
    std::vector<std::map<std::string, MapPosRect>> m_mapPosGroups;  // m_mapPosGroupCount maps once read
    std::map<int, MapPosRect> m_mapPosGroupBounds;
    int m_mapPosScaled = 0;
    int m_mapPosGroupCount = -1;
    std::vector<int> m_buyingStoreItemIds;
    // The reader of the tables; their pointer tables point into its tokens.
    CTableReader m_tableReader;
};
