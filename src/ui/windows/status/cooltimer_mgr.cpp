// The cool-down timer manager: the status clocks by state type and their queue of a frame.
#include "ui/windows/status/cooltimer_mgr.h"

CoolTimeSlot* CCooltimerMgr::FindClock(int32_t stateType) {
    const auto it = m_timers.find(stateType);
    return it == m_timers.end() ? nullptr : &it->second;
}

void CCooltimerMgr::DrawClock(int32_t, int32_t, int32_t, int32_t, CoolTimeSlot& slot, int32_t, int32_t,
                              int32_t) {
    if (slot.m_x <= 0 || slot.m_y <= 0) return;
    m_statusQueue.push_back(&slot);
}

void CCooltimerMgr::FlushClocks() {
    m_shownClocks += int32_t(m_statusQueue.size());
    m_statusQueue.clear();
}
