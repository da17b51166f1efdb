// The item collection entry's kind tests by its item id.
#include "data/item_collection_entry.h"

#include <charconv>

#include "data/item_tables.h"

int32_t ItemCollectionEntry::ItemId() const {
    int32_t id = 0;
    const char* end = m_itemId.data() + m_itemId.size();
    if (std::from_chars(m_itemId.data(), end, id).ec != std::errc()) return 0;
    return id;
}

bool ItemCollectionEntry::IsCard() const { return IsCardItem(ItemId()); }

bool ItemCollectionEntry::IsBook() const { return IsBookItem(ItemId()); }
