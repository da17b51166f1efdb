// The numbers every NPC, shop and vendor window answers alike: who it deals with and which way.
#pragma once
#include "core/msg_number.h"

enum class NpcWindowMsg : int {
    kSetNpc = 28,     // val1: the NPC, vendor or shop owner; val2: the limit where the window has one
    kShopMode = 36,   // val1: buy (0) or sell (1), or the form a shop window shows
    kSetLimit = 119,  // val1: the money a buying store may spend
};
