// A frame window in the demo's zipped skin beside one in the basic look, on the real display device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/mode_bridge.h"
#include "main/floor_hooks.h"
#include "panel_golden.h"
#include "render/scene_renderer.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/test_env.h"
#include "ui/frame_wnd.h"
#include "ui/skin_mgr.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "writers/ui_pictures.h"

namespace {

// Draws two equal frame windows on one screen, the first in the basic look and the second after
// switching to a zipped skin, and compares the result with a golden image. SetUp rebuilds the
// window and skin managers, writes the interface pictures into a temporary game folder and reports
// the game mode as running. The test then scans the skin folder before opening the display and
// creating the renderer, and AddFrameAndDraw needs both. TearDown puts the mode hooks back and
// empties the managers and the picture cache, which are shared by the whole process.
class TitledFrame : public UIFrameWnd {
public:
    explicit TitledFrame(const char* title) : m_title(title) {}
    void OnDraw() override {
        ClearDC(0xFFFF00FF);
        // The title bar is drawn first, as its return value is the argument that DrawBody starts
        // from.
        DrawBody(DrawTitleBar(0, m_title, 0), 0, nullptr);
    }

private:
    // Only the pointer is kept, so the title must outlive the frame; the test passes string
    // literals.
    const char* m_title;
};

class SkinGoldenTest : public DisplayTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        g_skinMgrObject.Destroy();
        g_skinMgrObject.Construct();
        // A fixed clock keeps the picture from depending on when the test runs.
        g_uiInput.now = [] { return 50000u; };
        CResourceCache::GetInstance().RegisterType("bmp", "texture\\", std::make_unique<CBitmapRes>());
        for (const auto& [name, bytes] : InterfacePictureFiles()) PutData(name, bytes);
        SetModeHooks({nullptr, [] { return true; }});
    }
    void TearDown() override {
        RegisterFloorHooks();
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        g_skinMgrObject.Destroy();
        g_skinMgrObject.Construct();
        CResourceCache::GetInstance().UnloadAll();
        DisplayTest::TearDown();
    }
    // Adds a frame and draws a frame of the screen; the frames drawn before keep their look.
    void AddFrameAndDraw(const char* title, int x) {
        auto* frame = new TitledFrame(title);
        frame->Create(116, 90);
        frame->Move(x, 40);
        g_windowMgr.AddWindow(frame);
        // A failed assertion here leaves only this helper, so the test body goes on to its next
        // line.
        ASSERT_TRUE(DrawWindowsFrame(0xFF304050));
    }
    testing_support::BoxRecorder m_boxes;
};

}  // namespace

TEST_F(SkinGoldenTest, TheZippedDemoSkinRecoloursTheTitleBarAndBody) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    // The demo folder is required: without the variable the test fails instead of being skipped.
    ASSERT_NE(demo, nullptr);
    std::filesystem::create_directories(path() + "/skin");
    std::filesystem::copy_file(std::string(demo) + "/skin/Ember.zip", path() + "/skin/Ember.zip");
    g_skinMgr.ScanSkins();
    ASSERT_EQ(g_skinMgr.GetSkinCount(), 1);
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);

    // The frames are 116 wide, so this one covers x 8 to 124 and the next starts at 132, leaving a
    // gap of 8.
    AddFrameAndDraw("Basic", 8);
    // Index 0 is the only skin the scan found; switching to it affects what is drawn from here on.
    g_skinMgr.FlushBitmaps(0);
    AddFrameAndDraw("Ember", 132);
    EXPECT_TRUE(m_boxes.boxes.empty()) << "a picture is missing";
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/ui/golden/skin_frames.png", ReadScreen(), kWidth, kHeight));
}
