// A clock's time state and the sweep of its moving vertex.
#include "context/skill_cool_down.h"

#include <cmath>

namespace {

constexpr uint32_t kCoolLastMinuteMs = 60000;
constexpr int32_t kCoolLastOctant = 7;
// The single-precision value of pi / 180, widened.
constexpr double kCoolDegreesToRadians = 0.017453293005625408;

}  // namespace

CoolTimeSlot::CoolTimeSlot(int32_t index, int32_t x, int32_t y, uint32_t total, uint32_t start,
                           uint32_t offset, int32_t mode)
    : m_total(total),
      m_start(start),
      m_offset(offset),
      m_mode(mode),
      m_x(x),
      m_y(y),
      m_index(index),
      m_colour(mode == 1 ? kGrowingColour : kCoverColour) {}

// Uses unsigned differences, so the elapsed time survives a wrap of the tick counter.
float CoolTimeSlot::Update(uint32_t now) {
    uint32_t elapsed = now - m_start + m_offset;
    // Unsigned: a clock already past its end never switches.
    if (m_mode == 1 && !m_lastMinute && m_total - elapsed <= kCoolLastMinuteMs) {
        m_lastMinute = 1;
        // Must come before m_total is replaced. With a total of 300000 and 245000 elapsed, 55000
        // remain: the offset becomes 5000 of a new 60000, and the sweep restarts at 30 degrees.
        m_offset = elapsed - m_total + kCoolLastMinuteMs;
        m_total = kCoolLastMinuteMs;
        m_start = now;
        m_angle = 0;
        m_colour = kLastMinuteColour;
        elapsed = m_offset;
    }
    ComputeSweep(elapsed);
    CoolTimeEdge& edge = m_edges[static_cast<size_t>(m_octant)];
    // Also catches a total of 0, for which ComputeSweep leaves the octant and angle alone.
    if (m_total <= elapsed) return edge.base;
    edge.current = EdgePoint(edge);
    return edge.current;
}

void CoolTimeSlot::ComputeSweep(uint32_t elapsed) {
    if (m_total == 0) return;
    float angle = 0;
    if (elapsed != 0) angle = static_cast<float>(static_cast<long double>(elapsed) / m_total * 360);
    // Stays in force from 315 degrees on, also past 360.
    m_octant = kCoolLastOctant;
    for (int32_t k = 0; k < kCoolLastOctant; ++k) {
        if (angle >= 45.0f * k && angle < 45.0f * k + 45) {
            m_octant = k;
            break;
        }
    }
    // Three vertices per triangle: growing counts the octants up to the current one, the cover
    // those from it onward. At 120 degrees the octant is 2, giving 9 or 18 vertices and an angle
    // of 60.
    m_vertexCount = m_mode == 1 ? 3 * m_octant + 3 : kVertexCount - 3 * m_octant;
    m_angle = 90 - (angle - 45.0f * m_octant);
}

// Dividing by the tangent of the complement moves the vertex from base by almost 0 at the octant's
// start towards half at its end. With half 16 and an angle of 60 the step is about 9.24.
float CoolTimeSlot::EdgePoint(const CoolTimeEdge& edge) const {
    const auto r = static_cast<float>(m_angle * kCoolDegreesToRadians);
    const auto t = static_cast<float>(std::tan(static_cast<double>(r)));
    const double step = edge.half / static_cast<double>(t);
    return static_cast<float>(edge.increasing ? edge.base + step : edge.base - step);
}

void CoolTimeSlot::AddEdge(int32_t octant, float base, int32_t half, bool increasing) {
    CoolTimeEdge& edge = m_edges[static_cast<size_t>(octant)];
    if (edge.set) return;
    edge = {base, base, half, increasing, true};
}
