// The view-point and fog tables: per-map camera bounds and fog, looked up by map name.
#include <algorithm>
#include <cstdlib>

#include "context/resource_names.h"
#include "context/view_fog_tables.h"
#include "core/file.h"
#include "core/text_utils.h"
#include "render/projection.h"

namespace {

constexpr size_t kViewPointValues = 9;
constexpr size_t kFogValues = 4;

// Fields end with '#'; a line break restarts the field, dropping what it held. A key and its
// values make a record; one cut by the end of the file is dropped.
void ScanRowTable(const uint8_t* bytes, size_t size, size_t valueCount, TextRows& table) {
    TextRow row;
    size_t fieldStart = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t c = bytes[i];
        if (c == '\n' || c == '\r') {
            fieldStart = i + 1;
            continue;
        }
        if (c != '#') continue;
        std::string field(reinterpret_cast<const char*>(bytes) + fieldStart, i - fieldStart);
        fieldStart = i + 1;
        if (row.key.empty()) {
            row.key = std::move(field);
            continue;
        }
        row.values.push_back(std::move(field));
        if (row.values.size() == valueCount) {
            table.push_back(std::move(row));
            row = {};
        }
    }
}

// std::string orders by unsigned bytes, a text that starts another first.
bool LoadRowTable(const char* fileName, size_t valueCount, TextRows& table) {
    table.clear();
    CFile file;
    if (!file.Open(fileName)) return false;
    ScanRowTable(file.GetBuffer(), file.GetLength(), valueCount, table);
    std::sort(table.begin(), table.end(), [](const TextRow& a, const TextRow& b) { return a.key < b.key; });
    return true;
}

std::vector<std::string> FindRow(const TextRows& table, const std::string& mapName, size_t valueCount,
                                 int& found) {
    const std::string key = CResourceNames::GetInstanceMapKey(mapName);
    const auto row = std::lower_bound(table.begin(), table.end(), key,
                                      [](const TextRow& r, const std::string& k) { return r.key < k; });
    found = row != table.end() && row->key == key;
    return found ? row->values : std::vector<std::string>(valueCount);
}

}  // namespace

bool CViewFogTables::LoadViewPointTable() {
    return LoadRowTable("ViewPointTable.txt", kViewPointValues, m_viewPointTable);
}

bool CViewFogTables::LoadFogParameterTable() {
    return LoadRowTable("fogParameterTable.txt", kFogValues, m_fogTable);
}

std::vector<std::string> CViewFogTables::GetViewPointRow(const std::string& mapName, int& found) const {
    return FindRow(m_viewPointTable, mapName, kViewPointValues, found);
}

std::vector<std::string> CViewFogTables::GetFogRow(const std::string& mapName, int& found) const {
    return FindRow(m_fogTable, mapName, kFogValues, found);
}

void CViewFogTables::ReadFogRow(const std::vector<std::string>& row, FogParameters& fog) {
    if (row.size() < kFogValues) return;
    fog.start = std::strtof(row[0].c_str(), nullptr);
    fog.end = std::strtof(row[1].c_str(), nullptr);
    fog.color = static_cast<uint32_t>(ParseHexText(row[2].c_str()));
    fog.density = std::strtof(row[3].c_str(), nullptr);
}
