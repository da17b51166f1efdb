// The Esc menu with every option on the real display device with the demo data's pictures, against
// a golden image.
#include <gtest/gtest.h>

#include "panel_golden.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/esc_menu_wnds.h"

namespace {

class EscMenuGoldenTest : public ScreenGoldenTest {};

TEST_F(EscMenuGoldenTest, AllOptionsWhileStanding) {
    auto* menu = dynamic_cast<UIEscOptionWnd*>(g_windowMgr.MakeWindow(155));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->m_mode, 0);
    ExpectFrameMatches("tests/ui/golden/esc_menu.png");
}

}  // namespace
