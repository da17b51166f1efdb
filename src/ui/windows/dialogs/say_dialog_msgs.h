// The numbers the NPC's talk window answers, and the sender of its lines.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

enum class SayDialogMsg : int {
    kNextPage = 25,      // shows the next button
    kAddText = 26,       // val1: a line of talk, val2: the NPC, val3: a colour
    kRemoveAnswer = 32,  // drops the next or close button
    kClosePage = 63,     // shows the close button
    kClear = 75,
    kSetAnswer = 80,  // val1: the mode message the answer button sends
    kAddButton = 85,  // val1: the button id, val2: its picture's name
    kRemoveButton = 86,
};

inline void SendSayText(UIWindow& say, const char* text, uint32_t npcId) {
    say.SendMsg(nullptr, MsgNo(SayDialogMsg::kAddText), reinterpret_cast<intptr_t>(text), npcId, 0, 0);
}
