// The number the chat ban window answers besides the framework's.
#pragma once
#include "core/msg_number.h"

enum class ProhibitListMsg : int {
    kSetAccount = 34,  // val1: the account the ban is for
};
