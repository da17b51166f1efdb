// The time scheduler and the partial-shutdown schedule.
#include "app/time_scheduler.h"

#include <ctime>

#include "app/mode_host.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

ScheduleClock g_clock = nullptr;

}  // namespace

void SetScheduleClock(ScheduleClock clock) { g_clock = clock; }

// A clock set through SetScheduleClock replaces the system time for all schedules; null brings the
// system time back.
int32_t ScheduleNow() { return g_clock ? g_clock() : static_cast<int32_t>(std::time(nullptr)); }

CSchedule::CSchedule(int32_t lastTime, int32_t interval, int mode)
    : m_lastTime(lastTime), m_interval(interval), m_mode(mode) {}

void CSchedule::Process(int32_t now) {
    // Mode 1 counts the next interval from this run. In other modes the last time stays, so a
    // schedule remains due at each update unless its interval changes.
    if (m_mode == 1) m_lastTime = now;
}

// The comparison is strict: last time 1000 with interval 60 is due at 1061, not 1060. An interval
// of 0 or less is never due.
bool CSchedule::IsDue(int32_t now) const { return m_interval > 0 && m_lastTime + m_interval < now; }

CPartialShutDownSchedule::CPartialShutDownSchedule(int32_t lastTime, int32_t interval, int mode)
    : CSchedule(lastTime, interval, mode) {}

void CPartialShutDownSchedule::SetPeriod(int32_t end, int32_t now) {
    m_currentTime = CDateTime(now);
    m_endTime = CDateTime(end);
    // An end already reached leaves the remaining time and the interval untouched. With two hours
    // or more left, the interval from the constructor also stays.
    if (end - now <= 0) return;
    m_remaining = end - now;
    if (m_remaining < 3600)
        ArmNextWarning();
    else if (m_remaining < 7200)
        m_interval = m_remaining - 3000;  // the next run comes 50 minutes before the end
}

// From the current step on, the first threshold still ahead decides the next run.
void CPartialShutDownSchedule::ArmNextWarning() {
    // Thresholds already passed are skipped, so late warnings do not come in a burst. With 700
    // seconds left, a threshold of 600 gives an interval of 100. If none is ahead, m_step reaches
    // kSteps and the old interval runs once more before Process ends the schedule.
    for (; m_step < kSteps; ++m_step) {
        const int32_t ahead = m_remaining - kThresholds[m_step];
        if (ahead > 0) {
            m_interval = ahead;
            return;
        }
    }
}

void CPartialShutDownSchedule::Process(int32_t now) {
    CSchedule::Process(now);
    m_remaining = m_endTime.GetValue() - now;
    if (m_remaining >= 3600) {
        // Whole hours and the minutes left over: 5400 seconds gives 1 and 30.
        SendNotice(FormatCheckedMsg(GetMsgStr(msg_texts::kShutdownTimeLeftMsg),
                                    {m_remaining / 3600, m_remaining % 3600 / 60}));
    } else if (m_step >= kSteps) {
        // Only marks the schedule as finished, because Update is still using the object; its next
        // pass erases it.
        m_active = false;
    } else if (g_modeHost.GetGameMode()) {
        // Warnings that fall due outside the game are not counted; the next run in the game shows them.
        const CDateTime& e = m_endTime;
        SendNotice(FormatCheckedMsg(
            GetMsgStr(msg_texts::kShutdownDateMsg),
            {e.GetYear(), e.GetMonth(), e.GetDay(), e.GetHour(), e.GetMinute(), e.GetSecond()}));
        ++m_step;
        ArmNextWarning();
    }
}

void CPartialShutDownSchedule::SendNotice(const std::string& text) {
    // Chat texts hold at most 255 characters.
    const std::string notice = text.substr(0, 255);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, notice.c_str(), 0xFFFF, 0, 0);
}

CTimeScheduler::CTimeScheduler() : m_valid(true) {}
CTimeScheduler::~CTimeScheduler() = default;

// Takes ownership, so the pointer must come from new and is invalid once Update erases the
// schedule. The start time given to the constructor is replaced, and the first interval counts
// from here.
CSchedule* CTimeScheduler::AddSchedule(CSchedule* schedule) {
    if (!schedule) return nullptr;
    schedule->m_lastTime = ScheduleNow();
    m_schedules.emplace_back(schedule);
    return schedule;
}

void CTimeScheduler::Update() {
    for (auto it = m_schedules.begin(); it != m_schedules.end();) {
        CSchedule* schedule = it->get();
        if (!schedule) {
            ++it;
        } else if (!schedule->m_active) {
            // Erasing yields the following element, so this branch must not advance the iterator
            // as the others do.
            it = m_schedules.erase(it);
        } else {
            const int32_t now = ScheduleNow();
            if (schedule->IsDue(now)) schedule->Process(now);
            ++it;
        }
    }
}
