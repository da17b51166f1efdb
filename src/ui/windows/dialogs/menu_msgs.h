// The numbers the text menu window answers; it answers its owner with the control's kCtlImageMenuPick.
#pragma once
#include "core/msg_number.h"

enum class MenuMsg : int {
    kFinish = 30,   // fits the window to its entries and shows it
    kAddText = 31,  // val1: an entry's text
    kAddSeparator = 72,
    kSetOwner = 83,  // val1: the window the pick goes to
};
