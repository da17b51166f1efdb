// Sprite-animation effects: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// The festive sprites of 363, 364, 509, 519 and 545, on frame 0.
void LaunchEventSprite(CQelEffect& fx, int8_t kind);
