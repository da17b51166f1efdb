// The tests a new character's name goes through before the creation request is sent.
#pragma once
#include <vector>

// The refusal messages for a typed name, in the order they are shown; empty when the name may be
// sent (its length past 23 bytes is checked separately).
std::vector<int> MakeCharNameRefusals(const char* name, int serviceType);
// Names kept for the operators: creation requests with them are dropped without a word.
bool IsReservedCharName(const char* name);
