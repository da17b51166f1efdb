// The mini-map: the picture's window around the player kept inside the picture, where a mark lands
// on the square, and the border a clamped mark is kept on.
#include <gtest/gtest.h>

#include "data/town_info_mgr.h"
#include "game/game_frame_state.h"
#include "game/minimap_mark_place.h"
#include "game/minimap_view.h"
#include "game/mode_map_marks.h"
#include "recording_window.h"
#include "res/altitude_res.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "ui/window_mgr.h"

namespace {

TEST(MiniMapView, TheWindowStaysInsideThePicture) {
    struct Case {
        float u, v, zoom;
        MiniMapWindow window;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 2, {0.25f, 0.25f, 0.75f, 0.75f}},
        {0.025f, 0.5f, 2, {0, 0.25f, 0.5f, 0.75f}},  // the player left of the square's centre
        {0.9f, 0.95f, 4, {0.75f, 0.75f, 1, 1}},
        {0.5f, 0.5f, 0.4f, {0, 0, 1, 1}},  // larger than the picture
    };
    for (const Case& c : cases) {
        const MiniMapWindow w = MiniMapWindowAround(c.u, c.v, c.zoom);
        EXPECT_FLOAT_EQ(w.left, c.window.left) << c.u << ' ' << c.zoom;
        EXPECT_FLOAT_EQ(w.top, c.window.top) << c.v << ' ' << c.zoom;
        EXPECT_FLOAT_EQ(w.right, c.window.right) << c.u << ' ' << c.zoom;
        EXPECT_FLOAT_EQ(w.bottom, c.window.bottom) << c.v << ' ' << c.zoom;
    }
}

TEST(MiniMapMarks, PlacesOnTheSquareAndKeepsClampedMarksOnItsBorder) {
    constexpr int kScreen = 800;
    const float whole[4] = {0, 0, 1, 1}, rightHalf[4] = {0.5f, 0.25f, 1, 0.75f};
    struct Case {
        int32_t x, y, size;
        const float* view;
        bool clamp;
        MiniMapMarkPlace place;
    };
    // The 200 x 100 map is 128 x 64 pixels, centred vertically: its rows run from 32 to 96.
    const Case cases[] = {
        {0, 0, 0, whole, false, {true, 656, 112, 0}},
        {200, 100, 0, whole, false, {true, 784, 48, 0}},
        {0, 0, 3, whole, false, {false, 656, 112, 0}},  // its square crosses the left edge
        {0, 50, 3, rightHalf, true, {true, 659, 80, 1}},
        {150, 100, 4, rightHalf, true, {true, 720, 20, 3}},
        {-1, 5, 3, whole, true, {}},
    };
    for (const Case& c : cases) {
        const MiniMapMarkPlace p = PlaceMiniMapMark(200, 100, c.x, c.y, c.size, c.view, kScreen, c.clamp);
        EXPECT_EQ(p.shown, c.place.shown) << c.x << ',' << c.y;
        if (!p.shown) continue;
        EXPECT_FLOAT_EQ(p.x, c.place.x) << c.x << ',' << c.y;
        EXPECT_FLOAT_EQ(p.y, c.place.y) << c.x << ',' << c.y;
        EXPECT_EQ(p.side, c.place.side) << c.x << ',' << c.y;
    }
}

class MiniMapTownMarks : public testing_support::FreshStateTest {};

TEST_F(MiniMapTownMarks, TownMarksGoToTheZoomWindowAndAnEmptyGridDrawsNothing) {
    testing_support::GameStage stage(40, 30);
    ASSERT_NO_FATAL_FAILURE(stage.Enter());
    std::vector<game_test::WindowMessage> zoom;
    game_test::RecordingWindow::Open(14, zoom);
    GameFrameState& frame = g_gameFrameStateObject.Object();
    frame.miniMapShown = frame.townMarksShown = 1;
    stage.game.Marks().m_bossMarkShown = 0;
    // Town marks reach the zoom window with their index as colour; the whole map is in view.
    if (!CTownInfoMgr::GetInstance()) CTownInfoMgr::CreateInstance();
    CTownInfoMgr::GetInstance()->m_towns["stage"] = {{"smith", 4, 5, "a.bmp"}, {"inn", 6, 7, "b.bmp"}};
    const float zoomBefore = g_windowMgr.m_rectInfo.m_miniMapZoom;
    g_windowMgr.m_rectInfo.m_miniMapZoom = 0.4f;
    DrawMiniMapMarks(stage.game);
    ASSERT_EQ(zoom.size(), 2u);
    EXPECT_EQ(zoom[1].values[0], 411);
    EXPECT_EQ(zoom[1].values[1], 1);
    zoom.clear();
    stage.Grid().m_width = 0;
    DrawMiniMapMarks(stage.game);
    EXPECT_TRUE(zoom.empty());
    frame.miniMapShown = frame.townMarksShown = 0;
    g_windowMgr.m_rectInfo.m_miniMapZoom = zoomBefore;
    CTownInfoMgr::GetInstance()->m_towns.erase("stage");
}

}  // namespace
