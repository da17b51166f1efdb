// The world-map table "mapPosTable.txt": groups of map rectangles and each group's bounds.
#include <algorithm>
#include <string>

#include "context/text_tables.h"
#include "core/file.h"
#include "core/language_bridge.h"
#include "core/text_utils.h"

namespace {

// More groups than any world map has means a damaged count line.
constexpr int kMostMapPosGroups = 4096;

void Widen(MapPosRect& bounds, const MapPosRect& rect) {
    if (!bounds.valid) {
        bounds = rect;
        return;
    }
    bounds.left = std::min(bounds.left, rect.left);
    bounds.top = std::min(bounds.top, rect.top);
    bounds.right = std::max(bounds.right, rect.right);
    bounds.bottom = std::max(bounds.bottom, rect.bottom);
}

// One record in the making: group, name, then the four numbers of its rectangle.
struct Record {
    std::string group, name;
    std::vector<std::string> numbers;
};

}  // namespace

bool CTextTables::LoadMapPosTable() {
    CFile file;
    if (!file.Open(LocalizedPath("mapPosTable.txt"))) return false;
    ScanMapPosTable(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
    return true;
}

// A record needs the count line before it and a group below the count; others are dropped, as is
// the whole table when the count is negative or absurd.
void CTextTables::ScanMapPosTable(const char* bytes, size_t size) {
    m_mapPosGroups.clear();
    m_mapPosAll.clear();
    m_mapPosGroupBounds.clear();
    size_t fieldStart = 0;
    Record record;
    int currentGroup = 0;
    MapPosRect bounds;
    auto storeBounds = [&] {
        if (bounds.valid) m_mapPosGroupBounds[currentGroup] = bounds;
        bounds = MapPosRect{};
    };
    for (size_t at = 0; at < size; ++at) {
        const char c = bytes[at];
        if (c == '\n' || c == '\r') {
            fieldStart = at + 1;
        } else if (c == '@') {
            if (m_mapPosGroupCount != -1) continue;
            m_mapPosGroupCount = ParseIntText(std::string_view(bytes + fieldStart, at - fieldStart));
            if (m_mapPosGroupCount < 0 || m_mapPosGroupCount > kMostMapPosGroups) {
                m_mapPosGroupCount = 0;
                return;
            }
            m_mapPosGroups.resize(static_cast<size_t>(m_mapPosGroupCount));
        } else if (c == '#') {
            std::string field(bytes + fieldStart, at - fieldStart);
            fieldStart = at + 1;
            if (record.group.empty()) {
                const int group = ParseIntText(field);
                record.group = std::move(field);
                if (group != currentGroup) {
                    storeBounds();
                    currentGroup = group;
                }
            } else if (record.name.empty()) {
                record.name = std::move(field);
            } else {
                record.numbers.push_back(std::move(field));
                if (record.numbers.size() < 4) continue;
                const MapPosRect rect{ParseIntText(record.numbers[0]), ParseIntText(record.numbers[1]),
                                      ParseIntText(record.numbers[2]), ParseIntText(record.numbers[3]), 1};
                if (currentGroup >= 0 && currentGroup < static_cast<int>(m_mapPosGroups.size())) {
                    m_mapPosGroups[static_cast<size_t>(currentGroup)][record.name] = rect;
                    m_mapPosAll[record.name] = rect;
                    Widen(bounds, rect);
                }
                record = Record{};
            }
        }
    }
    storeBounds();
}
