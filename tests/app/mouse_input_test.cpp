// The mouse's per-frame button states and position, and the frame timer's tick count.
#include "app/mouse_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mouse.h"
#include "support/kept_values.h"
#include "support/test_env.h"

namespace {

// One scripted frame: what the device reports and when.
struct Frame {
    // The defaults describe an idle frame with both buttons up and no motion.
    bool left = false;
    bool right = false;
    int dx = 0;
    int dy = 0;
    // Milliseconds, handed to Update as the current time, so the click timing does not depend on
    // how fast the test runs.
    uint32_t now = 0;
};

// Button 0 is the left one and button 1 the right. The wheel and the absolute position keep their
// defaults, as the scripted frames have neither.
platform::MouseState Read(const Frame& f) {
    platform::MouseState s;
    s.dx = f.dx;
    s.dy = f.dy;
    s.buttons[0] = f.left;
    s.buttons[1] = f.right;
    return s;
}

// One mouse sees all the frames, because a button's state depends on the frames before it. The
// result holds the left state after each update, one entry per frame.
std::vector<int> LeftStates(const std::vector<Frame>& frames) {
    CDirectInputMouse mouse;
    std::vector<int> states;
    for (const Frame& f : frames) {
        const platform::MouseState s = Read(f);
        mouse.Update(&s, f.now, 640, 480);
        states.push_back(mouse.m_leftState);
    }
    return states;
}

}  // namespace

// The states read 0 for up, 1 for pressed, 2 for held, 3 for released and 4 for a double click.
// With the first press at 1000, a second at 1499 still makes a double click and one at 1500 does
// not. A single unit of motion, between the presses or on the second one, turns it into a plain
// press.
TEST(Mouse, ButtonStatesAndDoubleClicks) {
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        std::vector<int> states;
    } cases[] = {
        {"hold three frames",
         {{true, false, 0, 0, 1000},
          {true, false, 0, 0, 1016},
          {true, false, 0, 0, 1032},
          {false, false, 0, 0, 1048},
          {false, false, 0, 0, 1064}},
         {1, 2, 2, 3, 0}},
        {"double click, then a third press starts over",
         {{true, false, 0, 0, 1000},
          {false, false, 0, 0, 1100},
          {true, false, 0, 0, 1300},
          {false, false, 0, 0, 1350},
          {true, false, 0, 0, 1400}},
         {1, 3, 4, 3, 1}},
        {"movement between the presses",
         {{true, false, 0, 0, 1000}, {false, false, 1, 0, 1100}, {true, false, 0, 0, 1300}},
         {1, 3, 1}},
        {"movement on the second press",
         {{true, false, 0, 0, 1000}, {false, false, 0, 0, 1100}, {true, false, 0, -1, 1300}},
         {1, 3, 1}},
        {"last moment of the window",
         {{true, false, 0, 0, 1000}, {false, false, 0, 0, 1100}, {true, false, 0, 0, 1499}},
         {1, 3, 4}},
        {"too slow",
         {{true, false, 0, 0, 1000}, {false, false, 0, 0, 1100}, {true, false, 0, 0, 1500}},
         {1, 3, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(LeftStates(c.frames), c.states) << c.what;
}

TEST(Mouse, RightButtonFollowsTheSameRulesOnItsOwnTime) {
    CDirectInputMouse mouse;
    const Frame frames[] = {{false, true, 0, 0, 1000}, {true, false, 0, 0, 1100}, {false, true, 0, 0, 1200}};
    // Each column is one frame. The left press in the middle frame does not disturb the right
    // button, whose second press, 200 ms after its first, still counts as a double click.
    const int left[] = {0, 1, 3}, right[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        const platform::MouseState s = Read(frames[i]);
        mouse.Update(&s, frames[i].now, 640, 480);
        EXPECT_EQ(mouse.m_leftState, left[i]) << i;
        EXPECT_EQ(mouse.m_rightState, right[i]) << i;
    }
}

TEST(Mouse, FailedReadKeepsTheButtonsAndClearsTheDeltas) {
    CDirectInputMouse mouse;
    platform::MouseState s;
    s.dx = 5;
    s.wheel = 120;
    s.buttons[0] = true;
    mouse.Update(&s, 1000, 640, 480);
    EXPECT_EQ(mouse.m_deltaWheel, 120);
    // A null state stands for a failed read. The button stays down, so its state moves on from
    // pressed to held, while the deltas drop to zero and the earlier motion and wheel turn are not
    // applied twice.
    mouse.Update(nullptr, 1016, 640, 480);
    EXPECT_EQ(mouse.m_leftState, MOUSE_HELD);
    EXPECT_EQ(mouse.m_leftDown, 1);
    EXPECT_EQ(mouse.m_deltaX, 0);
    EXPECT_EQ(mouse.m_deltaWheel, 0);
}

// On a 1024 by 768 screen, a pointer at (2000, -3) ends at (1023, 0). The third case starts at x
// 320 with a motion of 10 and ends at the pointer's 330, so the motion is not added to the
// position. The deltas are passed on unclamped in both modes.
TEST(Mouse, ExclusiveModeTakesThePointersPositionClamped) {
    struct Case {
        bool exclusive;
        int pointerX, pointerY, dx;
        int x, y;
    } cases[] = {
        {true, 500, 100, 0, 500, 100},  // an absolute pointer moves with no motion reported
        {true, 2000, -3, 7, 1023, 0},
        {true, 330, 236, 10, 330, 236},
        {false, 500, 100, 2000, -100, -100},  // the window procedure's position, untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointerX);
        CDirectInputMouse mouse;
        mouse.SetExclusive(c.exclusive);
        mouse.m_x = c.exclusive ? 320 : -100;
        mouse.m_y = c.exclusive ? 240 : -100;
        platform::MouseState s;
        s.x = c.pointerX;
        s.y = c.pointerY;
        s.dx = c.dx;
        mouse.Update(&s, 1000, 1024, 768);
        EXPECT_EQ(mouse.m_x, c.x);
        EXPECT_EQ(mouse.m_y, c.y);
        EXPECT_EQ(mouse.m_deltaX, c.dx);
    }
}

TEST(Mouse, CenterAndClearLeaveTheWheel) {
    CDirectInputMouse mouse;
    platform::MouseState s;
    s.dx = 4;
    s.wheel = -240;
    s.buttons[1] = true;
    mouse.Update(&s, 1000, 640, 480);
    // Centring also forgets the motion, the button and its press time, but the wheel turn of -240
    // stays readable.
    mouse.CenterPosition();
    EXPECT_EQ(mouse.m_deltaX, 0);
    EXPECT_EQ(mouse.m_rightDown, 0);
    EXPECT_EQ(mouse.m_rightState, MOUSE_NONE);
    EXPECT_EQ(mouse.m_rightTime, 0u);
    EXPECT_EQ(mouse.m_deltaWheel, -240);
}

TEST(Mouse, WithoutADeviceNothingIsReadAndAcquiringAnswersOne) {
    testing_support::BoxRecorder boxes;
    // No window: without video there is no mouse input at all; with the video an earlier test of
    // this program started, the device finds no window to attach to. One box says which.
    const bool video = platform::MouseInputAvailable();
    CDirectInputMouse mouse;
    mouse.Init();
    // This has to stop the test on failure, as the next check reads the first box and would index
    // an empty list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              video ? "ErrorMsg :: SetCooperativeLevel(SysMouse)" : "DirectInput not available");
    mouse.Poll();
    EXPECT_EQ(mouse.m_x, 0);
    EXPECT_EQ(mouse.m_leftState, MOUSE_NONE);
    EXPECT_EQ(mouse.m_deltaWheel, 0);
    EXPECT_EQ(mouse.SetAcquired(1), 1);
    mouse.Release();
}

namespace {

// The clock is given as a plain function pointer, so the time it reports has to live in a global
// that the tests set.
uint32_t g_fakeNow = 0;
uint32_t FakeNow() { return g_fakeNow; }

class FrameTimer : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimerClock(FakeNow);
        // The steps of a test overwrite this global switch, so its value is kept first.
        m_kept.Keep(g_frameTimer.frameSkip);
    }
    void TearDown() override { SetTimerClock(nullptr); }
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(FrameTimer, CountsWholePeriodsAndKeepsTheRest) {
    EXPECT_EQ(CanRender(), 1);
    g_fakeNow = 1000;
    // The clock is set to 1000 before this call, and the first step counts from there: 50 ms at
    // 1050 hold three whole periods of 1000 / 60 = 16 ms.
    SetFrameRate(60);
    struct Step {
        uint32_t now;
        int skip;
        int frames;
    } steps[] = {
        {1050, 1, 3},  // 16 ms periods: base moves to 1048
        {1063, 1, 0}, {1064, 1, 1},
        {1114, 0, 1},  // switch off: one tick, but the base still moves on by 48 ms to 1112
        {1114, 1, 0}, {1144, 1, 2},
    };
    // The 2 ms left over at 1050 are not lost: the base is 1048, so 1063 is 15 ms later and gives
    // nothing, and 1064 completes a period. The switch has to be set before the count is read.
    for (const Step& s : steps) {
        g_fakeNow = s.now;
        g_frameTimer.frameSkip = s.skip;
        EXPECT_EQ(GetElapsedFrames(), s.frames) << s.now;
    }
}

TEST_F(FrameTimer, ResetAndClockWrap) {
    // The clock starts 16 ms before the 32-bit counter wraps, and 0x20 is 32 ms after it. Unsigned
    // subtraction still yields 48 ms, which is three periods.
    g_fakeNow = 0xFFFFFFF0u;
    EXPECT_EQ(ResetFrameTimer(), 0xFFFFFFF0u);
    SetFrameRate(60);
    g_fakeNow = 0x20;  // 48 ms later, across the wrap
    EXPECT_EQ(GetElapsedFrames(), 3);
    // 1000 / 2000 is zero in whole milliseconds, and dividing by such a period would fail. The
    // period is held at 1 ms instead, so 5 ms give five frames.
    SetFrameRate(2000);  // no zero period
    g_fakeNow += 5;
    EXPECT_EQ(GetElapsedFrames(), 5);
}
