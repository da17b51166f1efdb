// The ground pick: a walk over the cells under the ray in the order the ray crosses them, so that the
// first cell hit holds the nearest hit and the walk stops there.
#include "game/ground_pick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "math/picking.h"
#include "res/altitude_res.h"

namespace {

constexpr float kNoHit = 999999.0f;
constexpr float kNever = std::numeric_limits<float>::infinity();

// The distances along the ray between which it is inside every slab so far; empty when enter > leave.
struct Stretch {
    float enter = 0, leave = kNoHit;

    void Clip(float from, float towards, float low, float high) {
        if (towards == 0) {
            if (from < low || from > high) leave = -1;
            return;
        }
        const float t0 = (low - from) / towards, t1 = (high - from) / towards;
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
};

// The ray's cell along one axis of the grid, the distance to the border it crosses next, and what the
// cell tests need of the cell's two borders: kept from step to step, as they change only on a step.
struct AxisWalk {
    int32_t cell = 0, step = 0, count = 0, half = 0, size = 0;
    float from = 0, next = kNever, between = kNever;
    // The cell's low and high border coordinates, the width between them both ways, and the ray's
    // origin from each border.
    float low = 0, high = 0, width = 0, backWidth = 0, fromLow = 0, fromHigh = 0;

    AxisWalk(float origin, float towards, float edge, int32_t cellSize, int32_t cells, float at)
        : count(cells), half(cells / 2), size(cellSize), from(origin) {
        const auto fsize = static_cast<float>(cellSize);
        cell =
            std::clamp(static_cast<int32_t>(std::floor((from + towards * at - edge) / fsize)), 0, count - 1);
        Borders();
        if (towards == 0) return;
        step = towards < 0 ? -1 : 1;
        between = fsize / std::fabs(towards);
        next = (edge + fsize * static_cast<float>(cell + (step > 0 ? 1 : 0)) - from) / towards;
    }
    // False when the step leaves the grid.
    bool Advance() {
        next += between;
        cell += step;
        if (cell < 0 || cell >= count) return false;
        Borders();
        return true;
    }
    // As C3dAttr::IntersectCell places a cell's corners, to the bit.
    void Borders() {
        low = static_cast<float>(static_cast<int64_t>(cell - half) * size);
        high = static_cast<float>(static_cast<int64_t>(cell + 1 - half) * size);
        width = high - low;
        backWidth = low - high;
        fromLow = from - low;
        fromHigh = from - high;
    }
};

// C3dAttr::IntersectCell for one ray over many cells. Its two triangle tests (RayTriangleIntersect)
// are done here with the same operations in the same order, so every distance is the same to the bit;
// but a cell's edges run along the grid's axes, and the terms that multiply a zero edge component by
// the ray's direction are the same for every cell, so they are taken once per ray.
struct GroundRay {
    Vector3d o, d;
    float dzZero, dyZero;  // d.z * 0 and d.y * 0, signed zeros (d is finite)

    GroundRay(const Vector3d& origin, const Vector3d& direction)
        : o(origin), d(direction), dzZero(direction.z * 0.0f), dyZero(direction.y * 0.0f) {}

    // Distance along the ray to the cell's two triangles, or kNoHit.
    float Distance(const CAttrCell& cell, const AxisWalk& x, const AxisWalk& z) const {
        const float h0 = cell.h[0], h1 = cell.h[1], h2 = cell.h[2], h3 = cell.h[3];
        const float depth = z.width;
        float answer = kNoHit;
        // (low x, low z), (high x, low z), (low x, high z), s = origin - first corner.
        {
            const Vector3d e1{x.width, h1 - h0, 0.0f}, e2{0.0f, h2 - h0, depth};
            const Vector3d p{d.y * depth - d.z * e2.y, dzZero - d.x * depth, d.x * e2.y - dyZero};
            float t;
            if (Hit({x.fromLow, o.y - h0, z.fromLow}, p, e1, e2, t)) answer = std::min(t, kNoHit);
        }
        // (high x, low z), (high x, high z), (low x, high z), s = origin - first corner.
        {
            const Vector3d e1{0.0f, h3 - h1, depth}, e2{x.backWidth, h2 - h1, depth};
            const Vector3d p{d.y * depth - d.z * e2.y, d.z * e2.x - d.x * depth, d.x * e2.y - d.y * e2.x};
            float t;
            if (Hit({x.fromHigh, o.y - h1, z.fromLow}, p, e1, e2, t) && t < answer) answer = t;
        }
        return answer;
    }

    // RayTriangleIntersect once p = d x e2 is known.
    bool Hit(const Vector3d& s, const Vector3d& p, const Vector3d& e1, const Vector3d& e2, float& t) const {
        float u = 0, v = 0;
        return RayTriangleHitFrom(d, Dot(e1, p), s, p, e1, e2, u, v, t);
    }
};

bool Finite(const Vector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

bool PickGroundCellOnRay(const C3dAttr& attr, const Ray& ray, int32_t& x, int32_t& y) {
    if (attr.m_width <= 0 || attr.m_height <= 0 || attr.m_cellSize <= 0) return false;
    const Vector3d &o = ray.origin, &d = ray.direction;
    if (!Finite(o) || !Finite(d)) return false;
    const auto size = static_cast<float>(attr.m_cellSize);
    // The grid's low edges, as the cells' own corners place them.
    const float lowX = -size * static_cast<float>(attr.m_width / 2),
                lowZ = -size * static_cast<float>(attr.m_height / 2);
    Stretch stretch;
    stretch.Clip(o.x, d.x, lowX, lowX + size * static_cast<float>(attr.m_width));
    stretch.Clip(o.z, d.z, lowZ, lowZ + size * static_cast<float>(attr.m_height));
    stretch.Clip(o.y, d.y, attr.m_leastHeight, attr.m_greatestHeight);
    if (stretch.enter > stretch.leave) return false;
    AxisWalk column(o.x, d.x, lowX, attr.m_cellSize, attr.m_width, stretch.enter),
        row(o.z, d.z, lowZ, attr.m_cellSize, attr.m_height, stretch.enter);
    const GroundRay ground(o, d);
    const CAttrCell* cells = attr.m_cells.data();
    const auto width = static_cast<size_t>(attr.m_width);
    for (;;) {
        // The walk keeps both cells inside the grid.
        const CAttrCell& cell =
            cells[static_cast<size_t>(row.cell) * width + static_cast<size_t>(column.cell)];
        // A hit behind the origin is the ground the camera has passed, not one it points at.
        const float distance = ground.Distance(cell, column, row);
        if (distance >= 0 && distance < kNoHit) {
            x = column.cell;
            y = row.cell;
            return true;
        }
        AxisWalk& across = column.next < row.next ? column : row;
        if (across.next > stretch.leave || !across.Advance()) return false;
    }
}
