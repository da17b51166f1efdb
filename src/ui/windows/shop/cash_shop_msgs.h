// The numbers the cash shop window answers.
#pragma once
#include "core/msg_number.h"

enum class CashShopMsg : int {
    kCartStep = 7,    // val1: the cart's scroll step
    kOpen = 120,      // val1: the cash, val2: the points
    kRecount = 121,   // the cart's totals again
    kBalances = 122,  // val1: the cash, val2: the points
};
