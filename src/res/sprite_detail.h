// The sprite-detail switches: process-wide options that halve the sprites loaded while they are set.
#pragma once
#include <cstdint>

// 0 or 1; read by the sprite reader at each load. Set from the options and the graphics-detail window.
extern int32_t SpriteHalveWidth;
extern int32_t SpriteHalveHeight;
