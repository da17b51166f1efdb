// The screen counters on a 400 x 300 screen drawn by the real display device with the demo fonts,
// against a golden image: a targeting level of 12345 shown as 9999 beside the cursor, a timer of
// kind 1 started 3 725 000 ms ago ("01 02 05") and the dragged item's icon; the player's rank numbers
// at the bottom right.
#include <gtest/gtest.h>

#include <memory>

#include "actor/player.h"
#include "app/mouse_input.h"
#include "game/game_frame_state.h"
#include "game/mode_item_requests.h"
#include "game/mode_targeting.h"
#include "game/screen_counters.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "world/world.h"

namespace {

class ScreenCountersGolden : public DisplayTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(400, 300); }

protected:
    void TearDown() override {
        g_mouse.SetPosition(0, 0);
        m_game.m_world.reset();
        CResourceCache::GetInstance().UnloadAll();
        DisplayTest::TearDown();
    }
    testing_support::StageGame m_game;
};

TEST_F(ScreenCountersGolden, LevelTimerAndDragIcon) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    testing_support::StageClock::now = 4000000;
    g_mouse.SetPosition(60, 120);
    m_game.Targeting().m_targetMode = 1;
    m_game.Targeting().m_targetSkillLevel = 12345;
    m_game.Items().m_drag.m_source = 2;
    m_game.Items().m_drag.m_picture = "이팩트\\emotion";

    g_sceneRendererState.renderer->ClearFrame(true);
    g_displayDevice.Clear(0xFF203040);
    DrawTimeFont(m_game, 4000000 - 3725000, 1);
    DrawDragIcon(m_game);
    DrawNumberFont(m_game);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(testing_support::MatchesGolden("tests/game/golden/screen_counters_400.png", ReadScreen(),
                                               g_displayDevice.Width(), g_displayDevice.Height()));
}

// a = 7 has its one digit at W - 55 on the lower row; b = 1234 runs leftwards from W - 105 above the
// separator.
TEST_F(ScreenCountersGolden, RankNumbers) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    CPlayer player;
    player.m_counterKind = 7;
    player.m_counterValue = 1234;
    m_game.m_world = std::make_unique<CWorld>();
    m_game.m_world->m_player = &player;

    g_sceneRendererState.renderer->ClearFrame(true);
    g_displayDevice.Clear(0xFF203040);
    DrawRankFont(m_game);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(testing_support::MatchesGolden("tests/game/golden/rank_numbers_400.png", ReadScreen(),
                                               g_displayDevice.Width(), g_displayDevice.Height()));
}

}  // namespace
