// The Esc menu with every option on the real display device with the demo data's pictures, against
// a golden image.
#include <gtest/gtest.h>

#include "core/msg_string_table.h"
#include "panel_golden.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/esc_menu_wnds.h"

namespace {

class EscMenuGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { MakeMainWindow(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadMsgStringTable();
        OpenScreen(640, 480);
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        ResetMsgStringTable();
        PanelGoldenTest::TearDown();
    }
};

TEST_F(EscMenuGoldenTest, AllOptionsWhileStanding) {
    auto* menu = dynamic_cast<UIEscOptionWnd*>(g_windowMgr.MakeWindow(155));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->m_mode, 0);
    ExpectFrameMatches("tests/ui/golden/esc_menu.png");
}

}  // namespace
