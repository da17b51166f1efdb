// A texture laid over a square of ground cells, turned about the square's centre.
#pragma once
#include <cstdint>

class CTexture;
struct Matrix;

// Degrees to radians as the ground markers turn, with pi to six places.
inline constexpr float kTurnDegreesToRadians = 3.141592f / 180;

// The size x size cells from (firstX, firstY) show the whole texture turned by angle degrees;
// mirrored runs the texture's u the other way.
void DrawTurnedCells(const Matrix& view, int32_t firstX, int32_t firstY, int32_t size, float angle,
                     bool mirrored, uint32_t colour, CTexture* texture);
