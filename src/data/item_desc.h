// The records of the item tables: an item's texts and numbers, a card's name parts, a quest's display.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

// The texts are not owned: they point into the item tables' reader buffers or into the item
// information manager's records, and live as long as those.
struct ITEM_DESC {
    const char* m_identifiedDisplayName = nullptr;
    const char* m_identifiedResourceName = nullptr;
    std::vector<const char*> m_identifiedDescription;
    const char* m_unidentifiedDisplayName = nullptr;
    const char* m_unidentifiedResourceName = nullptr;
    std::vector<const char*> m_unidentifiedDescription;
    int32_t m_equipSlotMask = 0;
    int32_t m_slotCount = 0;
    std::vector<int32_t> m_paramValues;
    int32_t m_classNum = 0;
};

using ItemDescTable = std::map<int32_t, ITEM_DESC>;

struct CardNameInfo {
    const char* m_illustName = nullptr;
    const char* m_prefixName = nullptr;
    const char* m_postfixName = nullptr;
};

struct QuestDisplayInfo {
    const char* m_title = nullptr;
    const char* m_listImage = nullptr;
    const char* m_detailImage = nullptr;
    const char* m_description = nullptr;
    const char* m_summary = nullptr;
};
