// The numbers a whisper window answers.
#pragma once
#include "core/msg_number.h"

enum class WhisperMsg : int {
    kLine = 37,  // val1: the line, val2: its colour
    kPick = 48,  // val1: the menu row picked; the window manager sends it bare when a whisper arrives
    kMenu = 49,  // opens the right-button menu
};
