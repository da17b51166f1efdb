// The item record of the whole client: what one held, sold or stored item is.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

// Least stand-in until the item record and the item tables are built: the fields the windows read,
// the id kept as decimal text, and a blank name for every id.
struct InventoryItem {
    uint32_t m_type = 0;
    uint32_t m_location = 0;
    int32_t m_itemIndex = 0;
    uint32_t m_wearState = 0;
    int32_t m_num = 0;
    int32_t m_price = 0;
    int32_t m_realPrice = 0;
    uint32_t m_slot[4] = {};
    std::string m_itemName;  // the item id as a decimal number
    std::string m_secondText;
    uint8_t m_isIdentified = 0;

    void SetItemId(int id) { m_itemName = std::to_string(id); }
    int GetItemId() const { return std::atoi(m_itemName.c_str()); }
    std::string GetItemName() const { return " "; }
};
