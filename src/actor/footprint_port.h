// The footprints characters leave, made by the effect floor above the actors.
#pragma once
#include <cstdint>

class CPc;

// Registered once at start; until then no footprint is left.
void SetFootprintMaker(void (*maker)(CPc& pc, int32_t kind));
void LeaveFootprintOf(CPc& pc, int32_t kind);
