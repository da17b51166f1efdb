// The cool-down timer manager.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "context/skill_cool_down.h"
#include "core/singleton.h"

// Least stand-in until the status bars are built: no pie geometry is made; the clocks queued for a
// frame are counted as shown when flushed.
class CCooltimerMgr : public CSingleton<CCooltimerMgr> {
public:
    // Hands the cool-down overlays queued while a window was drawn to the renderer.
    void FlushScreenItems() {}

    // The status clock of a state type; null when none was added.
    CoolTimeSlot* FindClock(int32_t stateType);
    void AddClock(int32_t stateType, const CoolTimeSlot& slot) { m_timers[stateType] = slot; }
    // Queues the pie of the clock around (cx, cy) with half sizes (w, h) at its screen point; a clock
    // at x or y 0 or below is not laid out.
    void DrawClock(int32_t cx, int32_t cy, int32_t w, int32_t h, CoolTimeSlot& slot, int32_t rowLimit,
                   int32_t originX, int32_t originY);
    // Submits the queued status clocks and empties the queue; or only empties it.
    void FlushClocks();
    void DiscardClocks() { m_statusQueue.clear(); }
    size_t QueuedClockCount() const { return m_statusQueue.size(); }
    // The status clocks flushed so far.
    int32_t ShownClockCount() const { return m_shownClocks; }

private:
    std::map<int32_t, CoolTimeSlot> m_timers;
    std::vector<const CoolTimeSlot*> m_statusQueue;
    int32_t m_shownClocks = 0;
};
