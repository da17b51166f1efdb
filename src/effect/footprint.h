// The footprint effect of characters.
#pragma once
#include <cstdint>

class CPc;

// Least stand-in until the footprint effect is built: counts the calls on the character and keeps
// the position of the last one; kind 1 is the effect-state footprint, 2 the render flag's.
void LeaveFootprint(CPc& pc, int32_t kind);
