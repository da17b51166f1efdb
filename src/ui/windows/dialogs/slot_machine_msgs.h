// The number the two slot-machine windows (taming and the collection draw) answer.
#pragma once
#include "core/msg_number.h"

enum class SlotMachineMsg : int {
    kResult = 80,  // val1 0: val2 names the target; otherwise val2 is the frame to stop on
};
