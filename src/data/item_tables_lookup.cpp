// The item tables' lookups and the search of items by name.
#include <cstdint>
#include <cstring>

#include "data/item_tables.h"
#include "data/item_text_tables.h"

// Answers questions about the loaded item tables and searches items by name. Lookups by id go
// through FindOrFallback, which hands back a table's record or the fallback kept beside it in
// g_itemTextTables, while the card and book tests just ask whether the id is present. The name
// search walks the item table, looks at card records where the item's own name fails, and is
// narrowed to 16-bit ids by FindItemIdsByName.
CStaticObject<CItemTextTables> g_itemTextTablesObject;
// constinit has the reference bound before any dynamic initialisation, but the object behind it
// must be built before its tables are used.
constinit CItemTextTables& g_itemTextTables = g_itemTextTablesObject.Object();

namespace {

template <class Table, class Record>
Record& FindOrFallback(Table& table, int32_t id, Record& fallback) {
    const auto it = table.find(id);
    return it != table.end() ? it->second : fallback;
}

// Compares bytes, so case matters. An empty needle matches any name in substring mode and just an
// empty one otherwise. The name must not be null.
bool NameMatches(const char* name, std::string_view needle, bool substring) {
    const std::string_view text(name);
    return substring ? text.find(needle) != std::string_view::npos : text == needle;
}

}  // namespace

// The table is the caller's choice, but the fallback is the one in g_itemTextTables.
ITEM_DESC& FindItemDesc(int32_t id, ItemDescTable& table) {
    return FindOrFallback(table, id, g_itemTextTables.m_fallbackItem);
}

ITEM_DESC& LookupItemTableEntry(int32_t id) { return FindItemDesc(id, g_itemTextTables.m_items); }

CardNameInfo& FindCardInfo(int32_t id) {
    return FindOrFallback(g_itemTextTables.m_cards, id, g_itemTextTables.m_fallbackCard);
}

CardNameInfo& GetCardTableEntry(int32_t id) { return FindCardInfo(id); }

bool IsCardItem(int32_t id) { return g_itemTextTables.m_cards.count(id) != 0; }

bool IsBookItem(int32_t id) { return g_itemTextTables.m_books.count(id) != 0; }

const std::vector<const char*>& LookupMetalProcessList(int32_t group) {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<const char*> kNone;
    const auto it = g_itemTextTables.m_metalProcess.find(group);
    return it != g_itemTextTables.m_metalProcess.end() ? it->second : kNone;
}

QuestDisplayInfo& LookupQuestDisplay(int32_t questId) {
    return FindOrFallback(g_itemTextTables.m_quests, questId, g_itemTextTables.m_fallbackQuest);
}

std::vector<int32_t> SearchItemsByName(std::string_view needle, bool cardsOnly, bool substring) {
    std::vector<int32_t> found;
    for (const auto& [id, item] : g_itemTextTables.m_items) {
        const bool isCard = IsCardItem(id);
        if (cardsOnly && !isCard) continue;
        // An item without an identified name is passed over before its card texts are tried, so a
        // nameless card is not found by prefix or postfix.
        if (!item.m_identifiedDisplayName || !*item.m_identifiedDisplayName) continue;
        bool match = NameMatches(item.m_identifiedDisplayName, needle, substring);
        if (!match && isCard) {
            const CardNameInfo& card = FindCardInfo(id);
            match = card.m_prefixName && NameMatches(card.m_prefixName, needle, substring);
            if (!match && card.m_postfixName) match = NameMatches(card.m_postfixName, needle, substring);
        }
        if (match) found.push_back(id);
    }
    return found;
}

std::vector<uint16_t> FindItemIdsByName(std::string_view text, bool cards, bool contains) {
    std::vector<uint16_t> ids;
    // The range test comes before the cast, which would otherwise turn 65536 into id 0; 65535 is
    // the highest id kept.
    for (int32_t id : SearchItemsByName(text, cards, contains))
        if (id >= 0 && id <= UINT16_MAX) ids.push_back(uint16_t(id));
    return ids;
}
