// The keypad windows as a player sees them on a 640 x 480 screen: the second-password keypad with a
// change under way, the current code typed and the keys moved by the last deal; window 115 asking
// for the new code again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "panel_golden.h"
#include "ui/ui_input_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/second_password_wnd.h"
#include "ui/windows/login/store_password_input_wnd.h"

namespace {

class KeypadGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }
};

}  // namespace

TEST_F(KeypadGoldenTest, TheKeypadDuringAChange) {
    OpenPanel();
    g_windowMgr.DestroyWindowNow(m_panel);
    g_uiInput.now = [] { return 4242u; };
    g_serviceSettings.serviceType = 0;
    LoadMsgStringTable();  // the built-in texts, no data folder
    g_clientContext.LoginValues().m_secondPasswordState = 3;
    g_clientContext.LoginValues().m_secondPasswordEdit = 0;
    g_clientContext.LoginValues().m_secondPasswordSeed = 0x5EED;
    std::srand(7);  // the window's place is drawn at random
    auto* keypad = dynamic_cast<UISecondPasswordInputWnd*>(g_windowMgr.MakeWindow(199));
    ASSERT_NE(keypad, nullptr);
    for (int id : {251, 252, 259, 254}) keypad->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0);
    EXPECT_EQ(keypad->m_digitCount, 3);
    ExpectFrameMatches("tests/ui/golden/keypad_change_640.png");
    ResetMsgStringTable();
}

TEST_F(KeypadGoldenTest, TheStorePasswordWindowRepeatingTheNewCode) {
    OpenPanel();
    g_windowMgr.DestroyWindowNow(m_panel);
    LoadMsgStringTable();
    g_clientContext.LoginValues().m_secondPasswordEdit = 0;
    UIWindow* window = g_windowMgr.MakeWindow(115);
    ASSERT_NE(window, nullptr);
    for (int id : {251, 253, 254, 255, 256, 143, 257, 258, 259, 260, 261, 143, 257, 258})
        window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0);
    EXPECT_EQ(dynamic_cast<UIStorePasswordInputWnd*>(window)->m_entryState,
              UIStorePasswordInputWnd::kRepeatNew);
    ExpectFrameMatches("tests/ui/golden/store_password_640.png");
    ResetMsgStringTable();
}
