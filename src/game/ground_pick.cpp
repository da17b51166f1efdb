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

// The ray's cell along one axis of the grid and the distance to the border it crosses next.
struct AxisWalk {
    int32_t cell = 0, step = 0, count = 0;
    float next = kNever, between = kNever;

    AxisWalk(float from, float towards, float low, float size, int32_t cells, float at) : count(cells) {
        cell = std::clamp(static_cast<int32_t>(std::floor((from + towards * at - low) / size)), 0, count - 1);
        if (towards == 0) return;
        step = towards < 0 ? -1 : 1;
        between = size / std::fabs(towards);
        next = (low + size * static_cast<float>(cell + (step > 0 ? 1 : 0)) - from) / towards;
    }
    // False when the step leaves the grid.
    bool Advance() {
        next += between;
        cell += step;
        return cell >= 0 && cell < count;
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
    AxisWalk column(o.x, d.x, lowX, size, attr.m_width, stretch.enter),
        row(o.z, d.z, lowZ, size, attr.m_height, stretch.enter);
    for (;;) {
        // A hit behind the origin is the ground the camera has passed, not one it points at.
        const float distance = attr.IntersectCell(ray, column.cell, row.cell);
        if (distance >= 0 && distance < kNoHit) {
            x = column.cell;
            y = row.cell;
            return true;
        }
        AxisWalk& across = column.next < row.next ? column : row;
        if (across.next > stretch.leave || !across.Advance()) return false;
    }
}
