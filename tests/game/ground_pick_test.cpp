// The ground cell under the mouse: through the camera, the scene quadtree and the altitude grid.
#include <gtest/gtest.h>

#include <cmath>

#include "app/mouse_input.h"
#include "game/ground_pick.h"
#include "game/mode_state_tables.h"
#include "math/picking.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "world/view.h"
#include "world/world.h"

using testing_support::GameStage;

namespace {

// Rays on a flat 8 x 6 grid (x from -20, z from -15, y grows downwards) with one cell, (5, 2), raised
// to a plateau 10 above the rest: the first cell met along the ray is the one picked.
TEST(GroundPickOnRay, PicksTheFirstCellTheRayMeetsAndNoneWhenItMissesTheGrid) {
    C3dAttr attr;
    attr.SetSize(8, 6);
    for (float& h : attr.GetCell(5, 2)->h) h = -10;
    attr.FitHeightBounds();
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        Vector3d origin, direction;
        bool hit;
        int32_t x, y;
    };
    const Case cases[] = {
        {"straight down", {-12.5f, -50, -7.5f}, {0, 1, 0}, true, 1, 1},
        {"along x only, in from the grid's low edge", {-22.5f, -20, 7.5f}, {1, 1, 0}, true, 3, 4},
        {"along z only, in from the grid's high edge", {-2.5f, -20, 17.5f}, {0, 1, -1}, true, 3, 2},
        {"through two cells' corners on the way", {-15, -30, -10}, {1, 2.4f, 1}, true, 3, 3},
        {"onto the plateau, short of the ground behind it", {-2.5f, -20, -2.5f}, {1, 1, 0}, true, 5, 2},
        {"the last column and row", {19.5f, -5, 14.5f}, {0, 1, 0}, true, 7, 5},
        {"over the far edge", {15, -30, 0}, {1, 1, 0}, false, 0, 0},
        {"up into the sky", {0, -30, 0}, {1, -1, 0.3f}, false, 0, 0},
        {"from under the ground, away from it", {0, 10, 0}, {1, 0.5f, 0.2f}, false, 0, 0},
        {"level, above every cell", {-30, -5, 0}, {1, 0, 0}, false, 0, 0},
        {"not a number", {nan, -30, 0}, {0, 1, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        Ray ray;
        ray.origin = c.origin;
        ray.direction = c.direction;
        int32_t x = -1, y = -1;
        EXPECT_EQ(PickGroundCellOnRay(attr, ray, x, y), c.hit) << c.what;
        if (c.hit) {
            EXPECT_EQ(x, c.x) << c.what;
            EXPECT_EQ(y, c.y) << c.what;
        }
    }
}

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
