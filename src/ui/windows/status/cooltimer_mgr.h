// The cool-down clock manager: the status clocks by state type and the two queues of clock blocks
// a frame hands to the renderer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "context/skill_cool_down.h"
#include "core/singleton.h"

struct RenderPrim;

class CCooltimerMgr : public CSingleton<CCooltimerMgr> {
public:
    CCooltimerMgr();
    ~CCooltimerMgr();
    CCooltimerMgr(const CCooltimerMgr&) = delete;
    CCooltimerMgr& operator=(const CCooltimerMgr&) = delete;

    // The clock value: the replay's while one plays back, the UI clock's otherwise.
    static uint32_t ClockNow();

    // A key's timer is replaced, its last minute started anew.
    void AddTimer(int32_t key, int32_t total, int32_t start, int32_t offset);
    // The status clock of a state type; null when none was added.
    CoolTimeSlot* FindClock(int32_t key);
    // Lays out the clock's eight triangles around (cx, cy) with half sizes (w, h) and queues them:
    // a status clock (mode 1) at its icon, a bar clock (mode 0) at origin + its slot unless its y is
    // not above rowLimit (6 for 0). A clock at x or y 0 or below, or fully transparent, is skipped.
    void LayoutClock(int32_t cx, int32_t cy, int32_t w, int32_t h, CoolTimeSlot& slot, int32_t rowLimit,
                     int32_t originX, int32_t originY);
    // Submits the queued window clocks in order and empties the queue (after each window is drawn).
    void FlushWindowClocks();
    void FlushStatusClocks();
    void DiscardStatusClocks() { m_statusQueue.clear(); }

    size_t QueuedWindowClocks() const { return m_windowQueue.size(); }
    size_t QueuedStatusClocks() const { return m_statusQueue.size(); }

private:
    friend class CSingleton<CCooltimerMgr>;
    bool ConstructedOk() const { return m_initialised; }
    void QueueStatusClock(CoolTimeSlot& slot);
    void QueueBarClock(CoolTimeSlot& slot, int32_t rowLimit, int32_t originX, int32_t originY);
    // A list block over a copy of the clock's vertices, or null without a renderer.
    static RenderPrim* ClockBlock(const CoolTimeSlot& slot);

    bool m_initialised = false;
    std::vector<RenderPrim*> m_windowQueue;
    std::vector<RenderPrim*> m_statusQueue;
    std::map<int32_t, CoolTimeSlot> m_timers;
};
