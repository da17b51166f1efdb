// A texture laid over a square of ground cells, turned about the square's centre.
#include "actor/turned_cells.h"

#include <cmath>

#include "actor/ground_port.h"

// Turns the texture coordinates rather than the cells: each corner's offset from the square's
// centre is rotated, moved back and divided by the size, and the ground port draws the cell with
// the result. Without a port or a positive size nothing is drawn.
void DrawTurnedCells(const Matrix& view, int32_t firstX, int32_t firstY, int32_t size, float angle,
                     bool mirrored, uint32_t colour, CTexture* texture) {
    CGroundPort* host = GetGroundPort();
    if (!host || size <= 0) return;
    const float c = std::cos(angle * kTurnDegreesToRadians), n = std::sin(angle * kTurnDegreesToRadians);
    const float s = float(size), h = s * 0.5f;
    static constexpr int kCorner[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int32_t j = 0; j < size; ++j) {
        for (int32_t i = 0; i < size; ++i) {
            float uv[8];
            for (int k = 0; k < 4; ++k) {
                // With size 2 and angle 0 the offsets run from -1 to 1, so u runs from 0 to 1.
                const float p = float(i + kCorner[k][0]) - h, q = float(j + kCorner[k][1]) - h;
                const float u = (h + c * p + n * q) / s;
                uv[2 * k] = mirrored ? 1 - u : u;
                uv[2 * k + 1] = (h + c * q - n * p) / s;
            }
            host->DrawCellQuad(view, firstX + i, firstY + j, colour, texture, uv);
        }
    }
}
