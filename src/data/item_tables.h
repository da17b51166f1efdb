// The item tables' loading and lookups. Lookups never insert: an absent id yields the table's
// shared fallback record (so writing into it changes it for every absent id).
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/item_desc.h"

// Rebuilds every table from the item text tables and the item information; pointers into the
// tables and their texts kept from before are invalid afterwards. Always 0.
int32_t LoadItemTables();

ITEM_DESC& FindItemDesc(int32_t id, ItemDescTable& table);
ITEM_DESC& LookupItemTableEntry(int32_t id);
CardNameInfo& FindCardInfo(int32_t id);
CardNameInfo& GetCardTableEntry(int32_t id);
bool IsCardItem(int32_t id);
bool IsBookItem(int32_t id);
// The group's item list; empty for a group the table lacks.
const std::vector<const char*>& LookupMetalProcessList(int32_t group);
QuestDisplayInfo& LookupQuestDisplay(int32_t questId);
// Item ids in ascending order whose identified name (or, for a card, its prefix or postfix)
// equals the needle or, with substring, contains it.
std::vector<int32_t> SearchItemsByName(std::string_view needle, bool cardsOnly, bool substring);
// The same search as the 16-bit ids a search request carries; ids past 16 bits cannot be asked for
// and are left out.
std::vector<uint16_t> FindItemIdsByName(std::string_view text, bool cards, bool contains);
