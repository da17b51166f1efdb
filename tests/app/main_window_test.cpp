// The window procedure's routing rules and the window placement.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include "app/language.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/options.h"
#include "platform/ime.h"
#include "support/fresh_state.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/ime_wnds.h"

using namespace platform;

namespace {

// Calls the window procedure directly with a null window, so no message queue takes part and a
// test can check the returned answer itself.
LResult Send(uint32_t message, WParam w = 0, LParam l = 0) { return MainWndProc(nullptr, message, w, l); }

class MainWndProcTest : public testing_support::FreshStateTest {
protected:
    // The mouse starts at (5, 5), which differs from the parking place at -100 and from the
    // positions the tests send, so an untouched position can be told from a written one. Exclusive
    // mode is off because it can make the procedure ignore mouse moves.
    void SetUp() override {
        FreshStateTest::SetUp();
        g_clientContext.Options().m_isMouseExclusive = 0;
        g_mouse.SetPosition(5, 5);
    }
};

}  // namespace

// The last position that fits is 1920 - 640 = 1280, and it is kept. One pixel further, 1281 gives
// the centred 640 rather than being pulled back to 1280, while a negative position becomes 0 and
// is not centred.
TEST(WindowPlacement, OffScreenPositionsAreCentredAndNegativeOnesClamped) {
    EXPECT_EQ(ClampWindowPosition(100, 1920, 640), 100);
    EXPECT_EQ(ClampWindowPosition(1920 - 640 + 1, 1920, 640), (1920 - 640) / 2);
    EXPECT_EQ(ClampWindowPosition(1920 - 640, 1920, 640), 1920 - 640);
    EXPECT_EQ(ClampWindowPosition(-5, 1920, 640), 0);
}

TEST_F(MainWndProcTest, CloseOnlyRequestsQuit) {
    // Answering 0 marks the message as handled; Windows' default handling would destroy the window
    // at once.
    EXPECT_EQ(Send(WM_CLOSE), 0);
    EXPECT_EQ(g_mainWindowState.quitRequested, 1);
}

// The active flag comes from WM_NCACTIVATE; WM_ACTIVATE is checked for its answer of 1 and for the
// restore request.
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
    // The low word of the parameter is the hit-test code and the high word the mouse message, so
    // only the hit-test code differs between the two sends.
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
    // Both conditions must hold for a move to be ignored: the same message leaves x at 30 while
    // the program is active, and sets it to 70 once it is not.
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

// After each input-method message the language object handled, the candidate window shows the page
// of nine holding the selection and the key-stroke window follows the composition.
TEST_F(MainWndProcTest, TheInputMethodWindowsFollowTheLanguageObject) {
    // The phonetic object: its composition is the typed keys, which the key-stroke window shows.
    CLanguage* language = SelectLanguageObject(LanguageClass::TC);
    ASSERT_NE(language, nullptr);
    // The input method answers for a window of the program; the handle is only a tag.
    const auto window = reinterpret_cast<WindowHandle>(uintptr_t{0x1000});
    // Unlike Send, this passes a window that is not null.
    const auto ime = [window](uint32_t message, WParam w = 0, LParam l = 0) {
        MainWndProc(window, message, w, l);
    };
    std::vector<std::u16string> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(std::u16string(1, char16_t(u'a' + i)));
    // Place and page are the remainder and quotient of the selection by nine: selection 11 is
    // place 2 on page 1. That page starts at candidate 9, "j", and holds the remaining three of
    // the twelve.
    const struct {
        uint32_t selection;
        int32_t place, page, lastPage, count;
        const char* first;
    } cases[] = {{1, 1, 0, 1, 9, "a"}, {9, 0, 1, 1, 3, "j"}, {11, 2, 1, 1, 3, "j"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        // The candidates must be in place before the notification, since the message itself
        // carries no list.
        ImmSetCandidates({twelve, c.selection, 9});
        ime(WM_IME_NOTIFY, IMN_CHANGECANDIDATE);
        auto* list = dynamic_cast<UICandidateWnd*>(g_windowMgr.GetWindow(51));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->m_selected, c.place);
        EXPECT_EQ(list->m_page, c.page);
        EXPECT_EQ(list->m_lastPage, c.lastPage);
        EXPECT_EQ(list->m_count, c.count);
        EXPECT_EQ(list->m_texts[0], c.first);
    }
    EXPECT_EQ(g_windowMgr.GetWindow(85), nullptr);
    ime(WM_IME_STARTCOMPOSITION);
    language->OnImeVirtualKey('1');  // as the pump hands a key the input method took
    ime(WM_IME_COMPOSITION, 0, GCS_CURSORPOS);
    EXPECT_NE(dynamic_cast<UIKeyStrokeWnd*>(g_windowMgr.GetWindow(85)), nullptr);
    // Closing the candidates removes window 51 only; window 85 stays until the composition ends.
    ImmSetCandidates({});
    ime(WM_IME_NOTIFY, IMN_CLOSECANDIDATE);
    EXPECT_EQ(g_windowMgr.GetWindow(51), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(85), nullptr);
    ime(WM_IME_ENDCOMPOSITION);
    EXPECT_EQ(g_windowMgr.GetWindow(85), nullptr);
    g_windowMgr.RemoveAllWindows();
}
