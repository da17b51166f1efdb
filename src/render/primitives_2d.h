// 2D shapes drawn on the screen list.
#pragma once
#include <cstdint>

// Least stand-in until the 2D primitives are built: nothing is queued.
inline void DrawFilledRect(int, int, int, int, uint32_t) {}
