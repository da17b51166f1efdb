// The numbers the obtained-item notice answers, and the senders of those that carry a record or a text.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

struct InventoryItem;

enum class ItemObtainMsg : int {
    kItem = 34,        // val1: the item's record
    kNotice = 36,      // val1: money (1) or not, val2: the amount, val3: the item id's text
    kIdentified = 76,  // val1: whether the item is identified
};

inline void SendObtainedItem(UIWindow& notice, const InventoryItem& item) {
    notice.SendMsg(nullptr, MsgNo(ItemObtainMsg::kItem), reinterpret_cast<intptr_t>(&item), 0, 0, 0);
}

inline void SendObtainedNotice(UIWindow& notice, intptr_t money, intptr_t amount, const char* itemId) {
    notice.SendMsg(nullptr, MsgNo(ItemObtainMsg::kNotice), money, amount, reinterpret_cast<intptr_t>(itemId),
                   0);
}
