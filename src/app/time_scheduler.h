// The time scheduler: jobs that run on wall-clock seconds, and the shutdown schedule that warns
// the player before the end of the allowed play time.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "core/date_time.h"
#include "core/singleton.h"

// The 32-bit calendar clock of the schedules; tests put their own in its place (null: the system's).
using ScheduleClock = int32_t (*)();
void SetScheduleClock(ScheduleClock clock);
int32_t ScheduleNow();

class CSchedule {
public:
    CSchedule(int32_t lastTime, int32_t interval, int mode);
    virtual void Process(int32_t now);
    virtual ~CSchedule() = default;

    // Never for an interval of 0 or less.
    bool IsDue(int32_t now) const;

    int32_t m_lastTime;
    int32_t m_interval;
    int m_mode;            // 1: repeats with its interval
    bool m_active = true;  // an inactive schedule is deleted by the next update
};

class CPartialShutDownSchedule : public CSchedule {
public:
    static constexpr int kSteps = 6;
    static constexpr int32_t kThresholds[kSteps] = {1800, 900, 600, 300, 180, 60};

    CPartialShutDownSchedule(int32_t lastTime, int32_t interval, int mode);
    void SetPeriod(int32_t end, int32_t now);
    void Process(int32_t now) override;

    CDateTime m_currentTime;
    CDateTime m_endTime;
    int m_remaining = 0;
    int m_step = 0;  // short warnings done

protected:
    // Shows a text in the chat window.
    virtual void SendNotice(const std::string& text);

private:
    void ArmNextWarning();
};

class CTimeScheduler : public CSingleton<CTimeScheduler> {
public:
    CTimeScheduler();
    virtual ~CTimeScheduler();

    // Takes the schedule; its last run counts from now. Null for null.
    CSchedule* AddSchedule(CSchedule* schedule);
    // Runs the due schedules and deletes the inactive ones; once per game-mode frame.
    void Update();

    bool ConstructedOk() const { return m_valid; }
    const std::list<std::unique_ptr<CSchedule>>& Schedules() const { return m_schedules; }

private:
    std::list<std::unique_ptr<CSchedule>> m_schedules;
    bool m_valid = false;
};
