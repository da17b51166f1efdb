// Counters, beams, notes, spirals and shockwaves: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchTreeGlow(CQelEffect& fx, const char* texture, uint8_t kind);
