// Lighting a built ground: vertex colours from summed corner normals, and the half-cell light.
#include <algorithm>

#include "res/altitude_res.h"
#include "world/ground15.h"
#include "world/shading.h"

namespace {

// Turns per-cell normals into vertex colours for the built surfaces, and lightmap samples into a
// light grid with two entries per cell side. LightCells reads cell heights, normals and surface
// colours, and writes the colours of the top, front and right quads. PostBuild is a separate pass
// that compares cell heights with attribute heights and stores either white or the result of
// HalfCellLight in m_halfCellLight. That pass reads the lightmap slots through the top surfaces,
// so the slots must be attached and filled before it runs.
constexpr int kA = 1, kB = 2;  // the top surface's triangles (P0, P1, P2) and (P1, P3, P2)

// A neighbour's triangles count toward a corner where its own corner there has exactly this height.
struct CornerShare {
    // Row k of kShares lists the four cells that meet at corner k, the cell itself first. For
    // corner 0, the cell at (-1, -1) touches the point with its corner 3, which belongs to (P1,
    // P3, P2) alone, hence kB.
    int di, dj, corner, triangles;
};

// clang-format off
constexpr CornerShare kShares[4][4] = {
    {{0, 0, 0, kA},      {0, -1, 2, kA | kB}, {-1, 0, 1, kA | kB}, {-1, -1, 3, kB}},
    {{0, 0, 1, kA | kB}, {1, 0, 0, kA},       {0, -1, 3, kB},      {1, -1, 2, kA | kB}},
    {{0, 0, 2, kA | kB}, {-1, 0, 3, kB},      {0, 1, 0, kA},       {-1, 1, 1, kA | kB}},
    {{0, 0, 3, kB},      {1, 0, 2, kA | kB},  {0, 1, 1, kA | kB},  {1, 1, 0, kA}},
};
// clang-format on

}  // namespace

// Needs one normals entry per cell in the order of m_cells: 0 and 1 for the top's two triangles, 2
// for the front quad, 3 for the right one.
void C3dGround15::LightCells(const std::vector<std::array<Vector3d, 4>>& normals,
                             const Vector3d& lightDirection, const Vector3d& diffuse,
                             const Vector3d& ambient) {
    const MapLight light{lightDirection, diffuse, ambient};
    const auto index = [&](int32_t i, int32_t j) {
        return static_cast<size_t>(i) + static_cast<size_t>(j) * m_width;
    };
    // The surface colour of the top of the cell whose corner 0 is the vertex; 0 without one.
    const auto base = [&](int32_t i, int32_t j) {
        const GroundCell* cell = GetCell(i, j);
        return cell && cell->top ? cell->top->colour : 0u;
    };
    const auto shade = [&](GroundVertex& v, const Vector3d& n, uint32_t colour) {
        // The top byte of the surface colour is not used; alpha is passed as 255.
        v.colour =
            ShadeColour(255, static_cast<float>(colour >> 16 & 0xFF), static_cast<float>(colour >> 8 & 0xFF),
                        static_cast<float>(colour & 0xFF), LightFactors(n, light));
    };
    for (int32_t j = 0; j < m_height; ++j) {
        for (int32_t i = 0; i < m_width; ++i) {
            GroundCell& cell = m_cells[index(i, j)];
            const auto& own = normals[index(i, j)];
            if (cell.top) {
                for (int k = 0; k < 4; ++k) {
                    Vector3d sum;
                    for (const CornerShare& s : kShares[k]) {
                        const GroundCell* other = GetCell(i + s.di, j + s.dj);
                        // The exact comparison keeps a height step between cells as a hard edge,
                        // while level joins are smoothed. The cell's own entry compares a height
                        // with itself, so its own triangles take part in the sum.
                        if (!other || other->h[s.corner] != cell.h[k]) continue;
                        const auto& n = normals[index(i + s.di, j + s.dj)];
                        if (s.triangles & kA) sum.Add(n[0]);
                        if (s.triangles & kB) sum.Add(n[1]);
                    }
                    sum.Normalize();
                    // Vertex k sits on corner 0 of the cell at (i + (k & 1), j + (k >> 1)), so k =
                    // 3 takes the colour of (i + 1, j + 1). Tops that meet at a point thus use the
                    // same base colour there.
                    shade(cell.top->v[k], sum, base(i + (k & 1), j + (k >> 1)));
                }
            }
            if (cell.front) {
                // The front quad stands on the high-z edge, so both its upper and lower vertices
                // take colours from row j + 1 and share one flat normal.
                for (int k = 0; k < 4; ++k) shade(cell.front->v[k], own[2], base(i + (k & 1), j + 1));
            }
            if (cell.right) {
                // Here even k maps to row j + 1 and odd k to row j: the right quad runs from high
                // z to low z.
                for (int k = 0; k < 4; ++k) shade(cell.right->v[k], own[3], base(i + 1, j + 1 - (k & 1)));
            }
        }
    }
}

// Averages the sample of a half cell with those of its four side neighbours. A place outside the
// grid, or without a top or slot, counts as 255 in every channel, so the divisor stays 5.
Vector3d C3dGround15::HalfCellLight(int32_t a, int32_t b) const {
    const int32_t around[5][2] = {{a, b}, {a, b - 1}, {a, b + 1}, {a + 1, b}, {a - 1, b}};
    float sum[4] = {0, 0, 0, 0};  // brightness, red, green, blue
    for (const auto& at : around) {
        // Tested before halving, so that -1 is not taken for column or row 0.
        const bool inside = at[0] >= 0 && at[0] < 2 * m_width && at[1] >= 0 && at[1] < 2 * m_height;
        const GroundCell* cell = inside ? GetCell(at[0] / 2, at[1] / 2) : nullptr;
        const LightmapSlot* slot = cell && cell->top ? cell->top->slot : nullptr;
        // Half cell (5, 2) lies in cell (2, 1) and reads sample 1 + 2 * 0 = 1.
        const uint32_t sample = slot ? slot->samples[at[0] % 2 + 2 * (at[1] % 2)] : 0xFFFFFFFF;
        for (int c = 0; c < 4; ++c) sum[c] += static_cast<float>(sample >> (24 - 8 * c) & 0xFF);
    }
    const float brightness = sum[0] / 5 / 255;
    Vector3d light{sum[1] / 5 / 128 + brightness, sum[2] / 5 / 128 + brightness,
                   sum[3] / 5 / 128 + brightness};
    const float largest = std::max({light.x, light.y, light.z});
    // Dividing by the largest channel keeps the proportions where clamping would shift the hue.
    // Means of 255 throughout give about 2.99 per channel and end as 1.
    if (largest > 1) light = {light.x / largest, light.y / largest, light.z / largest};
    return light;
}

void C3dGround15::PostBuild() {
    if (!NeedsPostBuild() || m_halfCellLight.empty()) return;
    for (int32_t b = 0; b < 2 * m_height; ++b) {
        for (int32_t a = 0; a < 2 * m_width; ++a) {
            const CAttrCell* attr = m_attributes ? m_attributes->GetCell(a, b) : nullptr;
            const float mean = attr ? (attr->h[0] + attr->h[1] + attr->h[2] + attr->h[3]) / 4 : 0.0f;
            float lowest, highest;
            GetCellHeightRange(a / 2, b / 2, lowest, highest);
            // A cell without a top reports a lowest height of 999999, fails this test and stays
            // white. With a lowest height of 10, a mean of 7.5 still gets computed light and a
            // mean of 7 does not.
            m_halfCellLight[static_cast<size_t>(a) + static_cast<size_t>(b) * 2 * m_width] =
                lowest - 2.5f <= mean ? HalfCellLight(a, b) : Vector3d{1, 1, 1};
        }
    }
}
