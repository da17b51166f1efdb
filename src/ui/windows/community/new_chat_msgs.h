// The numbers the chat window answers, and the sender of a chat line.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

enum class NewChatMsg : int {
    kStep = 2,             // val1 0: one line more in the open history, otherwise one less
    kSetCount = 15,        // val1: the lines shown
    kShowOneLine = 16,     // the history shrinks to one line
    kLine = 37,            // val1: the line, val2: its colour, val3: its kind, val4: the speaker
    kPick = 39,            // val1: the row picked in the popup
    kFocusChat = 54,       // the typing line takes the focus
    kForgetName = 70,      // val1: a whisper name to drop
    kOtherKindLine = 115,  // taken and dropped
    kDetach = 117,         // val1: the tab to detach
    kAttach = 118,         // the sender, a detached history, comes back
};

inline void SendChatLine(UIWindow& chat, NewChatMsg msg, const char* text, uint32_t colour, intptr_t kind = 0,
                         intptr_t speaker = 0) {
    chat.SendMsg(nullptr, MsgNo(msg), reinterpret_cast<intptr_t>(text), colour, kind, speaker);
}
