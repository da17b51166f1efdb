// The Esc menu with every option, the rebirth box and the collection draw on the real display device
// with the demo data's pictures, against golden images.
#include <gtest/gtest.h>

#include <cstdint>

#include "panel_golden.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/collection_system_wnd.h"
#include "ui/windows/dialogs/esc_menu_wnds.h"

namespace {

class EscMenuGoldenTest : public ScreenGoldenTest {};

TEST_F(EscMenuGoldenTest, AllOptionsWhileStanding) {
    auto* menu = dynamic_cast<UIEscOptionWnd*>(g_windowMgr.MakeWindow(155));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->m_mode, 0);
    ExpectFrameMatches("tests/ui/golden/esc_menu.png");
}

TEST_F(EscMenuGoldenTest, TheRebirthBox) {
    ASSERT_NE(dynamic_cast<UIRebirthWnd*>(g_windowMgr.MakeWindow(129)), nullptr);
    ExpectFrameMatches("tests/ui/golden/rebirth_wnd.png");
}

// Held on its fourth picture: no step while the frame is drawn.
TEST_F(EscMenuGoldenTest, TheCollectionDrawOnItsFourthPicture) {
    auto* draw = dynamic_cast<CUICollectionSystemWnd*>(g_windowMgr.MakeWindow(196));
    ASSERT_NE(draw, nullptr);
    draw->m_frame = 3;
    draw->m_frameInterval = INT32_MAX;
    ExpectFrameMatches("tests/ui/golden/collection_draw.png");
}

}  // namespace
