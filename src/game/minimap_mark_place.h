// Where one mark lands on the mini-map's 128-pixel square, kept on its border when asked.
#pragma once
#include <cstdint>

struct MiniMapMarkPlace {
    bool shown = false;
    float x = 0, y = 0;  // screen centre
    int side = 0;        // 0 inside; 1 left, 2 right, 3 top, 4 bottom when kept on the border
};

// The map is gridWidth x gridHeight cells; view holds the visible fractions x0, y0, x1, y1.
MiniMapMarkPlace PlaceMiniMapMark(int32_t gridWidth, int32_t gridHeight, int32_t x, int32_t y, int32_t size,
                                  const float* view, int screenWidth, bool clamp);
