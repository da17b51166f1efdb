// The numbers the quick slot bar answers.
#pragma once
#include "core/msg_number.h"

enum class QuickSlotMsg : int {
    kUse = 41,  // val1: the slot
};
