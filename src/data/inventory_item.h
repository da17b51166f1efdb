// The item record of the whole client: what one held, sold or stored item is.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

// Piece builders write at most this many characters and a terminator.
constexpr size_t kItemNamePieceSize = 128;

// Least stand-in until the item record and the item tables are built: the fields the windows read,
// the id kept as decimal text, and the blank name of an id the tables do not hold.
struct InventoryItem {
    void SetItemId(int32_t id) { m_itemName = std::to_string(id); }
    int32_t GetItemId() const { return std::atoi(m_itemName.c_str()); }
    // Writes into buffer (cut to fit) and returns the characters written.
    int GetItemName(std::span<char> buffer) const {
        if (buffer.size() < 2) return 0;
        buffer[0] = ' ';
        buffer[1] = '\0';
        return 1;
    }

    uint32_t m_type = 0;
    uint32_t m_location = 0;
    int32_t m_itemIndex = 0;
    uint32_t m_wearState = 0;
    int32_t m_num = 0;
    int32_t m_price = 0;
    int32_t m_realPrice = 0;
    int32_t m_slot[4] = {};
    std::string m_itemName;  // the item id as a decimal number
    std::string m_secondText;
    uint8_t m_isIdentified = 0;
};
