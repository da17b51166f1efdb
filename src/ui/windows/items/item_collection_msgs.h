// The numbers the item information windows answer, and the senders of the records they show.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

struct InventoryItem;
struct PetDescription;

enum class ItemCollectionMsg : int {
    kShowItem = 24,  // val1: the item, val2: 1 for a worn counterpart or a card of a worn slot
    kPetLines = 29,  // val1: the pet's description
};

inline void SendShowItem(UIWindow& info, const InventoryItem& item, UIWindow* from = nullptr,
                         intptr_t worn = 0) {
    info.SendMsg(from, MsgNo(ItemCollectionMsg::kShowItem), reinterpret_cast<intptr_t>(&item), worn, 0, 0);
}

inline void SendPetLines(UIWindow& info, const PetDescription& pet) {
    info.SendMsg(nullptr, MsgNo(ItemCollectionMsg::kPetLines), reinterpret_cast<intptr_t>(&pet), 0, 0, 0);
}
