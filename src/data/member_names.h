// The names of characters by id, which the game mode keeps; the item names ask it for a maker.
#pragma once
#include <cstdint>
#include <string>

// The name of a character id, empty while it is not known yet (the source then asks the server).
using MemberNameSource = std::string (*)(uint32_t characterId);
// Registered by start-up, answered by the game mode; without one no name is known.
void SetMemberNameSource(MemberNameSource source);
std::string GetMemberName(uint32_t characterId);
