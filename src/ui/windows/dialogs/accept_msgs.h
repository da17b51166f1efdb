// The numbers the accept dialogs answer: each fills its question from its own message.
#pragma once
#include "core/msg_number.h"

enum class AcceptMsg : int {
    kFillConfirmation = 91,  // the star place, the mix and the bind-on-wear confirmations: their values
};
