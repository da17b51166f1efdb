// The numbers the shortcut bar answers.
#pragma once
#include "core/msg_number.h"

enum class ShortcutMsg : int {
    kResize = 14,  // val1 3 (the hot key): val2 more rows; val1 7 (the grip): its new height in val3
    kUse = 41,     // val1: the column, val2: the row
};
