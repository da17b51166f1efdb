// The numbers the item pick lists (identify, repair, refine, arrows, cards, spells, pet eggs) answer,
// and the senders of the entries that come as a name or a record.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

enum class ItemPickListMsg : int {
    kSpellMode = 27,  // the spell list: val1 its mode
    kAdd = 31,        // an entry: val1 a name, a record or an id, val2 the inventory index
    kValue = 34,      // val1: the list's own value (its kind or a count)
    kClear = 75,
    kCardName = 77,  // the card list: val1 the card's inventory index
};

inline void SendPickListName(UIWindow& list, const char* name, intptr_t index) {
    list.SendMsg(nullptr, MsgNo(ItemPickListMsg::kAdd), reinterpret_cast<intptr_t>(name), index, 0, 0);
}

// The arrow list reads an item id from the front of the record.
inline void SendPickListRecord(UIWindow& list, const void* record) {
    list.SendMsg(nullptr, MsgNo(ItemPickListMsg::kAdd), reinterpret_cast<intptr_t>(record), 0, 0, 0);
}
