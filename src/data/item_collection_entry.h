// One entry of the item collection window's list, its item id kept as decimal text.
#pragma once
#include <cstdint>
#include <string>

struct ItemCollectionEntry {
    std::string m_itemId;

    bool IsCard() const;
    bool IsBook() const;
    // The id the text starts with; 0 when it starts with no number or one past 32 bits.
    int32_t ItemId() const;
};
