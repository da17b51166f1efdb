// The announcement and the notice balloons stacked at the top of an 800 x 600 screen, drawn by the
// real display device with the demo data's fonts, against a golden image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file.h"
#include "game/mode_name_balloons.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "ui/window_mgr.h"
#include "writers/chat_packet_writer.h"

namespace {

// Draws the balloons through the real display device, with a stage that handles the announcement
// packets as in play.
class TopBalloonsGolden : public DisplayTest {
public:
    // The golden image is 800 x 600, so the suite's screen must have that size.
    static void SetUpTestSuite() { SetUpSizedSuite(800, 600); }

protected:
    // The stage's balloon pointers are cleared before the windows go, so that none outlives its
    // window. Resources are unloaded before the archives, and the base class finishes last.
    void TearDown() override {
        m_game.Balloons().m_broadcastBalloon = m_game.Balloons().m_questProgressBalloon = nullptr;
        g_windowMgr.RemoveAllWindows();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        DisplayTest::TearDown();
    }
    void Broadcast(const std::string& text) {
        testing_support::HandlePacket(m_game, chat_packets::WithText(0x9a, 4, text));
    }
    testing_support::StageGame m_game;
};

TEST_F(TopBalloonsGolden, TheNoticeSitsUnderTheAnnouncement) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    // A fixed clock keeps anything that depends on time the same from run to run.
    testing_support::StageClock::now = 5000;
    Broadcast("ssssThe market opens at dusk by the old well.");
    Broadcast(
        "tool00FFFFA long announcement wraps at seventy-two bytes a line, so this one takes two lines.");
    g_sceneRendererState.renderer->ClearFrame(true);
    // A known background makes the pixels around the balloons comparable too.
    g_displayDevice.Clear(0xFF304050);
    // The windows must be drawn before DrawFrame, and the screen is read after it.
    g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(testing_support::MatchesGolden("tests/game/golden/top_balloons_800.png", ReadScreen(),
                                               g_displayDevice.Width(), g_displayDevice.Height()));
}

}  // namespace
