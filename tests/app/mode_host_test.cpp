// The mode host's loop, mode changes and quit, and the mode base's messages, balloon and music fades.
#include "app/mode_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/bgm_fade_threads.h"
#include "app/main_window.h"
#include "app/mode.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/options.h"
#include "core/mode_msgs.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "render/scene_renderer.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/saves_into.h"
#include "support/test_env.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace {

std::vector<std::string> g_events;
// The game mode's exit saves a setting, as the real one saves the shortcut bar.
bool g_gameExitSaves = false;

// A mode that records its life and runs a script of actions, one per frame.
class ScriptedMode : public CMode {
public:
    explicit ScriptedMode(int number) : m_number(number) {}
    int Run() override {
        return RunLoop(m_number == 0 ? AfterFrame::CountStateFrame : AfterFrame::WaitForNextFrame);
    }
    void OnInit(const char* map) override { g_events.push_back(std::to_string(m_number) + " init " + map); }
    void OnExit() override {
        g_events.push_back(std::to_string(m_number) + " exit");
        if (g_gameExitSaves && m_number == 1)
            platform::registry::SetDword(platform::registry::Root::LocalMachine, "Software\\Test\\Shortcuts",
                                         "kept", 1);
    }
    void OnChangeState(int state) override { g_events.push_back("state " + std::to_string(state)); }
    void OnUpdate() override {
        ++m_frames;
        if (m_number == 0 && m_frames == 1) {
            m_nextState = 3;
            g_events.push_back(g_modeHost.GetGameMode() ? "game visible" : "no game mode");
        }
        if (m_number == 0 && m_frames == 2) g_modeHost.Switch(1, "harbour.rsw");
        if (m_number == 1 && m_frames == 3) SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    }
    int m_number;
    int m_frames = 0;
};

// Fades started by earlier mode exits run on their own threads; let them end first.
void WaitForFades() {
    for (int i = 0; i < 400 && g_bgmFadeThreads.Running() != 0; ++i) platform::SleepMs(5);
    ASSERT_EQ(g_bgmFadeThreads.Running(), 0);
}

CMode* CreateScriptedMode(int number) { return number <= 1 ? new ScriptedMode(number) : nullptr; }

class ModeHostTest : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        g_events.clear();
        m_kept.Keep(g_modeHost).m_createMode = CreateScriptedMode;
        m_kept.Keep(g_clientContext.Options().m_bgmVolume) = 0;  // the exits' fades then end at once
    }
    void TearDown() override {
        g_modeHost.EndQuitSaves();
        g_gameExitSaves = false;
        g_bgmFadeThreads.StopAll();  // the exits' fades read the options the next test sets
        m_kept.Restore();
    }
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(ModeHostTest, SwitchRunsTheNextModeWithItsMapAndQuitEndsTheLoop) {
    g_modeHost.Run(0, "login.rsw");
    const std::vector<std::string> expected = {"0 init login.rsw", "no game mode",       "state 3",
                                               "0 exit",           "1 init harbour.rsw", "1 exit"};
    EXPECT_EQ(g_events, expected);
    EXPECT_EQ(g_modeHost.m_isRunning, 0);
    EXPECT_EQ(g_modeHost.GetGameMode(), nullptr);
}

// The last mode's exit and the shutdown's window layout write the same file: one save, after both.
TEST_F(ModeHostTest, AQuitSavesTheSettingsOnceAfterTheShutdownsLayout) {
    testing_support::TempDir home;
    testing_support::UseSettingsIn(home.path(), "Software\\Test");
    const std::filesystem::path store = platform::registry::StoreFile();
    const testing_support::SavesInto saves(store.parent_path());
    g_gameExitSaves = true;
    g_modeHost.Run(0, "login.rsw");
    g_windowMgr.SaveRectInfo();
    EXPECT_EQ(saves.Count(store.filename().string()), 0);
    g_modeHost.EndQuitSaves();
    EXPECT_EQ(saves.Count(store.filename().string()), 1);

    platform::registry::Reload();
    EXPECT_TRUE(platform::registry::QueryDword(platform::registry::Root::LocalMachine,
                                               "Software\\Test\\Shortcuts", "kept"));
    EXPECT_TRUE(
        platform::registry::KeyExists(platform::registry::Root::LocalMachine, "Software\\Test\\UIRectInfo"));
}

TEST_F(ModeHostTest, QuitFlagAndUnknownModesEndTheHost) {
    g_mainWindowState.quitRequested = 1;
    g_modeHost.Run(0, "login.rsw");
    EXPECT_TRUE(g_events.empty());
    g_mainWindowState.quitRequested = 0;
    g_modeHost.Run(7, "login.rsw");
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(g_modeHost.m_isRunning, 0);
}

// A quit seen in a frame ends the loop without that frame's wait, so the fade-out starts at once.
TEST_F(ModeHostTest, AQuitStartsTheFadeOutWithoutWaitingForTheNextFrame) {
    class ClosedInItsFirstFrame : public CMode {
    public:
        int Run() override { return RunLoop(AfterFrame::WaitForNextFrame); }
        void OnUpdate() override { g_mainWindowState.quitRequested = 1; }
    } mode;
    platform::UseManualClock(true, 10000);
    mode.Run();
    const uint32_t took = platform::NowMs() - 10000;
    platform::UseManualClock(false);
    g_mainWindowState.quitRequested = 0;
    EXPECT_EQ(took, 255u);
}

TEST(ModeBase, ScreenshotMessageKeepsTheCaptionWhenNoneIsGiven) {
    CMode mode;
    mode.SendText(mode_msgs::kScreenShot, "first", 0, 0, 0);
    mode.m_screenShotRequest = 0;
    EXPECT_EQ(mode.SendMsg(mode_msgs::kScreenShot, 0, 0, 0, 0), 0);
    EXPECT_EQ(mode.m_screenShotRequest, 1);
    EXPECT_EQ(mode.m_screenShotCaption, "first");
}

using ModeBalloon = testing_support::FreshStateTest;

TEST_F(ModeBalloon, IsClampedToTheScreenAndTakesItsText) {
    g_sceneRendererState.renderer = new CSceneRenderer(4, nullptr);  // the screen size is the renderer's
    g_sceneRendererState.renderer->SetScreenSize(800, 600);
    CMode mode;
    EXPECT_EQ(mode.ShowBalloonText("", 0, 0, 0), 0);
    ASSERT_EQ(mode.ShowBalloonText("a_b", -50, 10, 0x00112233), 1);
    EXPECT_EQ(mode.m_balloon->GetX(), -3);
    EXPECT_EQ(mode.m_balloon->GetY(), 10);
    EXPECT_EQ(mode.m_balloon->m_lines, std::vector<std::string>{"a b"});
    EXPECT_EQ(mode.m_balloon->m_fontColor, 0x00332211u);
    EXPECT_EQ(mode.m_balloon->m_backdrop.color, 0x88000000u);
    mode.ShowBalloonText("x", 10000, 10000, 0);
    EXPECT_EQ(mode.m_balloon->GetX(), 800 - mode.m_balloon->GetWidth() + 3);
    EXPECT_EQ(mode.m_balloon->GetY(), 600 - mode.m_balloon->GetHeight() + 3);
    mode.RemoveBalloonText();
    EXPECT_EQ(mode.m_balloon, nullptr);
}

TEST(MusicFade, DoesNothingWithMusicOffAndStepsTheVolumeOtherwise) {
    WaitForFades();
    testing_support::KeptValues kept;
    kept.Keep(g_clientContext.Options().m_bgmVolume) = 0;
    EXPECT_EQ(BgmFadeThreadProc(100), -1);
    EXPECT_EQ(g_bgmFadeThreads.Running(), 0);

    g_clientContext.Options().m_bgmVolume = 100;
    SetBgmVolume(3);
    EXPECT_EQ(BgmFadeThreadProc(20), 0);
    EXPECT_EQ(GetBgmVolume(), 19);
    EXPECT_EQ(BgmFadeThreadProc(0), 0);
    EXPECT_EQ(GetBgmVolume(), 1);
    EXPECT_EQ(g_bgmFadeThreads.Running(), 0);
}

TEST(MusicFade, ANewerFadeStopsTheOlderOne) {
    WaitForFades();
    testing_support::KeptValues kept;
    kept.Keep(g_clientContext.Options().m_bgmVolume) = 100;
    SetBgmVolume(0);
    std::thread older(BgmFadeThreadProc, 100);
    // Under load the older thread may start late: the newer fade must find it running.
    for (int i = 0; i < 5000 && GetBgmVolume() < 2; ++i) platform::SleepMs(1);
    EXPECT_EQ(BgmFadeThreadProc(10), 0);  // waits for the older fade to give up, then runs to its end
    older.join();
    EXPECT_EQ(GetBgmVolume(), 9);
    EXPECT_EQ(g_bgmFadeThreads.Running(), 0);
}

// The cursor is asked for every frame: a missing one is reported once, on the log and not in a box
// that would stop the frame, and nothing is drawn for it.
class ModeCursor : public testing_support::FreshStateTest {};

TEST_F(ModeCursor, AMissingCursorIsReportedOnceWithoutABox) {
    const testing_support::GameFolder folder;
    testing_support::BoxRecorder boxes;
    CMode mode;
    testing_support::LogCapture log({platform::log::Category::Ui});
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(mode.DrawCursor(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
    // The reader's and the cache's words, for the action and the sprite.
    EXPECT_EQ(log.Count("[Error] "), 4u);
    EXPECT_EQ(log.Count("[Error] ResourceError : Can't find file cursors.act"), 1u);
    for (const testing_support::LogLine& line : log.Lines())
        EXPECT_EQ(line.level, platform::log::Level::Error) << line.text;
}
