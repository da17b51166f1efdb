// The number the status window answers besides the framework's.
#pragma once
#include "core/msg_number.h"

enum class StatusWndMsg : int {
    kPlaceButtons = 35,  // the raise buttons follow the points
};
