// The number a primitive answers: its effect is gone.
#pragma once
#include <cstdint>

#include "core/msg_number.h"

enum class EffectPrimMsg : int32_t {
    kOwnerGone = 24,
};
