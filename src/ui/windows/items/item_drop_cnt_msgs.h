// The numbers the amount window answers.
#pragma once
#include "core/msg_number.h"

enum class AmountWndMsg : int {
    kSetMode = 13,  // val1: what the amount is for, val2: the amount shown first in the cash shop's mode
    kSetName = 29,  // val2: the item's name
};
