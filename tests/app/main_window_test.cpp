// The window procedure's routing rules and the window placement.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/options.h"
#include "support/fresh_state.h"

using namespace platform;

namespace {

LResult Send(uint32_t message, WParam w = 0, LParam l = 0) { return MainWndProc(nullptr, message, w, l); }

class MainWndProcTest : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        g_clientContext.Options().m_isMouseExclusive = 0;
        g_mouse.SetPosition(5, 5);
    }
};

}  // namespace

TEST(WindowPlacement, OffScreenPositionsAreCentredAndNegativeOnesClamped) {
    EXPECT_EQ(ClampWindowPosition(100, 1920, 640), 100);
    EXPECT_EQ(ClampWindowPosition(1920 - 640 + 1, 1920, 640), (1920 - 640) / 2);
    EXPECT_EQ(ClampWindowPosition(1920 - 640, 1920, 640), 1920 - 640);
    EXPECT_EQ(ClampWindowPosition(-5, 1920, 640), 0);
}

TEST_F(MainWndProcTest, CloseOnlyRequestsQuit) {
    EXPECT_EQ(Send(WM_CLOSE), 0);
    EXPECT_EQ(g_mainWindowState.quitRequested, 1);
}

TEST_F(MainWndProcTest, ActivationFollowsNonClientActivateAndSetsRestore) {
    Send(WM_NCACTIVATE, 1);
    EXPECT_EQ(g_mainWindowState.isAppActive, 1);
    EXPECT_EQ(Send(WM_ACTIVATE, WA_ACTIVE), 1);
    EXPECT_EQ(g_mainWindowState.needDisplayRestore, 1);
    Send(WM_NCACTIVATE, 0);
    EXPECT_EQ(g_mainWindowState.isAppActive, 0);
    Send(WM_ENTERSIZEMOVE);
    EXPECT_EQ(g_mainWindowState.isAppActive, 0);
}

TEST_F(MainWndProcTest, CursorOutsideTheClientAreaParksTheMouse) {
    Send(WM_SETCURSOR, 0, MakeLParam(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(g_mouse.m_x, 5);
    Send(WM_SETCURSOR, 0, MakeLParam(HTNOWHERE, WM_MOUSEMOVE));
    EXPECT_EQ(g_mouse.m_x, -100);
    EXPECT_EQ(g_mouse.m_y, -100);
}

TEST_F(MainWndProcTest, MouseMoveSetsThePositionUnlessExclusiveAndActive) {
    Send(WM_MOUSEMOVE, 0, MakeLParam(30, 40));
    EXPECT_EQ(g_mouse.m_x, 30);
    EXPECT_EQ(g_mouse.m_y, 40);
    g_clientContext.Options().m_isMouseExclusive = 1;
    SetAppActive(1);
    Send(WM_MOUSEMOVE, 0, MakeLParam(70, 80));
    EXPECT_EQ(g_mouse.m_x, 30);
    SetAppActive(0);
    Send(WM_MOUSEMOVE, 0, MakeLParam(70, 80));
    EXPECT_EQ(g_mouse.m_x, 70);
}

TEST_F(MainWndProcTest, SystemCommandsAndFixedAnswers) {
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_KEYMENU, 0), 0);  // Alt alone is swallowed
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_SIZE, 0), 0);
    EXPECT_EQ(Send(WM_ERASEBKGND), 1);
    EXPECT_EQ(Send(WM_PAINT), 0);
    EXPECT_EQ(g_mainWindowState.quitRequested, 0);
}
