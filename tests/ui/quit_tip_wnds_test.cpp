// The quit and restart menus, the notice confirmation's answer and the tip of the day.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/tip_list.h"
#include "platform/registry.h"
#include "support/common/temp_dir.h"
#include "support/test_env.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_shell_port.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/tip_of_the_day_wnd.h"
#include "ui_fixture.h"

namespace quit_tip_wnds_test {
namespace {

using testing_support::TempDir;

// Enter and Press send their messages straight to a window's SendMsg, so these tests depend
// neither on keyboard focus nor on where a button is drawn.
class QuitTipWndsTest : public UITest {
protected:
    void TearDown() override {
        // Windows go while the base fixture is still set up; the call also covers a test that
        // stopped early at a failed ASSERT and left its window open.
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    static void Enter(UIWindow* window) { window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0); }
    static void Press(UIWindow* window, int id) { window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0); }
};

// Enter runs each menu's OK button: quit, back to the character list, the notice's answer.
TEST_F(QuitTipWndsTest, EnterAndButtonsMakeTheirRequests) {
    struct Case {
        int window;
        int press;  // -1 for Enter
        std::vector<testing_support::SentModeMsg> sent;
    };
    // A press of -1 stands for Enter, other values are button ids. The same id can mean different
    // things: 179 sends kRestart with 1 from window 48 but with 0 from window 19. An empty list
    // means the button sends nothing, as 144 does in window 48.
    const Case cases[] = {
        {48, -1, {{mode_msgs::kDisconnectAsked, 0, 0, 0, 0}}},
        {48, 179, {{mode_msgs::kRestart, 1, 0, 0, 0}}},
        {48, 144, {}},
        {19, -1, {{mode_msgs::kRestart, 1, 0, 0, 0}}},
        {19, 179, {{mode_msgs::kRestart, 0, 0, 0, 0}}},
        {19, 210, {{mode_msgs::kDisconnectAsked, 0, 0, 0, 0}}},
        {20, -1, {{mode_msgs::kLoginBackToList, 0, 0, 0, 0}}},
        {20, 144, {{mode_msgs::kQuit, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window) + " " + std::to_string(c.press));
        // Cleared before the window is made, so a request sent while it is being created would
        // also fail the comparison.
        m_sentModeMsgs.clear();
        UIWindow* window = g_windowMgr.MakeWindow(c.window);
        ASSERT_NE(window, nullptr);
        // Message 80 hands over the request to answer with. Window 20 sends it back on Enter,
        // while 48 and 19 get the same message and still send their own requests.
        window->SendMsg(nullptr, 80, mode_msgs::kLoginBackToList, 0, 0, 0);
        if (c.press < 0)
            Enter(window);
        else
            Press(window, c.press);
        EXPECT_EQ(m_sentModeMsgs, c.sent);
        // Window 20 is left out of the closing check, so the removal below is what gives the next
        // case an empty manager.
        if (c.window != 20) {
            EXPECT_EQ(g_windowMgr.GetWindow(c.window), nullptr) << "every button closes it";
        }
        g_windowMgr.RemoveAllWindows();
    }
}

// Runs the tip window inside a temporary directory that holds both the settings and the tips file,
// with the startup flag redirected to m_showTips so a test can read it directly.
class TipOfTheDayTest : public QuitTipWndsTest {
protected:
    void SetUp() override {
        QuitTipWndsTest::SetUp();
        // The old directory must be saved before the chdir below, or TearDown could not return to
        // it.
        ASSERT_NE(getcwd(m_oldDir, sizeof m_oldDir), nullptr);
        testing_support::UseSettingsIn(m_dir.path(), "Software\\TipTest");
        m_showTips = 1;
        g_uiShell.showTipsAtStartup = &m_showTips;
        ASSERT_EQ(chdir(m_dir.path().c_str()), 0);
        // The tip list is a global with a manual lifetime: each Destroy needs a Construct after
        // it. Rebuilding it here drops tips left from an earlier test.
        g_tipListObject.Destroy();
        g_tipListObject.Construct();
    }
    void TearDown() override {
        // Open windows go first, so none is there while the tip list is rebuilt.
        g_windowMgr.RemoveAllWindows();
        g_tipListObject.Destroy();
        g_tipListObject.Construct();
        // EXPECT rather than ASSERT, because a failed ASSERT would return here and skip the base
        // teardown.
        EXPECT_EQ(chdir(m_oldDir), 0);
        QuitTipWndsTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call. Write the tips before Make, since the window has its tip index by the time Make
    // returns.
    void WriteTips(const std::string& text) { std::ofstream(m_dir / "tipOfTheday.txt") << text; }
    UITipOfTheDayWnd* Make() { return dynamic_cast<UITipOfTheDayWnd*>(g_windowMgr.MakeWindow(38)); }
    // Every row is followed by a bar, so a tip wrapped over two rows would not be found as one
    // string. No rows give an empty string.
    std::string Shown(UITipOfTheDayWnd* window) {
        std::string text;
        for (const std::string& row : window->m_textView->m_rows) text += row + "|";
        return text;
    }

    TempDir m_dir{"tips"};
    char m_oldDir[PATH_MAX] = {};
    uint32_t m_showTips = 1;
};

TEST_F(TipOfTheDayTest, BackAndNextWrapAndEnterGoesBack) {
    WriteTips("first tip\n#\nsecond tip\n#\nthird tip\n#\n");
    UITipOfTheDayWnd* window = Make();
    ASSERT_NE(window, nullptr);
    ASSERT_GE(window->m_tipIndex, 0);
    ASSERT_LT(window->m_tipIndex, 3);
    // The starting tip may be any of the three, so the index is set by hand to reach the wrap: 177
    // steps from 2 to 0, then Enter steps back from 0 to 2.
    window->m_tipIndex = 2;
    Press(window, 177);
    EXPECT_EQ(window->m_tipIndex, 0);
    EXPECT_NE(Shown(window).find("first tip"), std::string::npos);
    Enter(window);
    EXPECT_EQ(window->m_tipIndex, 2);
    EXPECT_NE(Shown(window).find("third tip"), std::string::npos);
    EXPECT_EQ(Shown(window).find("first tip"), std::string::npos) << "the view holds one tip";
}

// No tips file is written here, so both steps run with a tip count of zero and must leave the
// index at 0.
TEST_F(TipOfTheDayTest, WithoutTipsNothingMovesOrShows) {
    UITipOfTheDayWnd* window = Make();
    ASSERT_NE(window, nullptr);
    Press(window, 177);
    Press(window, 205);
    EXPECT_EQ(window->m_tipIndex, 0);
    EXPECT_EQ(Shown(window), "");
}

TEST_F(TipOfTheDayTest, ClearingTheBoxIsWrittenAtOnce) {
    UITipOfTheDayWnd* window = Make();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_checkBox->m_state, 1);
    // Unchecking alone must change both the running flag and the stored setting, with no button
    // pressed afterwards.
    window->m_checkBox->SetCheck(0);
    EXPECT_EQ(m_showTips, 0u);
    const auto stored = platform::registry::QueryDword(platform::registry::Root::LocalMachine,
                                                       "Software\\TipTest", "SHOWTIPSATSTARTUP");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, 0u);
    EXPECT_EQ(g_windowMgr.GetWindow(38), window) << "the window stays";
}

}  // namespace
}  // namespace quit_tip_wnds_test
