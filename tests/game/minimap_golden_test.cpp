// The mini-map of a 200 x 100 map zoomed in twice around its centre, with its marks, drawn by the
// real display device against a golden image: the arrow, a party and a guild member, a quest icon, a
// tracked cross, and a quest icon and the boss kept on the border.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "game/game_frame_state.h"
#include "game/minimap_view.h"
#include "game/mode_map_marks.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace {

class MiniMapGolden : public DisplayTest {
protected:
    void TearDown() override {
        if (m_game.m_world) m_game.m_world->m_attr = nullptr;
        g_gameFrameStateObject.Object().miniMapShown = 0;
        g_windowMgr.m_rectInfo.m_miniMapZoom = m_zoomBefore;
        CResourceCache::GetInstance().UnloadAll();
        DisplayTest::TearDown();
    }
    testing_support::StageGame m_game;
    C3dAttr m_grid;
    float m_zoomBefore = g_windowMgr.m_rectInfo.m_miniMapZoom;
};

TEST_F(MiniMapGolden, MarksOnAZoomedMap) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    m_grid.m_width = 200;
    m_grid.m_height = 100;
    m_game.m_world = std::make_unique<CWorld>();
    m_game.m_world->m_attr = &m_grid;
    std::snprintf(m_game.m_miniMapPath, sizeof m_game.m_miniMapPath, "%s",
                  "유저인터페이스\\map\\demo_field.bmp");
    g_gameFrameStateObject.Object().miniMapShown = 1;
    g_windowMgr.m_rectInfo.m_miniMapZoom = 2;
    testing_support::StageClock::now = 7000;
    m_game.Marks().m_bossMarkShown = 1;
    m_game.Marks().m_bossMarkX = 5, m_game.Marks().m_bossMarkY = 95;
    m_game.Marks().m_partyMarks[1] = {110, 55, 0xFF30C030};
    m_game.Marks().m_guildMarks[2] = {88, 44, 0xFFC06030};
    m_game.Marks().m_questIcons[3] = {120, 40, 0, 1};
    m_game.Marks().m_questIcons[4] = {190, 50, 0, 2};
    m_game.Marks().m_trackedMarks[5] = {96, 58, 1, 0xFFFF4040, 7000};

    g_sceneRendererState.renderer->ClearFrame(true);
    g_displayDevice.Clear(0xFF203040);
    DrawMiniMapMarks(m_game);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(testing_support::MatchesGolden("tests/game/golden/minimap_marks_256.png", ReadScreen(),
                                               g_displayDevice.Width(), g_displayDevice.Height()));
}

}  // namespace
