// The character creation window through the real display device: face, name field, buttons, hair
// bars and the figure turned to one side, against a golden image.
#include <gtest/gtest.h>

#include "panel_golden.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/make_char_wnd.h"

namespace {

constexpr int kMakeCharGoldenWidth = 200, kMakeCharGoldenHeight = 300;

class MakeCharGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(kMakeCharGoldenWidth, kMakeCharGoldenHeight); }
};

}  // namespace

TEST_F(MakeCharGoldenTest, CreationWindowWithAFigureAndMovedHairBars) {
    OpenPanel();
    g_windowMgr.SetScreenSize(kMakeCharGoldenWidth, kMakeCharGoldenHeight);
    auto* window = dynamic_cast<UIMakeCharWnd*>(g_windowMgr.MakeWindow(4));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_x, (kMakeCharGoldenWidth - 150) / 2);
    window->m_alpha = 255;  // past the fade-in
    // The demo's figure; its name tables are not loaded here.
    window->m_body.actPath = "인간족\\몸통\\남\\초보자_남.act";
    window->m_body.sprPath = "인간족\\몸통\\남\\초보자_남.spr";
    window->m_body.palettePath = "몸\\초보자_남_1.pal";
    window->m_body.palette = 1;
    window->SendMsg(nullptr, kMsgCommand, 185, 0, 0, 0);  // turned to direction 7
    window->SendMsg(window->m_hairStyleBar, 8, 11, 0, 0, 0);
    window->SendMsg(window->m_hairColorBar, 8, 7, 0, 0, 0);
    window->m_nameEdit->SetText("Kell");
    ExpectFrameMatches("tests/ui/golden/make_char.png");
}
