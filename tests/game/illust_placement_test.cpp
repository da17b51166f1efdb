// The NPC picture where the game mode places it on a 640 x 480 and a 1024 x 768 screen, looked up
// among the card pictures when the illustrations lack it, left alone when the request repeats, and
// as a player sees it bare at the foot of the screen and framed in its middle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/mode_msgs.h"
#include "game/game_frame_state.h"
#include "game/mode_map_marks.h"
#include "game/screen_counters.h"
#include "packet_pump.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/game_stage.h"
#include "support/golden_image.h"
#include "support/test_env.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/illust_wnd.h"
#include "writers/bmp_writer.h"
#include "writers/ui_pictures.h"

namespace game_test::illust_placement {
namespace {

constexpr int kPortraitW = 60, kPortraitH = 90, kCardW = 40, kCardH = 50, kTitleBarH = 17;
constexpr char kIllustFolder[] = "texture\\유저인터페이스\\illust\\";
constexpr char kCardFolder[] = "texture\\유저인터페이스\\cardbmp\\";

// A portrait: a light face on a dark robe, the key colour round it.
std::string Portrait(int w, int h, uint32_t robe) {
    return WriteBmp24(w, h, PaintPixels(w, h, [=](int x, int y) -> uint32_t {
                          const int dx = x - w / 2, dy = y - h / 3;
                          if (dx * dx + dy * dy < (w / 4) * (w / 4)) return 0xE8C8A0;
                          if (y > h / 2 && x > w / 6 && x < w - w / 6) return robe;
                          return 0xFF00FF;
                      }));
}

// The pictures under data/ of the working folder.
void PutPictures(const std::function<void(const std::string&, const std::string&)>& put) {
    for (const auto& [name, bytes] : InterfacePictureFiles()) put(name, bytes);
    put(std::string(kIllustFolder) + "keeper.bmp", Portrait(kPortraitW, kPortraitH, 0x3060A0));
    put(std::string(kCardFolder) + "moth_card.bmp", Portrait(kCardW, kCardH, 0xA06030));
}

class IllustPlacement : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        PutPictures([](const std::string& name, const std::string& bytes) {
            std::string path = "data/" + name;
            for (char& c : path)
                if (c == '\\') c = '/';
            testing_support::WriteFile(path, bytes);
        });
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
        g_gameFrameStateObject.Object().illustShownKind = -1;
    }
    void TearDown() override {
        Request(-1, "");
        CResourceCache::GetInstance().UnloadAll();
        // The program's state owns the renderer it holds; this one is the test's.
        g_sceneRendererState.renderer = nullptr;
        PacketPump::TearDown();
    }
    // The request the server's packet leaves, applied as one frame does.
    UIIllustWnd* Request(int position, const char* name) {
        Game().SendText(mode_msgs::kShowIllustration, name, position, 0, 0);
        PlaceIllustration(Game());
        return dynamic_cast<UIIllustWnd*>(g_windowMgr.GetWindow(78));
    }

    CSceneRenderer m_renderer{4, nullptr};
};

TEST_F(IllustPlacement, FivePlacesOnTwoScreens) {
    struct Case {
        int position;
        // The window's left and top edges on a screen of W x H.
        int (*left)(int W);
        int (*top)(int H);
        bool framed;
    };
    const Case cases[] = {
        {0, [](int) { return 200 - kPortraitW / 2; }, [](int H) { return H - kPortraitH; }, false},
        {1, [](int W) { return W / 2 - kPortraitW / 2; }, [](int H) { return H - kPortraitH; }, false},
        {2, [](int W) { return W - 200 - kPortraitW / 2; }, [](int H) { return H - kPortraitH; }, false},
        {3, [](int W) { return W / 2 - kPortraitW / 2; },
         [](int H) { return H / 2 - (kPortraitH + kTitleBarH) / 2; }, true},
        {4, [](int W) { return W / 2 - kPortraitW / 2; }, [](int H) { return H / 2 - kPortraitH / 2; }, true},
    };
    for (const auto& [W, H] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        m_renderer.SetScreenSize(W, H);
        for (const Case& c : cases) {
            Request(-1, "");
            ASSERT_EQ(g_windowMgr.GetWindow(78), nullptr);
            UIIllustWnd* window = Request(c.position, "keeper");
            ASSERT_NE(window, nullptr) << c.position;
            EXPECT_NE(window->m_picturePath.find("keeper.bmp"), std::string::npos) << "the .bmp is added";
            EXPECT_EQ(window->m_w, kPortraitW);
            EXPECT_EQ(window->m_h, kPortraitH + (c.position == 3 ? kTitleBarH : 0));
            EXPECT_EQ(std::make_pair(window->m_x, window->m_y), std::make_pair(c.left(W), c.top(H)))
                << W << " x " << H << ", place " << c.position;
            EXPECT_EQ(window->IsHitTarget(), c.framed) << c.position;
            EXPECT_EQ(window->m_children.size(), c.framed ? 1u : 0u) << "the close button";
        }
    }
}

TEST_F(IllustPlacement, AnUnknownPlaceShowsNoPictureInTheCorner) {
    UIIllustWnd* window = Request(7, "keeper");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_picturePath, "");
    EXPECT_EQ(std::make_pair(window->m_x, window->m_y), std::make_pair(160 - window->m_w / 2, 0));
}

TEST_F(IllustPlacement, ACardPictureStandsInForAMissingIllustration) {
    UIIllustWnd* window = Request(1, "moth_card.bmp");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->m_picturePath.find("cardbmp"), std::string::npos) << window->m_picturePath;
    EXPECT_EQ(std::make_pair(window->m_w, window->m_h), std::make_pair(kCardW, kCardH));
    EXPECT_EQ(window->m_y, 480 - kCardH);
}

TEST_F(IllustPlacement, ARepeatedRequestLeavesTheWindowAsTheUserLeftIt) {
    UIIllustWnd* window = Request(3, "keeper");
    ASSERT_NE(window, nullptr);
    const UIWindow* close = window->m_children.front();
    // Dragged by the player: a rebuild would put it back in the middle.
    window->UIWindow::Move(12, 34);
    EXPECT_EQ(Request(3, "keeper"), window);
    EXPECT_EQ(std::make_pair(window->m_x, window->m_y), std::make_pair(12, 34));
    ASSERT_EQ(window->m_children.size(), 1u);
    EXPECT_EQ(window->m_children.front(), close);

    // A new place with the same name moves it, on the same window.
    EXPECT_EQ(Request(1, "keeper"), window);
    EXPECT_EQ(std::make_pair(window->m_x, window->m_y),
              std::make_pair(320 - kPortraitW / 2, 480 - kPortraitH));
    EXPECT_TRUE(window->m_children.empty());
}

// The pictures drawn by the real device over the demo data's interface.
class IllustGolden : public DisplayTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        g_gameFrameStateObject.Object().illustShownKind = -1;
        PutPictures([this](const std::string& name, const std::string& bytes) { PutData(name, bytes); });
    }
    void TearDown() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
        DisplayTest::TearDown();
    }
    void ExpectPlacedMatches(int position, const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(Open());
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
        testing_support::StageGame game;
        game.Marks().m_illustPosition = position;
        game.Marks().m_illustName = "keeper.bmp";
        PlaceIllustration(game);
        ASSERT_NE(g_windowMgr.GetWindow(78), nullptr);
        ASSERT_TRUE(DrawWindowsFrame(0xFF405060));
        EXPECT_TRUE(testing_support::MatchesGolden(path, ReadScreen(), s_width, s_height));
    }
};

class IllustGoldenAt640 : public IllustGolden {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }
};

class IllustGoldenAt1024 : public IllustGolden {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(1024, 768); }
};

TEST_F(IllustGoldenAt640, ABarePictureAtTheFootOfTheScreen) {
    ExpectPlacedMatches(1, "tests/game/golden/illust_bottom_640.png");
}

TEST_F(IllustGoldenAt1024, AFramedPictureWithItsTitleBarAndCloseButton) {
    ExpectPlacedMatches(3, "tests/game/golden/illust_framed_1024.png");
}

}  // namespace
}  // namespace game_test::illust_placement
