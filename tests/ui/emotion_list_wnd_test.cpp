// The emotion list on test emotions: pages and their buttons, the hit test, where a click puts the
// command, the double click, and the short-cut texts that come back from the settings.
#include <cstdlib>
#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "platform/registry.h"
#include "support/test_env.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/text_button.h"
#include "ui/window_messages.h"
#include "ui/windows/community/emotion_list_wnd.h"
#include "ui/windows/community/emotion_wnd.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui_fixture.h"

namespace {

namespace reg = platform::registry;

// Count emotions; each one's command is "/e<index>", its action index % 7 except the third, whose
// query fails. Performed emotions are listed.
constexpr char kEmotionScripts[] =
    "Count = 31\n"
    "Performed = ''\n"
    "function GetEmotionOrderListSize() return Count end\n"
    "function GetEmotionActionByWndIdx(i) if i == 2 then error('none') end return i % 7 end\n"
    "function GetEmotionMsg(i) return '/e' .. i end\n"
    "function ReqEmotionByIndex(i) Performed = Performed .. i .. ' ' end\n"
    "function GetPerformed() return Performed end\n"
    "function GetHotKey(list, position) return 0, 0, '', '' end\n";

// Gives the global client context a Lua host of its own with the scripts above, and hands the
// former host back afterwards.
class EmotionListTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_oldLua = std::move(g_clientContext.LuaDataFiles().m_luaHost);
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        Lua().Open();
        // The size leaves out the literal's closing zero, which is no part of the script. If the
        // chunk fails, the test body is skipped but TearDown still runs, so the old host comes
        // back.
        ASSERT_TRUE(Lua().RunChunk("emotions", reinterpret_cast<const uint8_t*>(kEmotionScripts),
                                   sizeof kEmotionScripts - 1));
    }
    void TearDown() override {
        // The windows go while the test's Lua host still exists. The assignment at the end
        // destroys that host, and no window may be left to ask it.
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_oldLua);
    }
    static CLuaHost& Lua() { return *g_clientContext.LuaDataFiles().m_luaHost; }
    // Count is set before the window is made, because the list lays out its pages and buttons from
    // it. The result is null if window 87 is not an emotion list, so callers check it.
    static UIEmotionListWnd* Open(int count) {
        const std::string chunk = "Count = " + std::to_string(count);
        EXPECT_TRUE(Lua().RunChunk("count", reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()));
        return dynamic_cast<UIEmotionListWnd*>(g_windowMgr.MakeWindow(87));
    }
    // The list hides a button by moving it to a negative x, so the position tells whether it
    // shows.
    static bool Shown(const UIWindow* button) { return button->m_x >= 0; }
    // The cell under (x, y) becomes the hovered one, then a click there.
    static void Click(UIEmotionListWnd* list, int x, int y) {
        list->OnMouseMove(x, y);
        list->OnLBtnDown(x, y);
    }

    std::unique_ptr<CLuaHost> m_oldLua;
};

TEST_F(EmotionListTest, ThirtyOneEmotionsTakeTwoPagesAndThirtyOne) {
    UIEmotionListWnd* list = Open(31);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_pageCount, 2);
    ASSERT_EQ(list->m_buttons.size(), 31u);
    // A page has five columns and six rows, 47 pixels apart from (11, 28). Emotion 7 is in column
    // 2 of row 1, at (105, 75).
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->m_buttons[i]->m_x, 11 + 47 * (i % 5));
        EXPECT_EQ(list->m_buttons[i]->m_y, 28 + 47 * (i / 5));
        EXPECT_EQ(list->m_buttons[i]->m_frameIndex, 5);
        // The query for emotion 2 raises a Lua error; its button stays in the list with action 0.
        EXPECT_EQ(list->m_buttons[i]->m_actionIndex, i == 2 ? 0 : i % 7);
    }
    EXPECT_FALSE(Shown(list->m_buttons[30]));
    EXPECT_FALSE(Shown(list->m_prevButton));
    EXPECT_TRUE(Shown(list->m_nextButton));
    EXPECT_EQ(list->m_nextButton->m_y, 330 - 22);

    list->SendMsg(list->m_nextButton, kCtlTreeClick, 276, 0, 0, 0);
    EXPECT_EQ(list->m_curPage, 2);
    // Positions start afresh on each page: emotion 30 is the first of page 2 and takes the place
    // emotion 0 had.
    EXPECT_EQ(list->m_buttons[30]->m_x, 11);
    EXPECT_EQ(list->m_buttons[30]->m_y, 28);
    EXPECT_FALSE(Shown(list->m_buttons[0]));
    EXPECT_TRUE(Shown(list->m_prevButton));
    EXPECT_FALSE(Shown(list->m_nextButton));
    // The empty cells of the last page are no cells.
    EXPECT_EQ(list->HitTest(20, 40), 0);
    // HitTest gives the cell within the page, so the 0 above stands for emotion 30. This point
    // lies in the second cell, which has no emotion on this page.
    EXPECT_EQ(list->HitTest(70, 40), -1);
    // The message can still arrive when the button is hidden, and the page must not pass the last
    // one.
    list->SendMsg(list->m_nextButton, kCtlTreeClick, 276, 0, 0, 0);
    EXPECT_EQ(list->m_curPage, 2);

    // Thirty: one page, no page buttons.
    g_windowMgr.DeleteWindow(87);
    // The deleted window goes with the next frame. The list opened after it has to be a new one,
    // built for thirty emotions.
    Frame(-1, -1);
    list = Open(30);
    ASSERT_NE(list, nullptr);
    // Exactly one full page: thirty must not round up to an empty second page.
    EXPECT_EQ(list->m_pageCount, 1);
    EXPECT_FALSE(Shown(list->m_prevButton));
    EXPECT_FALSE(Shown(list->m_nextButton));
    struct Case {
        int x, y, cell;
    };
    // The icons of the last row start at y = 263, yet 260 already belongs to cell 25, so the hit
    // rows do not begin at the icons' top edge. 316 is below the last row and gives -1.
    for (const Case& c :
         {Case{15, 30, 0}, Case{240, 30, 4}, Case{15, 260, 25}, Case{60, 300, 26}, Case{15, 316, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(list->HitTest(c.x, c.y), c.cell);
    }
}

TEST_F(EmotionListTest, AClickCopiesTheCommandAndADoubleClickPerformsIt) {
    auto* chat = new UINewChatWnd;
    chat->Create(600, 98);
    // The list is handed no pointer to the chat window; it finds it through the window manager.
    g_windowMgr.RegisterWindow(1, chat);
    UIEmotionListWnd* list = Open(31);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(chat->m_chatEdit, nullptr);

    // Without the short-cut window the chat line takes it.
    Click(list, 60, 80);
    EXPECT_STREQ(chat->m_chatEdit->GetText(), "/e6");
    // Under the last row of icons nothing is hovered.
    Click(list, 60, 316);
    EXPECT_STREQ(chat->m_chatEdit->GetText(), "/e6");

    // With it, the focused row does; without a focused row nothing changes.
    auto* macros = dynamic_cast<UIEmotionWnd*>(g_windowMgr.MakeWindow(86));
    ASSERT_NE(macros, nullptr);
    g_windowMgr.SetFocusEdit(macros->m_edits[3]);
    // Cell 2 is the emotion whose action query fails. Its command is asked for separately and
    // still arrives.
    Click(list, 110, 30);
    EXPECT_STREQ(macros->m_edits[3]->GetText(), "/e2");
    // With the short-cut window open but no row focused, the command goes nowhere: it does not
    // fall back to the chat line, which keeps "/e6".
    g_windowMgr.SetFocusEdit(nullptr);
    Click(list, 15, 30);
    EXPECT_STREQ(macros->m_edits[3]->GetText(), "/e2");
    EXPECT_STREQ(chat->m_chatEdit->GetText(), "/e6");

    list->SendMsg(list->m_nextButton, kCtlTreeClick, 276, 0, 0, 0);
    // On page 2 the first cell is emotion 30 and the second is empty, so the two double clicks
    // leave a single entry in the performed list.
    list->OnMouseMove(15, 30);
    list->OnLBtnDblClk(15, 30);
    list->OnMouseMove(60, 30);
    list->OnLBtnDblClk(60, 30);
    const char* performed = nullptr;
    ASSERT_TRUE(CallLuaFunction(&Lua(), "GetPerformed", ">s", &performed));
    EXPECT_STREQ(performed, "30 ");
}

// The short-cut texts through the emulated settings: a cleared row and texts up to the edit's limit.
class ShortCutTextsTest : public EmotionListTest {
protected:
    void SetUp() override {
        EmotionListTest::SetUp();
        LoadMsgStringTable();
        // Copied into a string before the settings are redirected, since the pointer from getenv
        // need not survive a change of the environment.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_oldConfigHome = old;
        testing_support::UseSettingsIn(m_dir.path(), "Software\\ShortCutTest");
        m_oldProgramKey = g_clientContext.Owners().getProgramKey;
        // The hook returns a reference, so the key has to be static to outlive the call. Without
        // captures the lambda converts to the plain function pointer the context holds.
        g_clientContext.Owners().getProgramKey = []() -> const std::string& {
            static const std::string key = "Software\\ShortCutTest";
            return key;
        };
    }
    void TearDown() override {
        g_clientContext.Owners().getProgramKey = m_oldProgramKey;
        ResetMsgStringTable();
        EmotionListTest::TearDown();
        setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
        // The reload comes after the variable is restored, so that the settings are read from the
        // former place again.
        reg::Reload();
    }

    testing_support::TempDir m_dir;
    std::string m_oldConfigHome;
    const std::string& (*m_oldProgramKey)() = nullptr;
};

TEST_F(ShortCutTextsTest, TextsOfFiftyBytesComeBackAndAClearedRowFallsBack) {
    g_clientContext.ChatMacros().InitEmotionWords();
    // A copy, because the second InitEmotionWords refills the same vector and the defaults are
    // needed for comparison.
    const std::vector<std::string> defaults = g_clientContext.ChatMacros().m_chatMacros;
    auto* window = dynamic_cast<UIEmotionWnd*>(g_windowMgr.MakeWindow(86));
    ASSERT_NE(window, nullptr);
    // One byte below the edit's limit of 50, and the next row exactly at it: the zero stored
    // behind the text must not cost the longer one its last byte.
    window->SetShortCutText(std::string(49, 'a').c_str(), 1);
    window->SetShortCutText(std::string(50, 'b').c_str(), 2);
    window->SetShortCutText("", 4);
    window->SetShortCutText("/hey", 7);
    g_windowMgr.DeleteWindow(86);
    // The window goes in this frame and stores its rows then, so the frame has to run before the
    // macros are read again.
    Frame(-1, -1);

    g_clientContext.ChatMacros().InitEmotionWords();
    const std::vector<std::string>& texts = g_clientContext.ChatMacros().m_chatMacros;
    EXPECT_EQ(texts[1], std::string(49, 'a'));
    EXPECT_EQ(texts[2], std::string(50, 'b')) << "the edit's whole text, without its zero";
    // An empty text in the settings counts as no text on loading, so the default comes back.
    EXPECT_EQ(texts[4], defaults[4]);
    EXPECT_EQ(texts[7], "/hey");
    EXPECT_EQ(texts[0], defaults[0]);
}

}  // namespace
