// The numbers the making windows (the process and its result) answer.
#pragma once
#include "core/msg_number.h"

enum class MakeTargetMsg : int {
    kTarget = 40,        // val1: the item to make; the result window: val2 non-zero on success
    kMaterialBack = 75,  // val1: the name of a material dragged back to the inventory
};
