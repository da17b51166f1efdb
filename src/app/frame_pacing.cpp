// The frame pacing of the mode loops.
#include "app/frame_pacing.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/window.h"

namespace {

// Times wrap at 2^32 ms, so they are compared by their signed difference.
bool Before(uint32_t a, uint32_t b) { return int32_t(a - b) < 0; }

}  // namespace

void CFramePacing::MarkChanged(uint32_t now) {
    m_movingUntil = now + kSettleMs;
    m_moving = true;
    DueAt(now);
}

void CFramePacing::DueAt(uint32_t ms) {
    if (!m_hasDue || Before(ms, m_due)) m_due = ms;
    m_hasDue = true;
}

uint32_t CFramePacing::FramePeriodMs() {
    if (platform::PresentWaitsForVBlank()) return 0;
    return 1000 / uint32_t(std::max(platform::DisplayRefreshHz(), 1));
}

uint32_t CFramePacing::FramePeriodLeft(uint32_t frameStart, uint32_t now) {
    const uint32_t period = FramePeriodMs();
    const uint32_t spent = now - frameStart;
    return spent < period ? period - spent : 0;
}

bool CFramePacing::NextWanted(uint32_t now, uint32_t& at) const {
    const bool moving = m_moving && Before(now, m_movingUntil);
    if (!moving && !m_hasDue) return false;
    at = moving ? now : m_due;
    if (moving && m_hasDue && Before(m_due, at)) at = m_due;
    // Without a vertical-blank wait in the present, the display's rate caps the loop.
    if (m_frames > 0 && Before(at, m_lastFrame + FramePeriodMs())) at = m_lastFrame + FramePeriodMs();
    return true;
}

bool CFramePacing::TakeFrame(uint32_t now) {
    if (m_moving && !Before(now, m_movingUntil)) m_moving = false;
    uint32_t at = 0;
    if (!NextWanted(now, at) || Before(now, at)) return false;
    m_hasDue = false;
    m_lastFrame = now;
    ++m_frames;
    return true;
}

uint32_t CFramePacing::WaitMs(uint32_t now, uint32_t maxMs) const {
    uint32_t at = 0;
    if (!NextWanted(now, at)) return maxMs;
    return Before(now, at) ? std::min(at - now, maxMs) : 0;
}

void CFramePacing::Wait(uint32_t now, uint32_t maxMs) const {
    if (const uint32_t wait = WaitMs(now, maxMs); wait > 0) platform::WaitMessage(wait);
}
