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
#include "ui/replay_window_msgs.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace replay_test {
namespace {

class ReplayControlWnd : public ReplayWindowsTest {
protected:
    void SetUp() override {
        ReplayWindowsTest::SetUp();
        m_playback = true;
        // The game mode's part of play and hold: the replay runs or is held before the window hears back.
        g_uiMode.sendModeMsg = [record = g_uiMode.sendModeMsg](int msg, intptr_t v1, intptr_t v2, intptr_t v3,
                                                               intptr_t v4) {
            if (msg == mode_msgs::kReplayPlay) GetReplayMgr()->SetMode(CReplayMgr::kPlaybackRunning);
            if (msg == mode_msgs::kReplayHold) GetReplayMgr()->SetMode(CReplayMgr::kPlaybackHeld);
            return record(msg, v1, v2, v3, v4);
        };
        GetReplayMgr()->SetMode(CReplayMgr::kPlaybackHeld);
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

// The game mode tells the window when the end is reached and after a map change; a zone entry makes
// the window again while the replay runs. Either way the button shown follows the replay.
TEST_F(ReplayControlWnd, TheButtonShownFollowsTheReplayWhenMadeAgainOrTold) {
    struct Case {
        int mode;
        bool pauseShown;
    } cases[] = {
        {CReplayMgr::kPlaybackHeld, false},
        {CReplayMgr::kPlaybackRunning, true},
        {CReplayMgr::kPlaybackMapChange, true},
    };
    for (const Case& c : cases) {
        GetReplayMgr()->SetMode(c.mode);
        g_windowMgr.DeleteWindow(window_ids::kReplayControlWnd);
        auto* made = dynamic_cast<UIReplayControlWnd*>(g_windowMgr.MakeWindow(window_ids::kReplayControlWnd));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(InSight(made->m_pauseButton), c.pauseShown) << "made in mode " << c.mode;
        EXPECT_EQ(InSight(made->m_playButton), !c.pauseShown) << "made in mode " << c.mode;
        made->SendMsg(nullptr, MsgNo(ReplayControlMsg::kSwapPlayPause), 0, 0, 0, 0);
        EXPECT_EQ(InSight(made->m_pauseButton), c.pauseShown) << "told in mode " << c.mode;
    }
    auto* control = dynamic_cast<UIReplayControlWnd*>(g_windowMgr.GetWindow(window_ids::kReplayControlWnd));
    ASSERT_NE(control, nullptr);
    // The end of the recording reached: the clock stands at the total, the replay is held.
    GetReplayMgr()->m_totalTime = GetReplayMgr()->m_playClock = 8000;
    GetReplayMgr()->SetMode(CReplayMgr::kPlaybackHeld);
    control->SendMsg(nullptr, MsgNo(ReplayControlMsg::kSwapPlayPause), 0, 0, 0, 0);
    EXPECT_TRUE(InSight(control->m_playButton));
    EXPECT_EQ(control->m_isPauseShown, 0);
    EXPECT_EQ(control->m_lines[0]->GetText(), "Elapsed time: 0:0:8 / 0:0:8");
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
