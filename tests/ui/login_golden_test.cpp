// The notice confirmation, the server list with its entries and selection, and the login window, on
// the real display device with the demo data's pictures, against a golden image.
#include "panel_golden.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/select_server_wnd.h"

namespace {

class LoginGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }
};

TEST_F(LoginGoldenTest, TheServerListAndTheLoginWindow) {
    OpenPanel();
    auto* servers = dynamic_cast<UISelectServerWnd*>(g_windowMgr.MakeWindow(2));
    ASSERT_NE(servers, nullptr);
    servers->SendMsg(nullptr, 80, 10019, reinterpret_cast<intptr_t>("NUMGOLDEN"), 0, 0);
    for (const char* name : {"Harbour", "Hilltop", "Seashore"}) servers->AddEntry(name, "");
    servers->SendMsg(nullptr, 40, 0, 0, 0, 0);
    servers->SendMsg(nullptr, 89, 0, 0, 0, 0);
    servers->Move(20, 20);
    auto* login = dynamic_cast<UILoginWnd*>(g_windowMgr.MakeWindow(3));
    ASSERT_NE(login, nullptr);
    login->m_idEdit->SetText("player");
    login->m_passwordEdit->SetText("secret");
    login->Move(330, 300);
    UIWindow* notice = g_windowMgr.MakeWindow(20);
    ASSERT_NE(notice, nullptr);
    notice->Move(20, 300);
    ExpectFrameMatches("tests/ui/golden/login_windows.png");
}

}  // namespace
