// The cart looks of a level-131 character and the taming slot machine on a fixed picture, on the real
// display device with the demo data's sprites, against golden images.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "panel_golden.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/pet_taming_deceive_wnd.h"
#include "ui/windows/dialogs/select_cart_wnd.h"

namespace {

class SkillToolGoldenTest : public ScreenGoldenTest {
protected:
    void TearDown() override {
        g_clientContext.PlayerStatus().m_baseLevel = 0;
        ScreenGoldenTest::TearDown();
    }
};

TEST_F(SkillToolGoldenTest, NineCartLooksInTwoRows) {
    g_clientContext.PlayerStatus().m_baseLevel = 131;
    ASSERT_NE(dynamic_cast<UISelectCartWnd*>(g_windowMgr.MakeWindow(window_ids::kSelectCartWnd)), nullptr);
    ExpectFrameMatches("tests/ui/golden/cart_looks.png");
}

TEST_F(SkillToolGoldenTest, TheSlotMachineOnItsFourthPicture) {
    auto* slot =
        dynamic_cast<UIPetTamingDeceiveWnd*>(g_windowMgr.MakeWindow(window_ids::kPetTamingDeceiveWnd));
    ASSERT_NE(slot, nullptr);
    slot->m_action = 1;
    slot->m_counter = slot->m_stopFrame = 3;
    ExpectFrameMatches("tests/ui/golden/pet_taming.png");
}

}  // namespace
