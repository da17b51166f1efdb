// The navigation windows on the real display device with the demo data's pictures: folded while
// guiding, unfolded with a guided route, and the help text.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "navigation_fixture.h"
#include "panel_golden.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/navigation_wnd.h"

namespace {

class NavigationGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { MakeMainWindow(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadMsgStringTable();
        OpenScreen(640, 480);
        m_old = GetNavigation();
        SetNavigation(&m_navi);
        m_navi.state = 2;
        m_navi.guided = Target(2, Node("Elda", "pinewood", 30, 40));
        m_navi.shown = m_navi.guided;
        m_navi.targetText = "pinewood 30 40";
        m_navi.route = {Node("gate", "meadow", 10, 11)};
        m_navi.view = 1;
        // Fully on the screen, where the first opening would put it partly off.
        g_clientContext.WindowStates().m_navigationX = 140;
        g_clientContext.WindowStates().m_navigationY = 100;
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        SetNavigation(m_old);
        g_textureCache.DestroyAll();
        ResetMsgStringTable();
        PanelGoldenTest::TearDown();
    }

    FakeNavigation m_navi;
    CNavigation* m_old = nullptr;
};

TEST_F(NavigationGoldenTest, FoldedWhileGuiding) {
    m_navi.folded = 1;
    ASSERT_NE(g_windowMgr.MakeWindow(203), nullptr);
    ExpectFrameMatches("tests/ui/golden/navigation_folded.png");
}

TEST_F(NavigationGoldenTest, UnfoldedWithTheRouteList) {
    ASSERT_NE(g_windowMgr.MakeWindow(203), nullptr);
    ExpectFrameMatches("tests/ui/golden/navigation_unfolded.png");
}

// The target's map picture fills the box under the cross lines and the labels.
TEST_F(NavigationGoldenTest, TheTargetsMapPictureInTheBox) {
    m_navi.state = 1;
    m_navi.view = 0;
    m_navi.picture.mapPicture = g_textureCache.GetTexture("유저인터페이스\\map\\demo_field.bmp");
    ASSERT_GT(m_navi.picture.mapPicture->UsedWidth(), 1u);
    m_navi.picture.pointX = 90, m_navi.picture.pointY = 40;
    m_navi.picture.labels = {{1, 10, 40, "pinewood"}};
    ASSERT_NE(g_windowMgr.MakeWindow(203), nullptr);
    ExpectFrameMatches("tests/ui/golden/navigation_target_picture.png");
}

TEST_F(NavigationGoldenTest, HelpText) {
    ASSERT_NE(g_windowMgr.MakeWindow(234), nullptr);
    ExpectFrameMatches("tests/ui/golden/navigation_help.png");
}

}  // namespace
