// The estimate of the server's clock that movement runs on, and the calendar clock.
#include <ctime>

#include "context/player_status.h"

namespace {

// An estimate more than this far ahead of the server is pulled back by as much.
constexpr uint32_t kServerTickSlack = 144;
// Readings in a row that ran ahead before the estimate is pulled back.
constexpr int kDriftLimit = 4;
// The server's ticks run this far behind the moment a packet is read.
constexpr uint32_t kServerTickLag = 72;

}  // namespace

void CPlayerStatus::SetServerTime(uint32_t tick) {
    m_serverTickBase = m_nowMs() - tick;
    m_serverTickDrift = 0;
}

uint32_t CPlayerStatus::GetServerTime() const { return m_nowMs() - m_serverTickBase - kServerTickLag; }

// The comparisons take the signed difference, so they hold when the estimate and the tick lie on
// both sides of the 32-bit wrap.
void CPlayerStatus::SyncServerTime(uint32_t tick) {
    const uint32_t before = m_nowMs();
    const int32_t ahead = static_cast<int32_t>(before - m_serverTickBase - tick);
    if (ahead < 0) {
        m_serverTickBase = before - tick;
        m_serverTickDrift = 0;
    } else if (ahead > static_cast<int32_t>(kServerTickSlack)) {
        if (++m_serverTickDrift < kDriftLimit) return;
        m_serverTickBase += kServerTickSlack + (m_nowMs() - before);
        m_serverTickDrift = 0;
    } else {
        m_serverTickDrift = 0;
    }
}

uint32_t CPlayerStatus::CalendarClockMs(int64_t unixMs) {
    const int64_t milliseconds = ((unixMs % 1000) + 1000) % 1000;
    const time_t seconds = static_cast<time_t>((unixMs - milliseconds) / 1000);
    tm utc{};
    gmtime_r(&seconds, &utc);
    // a month counts 31 days, the year only its low 8 bits, the hours nine ahead of UTC
    uint32_t value = static_cast<uint32_t>(utc.tm_year + 1900) & 0xFF;
    value = value * 12 + static_cast<uint32_t>(utc.tm_mon + 1);
    value = value * 31 + static_cast<uint32_t>(utc.tm_mday);
    value = value * 24 + static_cast<uint32_t>(utc.tm_hour) + 9;
    value = value * 60 + static_cast<uint32_t>(utc.tm_min);
    value = value * 60 + static_cast<uint32_t>(utc.tm_sec);
    return value * 1000 + static_cast<uint32_t>(milliseconds);
}

int64_t CPlayerStatus::UtcNowMs() {
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
