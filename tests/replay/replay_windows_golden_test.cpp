// The replay windows on screen over the demo's pictures: the list on the demo recordings, the
// control playing and held, and the recording window in its four layouts.
#include <cstdlib>
#include <string>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "platform/clock.h"
#include "replay/replay_control_wnd.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "replay/replay_rec_control_wnd.h"
#include "replay/replay_windows.h"
#include "replay/select_replay_data_wnd.h"
#include "support/display_fixture.h"
#include "support/fresh_state.h"
#include "support/golden_image.h"
#include "ui/controls/control_messages.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Draws the replay windows over the demo data and compares each screen with a stored picture.
// SetUp rebuilds the program state and the window manager, opens the data, loads the texts and
// registers the window makers, in that order. The tests then put the managers or the window into
// the wanted state and call Shows, which draws one frame and matches it. The screen size here
// serves both the display and the comparison.
constexpr int kScreenW = 640, kScreenH = 480;

class ReplayGolden : public DisplayTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(kScreenW, kScreenH); }

protected:
    void SetUp() override {
        // The state is rebuilt before the display comes up and again after it goes down, so that
        // the managers' fields, which these tests write directly, do not carry over.
        testing_support::RebuildProgramState();
        DisplayTest::SetUp();
        FreshWindows();
        ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
        LoadMsgStringTable();
        RegisterReplayWindows();
    }
    void TearDown() override {
        // The windows go while the display is still up, ahead of its own teardown.
        FreshWindows();
        ResetMsgStringTable();
        DisplayTest::TearDown();
        testing_support::RebuildProgramState();
    }
    // Builds the window manager anew, so that no window of an earlier test is drawn into this
    // one's picture.
    static void FreshWindows() {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
    }
    ::testing::AssertionResult Shows(const std::string& golden) {
        // A frame that could not be drawn is reported as such, rather than as a picture that
        // differs.
        if (!DrawWindowsFrame(0xFFB0C4D8)) return ::testing::AssertionFailure() << "no frame";
        return testing_support::MatchesGolden("tests/replay/golden/" + golden + ".png", ReadScreen(),
                                              kScreenW, kScreenH);
    }
};

TEST_F(ReplayGolden, TheListOnTheDemoRecordings) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    // Building a std::string from a null pointer is undefined, so an unset variable has to stop
    // the test here.
    ASSERT_NE(demo, nullptr);
    CReplayFileMgr& files = *GetReplayFileMgr();
    files.m_folder = std::string(demo) + "/Replay";
    files.SetReplayMgr(GetReplayMgr());
    files.ScanFolder();
    auto* list =
        dynamic_cast<UISelectReplayDataWnd*>(g_windowMgr.MakeWindow(window_ids::kSelectReplayDataWnd));
    ASSERT_NE(list, nullptr);
    // Starts at -1 so that a missing recording fails the check below instead of putting another
    // row's header into the picture.
    int walk = -1;
    for (int i = 0; i < files.GetFileCount(); ++i) {
        list->AddFileName(files.GetFileName(i));
        if (files.GetFileName(i) == std::string("pond_walk.qrp")) walk = i;
    }
    ASSERT_GE(walk, 0);
    list->SendMsg(nullptr, kCtlSelectRow, walk, 0, 0, 0);
    EXPECT_TRUE(Shows("select_replay_data"));
}

TEST_F(ReplayGolden, TheControlPlayingAndHeld) {
    CReplayMgr& replay = *GetReplayMgr();
    // No file is opened: 3000 of 8000 ms set directly are enough for the control to draw a
    // position.
    replay.m_totalTime = 8000;
    replay.m_playClock = 3000;
    UIWindow* control = g_windowMgr.MakeWindow(window_ids::kReplayControlWnd);
    ASSERT_NE(control, nullptr);
    replay.SetMode(CReplayMgr::kPlaybackRunning);
    control->SendMsg(nullptr, 35, 0, 0, 0, 0);  // playing: the hold button shows
    EXPECT_TRUE(Shows("replay_control_playing"));
    replay.SetMode(CReplayMgr::kPlaybackHeld);
    // The control is sent message 35 after each mode change, so that it takes up the new mode
    // before it is drawn.
    control->SendMsg(nullptr, 35, 0, 0, 0, 0);
    EXPECT_TRUE(Shows("replay_control_held"));
}

TEST_F(ReplayGolden, TheRecordingWindowInItsFourLayouts) {
    // The clock and its blinking mark read the time: a fixed one, an hour and two minutes in.
    constexpr uint32_t kNow = 4000000;
    platform::UseManualClock(true, kNow);
    // 62 * 60 + 3 is 3723 seconds, so the start lies at 4000000 - 3723000 = 277000 and the clock
    // reads 001:02:03.
    GetReplayMgr()->m_startTime = static_cast<int32_t>(kNow - (62 * 60 + 3) * 1000);
    // Set before the window is made, so that its box for a typed name opens checked.
    GetReplayFileMgr()->m_isUserDefinedName = true;
    auto* window =
        dynamic_cast<UIReplayRECControlWnd*>(g_windowMgr.MakeWindow(window_ids::kReplayRecControlWnd));
    ASSERT_NE(window, nullptr);
    const char* names[] = {"replay_rec_idle", "replay_rec_recording", "replay_rec_options",
                           "replay_rec_name"};
    // The state is also the index into names, so the pictures must be listed in the order of the
    // layout states.
    for (int state = UIReplayRECControlWnd::kIdle; state <= UIReplayRECControlWnd::kNameEntry; ++state) {
        SCOPED_TRACE(names[state]);
        // The state is written directly and laid out, without the start command, so no recording
        // is begun.
        window->m_layoutState = state;
        window->Layout();
        // The clock text and the mark are refreshed by message 116; without it the recording
        // layout would be drawn with stale ones.
        if (state == UIReplayRECControlWnd::kRecording) window->SendMsg(nullptr, 116, 0, 0, 0, 0);
        EXPECT_TRUE(Shows(names[state]));
    }
    // The manual clock belongs to the platform layer, not to the fixture, so it is handed back
    // here.
    platform::UseManualClock(false);
}

}  // namespace
