// The memorial dungeon window: made only with a dungeon, kept on the screen, hidden by its close
// button, and cleared with the status when the manager deletes it.
#include <gtest/gtest.h>

#include "booking_fixture.h"
#include "context/client_context.h"
#include "context/window_states.h"
#include "ui/windows/community/memorial_dun_wnd.h"
#include "ui_fixture.h"

namespace {

// Makes window 137 through the manager and checks it against the window states in the shared
// client context. The dungeon name there decides whether a window is made at all, and the state
// decides what closing does to the open flag. Tests therefore set the status first, then make,
// close or delete the window and read the status back.
class MemorialDunTest : public UITest {
protected:
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    static CWindowStates& Status() { return g_clientContext.WindowStates(); }
    static UIMemorialDunWnd* Dungeon() {
        return dynamic_cast<UIMemorialDunWnd*>(g_windowMgr.MakeWindow(137));
    }

    BookingScripts m_scripts;
};

TEST_F(MemorialDunTest, ASavedPlaceOffTheScreenComesBackToTheEdge) {
    Status().m_memorialDungeonName = "Sunken Vault";
    // Saved place, then expected place. x 900 is past the edge and becomes 0; y 400 would cut off
    // the window and becomes 310. An x of -1 replaces both values, even the usable y 5. 440, 330
    // fits exactly and stays.
    struct Case {
        int savedX, savedY, x, y;
    };
    // The screen is 640 x 480 and the window 200 x 150.
    for (const Case& c :
         {Case{900, 20, 0, 20}, Case{40, 400, 40, 310}, Case{-1, 5, 0, 310}, Case{440, 330, 440, 330}}) {
        SCOPED_TRACE(c.savedX);
        g_windowMgr.m_rectInfo.m_memorialDunX = c.savedX;
        g_windowMgr.m_rectInfo.m_memorialDunY = c.savedY;
        UIMemorialDunWnd* dungeon = Dungeon();
        ASSERT_NE(dungeon, nullptr);
        EXPECT_EQ(dungeon->m_x, c.x);
        EXPECT_EQ(dungeon->m_y, c.y);
        EXPECT_EQ(g_windowMgr.m_rectInfo.m_memorialDunX, c.x) << "the status keeps the place";
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(MemorialDunTest, TheCloseButtonHidesAndInProgressAlsoDropsTheShowFlag) {
    EXPECT_EQ(Dungeon(), nullptr) << "no dungeon, no window";
    Status().m_memorialDungeonName = "Sunken Vault";
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        Status().m_memorialState = state;
        UIMemorialDunWnd* dungeon = Dungeon();
        ASSERT_NE(dungeon, nullptr);
        EXPECT_EQ(Status().m_memorialDunOpen, 1);
        // Command 160 is the close button. It hides the window in all three states, but only state
        // 2 also clears the open flag.
        dungeon->SendMsg(nullptr, 6, 160, 0, 0, 0);
        EXPECT_FALSE(dungeon->m_show);
        EXPECT_EQ(g_windowMgr.GetWindow(137), dungeon) << "hidden, not gone";
        EXPECT_EQ(Status().m_memorialDunOpen, state == 2 ? 0 : 1);
    }
    // Shown again, it is wanted again.
    Status().m_memorialState = 1;
    EXPECT_TRUE(Dungeon()->m_show);
    EXPECT_EQ(Status().m_memorialDunOpen, 1);
    // Unlike hiding, deleting wipes the name and the state, so the last call makes no window.
    EXPECT_TRUE(g_windowMgr.DeleteWindow(137));
    EXPECT_EQ(Status().m_memorialDungeonName, "");
    EXPECT_EQ(Status().m_memorialState, 0);
    EXPECT_EQ(Dungeon(), nullptr);
}

}  // namespace
