// The numbers the NPC's menu window and the warp destination list answer, and the sender of an
// entry's text.
#pragma once
#include "core/msg_number.h"
#include "ui/window.h"

enum class ChooseMsg : int {
    kAddEntry = 27,  // val1: the entry's text
};

enum class ChooseWarpMsg : int {
    kAddDestination = 27,  // val1: the map's name
    kSetSkill = 59,
};

// Both lists take an entry's text as message 27.
inline void SendChoiceEntry(UIWindow& list, const char* text) {
    list.SendMsg(nullptr, MsgNo(ChooseMsg::kAddEntry), reinterpret_cast<intptr_t>(text), 0, 0, 0);
}
