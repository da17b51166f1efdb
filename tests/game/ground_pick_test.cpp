// The ground cell under the mouse: through the camera, the scene quadtree and the altitude grid.
#include <gtest/gtest.h>

#include "app/mouse_input.h"
#include "game/mode_state_tables.h"
#include "render/scene_renderer.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "world/view.h"
#include "world/world.h"

using testing_support::GameStage;

namespace {

class GroundPick : public DisplayTest {};

TEST_F(GroundPick, TheScreenCentreHitsTheCellTheCameraLooksAtAndTheSkyMisses) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    GameStage stage;
    stage.Enter();
    CGameMode& game = stage.game;
    // Inside the map, off every cell's edge and turned, so that the ray runs along no axis.
    game.m_view->m_lookAt = {12.2f, 0, 7.6f};
    game.m_view->m_longitude = 30;
    game.m_view->BuildViewMatrix();
    int32_t lookX = -1, lookY = -1;
    game.WorldToCell(game.m_view->m_lookAt.x, game.m_view->m_lookAt.z, &lookX, &lookY);

    g_mouse.m_x = g_sceneRendererState.renderer->GetWidth() / 2;
    g_mouse.m_y = g_sceneRendererState.renderer->GetHeight() / 2;
    int32_t x = -1, y = -1;
    ASSERT_TRUE(PickGroundCell(game, x, y));
    EXPECT_EQ(x, lookX);
    EXPECT_EQ(y, lookY);

    // The top edge looks over the small map's far side.
    g_mouse.m_y = 0;
    game.m_view->m_latitude = -5;
    game.m_view->BuildViewMatrix();
    EXPECT_FALSE(PickGroundCell(game, x, y));
}

// The camera facing along an axis and the pointer on the centre column cast a ray parallel to the
// scene boxes' sides, through the map's middle where each box's edge lies: the click still finds
// the cell the camera looks at.
TEST_F(GroundPick, ARayAlongAnAxisThroughTheMapsMiddleHitsTheCellTheCameraLooksAt) {
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    GameStage stage;
    stage.Enter();
    CGameMode& game = stage.game;
    struct Case {
        Vector3d lookAt;
        float longitude;
    };
    const Case cases[] = {{{1.2f, 0, 7.6f}, 0}, {{12.2f, 0, -1.2f}, 90}, {{-1.2f, 0, 7.6f}, 180}};
    for (const Case& c : cases) {
        game.m_view->m_lookAt = c.lookAt;
        game.m_view->m_longitude = c.longitude;
        game.m_view->m_latitude = -45;
        game.m_view->BuildViewMatrix();
        int32_t lookX = -1, lookY = -1;
        game.WorldToCell(c.lookAt.x, c.lookAt.z, &lookX, &lookY);
        g_mouse.m_x = g_sceneRendererState.renderer->GetWidth() / 2;
        g_mouse.m_y = g_sceneRendererState.renderer->GetHeight() / 2;
        int32_t x = -1, y = -1;
        ASSERT_TRUE(PickGroundCell(game, x, y)) << "longitude " << c.longitude;
        EXPECT_EQ(x, lookX) << "longitude " << c.longitude;
        EXPECT_EQ(y, lookY) << "longitude " << c.longitude;
    }
}

}  // namespace
