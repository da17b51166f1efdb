// The manager's messages from outside the windows, the whisper windows and the sub chat windows.
#include <string>

#include "context/client_context.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "core/msg_string_table.h"
#include "platform/window.h"
#include "ui/ui_replay_port.h"
#include "ui/windows/community/chat_windows.h"
#include "ui_fixture.h"

namespace {

// The chat window, logging what reaches it as "msg text colour".
class LoggingChatWnd : public UINewChatWnd {
public:
    // The log belongs to the caller and has to outlive the window; here it is the fixture's m_log,
    // shared with the probe windows so that one string shows the order across windows.
    explicit LoggingChatWnd(std::vector<std::string>* log) : m_log(log) {}
    // Writes the entry before handing the message to the real chat window, so anything that
    // handling sends on is logged after its cause. Messages 37, 115 and 15 carry a string pointer
    // in v1, the first two also a colour in v2; 0 and 39 carry a plain number. The rest are logged
    // by number alone.
    int SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        std::string entry = "chat:msg" + std::to_string(msg);
        if (msg == 37 || msg == 115 || msg == 15)
            entry += std::string(" ") + reinterpret_cast<const char*>(v1);
        if (msg == 37 || msg == 115) entry += " " + std::to_string(v2);
        if (msg == 0 || msg == 39) entry += " " + std::to_string(v1);
        m_log->push_back(entry);
        return UINewChatWnd::SendMsg(sender, msg, v1, v2, v3, v4);
    }
    std::vector<std::string>* m_log;
};

class ManagerMsgTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_kept.Keep(g_clientContext.Options().m_isShowWhisperWnd,
                    g_clientContext.Options().m_isShowWhisperWnd_Friend);
        // The tests write to the saved places, so each one starts from the defaults.
        g_windowMgr.m_rectInfo.SetDefaults();
    }
    void TearDown() override {
        // The friend list and the player's name live in the shared client context and would
        // otherwise carry over into the next test.
        g_clientContext.PartyFriends().ClearFriendList();
        g_clientContext.PlayerName().SetPlayerName("");
        UITest::TearDown();
    }
    // Registers the logging window as number 1, where the manager looks for the chat. Tests that
    // compare the log call TakeLog() afterwards to drop what the setup itself wrote.
    LoggingChatWnd* Chat() {
        auto* chat = new LoggingChatWnd(&m_log);
        chat->Create(300, 100);
        g_windowMgr.RegisterWindow(1, chat);
        return chat;
    }
    // What v1 means depends on the message: a colour for chat lines, a pointer to the title's
    // suffix for message 14.
    int Send(int msg, const char* text, intptr_t v1 = 0) { return g_windowMgr.SendText(msg, text, v1, 0, 0); }
    // Uses find() rather than the index operator, so asking for a name without a window adds no
    // empty entry to the map.
    UIWhisperWnd* Whisper(const std::string& name) {
        auto it = g_windowMgr.m_whisperWnds.find(name);
        return it == g_windowMgr.m_whisperWnds.end() ? nullptr : static_cast<UIWhisperWnd*>(it->second);
    }
};

TEST_F(ManagerMsgTest, MessagesReachTheirWindows) {
    Chat();
    // Windows 7 and 28 are the targets of manager messages 4 and 5, so they must exist before
    // those are sent.
    TopLevel("loading", 0, 0, 10, 10, 7);
    TopLevel("room", 0, 0, 10, 10, 28);
    TakeLog();
    // Each row gives the message, its text, v1 and the exact log expected. For chat lines a colour
    // of 0 becomes white, 16777215, while 0x00FF00 passes through as 65280. "NO MSG" and "No Msg"
    // are swallowed, but only in those spellings: "no msg" is shown. Message 5 has no text, so its
    // window gets 0 and the colour 255. An empty log means that no window was told.
    struct Case {
        int msg;
        const char* text;
        intptr_t v1;
        const char* log;
    };
    const Case cases[] = {
        {1, "hello", 0, "chat:msg37 hello 16777215"},
        {1, "green", 0x00FF00, "chat:msg37 green 65280"},
        {19, "other kind", 0, "chat:msg115 other kind 16777215"},
        {1, "NO MSG", 0, ""},
        {1, "No Msg", 0, ""},
        {1, "no msg", 0, "chat:msg37 no msg 16777215"},
        {2, "notice", 0, "chat:msg15 notice"},
        {3, nullptr, 0, "chat:msg16"},
        {5, nullptr, 0xFF, "room:msg37 0,255"},
        {11, "nothing", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        EXPECT_EQ(Send(c.msg, c.text, c.v1), 0);
        EXPECT_EQ(TakeLog(), c.log);
    }
    // The loading window takes its value as message 17's first value.
    EXPECT_EQ(g_windowMgr.SendMsg(4, 55, 0, 0, 0), 0);
    EXPECT_EQ(TakeLog(), "loading:msg17 55,0");

    // During playback a chat line is dropped, not kept for later: the log taken after the switch
    // is turned on holds only the second line.
    m_playback = true;
    Send(1, "during playback");
    EXPECT_EQ(TakeLog(), "");
    g_uiReplay.isReplayChatShown = [] { return true; };
    Send(1, "with the chat switch");
    EXPECT_EQ(TakeLog(), "chat:msg37 with the chat switch 16777215");
}

TEST_F(ManagerMsgTest, LinesWithoutAChatWindowWaitForIt) {
    // 200 bytes are cut into 94, 94 and 12.
    Send(1, std::string(200, 'a').c_str(), 0xFF);
    ASSERT_EQ(g_windowMgr.m_pendingChatLines.size(), 3u) << "pieces of at most 94 bytes";
    EXPECT_EQ(g_windowMgr.m_pendingChatLines[0].text.size(), 94u);
    EXPECT_EQ(g_windowMgr.m_pendingChatLines[2].text.size(), 12u);
    for (int i = 0; i < 250; ++i) Send(i % 2 ? 19 : 1, ("line " + std::to_string(i)).c_str());
    ASSERT_EQ(g_windowMgr.m_pendingChatLines.size(), 240u) << "the oldest give way";
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.front().text, "line 10");

    Chat();
    TakeLog();
    // The waiting lines are delivered by this next send, ahead of its own text; the log taken just
    // before did not contain them.
    Send(1, "new");
    const std::string log = TakeLog();
    // rfind() with position 0 only matches at the very start, so this is a prefix check.
    EXPECT_EQ(log.rfind("chat:msg37 line 10 16777215 | chat:msg115 line 11 16777215 | ", 0), 0u) << log;
    EXPECT_NE(log.find("line 249 16777215 | chat:msg37 new"), std::string::npos)
        << "in order, the new one last";
    EXPECT_TRUE(g_windowMgr.m_pendingChatLines.empty());
}

TEST_F(ManagerMsgTest, WhisperWindowsCascadeFromTheirSavedPlace) {
    struct Case {
        int x, y;
        int thirdX, thirdY;
    };
    // The third window steps 34 pixels; from the default place that would leave the screen, so it
    // goes to (34, 34).
    const Case cases[] = {{0, 347, 34, 34}, {100, 100, 134, 134}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Sets the saved place directly; the first whisper window opens exactly there.
        WndInfo* info = g_windowMgr.m_rectInfo.Find("WHISPERWNDINFO");
        info->x = c.x, info->y = c.y;
        // The result is 1 when a window was made and 0 when the name already had one, as the
        // repeated "first" shows.
        EXPECT_EQ(Send(14, "first"), 1);
        // v1 points to the suffix, which is added to the title in brackets; without one the title
        // is just the name.
        EXPECT_EQ(Send(14, "second", reinterpret_cast<intptr_t>("Suffix")), 1);
        EXPECT_EQ(Send(14, "third"), 1);
        EXPECT_EQ(Send(14, "first"), 0) << "one window per name";
        EXPECT_EQ(g_windowMgr.m_whisperWnds.size(), 3u);
        EXPECT_EQ(Whisper("first")->m_x, c.x);
        EXPECT_EQ(Whisper("third")->m_x, c.thirdX);
        EXPECT_EQ(Whisper("third")->m_y, c.thirdY);
        EXPECT_EQ(Whisper("second")->m_title, "second  (Suffix)  *^_^*");
        EXPECT_EQ(Whisper("third")->m_title, "third");
        // Must also empty the map by name, or the next case would find "first" already open
        // instead of placing it anew.
        g_windowMgr.RemoveAllWindows();
        EXPECT_TRUE(g_windowMgr.m_whisperWnds.empty());
    }
}

TEST_F(ManagerMsgTest, WhisperDecisions) {
    // A friend is judged by the friends option alone and a stranger by the everyone option alone.
    // In each row the other option has the opposite value, so reading the wrong one would fail the
    // test.
    struct Case {
        const char* name;
        bool isFriend;
        int everyone, friends;
        bool opens;
        std::string title;
    };
    // A friend's window gets message string 102 as its suffix, in the same title form as any other
    // suffix.
    const std::string friendTitle = std::string("pal  (") + GetMsgStr(102) + ")  *^_^*";
    const Case cases[] = {
        {"friend, friends option on", true, 0, 1, true, friendTitle},
        {"friend, friends option off", true, 1, 0, false, ""},
        {"stranger, everyone on", false, 1, 0, true, "pal"},
        {"stranger, everyone off", false, 0, 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, "pal" would still be a friend in the stranger rows.
        g_clientContext.PartyFriends().ClearFriendList();
        if (c.isFriend) {
            CPartyFriends::PartyMemberInfo member;
            member.name = "pal";
            g_clientContext.PartyFriends().AddFriend(member);
        }
        g_clientContext.Options().m_isShowWhisperWnd = c.everyone;
        g_clientContext.Options().m_isShowWhisperWnd_Friend = c.friends;
        // The result is true whether or not a window opens, so the options have no bearing on it.
        EXPECT_TRUE(g_windowMgr.OnWhisperReceived("pal", "hi", 0xFF));
        ASSERT_EQ(Whisper("pal") != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(Whisper("pal")->m_title, c.title);
        }
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(ManagerMsgTest, AWhisperReachesItsWindowAndTheNameList) {
    LoggingChatWnd* chat = Chat();
    ProbeWnd* other = TopLevel("other", 0, 0, 10, 10);
    g_clientContext.PlayerName().SetPlayerName("me");
    // A whisper under the player's own name returns false, but the name still enters the chat's
    // list, as the comparison below shows.
    EXPECT_FALSE(g_windowMgr.OnWhisperReceived("me", "to myself", 0)) << "its window opens all the same";
    EXPECT_TRUE(g_windowMgr.OnWhisperReceived("pal", "hi", 0xFF));
    UIWhisperWnd* window = Whisper("pal");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(chat->m_whisperNames, (std::vector<std::string>{"me", "pal"}));
    EXPECT_EQ(g_windowMgr.m_drawList.back(), window) << "brought to the front";
    // Puts another window in front, so that the second whisper has to raise the existing one
    // again.
    g_windowMgr.BringToFront(other);
    EXPECT_TRUE(g_windowMgr.OnWhisperReceived("pal", "again", 0xFF));
    EXPECT_EQ(g_windowMgr.m_drawList.back(), window);
}

TEST_F(ManagerMsgTest, TheRecentNamesShowTheNewOneOnlyWhenAllWereShown) {
    LoggingChatWnd* chat = Chat();
    g_windowMgr.AddWhisperName("a");
    g_windowMgr.AddWhisperName("b");
    EXPECT_EQ(chat->m_shownWhisperNames, 2);
    // With 2 of 2 names shown, a new name would raise the count. Showing 1 of 2 breaks that, so
    // adding "c" leaves it at 1. The second "a" is a duplicate and changes neither list nor count.
    chat->m_shownWhisperNames = 1;
    g_windowMgr.AddWhisperName("c");
    g_windowMgr.AddWhisperName("a");
    EXPECT_EQ(chat->m_whisperNames, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(chat->m_shownWhisperNames, 1);
    TakeLog();
    // Message 39 carries the index to select: "b" is already at 1, while "d" is appended after
    // three names and so gets 3.
    g_windowMgr.SelectOrAddListText("b");
    g_windowMgr.SelectOrAddListText("d");
    EXPECT_EQ(TakeLog(), "chat:msg39 1 | chat:msg39 3");
}

TEST_F(ManagerMsgTest, SubChatWindowsArePlacedOnTheScreen) {
    // The first five numbers are the call, the last four the expected place and size. Row 2 has no
    // saved place or size and takes the defaults. In row 3 the height 500 becomes 95, and x 700
    // becomes 440, so that 200 pixels fit a 640 wide screen. In row 4 the width 900 becomes 300,
    // and y 600 becomes 100 rather than the lowest place that fits.
    struct Case {
        int index, x, y, w, h;
        int ex, ey, ew, eh;
    };
    // clang-format off
    const Case cases[] = {
        {2,  -1,  -1,   0,   0,  120, 140, 300, 95},
        {3, 700,  50, 200, 500,  440,  50, 200, 95},
        {4,  50, 600, 900,  60,   50, 100, 300, 60},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        UISubChatHisWnd* window = g_windowMgr.MakeSubChatWnd(c.index, c.x, c.y, c.w, c.h);
        EXPECT_EQ(window->m_index, c.index);
        EXPECT_EQ(window->m_x, c.ex);
        EXPECT_EQ(window->m_y, c.ey);
        EXPECT_EQ(window->m_w, c.ew);
        EXPECT_EQ(window->m_h, c.eh);
    }
    // count() is asked first because the index operator would insert an empty entry for a missing
    // window.
    UISubChatHisWnd* two = g_windowMgr.m_subChatWnds.count(2)
                               ? static_cast<UISubChatHisWnd*>(g_windowMgr.m_subChatWnds[2])
                               : nullptr;
    // Making a hidden sub chat window again returns the same object and shows it, instead of
    // building a second one.
    two->SetShow(0);
    EXPECT_EQ(g_windowMgr.MakeSubChatWnd(2, 10, 10, 0, 0), two);
    EXPECT_EQ(two->m_show, 1);
    g_windowMgr.DeleteSubChatWnd(2);
    EXPECT_EQ(g_windowMgr.m_subChatWnds.count(2), 0u);
    // After a frame the draw list holds just windows 3 and 4.
    Frame(0, 0);
    EXPECT_EQ(g_windowMgr.m_drawList.size(), 2u);
}

TEST_F(ManagerMsgTest, EscGoesToTheChatEditsWindow) {
    LoggingChatWnd* chat = Chat();
    // The edit has to sit inside the chat's input panel to count as its chat edit; the edit in
    // "elsewhere" is there to be turned down.
    chat->m_inputPanel = Child(chat, "panel", 0, 70, 300, 30);
    ProbeWnd* edit = Child(chat->m_inputPanel, "edit", 5, 5, 200, 20);
    ProbeWnd* elsewhere = TopLevel("elsewhere", 0, 0, 50, 50);
    ProbeWnd* otherEdit = Child(elsewhere, "other edit", 5, 5, 20, 20);
    UISubChatHisWnd* sub = g_windowMgr.MakeSubChatWnd(0, 200, 200, 0, 0);
    auto* subEdit = new ProbeWnd("sub edit", &m_log);
    sub->AddChild(subEdit);
    TakeLog();

    EXPECT_FALSE(g_windowMgr.PassEscToChatEdit()) << "no focus";
    // Sets the focus directly, so the test depends on the focused edit alone and not on clicks.
    g_windowMgr.m_focusEdit = edit;
    g_windowMgr.OnKeyDown(platform::VK_ESCAPE, 1, 1);
    EXPECT_EQ(TakeLog(), "chat:msg0 1 | chat:msg6") << "the key itself reaches the edit's window";
    EXPECT_TRUE(g_windowMgr.PassEscToChatEdit());
    EXPECT_EQ(TakeLog(), "chat:msg0 1 | chat:msg6") << "the frame turns Enter into its OK command";
    // An edit moved to a negative x counts as put away, so Esc is not passed on although it still
    // has the focus.
    edit->m_x = -100;
    EXPECT_FALSE(g_windowMgr.PassEscToChatEdit()) << "parked";
    g_windowMgr.m_focusEdit = otherEdit;
    EXPECT_FALSE(g_windowMgr.PassEscToChatEdit());
    // An edit inside a sub chat window is accepted as well, even as a direct child without an
    // input panel.
    g_windowMgr.m_focusEdit = subEdit;
    EXPECT_TRUE(g_windowMgr.PassEscToChatEdit());
    // Leaves no pointer to one of this test's edits in the shared manager.
    g_windowMgr.m_focusEdit = nullptr;
}

}  // namespace
