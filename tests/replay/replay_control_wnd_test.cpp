// The replay control (187): play and pause swap and work during playback, the speed and end requests,
// and the elapsed time line.
#include <gtest/gtest.h>

#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "replay/replay_control_wnd.h"
#include "replay/replay_mgr.h"
#include "replay_windows_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace replay_test {
namespace {

class ReplayControlWnd : public ReplayWindowsTest {
protected:
    void SetUp() override {
        ReplayWindowsTest::SetUp();
        m_playback = true;
        m_control = dynamic_cast<UIReplayControlWnd*>(g_windowMgr.MakeWindow(window_ids::kReplayControlWnd));
        ASSERT_NE(m_control, nullptr);
    }
    // A press and release on the button, as the mouse gives them.
    static void Click(UIButton* button) {
        g_windowMgr.SetCapture(button);
        button->OnLBtnUp(1, 1);
    }
    static bool InSight(const UIWindow* w) { return w->GetX() >= 0; }

    UIReplayControlWnd* m_control = nullptr;
};

TEST_F(ReplayControlWnd, PlayAndPauseSwapAndAreHeardDuringPlayback) {
    EXPECT_EQ(g_windowMgr.MakeWindow(window_ids::kReplayControlWnd), nullptr) << "one control window";
    EXPECT_TRUE(InSight(m_control->m_playButton));
    EXPECT_FALSE(InSight(m_control->m_pauseButton));
    Click(m_control->m_playButton);
    EXPECT_FALSE(InSight(m_control->m_playButton));
    EXPECT_TRUE(InSight(m_control->m_pauseButton));
    EXPECT_EQ(m_control->m_isPauseShown, 1);
    Click(m_control->m_pauseButton);
    EXPECT_TRUE(InSight(m_control->m_playButton));
    EXPECT_EQ(m_modeMsgs, (std::vector<int>{mode_msgs::kReplayPlay, mode_msgs::kReplayHold}));
}

TEST_F(ReplayControlWnd, SpeedRequestsRefreshTheLinesAndEndRemovesTheWindowAtSpeedOne) {
    CReplayMgr& replay = *GetReplayMgr();
    replay.m_totalTime = (2 * 3600 + 3 * 60 + 4) * 1000;
    replay.m_playClock = (3600 + 5) * 1000;
    replay.m_speedFactor = 4.0f;
    m_control->SendMsg(nullptr, kMsgCommand, 363, 0, 0, 0);
    EXPECT_EQ(m_control->m_lines[0]->GetText(), "Elapsed time: 1:0:5 / 2:3:4");
    EXPECT_EQ(m_control->m_lines[1]->GetText(), "Speed : X 4   ");
    m_control->SendMsg(nullptr, kMsgCommand, 364, 0, 0, 0);
    m_control->SendMsg(nullptr, kMsgCommand, 362, 0, 0, 0);
    EXPECT_EQ(m_modeMsgs, (std::vector<int>{mode_msgs::kReplaySpeedUp, mode_msgs::kReplaySpeedDown,
                                            mode_msgs::kReplayEnd}));
    EXPECT_EQ(replay.m_speedFactor, 1.0f);
    EXPECT_TRUE(Removed(m_control));
}

}  // namespace
}  // namespace replay_test
