// Ground ring, cross and flash scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// Frame 0 only; kinds 0, 2, 4 and 5 play a sound, 4 to 8 are coloured.
void LaunchGroundFlash(CQelEffect& fx, uint8_t kind);
