// The number the figure-change window answers besides the framework's refresh.
#pragma once
#include "core/msg_number.h"

enum class ParamChangeMsg : int {
    kCompare = 64,  // val1: the name of the item compared with what is worn
};
