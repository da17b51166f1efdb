// The controls' golden fixture: demo archive, device, renderer and panel, and the frame compared.
#include "panel_golden.h"

#include "core/file.h"
#include "core/msg_string_table.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/golden_image.h"
#include "support/test_env.h"
#include "ui/window_mgr.h"

// Destroying and constructing the global manager again gives each test a window list and state
// that no earlier test has touched.
void PanelGoldenTest::SetUp() {
    DisplayTest::SetUp();
    g_windowMgrObject.Destroy();
    g_windowMgrObject.Construct();
}

// Takes things down against the order they were built: the windows first, then the cached
// resources, then the archives, and the display last. The manager is constructed again so that the
// global is a live object between tests.
void PanelGoldenTest::TearDown() {
    g_windowMgrObject.Destroy();
    g_windowMgrObject.Construct();
    CResourceCache::GetInstance().UnloadAll();
    g_archiveSet.RemoveAll();
    DisplayTest::TearDown();
}

// A failed assertion leaves this function but not the calling test, and m_panel is then still
// null. The device must be open before the renderer is created on it.
void PanelGoldenTest::OpenPanel() {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    m_panel = new GoldenPanel;
    m_panel->Create(kWidth, kHeight);
    g_windowMgr.AddWindow(m_panel);
}

void PanelGoldenTest::MakeMainWindow(int width, int height) {
    platform::WindowCreateParams params;
    params.title = "test";
    params.clientWidth = width;
    params.clientHeight = height;
    ASSERT_NE(platform::CreateMainWindow(params), nullptr);
}

// Needs the main window from MakeMainWindow, since the device is opened on it. The width check
// shows that the device took the window's size before the manager is told of it.
void PanelGoldenTest::OpenScreen(int width, int height) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    ASSERT_EQ(
        g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice, nullptr, 6),
        0);
    ASSERT_EQ(g_displayDevice.Width(), width);
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    g_windowMgr.SetScreenSize(width, height);
}

// Drawing is asserted, so a failed frame is never compared as if it were a fresh one.
void PanelGoldenTest::ExpectFrameMatches(const std::string& path) {
    ASSERT_TRUE(DrawWindowsFrame(0xFF6080A0));
    EXPECT_TRUE(testing_support::MatchesGolden(path, ReadScreen(), g_displayDevice.Width(),
                                               g_displayDevice.Height()));
}

void ScreenGoldenTest::SetUp() {
    PanelGoldenTest::SetUp();
    LoadMsgStringTable();
    OpenScreen(640, 480);
}

// The windows go first, while the message table and the manager they were made with still stand.
void ScreenGoldenTest::TearDown() {
    g_windowMgr.RemoveAllWindows();
    ResetMsgStringTable();
    PanelGoldenTest::TearDown();
}
