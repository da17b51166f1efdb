// The number the quest detail window answers.
#pragma once
#include "core/msg_number.h"

enum class QuestDetailMsg : int {
    kShowQuest = 61,  // val1: the quest
};
