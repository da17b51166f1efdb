// The number the character selection answers besides the framework's arrows.
#pragma once
#include "core/msg_number.h"

enum class SelectCharMsg : int {
    kDelete = 33,  // as the delete button
};
