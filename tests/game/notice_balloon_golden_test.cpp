// The hourly play-time notice as a player sees it near the top of a 640- and a 1024-pixel-wide
// screen, drawn by the real device and compared with its golden images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/file.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/top_balloons.h"
#include "game/mode_name_balloons.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "support/test_env.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace {

using testing_support::StageClock;

// Shows the play-time notice on a real device and compares the top band of the screen with a
// stored image. ExpectNoticeMatches puts login and clock two hours apart, runs WarnPlayTime on a
// stage mode and renders the balloon that the mode then holds. The window manager and the last
// warned hour are shared by the process, so both are reset before and after each test. The screen
// size is set once per suite, which is why each width has a fixture class of its own.
class NoticeBalloonGolden : public DisplayTest {
protected:
    static constexpr int kBandHeight = 128;

    void SetUp() override {
        DisplayTest::SetUp();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        CGameMode::s_lastWarnedHours = 0;
    }
    void TearDown() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        CGameMode::s_lastWarnedHours = 0;
        DisplayTest::TearDown();
    }

    // Two hours after the login the notice is filled; one frame of the windows is compared.
    void ExpectNoticeMatches(const std::string& path) {
        ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
        ASSERT_NO_FATAL_FAILURE(Open());
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
        testing_support::StageGame game;
        g_clientContext.LoginValues().m_loginTime = 1000;
        // The clock counts milliseconds: 2 * 3600000 after the login at 1000 is 7201000, exactly
        // two hours.
        StageClock::now = 1000 + 2 * 3600000;
        HandlerContext context = MakeHandlerContext(game);
        WarnPlayTime(context);
        UITransBalloonText* balloon = game.Balloons().m_broadcastBalloon;
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->m_x + balloon->GetWidth() / 2, s_width / 2) << "centred on the screen";
        ASSERT_TRUE(DrawWindowsFrame(0xFF405060));
        // The band across the top that holds the notice.
        std::vector<uint32_t> band = ReadScreen();
        // The bottom edge of the balloon must lie on the screen and above row 128, or the
        // comparison would cut part of it off.
        ASSERT_GE(balloon->m_y + balloon->m_h, 0);
        ASSERT_LT(balloon->m_y + balloon->m_h, kBandHeight);
        // The pixels run row by row from the top, so shortening the vector keeps the first 128
        // rows: 640 * 128 = 81920 pixels on the narrow screen.
        band.resize(size_t(s_width) * kBandHeight);
        EXPECT_TRUE(testing_support::MatchesGolden(path, band, s_width, kBandHeight));
    }
};

class NoticeBalloonAt640 : public NoticeBalloonGolden {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }
};

class NoticeBalloonAt1024 : public NoticeBalloonGolden {
public:
    // The same steps at this width expect the balloon's middle at 512 and compare 1024 * 128 =
    // 131072 pixels.
    static void SetUpTestSuite() { SetUpSizedSuite(1024, 768); }
};

}  // namespace

TEST_F(NoticeBalloonAt640, ThePlayTimeNoticeNearTheTop) {
    ExpectNoticeMatches("tests/game/golden/notice_balloon_640.png");
}

TEST_F(NoticeBalloonAt1024, ThePlayTimeNoticeNearTheTop) {
    ExpectNoticeMatches("tests/game/golden/notice_balloon_1024.png");
}
