// The numbers a character copy answers before the character's own.
#pragma once
#include <cstdint>

#include "core/msg_number.h"

enum class CharacterCopyMsg : int32_t {
    kColour = 0,  // a1, a2, a3: red, green, blue
};
