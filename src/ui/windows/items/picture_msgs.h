// The number the card and item picture windows answer.
#pragma once
#include "core/msg_number.h"

enum class PictureWndMsg : int {
    kShow = 62,  // val1: the item's name, val2: whether it is identified
};
