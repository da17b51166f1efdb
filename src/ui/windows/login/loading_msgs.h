// The number the loading window answers.
#pragma once
#include "core/msg_number.h"

enum class LoadingWndMsg : int {
    kPercent = 17,  // val1: how far the bar is filled
};
