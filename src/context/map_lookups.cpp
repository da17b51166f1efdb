// Map names, music and indoor flags by map file name, the world-map scaling and small text operations.
#include <algorithm>
#include <cstring>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/text_tables.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"

namespace {

// Answers questions about a map by its file name and fits the world map's rectangles to the
// screen. Name, music and indoor lookups share one path: GetInstanceMapKey reduces the name to a
// key, then a binary search runs over a table held by TextTables, so those tables must stay in
// strcmp order. ScaleMapPositions rewrites its rectangles in place and must run after they are
// loaded.
constexpr int kMapLookupTitleHeight = 17;

bool MapKeyBefore(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

// The value of the key in a table sorted by key, or null.
const char* FindMapPair(const std::vector<TextPair>& table, const std::string& key) {
    // lower_bound stops at the first key not below the wanted one, which may be a different key or
    // the end, hence the equality test.
    const auto it = std::lower_bound(table.begin(), table.end(), key.c_str(),
                                     [](const TextPair& p, const char* k) { return MapKeyBefore(p.key, k); });
    return it != table.end() && key == it->key ? it->value : nullptr;
}

int32_t MapLookupScale(int32_t value, float factor) {
    // Adding a half before the cut rounds values from zero up to the nearest: 101 * 0.8 = 80.8
    // gives 81.
    return static_cast<int32_t>(static_cast<float>(value) * factor + 0.5f);
}

}  // namespace

std::string CResourceNames::GetInstanceMapKey(const std::string& mapName) {
    std::string key = mapName;
    const size_t mark = key.rfind('@');
    // Drops three of the four characters before the last '@', keeping the fourth: "0011@tower"
    // becomes "1@tower". With fewer than four characters before it the name stays whole.
    if (mark != std::string::npos && mark > 3) key.erase(mark - 4, 3);
    return key;
}

const char* CResourceNames::GetMapDisplayName(const char* mapName) const {
    const char* name =
        FindMapPair(g_clientContext.TextTables().m_mapDisplayNames, GetInstanceMapKey(mapName));
    return name ? name : GetMsgStr(msg_texts::kUnknownPlaceText);
}

const char* CResourceNames::GetMapBgm(const char* mapName) const {
    const char* music = FindMapPair(g_clientContext.TextTables().m_mapBgmNames, GetInstanceMapKey(mapName));
    return music ? music : "bgm\\01.mp3";
}

bool CResourceNames::IsIndoorMap(const char* mapName) const {
    const std::string key = GetInstanceMapKey(mapName);
    const auto it =
        std::lower_bound(g_clientContext.TextTables().m_indoorMaps.begin(),
                         g_clientContext.TextTables().m_indoorMaps.end(), key.c_str(), MapKeyBefore);
    return it != g_clientContext.TextTables().m_indoorMaps.end() && key == *it;
}

void CResourceNames::ScaleRectToScreen(MapPosRect& rect) {
    const float sx = static_cast<float>(g_clientContext.m_display.width) / 1280.0f;
    // The title strip is taken off the height here and added back to top and bottom. At 1024x768,
    // sy is 751/1024, so a top of 512 becomes 376 + 17 = 393.
    const float sy = static_cast<float>(g_clientContext.m_display.height - kMapLookupTitleHeight) / 1024.0f;
    rect.left = MapLookupScale(rect.left, sx);
    rect.top = MapLookupScale(rect.top, sy) + kMapLookupTitleHeight;
    rect.right = MapLookupScale(rect.right, sx);
    rect.bottom = MapLookupScale(rect.bottom, sy) + kMapLookupTitleHeight;
}

// Scaled with the screen size of the first call; later calls leave the rectangles alone.
int CResourceNames::ScaleMapPositions() {
    // Scaling overwrites its own input, so a second pass would shrink or stretch the rectangles
    // again.
    if (g_clientContext.TextTables().m_mapPosScaled) return g_clientContext.TextTables().m_mapPosScaled;
    const size_t groups = g_clientContext.TextTables().m_mapPosGroupCount < 0
                              ? 0
                              : static_cast<size_t>(g_clientContext.TextTables().m_mapPosGroupCount);
    for (size_t i = 0; i < groups && i < g_clientContext.TextTables().m_mapPosGroups.size(); ++i)
        for (auto& [name, rect] : g_clientContext.TextTables().m_mapPosGroups[i]) ScaleRectToScreen(rect);
    for (auto& [group, rect] : g_clientContext.TextTables().m_mapPosGroupBounds) ScaleRectToScreen(rect);
    // Set even when the tables were empty. The copies in m_mapPosAll keep their unscaled numbers.
    g_clientContext.TextTables().m_mapPosScaled = 1;
    return g_clientContext.TextTables().m_mapPosScaled;
}

bool CResourceNames::IsPriceText(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // A loop, since the erase may shift another comma into place i. The blank added at the end
        // keeps the length: "1,234" becomes "1234 ".
        while (text[i] == ',') {
            text.erase(i, 1);
            text.push_back(' ');
        }
        // On false the text keeps the commas already taken out; an empty text passes.
        if (!(text[i] >= '0' && text[i] <= '9') && text[i] != ' ') return false;
    }
    return true;
}

bool CResourceNames::HasNpcShadow(int job) { return job != 45 && job != 104 && job != 111; }

void CResourceNames::UnderscoreToSpace(const std::string& text, std::string& out) {
    out = text;
    UnderscoreToSpaceInPlace(out.data(), out.size());
}

std::string CResourceNames::MakeRswName(const std::string& name) {
    // Too short to hold a name before a dot and a three-letter extension; beyond that the last
    // three characters are replaced unchecked, "abc.gat" giving "abc.rsw".
    if (name.size() <= 4) return name;
    return name.substr(0, name.size() - 3) + "rsw";
}
