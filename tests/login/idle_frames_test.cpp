// The login loop draws only when something changed or fell due, on a clock the test moves; the
// pacing tells a frame that redraws the cursor alone from a whole one.
#include "app/frame_pacing.h"
#include "app/main_window.h"
#include "login/login_state.h"
#include "login_fixture.h"
#include "platform/clock.h"
#include "platform/window.h"

using namespace login_test;

namespace {

class IdleFramesTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        platform::UseManualClock(true, 50000);
        m_mode.m_curState = kStateNotice;
        m_mode.m_stateFrameCount = 1;
        m_mode.m_nextState = -1;
    }
    void TearDown() override {
        platform::UseManualClock(false);
        LoginTest::TearDown();
    }
    // Runs the mode's frames for ms of the manual clock (each frame's wait moves it on); the frames drawn.
    uint64_t FramesOver(uint32_t ms) {
        const uint64_t before = m_mode.m_pacing.FramesDrawn();
        const uint32_t start = platform::NowMs();
        while (platform::NowMs() - start < ms) m_mode.ProcessFrame(0);
        return m_mode.m_pacing.FramesDrawn() - before;
    }
};

TEST_F(IdleFramesTest, NothingToDoDrawsNothingAndInputDrawsAgainForAWhile) {
    EXPECT_EQ(FramesOver(1000), 0u);

    platform::PostMessage(platform::MainWindow(), platform::WM_MOUSEMOVE, 0, platform::MakeLParam(5, 5));
    m_mode.ProcessFrame(0);
    EXPECT_EQ(m_mode.m_pacing.FramesDrawn(), 1u);
    // What the input started plays out at no more than the display's rate, then all is still again.
    const uint64_t settling = FramesOver(CFramePacing::kSettleMs + 100);
    EXPECT_GE(settling, 10u);
    EXPECT_LE(settling, uint64_t(CFramePacing::kSettleMs / CFramePacing::FramePeriodMs() + 1));
    EXPECT_EQ(FramesOver(1000), 0u);
}

// A new state's first pass, which draws, finds the window closing.
TEST_F(IdleFramesTest, AClosingProgramDrawsNoMoreFrames) {
    m_mode.m_stateFrameCount = 0;
    g_mainWindowState.quitRequested = 1;
    m_mode.OnUpdate();
    g_mainWindowState.quitRequested = 0;
    EXPECT_EQ(m_mode.m_pacing.FramesDrawn(), 0u);
}

TEST(FramePacingTest, DueTimesDrawOnceAtTheirTimeAndWaitsEndThere) {
    platform::UseManualClock(true, 7000);
    CFramePacing pacing;
    pacing.DueAt(7300);
    EXPECT_FALSE(pacing.TakeFrame(7000));
    pacing.Wait(7000, 1000);
    EXPECT_EQ(platform::NowMs(), 7300u);
    EXPECT_TRUE(pacing.TakeFrame(7300));
    EXPECT_FALSE(pacing.TakeFrame(7400));
    // Nothing due: a wait runs to its limit.
    pacing.Wait(7400, 10);
    EXPECT_EQ(platform::NowMs(), 7310u);
    platform::UseManualClock(false);
}

}  // namespace

TEST(FramePacingTest, TheCursorDueAloneRedrawsTheCursorAloneAndAWholeFrameSpendsItToo) {
    platform::UseManualClock(true, 9000);
    CFramePacing pacing;
    pacing.CursorDueAt(9096);
    EXPECT_EQ(pacing.WaitMs(9000, 1000), 96u);
    EXPECT_EQ(pacing.TakeFrame(9050), CFramePacing::kNoFrame);
    EXPECT_EQ(pacing.TakeFrame(9096), CFramePacing::kCursorFrame);
    EXPECT_EQ(pacing.TakeFrame(9150), CFramePacing::kNoFrame);
    // Anything else due by then makes the frame whole, and the whole frame shows the cursor too.
    pacing.CursorDueAt(9192);
    pacing.DueAt(9180);
    EXPECT_EQ(pacing.TakeFrame(9192), CFramePacing::kWholeFrame);
    EXPECT_EQ(pacing.TakeFrame(9300), CFramePacing::kNoFrame);
    // A whole frame due later keeps its time after the cursor's frame.
    pacing.CursorDueAt(9400);
    pacing.DueAt(9500);
    EXPECT_EQ(pacing.TakeFrame(9400), CFramePacing::kCursorFrame);
    EXPECT_EQ(pacing.WaitMs(9400, 1000), 100u);
    pacing.MarkChanged(9420);
    pacing.CursorDueAt(9420);
    EXPECT_EQ(pacing.TakeFrame(9420), CFramePacing::kWholeFrame);
    EXPECT_EQ(pacing.FramesDrawn(), 2u);
    EXPECT_EQ(pacing.CursorFramesDrawn(), 2u);
    platform::UseManualClock(false);
}
