// Where a name balloon stands around its actor on a screen of a size: below, above, left or right,
// kept on the screen to within 3 pixels.
#pragma once
#include <cstdint>

struct BalloonPoint {
    int32_t x = 0, y = 0;
    bool operator==(const BalloonPoint&) const = default;
};

BalloonPoint NameBalloonPoint(int32_t placement, int32_t screenW, int32_t screenH, int32_t actorX,
                              int32_t actorY, float scale, int32_t w, int32_t h);
