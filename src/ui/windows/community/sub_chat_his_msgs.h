// The numbers a detached chat history answers.
#pragma once
#include "core/msg_number.h"

enum class SubChatHisMsg : int {
    kLine = 37,  // val1: the line, val2: its colour, val3: the speaker
};
