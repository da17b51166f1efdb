// The timed path that actors walk by and hold by value, with its steps; the world's path finder fills it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// One step of a path: a whole cell, the direction of the step that reaches it and its arrival time.
struct PathStep {
    int32_t column = 0;
    int32_t row = 0;
    int32_t direction = 0;
    uint32_t time = 0;
};

// A timed walk: walkers ask it where they are at a given time instead of moving frame by frame.
class CPathInfo {
public:
    void ResetStepIndex() { m_stepIndex = 0; }
    int32_t GetStepIndex() const { return m_stepIndex; }
    void SetStepIndex(int32_t index) { m_stepIndex = index; }
    float GetStartX() const { return m_startX; }
    void SetStartX(float x) { m_startX = x; }
    float GetStartY() const { return m_startY; }
    void SetStartY(float y) { m_startY = y; }

    // Position and facing at time t, in cells (the centre of cell n is n). Returns the segment
    // under way, 0 before the start, -1 at or after the end; a path of fewer than two steps
    // answers -1 and leaves the outputs alone.
    int32_t GetPosition(uint32_t t, float& x, float& y, int32_t& direction);
    // The next step's arrival time and cell at time t; the same answers as GetPosition, whose
    // segment it also keeps for the next query. A path that is not usable answers -1 and leaves the
    // outputs alone.
    int32_t GetSegment(uint32_t t, uint32_t& nextTime, int32_t& nextColumn, int32_t& nextRow);
    // Two steps or more, and a first time other than 0.
    bool IsUsable() const;
    // 0 for a path without steps.
    uint32_t GetEndTime() const;
    uint32_t GetDuration() const;

    std::vector<PathStep> m_steps;
    int32_t m_stepIndex = 0;  // the segment found by the last query; 0 for a fresh path
    float m_startX = 0;       // the exact start position, in path coordinates
    float m_startY = 0;

private:
    // Where a query at time t starts looking: the cached segment when t is not before it.
    size_t SearchStart(uint32_t t) const;
};
