// The navigation's drawing on a real device: one frame of ground marks along a walk at a fixed
// clock, compared with its golden image; and the target view's picture with its fall-back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "quest/navigation/navi_mgr.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/altitude_res.h"
#include "support/bare_actor.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/recording_actor_host.h"
#include "world/ground15.h"
#include "world/world_fixtures.h"
#include "writers/bmp_writer.h"
#include "writers/navi_mark_writer.h"

namespace {

// The first 8 characters, "texture\", belong to the path on disk only. The last test cuts them off
// with substr(8) to get the name the texture cache is asked for.
constexpr char kInterface[] = "texture\\유저인터페이스\\";

class NaviDrawing : public DisplayTest {
protected:
    // The base fixture and Open come first because the renderer is created from the global display
    // device. The map and the player follow, since the navigation reads both through globals.
    void SetUp() override {
        DisplayTest::SetUp();
        Open();
        BuildTrigTables();
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
        auto map = std::make_unique<CNavi_Map>(0, "meadow", "Meadow", 16, 16, 5001);
        // The manager takes ownership of the map two lines down, so the plain pointer has to be
        // taken before the move. It stays usable as long as the manager keeps the map.
        m_map = map.get();
        Navi().AddMap(std::move(map));
        char* name = g_clientContext.LoginValues().m_curMapName;
        // The name is shorter than the count, so strncpy fills the rest with zeros and the text
        // ends properly.
        std::strncpy(name, "meadow", sizeof g_clientContext.LoginValues().m_curMapName - 1);
        // Cells are 5 units wide here, so 3 * 5 + 2.5 = 17.5 is the middle of cell 3 on both axes.
        // This is the cell the walk starts from.
        m_player.m_pos = Vector3d{3 * 5 + 2.5f, 0, 3 * 5 + 2.5f};
        m_host->player = &m_player;
    }
    void TearDown() override {
        // The manual clock is global, so it is released here, or the next test would run with a
        // frozen time.
        platform::UseManualClock(false);
        DisplayTest::TearDown();
    }
    static CNaviMgr& Navi() { return g_naviMgrObject.Get(); }

    testing_support::GameFolder m_dir;
    CNavi_Map* m_map = nullptr;
    std::unique_ptr<testing_support::RecordingActorHost> m_host =
        std::make_unique<testing_support::RecordingActorHost>();
    testing_support::BareActor m_player;
};

TEST_F(NaviDrawing, GroundMarksAlongAWalk) {
    for (int i = 0; i < 8; ++i)
        m_dir.PutData(
            std::string(kInterface) + "navigation_interface\\Navi_grid_" + std::to_string(i) + ".tga",
            WriteNaviMarkPicture(i));
    // A flat ground of 8 x 8 cells and its attribute grid of 16 x 16 half cells, open everywhere.
    TestGround source(8, 8);
    C3dGround15 ground;
    ground.Build(source.res, {0, 1, 0}, {1, 1, 1}, {0, 0, 0});
    C3dAttr attr;
    // Two half cells to each of the 8 ground cells a side give 16. The path finder and the ground
    // share this one grid.
    attr.SetSize(16, 16);
    ground.m_attributes = &attr;
    Navi().m_pathFinder.SetAttr(&attr);
    // From the player's cell round a bend: east, then north-east, then north.
    ASSERT_TRUE(Navi().FindLocalPath(3, 3, 12, 9, true));
    // The eight pictures have to be in the data folder before this call.
    Navi().LoadGridTextures();
    Navi().m_showMarks = 1;
    Navi().m_ground = &ground;
    platform::UseManualClock(true, 40300);  // the bright step is the fourth

    Matrix view;
    view.MakeLookAt({8, -100, -45}, {8, 0, 5}, {0, 1, 0});
    // The order matters: the frame is cleared, the marks are handed in, DrawFrame runs, and only
    // then is the screen read back for the comparison.
    g_sceneRendererState.renderer->ClearFrame(true);
    Navi().DrawGroundMarks(view);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(testing_support::MatchesGolden("tests/quest/golden/navi_ground_marks.png", ReadScreen(),
                                               kWidth, kHeight));
}

TEST_F(NaviDrawing, TheTargetPictureFallsBackToNoImage) {
    const std::string folder = kInterface;
    m_dir.PutData(folder + "navigation_interface\\NoImage.bmp",
                  WriteBmp24(4, 4, std::vector<uint32_t>(16, 0x808080)));
    m_dir.PutData(folder + "navigation_interface\\Interior.bmp",
                  WriteBmp24(4, 4, std::vector<uint32_t>(16, 0x404040)));
    // The checks compare texture pointers, so they rely on the cache giving the same object for
    // the same name.
    const auto picture = [](const char* name) { return g_textureCache.GetTexture(name); };
    const std::string noImage = folder.substr(8) + "navigation_interface\\NoImage.bmp";
    m_dir.PutData(folder + "map\\narrow.bmp", WriteBmp24(1, 8, std::vector<uint32_t>(8, 0xFFFFFF)));
    m_dir.PutData(folder + "map\\meadow.bmp", WriteBmp24(8, 8, std::vector<uint32_t>(64, 0xFFFFFF)));
    // Adds the map on first use, then points the manager at it and returns the image chosen.
    // "meadow" already exists from SetUp, so its node is reused. The marker fields keep the result
    // of the latest call, so they must be checked before the next one.
    const auto shown = [this](const char* mapName) {
        CNavi_Map* map = Navi().FindMap(mapName);
        if (!map) {
            Navi().AddMap(std::make_unique<CNavi_Map>(Navi().GetMapCount(), mapName, mapName, 16, 16, 5001));
            map = Navi().FindMap(mapName);
        }
        NaviTargetInfo target;
        target.m_kind = 0;
        target.m_node = map;
        target.m_x = 8, target.m_y = 4;
        Navi().m_pendingTarget = target;
        // Falling back to NoImage still counts as success, so true is expected for every map name.
        EXPECT_TRUE(Navi().PrepareTargetView()) << mapName;
        return Navi().m_viewImage;
    };
    // No map picture, or one a pixel wide: NoImage, and no marker.
    EXPECT_EQ(shown("bare"), picture(noImage.c_str()));
    EXPECT_EQ(std::make_pair(Navi().m_viewMarkX, Navi().m_viewMarkY), std::make_pair(-1, -1));
    EXPECT_EQ(shown("narrow"), picture(noImage.c_str()));
    EXPECT_EQ(shown("meadow"), picture((folder.substr(8) + "map\\meadow.bmp").c_str()));
    EXPECT_EQ(std::make_pair(Navi().m_viewMarkX, Navi().m_viewMarkY), std::make_pair(63, 94));
    // Any other map is an interior.
    m_map->m_id = 7;
    // The picture of meadow is still in the folder, so this shows that the changed id outranks an
    // existing map picture.
    EXPECT_EQ(shown("meadow"), picture((folder.substr(8) + "navigation_interface\\Interior.bmp").c_str()));
}

}  // namespace
