// The frame pacing of the mode loops.
#include "app/frame_pacing.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/window.h"

namespace {

// Times wrap at 2^32 ms, so they are compared by their signed difference.
bool Before(uint32_t a, uint32_t b) { return int32_t(a - b) < 0; }

// The earlier of a due time held and ms.
void KeepEarlierDue(bool& has, uint32_t& due, uint32_t ms) {
    if (!has || Before(ms, due)) due = ms;
    has = true;
}

}  // namespace

void CFramePacing::MarkChanged(uint32_t now) {
    m_movingUntil = now + kSettleMs;
    m_moving = true;
    DueAt(now);
}

void CFramePacing::DueAt(uint32_t ms) { KeepEarlierDue(m_hasDue, m_due, ms); }

void CFramePacing::CursorDueAt(uint32_t ms) { KeepEarlierDue(m_hasCursorDue, m_cursorDue, ms); }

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
    bool has = m_moving && Before(now, m_movingUntil);
    at = now;
    if (m_hasDue) KeepEarlierDue(has, at, m_due);
    if (m_hasCursorDue) KeepEarlierDue(has, at, m_cursorDue);
    if (!has) return false;
    // Without a vertical-blank wait in the present, the display's rate caps the loop.
    if (m_frames + m_cursorFrames > 0 && Before(at, m_lastFrame + FramePeriodMs()))
        at = m_lastFrame + FramePeriodMs();
    return true;
}

CFramePacing::FrameKind CFramePacing::TakeFrame(uint32_t now) {
    if (m_moving && !Before(now, m_movingUntil)) m_moving = false;
    uint32_t at = 0;
    if (!NextWanted(now, at) || Before(now, at)) return kNoFrame;
    const bool whole = m_moving || (m_hasDue && !Before(now, m_due));
    // The cursor redrawn alone leaves what falls due later to its own frame.
    if (whole) m_hasDue = false;
    m_hasCursorDue = false;
    m_lastFrame = now;
    ++(whole ? m_frames : m_cursorFrames);
    return whole ? kWholeFrame : kCursorFrame;
}

bool CFramePacing::NextFrameWhole(uint32_t now) const {
    return m_moving && Before(now + kSureWholeMs, m_movingUntil);
}

uint32_t CFramePacing::WaitMs(uint32_t now, uint32_t maxMs) const {
    uint32_t at = 0;
    if (!NextWanted(now, at)) return maxMs;
    return Before(now, at) ? std::min(at - now, maxMs) : 0;
}

void CFramePacing::Wait(uint32_t now, uint32_t maxMs) const {
    if (const uint32_t wait = WaitMs(now, maxMs); wait > 0) platform::WaitMessage(wait);
}
