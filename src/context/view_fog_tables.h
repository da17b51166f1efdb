// The per-map view-point and fog tables.
#pragma once
#include <string>
#include <vector>

struct FogParameters;

// A per-map table row: the map name as the file writes it and the row's values as text.
struct TextRow {
    std::string key;
    std::vector<std::string> values;
};
using TextRows = std::vector<TextRow>;

// Rows by map name, an instance map's prefix trimmed; found is 1 for a row, else 0 with a row of
// empty texts.
class CViewFogTables {
public:
    bool LoadViewPointTable();
    bool LoadFogParameterTable();
    std::vector<std::string> GetViewPointRow(const std::string& mapName, int& found) const;
    std::vector<std::string> GetFogRow(const std::string& mapName, int& found) const;
    // A fog row into the renderer's fog: start, end and density as numbers, the colour from "0x"
    // and hexadecimal digits; a text that is no number reads 0. A short row changes nothing.
    static void ReadFogRow(const std::vector<std::string>& row, FogParameters& fog);

    TextRows m_viewPointTable;
    TextRows m_fogTable;
};
