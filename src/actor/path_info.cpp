// The timed path's queries: where a walker is, and where it goes next, at a given time.
#include "actor/path_info.h"

#include <cstddef>

namespace {

// Linear from a to b over the part dt of span.
float Lerp(float a, float b, uint32_t dt, uint32_t span) {
    return a + (b - a) * static_cast<float>(dt) / static_cast<float>(span);
}

// The segment i with step i's time <= t < step i + 1's time, looked for from segment i on (t not
// before step i's time); the last step's index when t is at or after the last arrival.
size_t SegmentAt(const std::vector<PathStep>& steps, size_t i, uint32_t t) {
    while (i < steps.size() - 1 && steps[i + 1].time <= t) ++i;
    return i;
}

}  // namespace

int32_t CPathInfo::GetPosition(uint32_t t, float& x, float& y, int32_t& direction) {
    const size_t count = m_steps.size();
    if (count < 2) return -1;
    if (t < m_steps[0].time) {
        x = static_cast<float>(m_steps[0].column);
        y = static_cast<float>(m_steps[0].row);
        direction = m_steps[1].direction;
        return 0;
    }
    const size_t i = SegmentAt(m_steps, SearchStart(t), t);
    if (i == count - 1) {
        x = static_cast<float>(m_steps[i].column);
        y = static_cast<float>(m_steps[i].row);
        direction = m_steps[i].direction;
        return -1;
    }
    const PathStep &from = m_steps[i], &to = m_steps[i + 1];
    const uint32_t dt = t - from.time, span = to.time - from.time;
    const float startX = i == 0 ? GetStartX() : static_cast<float>(from.column);
    const float startY = i == 0 ? GetStartY() : static_cast<float>(from.row);
    x = Lerp(startX, static_cast<float>(to.column), dt, span);
    y = Lerp(startY, static_cast<float>(to.row), dt, span);
    direction = dt < span / 2 ? from.direction : to.direction;
    SetStepIndex(static_cast<int32_t>(i));
    return static_cast<int32_t>(i);
}

bool CPathInfo::IsUsable() const { return m_steps.size() >= 2 && m_steps[0].time != 0; }

// The cache only saves work going forward: a time before the cached segment (the server's clock
// stepped back) searches again from the start rather than jumping to the goal.
size_t CPathInfo::SearchStart(uint32_t t) const {
    const auto i = static_cast<size_t>(GetStepIndex());
    return GetStepIndex() < 0 || i >= m_steps.size() - 1 || t < m_steps[i].time ? 0 : i;
}

int32_t CPathInfo::GetSegment(uint32_t t, uint32_t& nextTime, int32_t& nextColumn, int32_t& nextRow) {
    const size_t count = m_steps.size();
    if (!IsUsable()) return -1;
    const size_t i = t < m_steps[0].time ? 0 : SegmentAt(m_steps, SearchStart(t), t);
    if (i < count - 1) SetStepIndex(static_cast<int32_t>(i));
    const PathStep& next = m_steps[i == count - 1 ? i : i + 1];
    nextTime = next.time;
    nextColumn = next.column;
    nextRow = next.row;
    return i == count - 1 ? -1 : static_cast<int32_t>(i);
}

uint32_t CPathInfo::GetEndTime() const { return m_steps.empty() ? 0 : m_steps.back().time; }

uint32_t CPathInfo::GetDuration() const {
    return m_steps.empty() ? 0 : m_steps.back().time - m_steps[0].time;
}
