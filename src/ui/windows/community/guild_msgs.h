// The numbers the guild window's pages answer.
#pragma once
#include "core/msg_number.h"

enum class GuildMsg : int {
    kSwitchTab = 69,  // val1: the page to show instead
};
