// The searches over one navigation map and its link lookup by equality.
#include <string_view>

#include "platform/codepage.h"
#include "quest/navigation/navi_map.h"
#include "quest/navigation/navi_records.h"

namespace {

// The search compares wide texts of at most 99 characters, as a 100-unit buffer with its terminator holds.
constexpr size_t kSearchWideUnits = 100;
constexpr int32_t kMapHit = 1, kNpcHit = 2, kMonsterHit = 3;

// Wide text lets the word search compare whole characters. In a double-byte code page, a search by
// bytes could match the second half of one character and the first half of the next.
std::u16string SearchWide(std::string_view text) {
    std::u16string wide = platform::CodePageToWide(text, platform::ActiveCodePage());
    if (wide.size() > kSearchWideUnits - 1) wide.resize(kSearchWideUnits - 1);
    return wide;
}

// Every word must occur, in any order, and case counts. An empty word list matches every text.
bool Matches(const std::u16string& text, const std::vector<std::u16string>& words) {
    for (const std::u16string& word : words)
        if (text.find(word) == std::u16string::npos) return false;
    return true;
}

bool Lists(int32_t filter, int32_t kind) { return filter == 0 || filter == kind; }

// The mark is found anywhere in the name, so "a_inn" counts as an interior just as "a_in01" does.
bool IsInterior(const std::string& name) { return name.find("_in") != std::string::npos; }

// The node is passed untyped, so kind must name its real class: 1 for a map, 2 or 3 for an object.
NaviTargetInfo Hit(int32_t kind, const void* node) {
    NaviTargetInfo hit;
    hit.m_kind = kind;
    hit.m_node = node;
    return hit;
}

}  // namespace

void CNavi_Map::SearchWords(int32_t kind, const std::vector<std::string>& words,
                            std::vector<NaviTargetInfo>& results) const {
    std::vector<std::u16string> wideWords;
    for (const std::string& word : words) wideWords.push_back(SearchWide(word));
    const std::string mapText = m_name + " " + m_displayName + " ";
    if (Lists(kind, kMapHit) && !IsInterior(m_name) && Matches(SearchWide(mapText), wideWords))
        results.push_back(Hit(kMapHit, this));
    // Objects are matched on the map's text plus their own name, so one word may fit the map and
    // another the NPC. Words that fit the map's text alone list all its objects of the wanted
    // kinds. Objects on interior maps are listed too.
    const auto searchObjects = [&](int32_t hitKind, const std::vector<std::unique_ptr<CNavi_Object>>& list) {
        if (!Lists(kind, hitKind)) return;
        for (const auto& object : list)
            if (Matches(SearchWide(mapText + " " + object->GetName()), wideWords))
                results.push_back(Hit(hitKind, object.get()));
    };
    searchObjects(kNpcHit, m_npcs);
    searchObjects(kMonsterHit, m_monsters);
}

void CNavi_Map::ListAll(int32_t kind, std::vector<NaviTargetInfo>& results) const {
    if (Lists(kind, kMapHit) && !IsInterior(m_name)) results.push_back(Hit(kMapHit, this));
    if (Lists(kind, kNpcHit))
        for (const auto& npc : m_npcs) results.push_back(Hit(kNpcHit, npc.get()));
    if (Lists(kind, kMonsterHit))
        for (const auto& monster : m_monsters) results.push_back(Hit(kMonsterHit, monster.get()));
}

void CNavi_Map::ListMonstersByLevel(int32_t low, int32_t high, std::vector<NaviTargetInfo>& results) const {
    // Both ends of the range count, and a low above high lists nothing.
    for (const auto& monster : m_monsters)
        if (monster->m_x >= low && monster->m_x <= high) results.push_back(Hit(kMonsterHit, monster.get()));
}

CNavi_Link* CNavi_Map::FindEqualLink(const CNavi_Link& link) const {
    for (const auto& candidate : m_links)
        if (*candidate == link) return candidate.get();
    return nullptr;
}
