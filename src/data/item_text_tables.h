// The storage of the item tables: the item, card, book, metal-process and quest display tables,
// their shared fallback records and the reader whose buffers hold their texts.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/static_object.h"
#include "core/table_reader.h"
#include "data/item_desc.h"

struct CItemTextTables {
    CTableReader m_reader;
    ItemDescTable m_items;
    ITEM_DESC m_fallbackItem;
    std::map<int32_t, CardNameInfo> m_cards;
    CardNameInfo m_fallbackCard{"sorry", "", ""};
    std::map<int32_t, std::vector<const char*>> m_books;
    std::map<int32_t, std::vector<const char*>> m_metalProcess;
    std::map<int32_t, QuestDisplayInfo> m_quests;
    QuestDisplayInfo m_fallbackQuest;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CItemTextTables> g_itemTextTablesObject;
extern CItemTextTables& g_itemTextTables;
