// The item record of the whole client, with the operations that read the item tables: the display
// name and its pieces, the name colour, names and description, id and type tests, copies, and the
// record's replay state.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/item_desc.h"

// A row of the item windows' lists; only the fields the record takes are kept.
struct ItemListRow {
    int32_t m_index = 0;
    int32_t m_price = 0;
    int32_t m_realPrice = 0;
    int32_t m_count = 0;
    int32_t m_type = 0;
    int32_t m_refine = 0;
    uint8_t m_isIdentified = 0;
    std::string m_itemName;  // the item id in decimal
    int32_t m_slot[4] = {};
};

// A shop entry of the client context: the index, two values, the type, the identified flag and
// the item id in decimal.
struct ItemShopEntry {
    int32_t m_index = 0;
    int32_t m_price = 0;
    int32_t m_realPrice = 0;
    int32_t m_type = 0;
    uint8_t m_isIdentified = 0;
    std::string m_itemName;
};

// Piece builders write at most this many characters and a terminator.
constexpr size_t kItemNamePieceSize = 128;

struct InventoryItem {
    InventoryItem() { Clear(); }

    // Every number and flag to 0; the texts stay.
    void Clear();
    // The numbers, the id text and the flags, but not m_secondText, m_category or m_extraValue.
    void CopyFrom(const InventoryItem& other);
    void SetItemId(int32_t id);
    int32_t GetItemId() const;
    // True when the text is not empty.
    bool SetSecondText(const std::string& text);
    void SetFromItemData(const ItemListRow& row);
    void SetFromShopEntry(const ItemShopEntry& entry);

    std::string GetDisplayName() const;
    // Pieces: each writes into buffer (cut to fit) and returns the characters written, 0 for none.
    int GetItemName(std::span<char> buffer) const;
    int GetUnidentifiedName(std::span<char> buffer) const;
    int FormatRefine(std::span<char> buffer) const;
    int FormatSpecialMark(std::span<char> buffer) const;
    int FormatStrengthPrefix(std::span<char> buffer) const;
    int FormatElementPrefix(std::span<char> buffer) const;
    int FormatMakerName(std::span<char> buffer) const;
    int FormatCardPrefix(std::span<char> buffer) const;
    int FormatCardPostfix(std::span<char> buffer) const;
    int FormatSlotCount(std::span<char> buffer) const;
    bool HasCardText() const;
    // 0xRRGGBB by the number of cards in slots beyond the item's slot count; 0 for none.
    int32_t GetCardColour() const;
    const char* GetResName() const;
    const std::vector<const char*>& GetDescription() const;

    bool IsNamedItem() const { return m_slot[0] == 254 || m_slot[0] == 255; }
    bool IsEquipment() const;
    bool IsIdInSpecialRange() const;
    bool IsIdIn501To599() const;
    bool IsIdIn994To997() const;
    bool IsId1000Or994To997() const;

    std::vector<uint8_t> WriteReplayState() const;
    // The offset after the end field (or reached at the list's end or at a damaged field); -1,
    // changing nothing, when the list does not start with the start field.
    int32_t ReadReplayState(std::span<const uint8_t> list);

    uint32_t m_type;
    uint32_t m_location;
    int32_t m_itemIndex;
    uint32_t m_wearState;
    int32_t m_num;
    int32_t m_price;
    int32_t m_realPrice;
    int32_t m_slot[4];
    std::string m_itemName;
    std::string m_secondText;
    uint8_t m_isIdentified;
    uint8_t m_stateFlag;
    int32_t m_refiningLevel;
    int16_t m_category;
    uint32_t m_extraValue;
    int32_t m_extraValue2;
    uint8_t m_extraFlag;
    uint8_t m_isNew;
    uint8_t m_isPending;

private:
    const ITEM_DESC& Desc() const;
    int CardPieces(std::span<char> buffer, bool postfix) const;
};

// The item table's slot count of the item.
int32_t GetItemSlotCount(const InventoryItem& item);
