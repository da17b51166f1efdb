// The command list's rows, scrolling and clicks, the automatic reply's editor and the chat-ban list.
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/prohibition_log.h"
#include "core/mode_msgs.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/chat_tool_wnds.h"
#include "ui/windows/dialogs/command_list_wnd.h"
#include "ui/windows/dialogs/count_wnd.h"
#include "ui_fixture.h"

namespace chat_tool_wnds_test {
namespace {

// Exercises three small chat tools by opening each through the window manager under its numeric id
// and sending it clicks or messages. Their inputs are global: the switch list, the reply text, the
// ban log, the login values and the account predicates, which a test fills before it acts. Results
// are read from the window's own fields, from the mode messages and chat lines the base fixture
// collects, and from the windows left open.
class ChatToolWndsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        CGameOptionFlags& flags = g_clientContext.GameOptionFlags();
        // The globals that the tests overwrite are handed to m_kept before any test body changes
        // them.
        m_kept.Keep(flags.m_onOffList, flags.m_autoReplyText);
        CProhibitionLog& log = g_clientContext.ProhibitionLog();
        m_kept.Keep(log.m_prohibitionLog, g_clientContext.LoginValues().m_serverName);
        CContextOwners& owners = g_clientContext.Owners();
        m_kept.Keep(owners.isAdminAid, owners.isYellowAid, g_clientContext.PlayerStatus().m_accountId);
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    // Switches named "/switchN" whose values are the given ones.
    void AddSwitches(int count) {
        // The switch list stores pointers into this vector, so it gets its full size before the
        // first address is taken. Growing it later could move the values, so call this once per
        // test.
        m_values.assign(size_t(count), 0);
        // Command ids start at 200: the third switch, index 2, has id 202.
        for (int i = 0; i < count; ++i)
            g_clientContext.GameOptionFlags().m_onOffList.push_back(
                {"/switch" + std::to_string(i), 200 + i, OnOffSwitch{&m_values[size_t(i)], nullptr}});
    }

    static size_t CountWindows() {
        size_t n = 0;
        for (UIWindow* open : g_windowMgr.m_drawList) n += dynamic_cast<UICntWnd*>(open) != nullptr;
        return n;
    }

    std::vector<int> m_values;
};

// Two commands share a row, so 17 need (17 + 1) / 2 = 9 rows. With eight in view, the first
// visible row can be at most 9 - 8 = 1.
TEST_F(ChatToolWndsTest, SeventeenCommandsMakeNineRowsOfWhichEightShow) {
    AddSwitches(17);
    auto* list = dynamic_cast<UICommandListWnd*>(g_windowMgr.MakeWindow(112));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_visibleRows, 8);
    EXPECT_TRUE(list->m_isScrolling);
    list->OnWheel(-120);
    EXPECT_EQ(list->m_firstRow, 1) << "three rows down, held at the last";
    list->OnWheel(120);
    EXPECT_EQ(list->m_firstRow, 0);
    // Rows start at y 17 and are 20 high, so y 162 is row 7. x 130 falls in the right column,
    // giving entry 7 * 2 + 1 = 15.
    EXPECT_EQ(list->HitTestEntry(130, 17 + 20 * 7 + 5), 15);
    EXPECT_EQ(list->HitTestEntry(130, 17 + 20 * 8 + 5), -1) << "below the shown rows";
    EXPECT_EQ(list->HitTestEntry(10, 16), -1) << "the title bar";
}

TEST_F(ChatToolWndsTest, AClickOnTheLampColumnRunsTheCommand) {
    AddSwitches(3);
    auto* list = dynamic_cast<UICommandListWnd*>(g_windowMgr.MakeWindow(112));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->m_isScrolling);
    // y 43 is row 1 and x 28 is in the left column, so this hits entry 2, whose id 202 is sent.
    list->OnLBtnDown(28, 17 + 20 + 6);
    EXPECT_EQ(list->m_selected, 2);
    EXPECT_EQ(m_sentModeMsgs,
              (std::vector<testing_support::SentModeMsg>{{mode_msgs::kTalkType, 202, 0, 0, 0}}));
    // The right cell of row 1 would be entry 3, but only entries 0 to 2 exist; the click clears
    // the selection.
    list->OnLBtnDown(200, 17 + 20 + 6);
    EXPECT_EQ(list->m_selected, -1);
    EXPECT_EQ(m_sentModeMsgs.size(), 1u) << "an empty cell runs nothing";
}

TEST_F(ChatToolWndsTest, TheAutomaticReplyTakesTheEditedText) {
    CatchChatLines();
    LoadBuiltinTexts();
    // Set before the window is made, because the editor takes its starting text from here.
    g_clientContext.GameOptionFlags().m_autoReplyText = "away";
    auto* editor = dynamic_cast<UIAutoMessageWnd*>(g_windowMgr.MakeWindow(116));
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->m_edit->GetText(), "away");
    editor->m_edit->SetText("back soon");
    // Enter stores the text, adds one chat line and closes the editor.
    editor->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_autoReplyText, "back soon");
    EXPECT_EQ(m_chatLines.size(), 1u);
    EXPECT_EQ(g_windowMgr.GetWindow(116), nullptr);
}

TEST_F(ChatToolWndsTest, OnlyThisServersRecordsOfTheAccountAreListed) {
    CProhibitionLog& log = g_clientContext.ProhibitionLog();
    g_clientContext.LoginValues().m_serverName = "Harbour";  // chosen at login
    const auto record = [](uint32_t account, const char* world, uint32_t minutes) {
        ProhibitionLogEntry entry;
        entry.targetId = account;
        entry.minutes = minutes;
        SetProhibitionLogName(entry.worldName, world);
        return entry;
    };
    // Only the first and last records match both account 7 and the current server. The second
    // fails on the server and the third on the account.
    log.m_prohibitionLog = {record(7, "Harbour", 10), record(7, "Hilltop", 20), record(8, "Harbour", 30),
                            record(7, "Harbour", 40)};
    UIWindow* window = g_windowMgr.MakeWindow(103);
    ASSERT_NE(window, nullptr);
    // The account to list travels as the message's first value.
    window->SendMsg(nullptr, kMsgApplyLayout, 7, 0, 0, 0);
    std::vector<uint32_t> minutes;
    for (const ProhibitionLogEntry* entry : static_cast<UIProhibitListWnd*>(window)->ShownRecords())
        minutes.push_back(entry->minutes);
    EXPECT_EQ(minutes, (std::vector<uint32_t>{10, 40}));
}

TEST_F(ChatToolWndsTest, PicksNeedTheOwnAccountOnTheirList) {
    g_clientContext.PlayerStatus().m_accountId = 5;
    UIWindow* window = g_windowMgr.MakeWindow(103);
    ASSERT_NE(window, nullptr);
    CContextOwners& owners = g_clientContext.Owners();
    owners.isAdminAid = [](uint32_t) { return false; };
    owners.isYellowAid = [](uint32_t) { return false; };
    // With both predicates false, no pick may send a mode message or open a count window.
    for (int pick : {0, 1, 2}) window->SendMsg(nullptr, 39, pick, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_EQ(CountWindows(), 0u);
    owners.isAdminAid = [](uint32_t account) { return account == 5; };
    // Pick 1 sends its message at once, with a fixed 30000, and asks for no number.
    window->SendMsg(nullptr, 39, 1, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs,
              (std::vector<testing_support::SentModeMsg>{{mode_msgs::kShortenChatBan, 30000, 0, 0, 0}}));
    window->SendMsg(nullptr, 39, 2, 0, 0, 0);
    owners.isYellowAid = [](uint32_t account) { return account == 5; };
    // Picks 2 and 0 open count windows instead, each holding the mode message it is for. The
    // yellow predicate is set before pick 0, while the admin one stays true.
    window->SendMsg(nullptr, 39, 0, 0, 0, 0);
    std::vector<int> asked;
    for (UIWindow* open : g_windowMgr.m_drawList)
        if (auto* count = dynamic_cast<UICntWnd*>(open)) asked.push_back(count->m_modeMsg);
    // The draw list also holds the ban list window itself, so the cast above picks out the count
    // windows.
    EXPECT_EQ(asked, (std::vector<int>{151, 152}));
}

}  // namespace
}  // namespace chat_tool_wnds_test
