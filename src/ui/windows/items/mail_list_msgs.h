// The numbers the mail list window answers.
#pragma once
#include "core/msg_number.h"

enum class MailListMsg : int {
    kShowItem = 101,      // the attached item into the description window
    kWrite = 103,         // val1: the name a new mail goes to
    kDropAttached = 104,  // the attached item goes back to the inventory
};
