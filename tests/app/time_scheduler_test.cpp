// The time scheduler under a test clock: when the shutdown warnings fire and what they say.
#include "app/time_scheduler.h"

#include <gtest/gtest.h>

#include "app/mode_host.h"
#include "core/msg_string_table.h"
#include "core/text_utils.h"
#include "game/game_mode.h"

namespace {

// The clock is a plain function without arguments, so the time it returns has to live in a global
// that the tests move on.
int32_t g_now = 0;
int32_t TestClock() { return g_now; }

struct Notice {
    int32_t remaining;
    std::string text;
};

// Keeps the real timing and wording of the schedule and replaces only the sending, so each notice
// lands in the list with the seconds left at that moment. The number turns negative once the end
// has passed.
class RecordingSchedule : public CPartialShutDownSchedule {
public:
    RecordingSchedule(std::vector<Notice>& notices, int32_t now)
        : CPartialShutDownSchedule(now, 3600, 1), m_notices(notices) {}

protected:
    void SendNotice(const std::string& text) override {
        m_notices.push_back({m_endTime.GetValue() - g_now, text});
    }

private:
    // Refers to the fixture's list, so the notices can still be read after the scheduler has
    // deleted the schedule.
    std::vector<Notice>& m_notices;
};

class TimeSchedulerTest : public ::testing::Test {
protected:
    static constexpr int32_t kStart = 1600000000;

    void SetUp() override {
        LoadMsgStringTable();
        g_now = kStart;
        SetScheduleClock(TestClock);
        // Dropping the old instance first makes CreateInstance succeed and leaves no schedules
        // from an earlier test.
        CTimeScheduler::DestroyInstance();
        ASSERT_TRUE(CTimeScheduler::CreateInstance());
        InGame(true);
    }
    void TearDown() override {
        CTimeScheduler::DestroyInstance();
        CTimeScheduler::CreateInstance();
        SetScheduleClock(nullptr);
        InGame(false);
    }
    void InGame(bool inGame) {
        g_modeHost.m_curModeNumber = inGame ? 1 : 0;
        // Outside the game the pointer is cleared, so the global host does not keep the address of
        // a fixture member after the test.
        g_modeHost.m_curMode = inGame ? &m_gameMode : nullptr;
    }
    // The login packet's announcement: end seconds after now.
    RecordingSchedule* Announce(int32_t endIn) {
        auto* schedule = new RecordingSchedule(notices, g_now);
        schedule->SetPeriod(g_now + endIn, g_now);
        // The cast relies on AddSchedule returning the very object it was given. The scheduler
        // deletes it later, so the pointer is good only while the schedule is listed.
        return static_cast<RecordingSchedule*>(CTimeScheduler::GetInstance()->AddSchedule(schedule));
    }
    // One update per second until `until` seconds from the start; true while the schedule is listed.
    bool RunUntil(int32_t until) {
        // The second `until` itself gets no update, and a later call goes on from there:
        // RunUntil(11) updates at seconds 0 to 10, and RunUntil(12) adds second 11.
        for (; g_now < kStart + until; ++g_now) CTimeScheduler::GetInstance()->Update();
        return !CTimeScheduler::GetInstance()->Schedules().empty();
    }
    static std::vector<int32_t> Remaining(const std::vector<Notice>& list) {
        std::vector<int32_t> out;
        for (const auto& n : list) out.push_back(n.remaining);
        return out;
    }

    CGameMode m_gameMode;
    std::vector<Notice> notices;
};

// A run is due one second after its interval has fully passed, so each warning comes one second
// after its threshold.
TEST_F(TimeSchedulerTest, ShortWarningsFollowTheThresholds) {
    struct Case {
        int32_t endIn;
        std::vector<int32_t> remaining;
    } cases[] = {
        {90 * 60, {2999, 899, 599, 299, 179, 59}},
        {20 * 60, {899, 599, 299, 179, 59}},
        {0, {-3601}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endIn);
        notices.clear();
        g_now = kStart;
        Announce(c.endIn);
        EXPECT_TRUE(RunUntil(c.endIn));
        EXPECT_FALSE(RunUntil(c.endIn + 2 * 3600 + 10)) << "deactivated and deleted after the last warning";
        EXPECT_EQ(Remaining(notices), c.remaining);
    }
}

TEST_F(TimeSchedulerTest, HourlyNoticesTellHoursAndMinutesLeft) {
    Announce(3 * 3600);
    RunUntil(3 * 3600);
    ASSERT_GE(notices.size(), 2u);
    // The first hourly run comes after 3601 seconds: 10800 - 3601 = 7199, which is 1 hour, 59
    // minutes and 59 seconds. The next takes another 3601 and leaves 3598.
    EXPECT_EQ(notices[0].remaining, 7199);
    EXPECT_EQ(notices[0].text,
              "고객님의 계정은 선택적 셧다운이 적용된 계정이며, 잔여시간은 01시간 59분입니다. 게임 이용에 "
              "참고해주시기 바랍니다.");
    // Two seconds short of an hour, the second run already counts as a short warning.
    EXPECT_EQ(notices[1].remaining, 3598);
    const CDateTime end(kStart + 3 * 3600);
    EXPECT_EQ(notices[1].text,
              FormatStr("셧다운제도에 의해 고객님의 게임제한 시간은 %02d-%02d-%02d %02d:%02d:%02d에 "
                        "게임이 종료될 예정입니다.",
                        end.GetYear(), end.GetMonth(), end.GetDay(), end.GetHour(), end.GetMinute(),
                        end.GetSecond()));
    EXPECT_EQ(Remaining(notices), (std::vector<int32_t>{7199, 3598, 899, 599, 299, 179, 59}));
}

// The first warning falls due at second 301, with 899 left, but is not sent outside the game and
// the step stays at 1. The interval of 300 seconds then counts again from 301, so the next run is
// at 602 with 598 left, not the usual 599.
TEST_F(TimeSchedulerTest, WarningsOutsideTheGameWaitForTheNextRun) {
    RecordingSchedule* schedule = Announce(20 * 60);
    InGame(false);
    RunUntil(400);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(schedule->m_step, 1);
    InGame(true);
    RunUntil(1200);
    EXPECT_EQ(Remaining(notices), (std::vector<int32_t>{598, 299, 179, 59}));
}

TEST_F(TimeSchedulerTest, PlainSchedulesAndTheSingleton) {
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    EXPECT_FALSE(CTimeScheduler::CreateInstance());
    EXPECT_EQ(scheduler->AddSchedule(nullptr), nullptr);
    // An interval of 0 means the schedule never runs, so its last time stays at the start.
    CSchedule* never = scheduler->AddSchedule(new CSchedule(0, 0, 1));
    CSchedule* every10 = scheduler->AddSchedule(new CSchedule(0, 10, 1));
    EXPECT_EQ(every10->m_lastTime, kStart);
    RunUntil(11);
    EXPECT_EQ(every10->m_lastTime, kStart);  // due only once 10 seconds have fully passed
    RunUntil(12);
    EXPECT_EQ(every10->m_lastTime, kStart + 11);
    EXPECT_EQ(never->m_lastTime, kStart);
    every10->m_active = false;
    RunUntil(13);
    // The update at second 12 removes the inactive schedule, so every10 must not be used from here
    // on; the one that never runs stays listed.
    EXPECT_EQ(scheduler->Schedules().size(), 1u);
}

}  // namespace
