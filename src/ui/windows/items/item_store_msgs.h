// The numbers the storage's category windows and its search results answer: the main window passes
// its buttons on to them under the buttons' own ids.
#pragma once
#include "core/msg_number.h"

enum class ItemStoreSubMsg : int {
    kBack = 205,  // the storage's own order again
    kSort = 323,
    kSearch = 324,  // the search text filters the list again
};
