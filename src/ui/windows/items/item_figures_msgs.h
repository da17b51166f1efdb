// The number the storage and the cart windows answer alike: their figures are rewritten.
#pragma once
#include "core/msg_number.h"

enum class ItemFiguresMsg : int {
    kFigures = 55,  // val1, val2: the count and the most it holds, where the sender knows them
};
