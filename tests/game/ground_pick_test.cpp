// The ground cell under the mouse: through the camera, the scene quadtree and the altitude grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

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

// The walk against a test of every cell: the cell it picks is hit ahead of the origin and none is hit
// nearer (beyond rounding, as where a ray meets two cells on their shared edge), and it picks none
// only when no cell is hit ahead. Rays of each kind, seeded, on rolling ground with flat stretches, a
// grid of odd width and even depth, and cells 7 wide.
TEST(GroundPickOnRay, PicksTheNearestCellHitAheadAsATestOfEveryCellDoes) {
    constexpr int32_t kWidth = 13, kDepth = 10;
    constexpr float kFar = 999999;
    C3dAttr attr;
    attr.SetSize(kWidth, kDepth);
    attr.m_cellSize = 7;
    const float size = 7, lowX = -size * (kWidth / 2), lowZ = -size * (kDepth / 2);
    const auto height = [](int32_t x, int32_t z) {
        return x > 8 && z > 5
                   ? -2.0f
                   : -6.0f * std::sin(0.9f * static_cast<float>(x)) * std::cos(0.7f * static_cast<float>(z));
    };
    for (int32_t row = 0; row < kDepth; ++row)
        for (int32_t column = 0; column < kWidth; ++column)
            *attr.GetCell(column, row) = {{height(column, row), height(column + 1, row),
                                           height(column, row + 1), height(column + 1, row + 1)}};
    attr.FitHeightBounds();

    std::mt19937 random(2024);
    std::uniform_real_distribution<float> unit(-1, 1);
    const auto any = [&] { return unit(random); };
    // A grid line's coordinate, one line beyond the grid on either side included.
    const auto lineX = [&] {
        return lowX + size * static_cast<float>(std::uniform_int_distribution<>(-1, kWidth + 1)(random));
    };
    const auto lineZ = [&] {
        return lowZ + size * static_cast<float>(std::uniform_int_distribution<>(-1, kDepth + 1)(random));
    };
    const auto step = [&] { return static_cast<float>(std::uniform_int_distribution<>(-1, 1)(random)); };
    const float top = attr.m_leastHeight;  // y grows downwards
    struct Kind {
        const char* what;
        std::function<Ray()> make;
        int leastHits, mostHits;  // of 300 rays
    };
    const auto ray = [](Vector3d origin, Vector3d direction) {
        Ray r;
        r.origin = origin;
        r.direction = direction;
        return r;
    };
    const Kind kinds[] = {
        {"straight down onto grid corners",
         [&] {
             return ray({lineX(), -20, lineZ()}, {0, 1, 0});
         },
         150, 300},
        {"down a grid line along x",
         [&] {
             return ray({lineX() + size * any(), -20, lineZ()}, {any(), 1, 0});
         },
         100, 300},
        {"down a grid line along z",
         [&] {
             return ray({lineX(), -20, lineZ() + size * any()}, {0, 1, any()});
         },
         100, 300},
        {"diagonally through cell corners",
         [&] {
             return ray({lineX(), -20, lineZ()}, {size * step(), 2, size * step()});
         },
         30, 300},
        {"level, skimming the hilltops",
         [&] {
             return ray({3 * lowX * any(), top + 1, 3 * lowZ * any()}, {any(), 0, any()});
         },
         10, 300},
        {"level, just over the highest ground",
         [&] {
             return ray({3 * lowX * any(), top - 0.01f, 3 * lowZ * any()}, {any(), 0, any()});
         },
         0, 0},
        {"nearly level, from among the hills",
         [&] {
             return ray({lowX * any(), 6 * any(), lowZ * any()}, {any(), 0.05f * any(), any()});
         },
         60, 300},
        {"from inside the grid, any way",
         [&] {
             return ray({lowX * any(), 6 * any(), lowZ * any()}, {any(), any(), any()});
         },
         60, 300},
        {"from outside the grid, down towards it",
         [&] {
             return ray({3 * lowX * any(), -40, 3 * lowZ * any()}, {any(), 0.2f + std::fabs(any()), any()});
         },
         15, 300},
        {"up, away from the ground",
         [&] {
             return ray({lowX * any(), -10, lowZ * any()}, {any(), -0.1f - std::fabs(any()), any()});
         },
         0, 0},
    };
    for (const Kind& kind : kinds) {
        int hits = 0;
        for (int i = 0; i < 300; ++i) {
            const Ray r = kind.make();
            float nearest = kFar;
            for (int32_t row = 0; row < kDepth; ++row)
                for (int32_t column = 0; column < kWidth; ++column) {
                    const float distance = attr.IntersectCell(r, column, row);
                    if (distance >= 0) nearest = std::min(nearest, distance);
                }
            int32_t x = -1, y = -1;
            const bool hit = PickGroundCellOnRay(attr, r, x, y);
            ASSERT_EQ(hit, nearest < kFar) << kind.what << ", ray " << i;
            if (!hit) continue;
            ++hits;
            const float distance = attr.IntersectCell(r, x, y);
            EXPECT_GE(distance, 0) << kind.what << ", ray " << i;
            EXPECT_LE(distance, nearest + 1e-4f * (1 + nearest)) << kind.what << ", ray " << i;
        }
        EXPECT_GE(hits, kind.leastHits) << kind.what;
        EXPECT_LE(hits, kind.mostHits) << kind.what;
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
