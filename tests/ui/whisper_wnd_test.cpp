// The whisper window: its lines, size, typed lines, menu and log files.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "context/client_context.h"
#include "context/options.h"
#include "context/slash_commands.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "support/common/temp_dir.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/rect_info.h"
#include "ui/window_messages.h"
#include "ui/windows/community/chat_windows.h"
#include "ui_fixture.h"

namespace whisper_wnd_test {
namespace {

using testing_support::TempDir;

// A file that cannot be opened gives an empty string, so comparing the result with expected
// non-empty text also proves that the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tests open windows through the window manager and feed them messages, then read the lists the
// fixture fills. Windows are closed by a queued deletion, so a test that closes one has to run a
// frame before it checks that the window is gone.
class WhisperWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_kept.Keep(g_clientContext.Options().m_isShowWhisperWnd) = 1;
        // The command table is kept here because a test below replaces it with its own short one.
        m_kept.Keep(g_clientContext.SlashCommands().m_slashCommands);
        // Has to come before any window opens: tests edit the "WHISPERWNDINFO" record first, and
        // the window takes its place and size from it.
        g_windowMgr.m_rectInfo.SetDefaults();
        CatchChatLines();
        LoadBuiltinTexts();
    }
    UIWhisperWnd* Open(const std::string& name) {
        g_windowMgr.OpenWhisperWnd(name.c_str(), nullptr);
        // A lookup with find adds nothing to the map, while operator[] would insert a null entry
        // and upset the tests that count windows. Callers check for null before they use the
        // result.
        auto it = g_windowMgr.m_whisperWnds.find(name);
        return it == g_windowMgr.m_whisperWnds.end() ? nullptr : static_cast<UIWhisperWnd*>(it->second);
    }
    // Puts the line straight into the edit control and sends the window the Enter message, so the
    // window's own handling of a finished line runs without simulated keys.
    void Type(UIWhisperWnd* window, const char* line) {
        window->m_edit->SetText(line);
        window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    }
    int CountMode(int msg) const { return int(std::count(m_modeMsgs.begin(), m_modeMsgs.end(), msg)); }
};

TEST_F(WhisperWndTest, LinesOfOneNameGoToItsOneWindowInTheirColours) {
    EXPECT_TRUE(g_windowMgr.OnWhisperReceived("pal", "pal : hi", 0x222222));
    EXPECT_TRUE(g_windowMgr.OnWhisperReceived("pal", "me : hello", UIWhisperWnd::kSentKind));
    // Both calls used the key "pal", so the second one must find the window that the first one
    // made.
    ASSERT_EQ(g_windowMgr.m_whisperWnds.size(), 1u);
    auto* window = static_cast<UIWhisperWnd*>(g_windowMgr.m_whisperWnds.at("pal"));
    ASSERT_EQ(window->m_history->m_rows.size(), 2u);
    EXPECT_EQ(window->m_history->m_rows[0], "pal : hi");
    // The 0x222222 passed with the received line is not the colour stored for its row, whereas the
    // sent kind ends as 0x00FFFF.
    EXPECT_EQ(window->m_history->m_lineColours[0], 0xE8DDB6u);
    EXPECT_EQ(window->m_history->m_lineColours[1], 0x00FFFFu);
    EXPECT_EQ(window->m_history->m_recordTexts.size(), 2u);
}

TEST_F(WhisperWndTest, RecordsStayWithinTheLimit) {
    UIWhisperWnd* window = Open("pal");
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 300; ++i)
        window->SendText(nullptr, 37, ("line " + std::to_string(i)).c_str(), 0, 0, 0);
    // Of 300 lines at least 60 must have been dropped. The next check finds the newest line still
    // last, so it was not refused when the list was full.
    EXPECT_LE(window->m_history->m_recordTexts.size(), 240u);
    EXPECT_EQ(window->m_history->m_recordTexts.back(), "line 299");
}

TEST_F(WhisperWndTest, TheFourthWindowStepsFiftyOnePixels) {
    WndInfo* info = g_windowMgr.m_rectInfo.Find("WHISPERWNDINFO");
    info->x = 100, info->y = 100;
    // The offset depends on how many windows are already open, so each of the three has to exist
    // before the fourth is measured.
    for (const char* name : {"one", "two", "three"}) ASSERT_NE(Open(name), nullptr);
    UIWhisperWnd* fourth = Open("four");
    ASSERT_NE(fourth, nullptr);
    // 100 from the record plus 51 for the three windows before it gives 151, the same on both
    // axes.
    EXPECT_EQ(fourth->m_x, 151);
    EXPECT_EQ(fourth->m_y, 151);
}

TEST_F(WhisperWndTest, ResizingSnapsToSteps) {
    UIWhisperWnd* window = Open("pal");
    ASSERT_NE(window, nullptr);
    struct Case {
        int w, h, wantW, wantH;
    };
    // The sizes fit steps of 32 counted from the least size, 280 by 120. For example, 345 is 65
    // over 280, which holds two whole steps, so the width is 280 + 64 = 344. A width of 600 is
    // held at 504, and 100 by 50 is raised to the least size.
    for (const Case& c : {Case{300, 130, 280, 120}, Case{600, 400, 504, 376}, Case{100, 50, 280, 120},
                          Case{345, 185, 344, 184}}) {
        SCOPED_TRACE(c.w);
        window->SendMsg(nullptr, kCtlResizing, 7, c.w, c.h, 0);
        EXPECT_EQ(window->m_w, c.wantW);
        EXPECT_EQ(window->m_h, c.wantH);
        // The children must follow the snapped size, not the requested one: for 345 by 185 the
        // edit sits at y 166 with width 314, and the history is 342 by 146.
        EXPECT_EQ(window->m_edit->m_y, c.wantH - 18);
        EXPECT_EQ(window->m_edit->m_w, c.wantW - 30);
        EXPECT_EQ(window->m_history->m_w, c.wantW - 2);
        EXPECT_EQ(window->m_history->m_h, c.wantH - 38);
    }
}

TEST_F(WhisperWndTest, ASmallSavedRectangleStartsOverAndClosingStoresIt) {
    WndInfo* info = g_windowMgr.m_rectInfo.Find("WHISPERWNDINFO");
    *info = WndInfo{50, 60, 200, 100, {}, info->kind};
    UIWhisperWnd* window = Open("pal");
    ASSERT_NE(window, nullptr);
    // The saved 200 by 100 is below the least size, so the saved place goes too: the window opens
    // at 0, 347 and not at 50, 60.
    EXPECT_EQ(window->m_x, 0);
    EXPECT_EQ(window->m_y, 347);
    EXPECT_EQ(window->m_w, 280);
    // 312 by 152 is exactly one step above the least size both ways, so snapping leaves it
    // unchanged and the stored numbers can be compared directly.
    window->SendMsg(nullptr, kCtlResizing, 7, 312, 152, 0);
    window->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    // The close button only queues the window. After this frame the pointer must not be used; the
    // record is still there to read.
    Frame(-1, -1);
    EXPECT_TRUE(g_windowMgr.m_whisperWnds.empty());
    EXPECT_EQ(info->w, 312);
    EXPECT_EQ(info->h, 152);
}

TEST_F(WhisperWndTest, TypedLinesWhisperOrRunCommands) {
    // "/b" is not in this table, yet it is typed below and still recognised, so it does not depend
    // on these entries.
    g_clientContext.SlashCommands().m_slashCommands = {{"/close", 24}, {"/hide2", 88}};
    UIWhisperWnd* window = Open("pal");
    ASSERT_NE(window, nullptr);
    Type(window, "");
    EXPECT_TRUE(m_modeMsgs.empty()) << "an empty line sends nothing";

    Type(window, "hello there");
    ASSERT_EQ(m_sentModeMsgs.size(), 1u);
    EXPECT_EQ(m_sentModeMsgs[0].msg, mode_msgs::kWhisper);
    // The value carries the address of the partner's name, hence the cast. The text itself travels
    // apart, in the window manager's pending chat text.
    EXPECT_STREQ(reinterpret_cast<const char*>(m_sentModeMsgs[0].val1), "pal");
    EXPECT_EQ(g_windowMgr.m_chatText, "hello there");
    EXPECT_STREQ(window->m_edit->GetText(), "") << "the line went to the history";

    // A line of "/" is a command, never a whisper: the rest after the command is the pending text.
    m_sentModeMsgs.clear(), m_modeMsgs.clear();
    Type(window, "/b to all");
    EXPECT_EQ(CountMode(mode_msgs::kWhisper), 0);
    ASSERT_EQ(m_sentModeMsgs.size(), 1u);
    EXPECT_EQ(m_sentModeMsgs[0].msg, mode_msgs::kTalkType);
    EXPECT_EQ(m_sentModeMsgs[0].val1, 1);
    EXPECT_EQ(g_windowMgr.m_chatText, "to all");

    // A command the parser gives no message offset leaves no text behind from an earlier line.
    m_sentModeMsgs.clear(), m_modeMsgs.clear();
    Type(window, "/hide2");
    ASSERT_EQ(m_sentModeMsgs.size(), 1u);
    // 88 is the number the table above gives "/hide2", passed on as the message's value.
    EXPECT_EQ(m_sentModeMsgs[0].val1, 88);
    EXPECT_EQ(g_windowMgr.m_chatText, "");

    m_modeMsgs.clear();
    // Comes last because it closes the window: no mode message is sent, and the next frame deletes
    // what the pointer refers to.
    Type(window, "/close");
    EXPECT_TRUE(m_modeMsgs.empty());
    Frame(-1, -1);
    EXPECT_TRUE(g_windowMgr.m_whisperWnds.empty());
}

TEST_F(WhisperWndTest, EnglishOnlyServiceRefusesWideBytes) {
    m_kept.Keep(g_serviceSettings.serviceType) = 1;
    UIWhisperWnd* window = Open("pal");
    ASSERT_NE(window, nullptr);
    // The byte 0xE9 is above 0x7F, outside ASCII, and that alone makes the line refused: nothing
    // is sent, and a single coloured chat line appears instead.
    Type(window, "caf\xE9");
    EXPECT_TRUE(m_modeMsgs.empty());
    ASSERT_EQ(m_chatLines.size(), 1u);
    EXPECT_EQ(m_chatLines[0].colour, 0x0000FFu);
}

TEST_F(WhisperWndTest, TheMenuOffersSavingAndFriendshipAndSavesOnItsPick) {
    UIWhisperWnd* window = Open("pal");
    ASSERT_NE(window, nullptr);
    window->OnRBtnUp(5, 5);
    ASSERT_EQ(window->m_menu.size(), 2u);
    EXPECT_EQ(window->m_menu[0].value, 11);
    EXPECT_EQ(window->m_menu[1].value, 21);
    ASSERT_FALSE(m_sentModeMsgs.empty());
    EXPECT_EQ(m_sentModeMsgs.back().msg, mode_msgs::kWhisperMenu);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);

    TempDir folder("whisper");
    // Set before the pick, so that the log is written below the temporary folder.
    window->m_logFolder = folder.path();
    window->SendText(nullptr, 37, "pal : hi", 0, 0, 0);
    // The first value is the index of the picked entry: 0 is the entry with value 11, which saves,
    // and 1 below is the one with value 21.
    window->SendMsg(nullptr, 48, 0, 0, 0, 0);
    EXPECT_EQ(ReadFile(folder / "Whisper/pal.txt"), "pal : hi\n");
    window->SendMsg(nullptr, 48, 1, 0, 0, 0);
    // A second save of "pal" would take the name pal001.txt, so its absence shows that nothing was
    // written.
    EXPECT_FALSE(std::ifstream(folder / "Whisper/pal001.txt").good()) << "the friend entry saves nothing";
}

// The partner's name never leaves the folder, and a name already taken, even by a link to
// elsewhere, is stepped over rather than written through.
TEST_F(WhisperWndTest, LogsKeepToTheFolderAndNeverOverwrite) {
    TempDir folder("whisper");
    UIWhisperWnd* window = Open("a/b");
    ASSERT_NE(window, nullptr);
    window->m_logFolder = folder.path();
    window->SendText(nullptr, 37, "a/b : first", 0, 0, 0);
    window->SaveLog();
    // Nothing changed since the first save, yet the second still writes a whole new file: a_b.txt
    // is taken, so the number 001 is added.
    window->SaveLog();
    EXPECT_EQ(ReadFile(folder / "Whisper/a_b.txt"), "a/b : first\n");
    EXPECT_EQ(ReadFile(folder / "Whisper/a_b001.txt"), "a/b : first\n");
    ASSERT_FALSE(m_chatLines.empty());
    EXPECT_EQ(m_chatLines.back().text, "Whisper/a_b001.txt is Saved.") << "under the game folder, with '/'";
    EXPECT_EQ(m_chatLines.back().colour, 0x00FF00u);

    // The link's target does not exist, so a check that follows links would call the name
    // a_b002.txt free and create elsewhere.txt. The save has to count the link itself as taken and
    // go on to 003.
    ASSERT_EQ(symlink((folder / "elsewhere.txt").c_str(), (folder / "Whisper/a_b002.txt").c_str()), 0);
    window->SaveLog();
    EXPECT_FALSE(std::ifstream(folder / "elsewhere.txt").good());
    EXPECT_EQ(ReadFile(folder / "Whisper/a_b003.txt"), "a/b : first\n");
}

}  // namespace
}  // namespace whisper_wnd_test
