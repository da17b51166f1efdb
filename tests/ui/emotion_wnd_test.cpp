// The chat-macro window: its rows, where its macros are stored (a cleared row included), its
// title-bar-only drag and its buttons.
#include <cstdlib>
#include <string>
#include <vector>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "platform/registry.h"
#include "support/test_env.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_shell_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/emotion_wnd.h"
#include "ui_fixture.h"

namespace {

namespace reg = platform::registry;
// The first part has to match the key given to UseSettingsIn in SetUp, since the window stores its
// rows beneath the program's key.
constexpr char kEmotionTestKey[] = "Software\\EmotionTest\\ShortCutList";
// Only the macro list (2, asked as 3) names a binding, and only for its third row.
constexpr char kEmotionBindings[] =
    "function GetHotKey(list, position)\n"
    "  if list == 3 and position == 2 then return 51, 17, 'Ctrl+3', 'macro' end\n"
    "  if list == 3 and position == 3 then return 52, 17, 'Ctrl+4', '' end\n"
    "  if list ~= 3 then return 0, 0, 'Shift+9', 'other list' end\n"
    "  return 0, 0, '', ''\n"
    "end\n";

class EmotionWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_oldConfigHome = old;
        testing_support::UseSettingsIn(m_dir.path(), "Software\\EmotionTest");
        m_oldLua = std::move(g_clientContext.LuaDataFiles().m_luaHost);
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        g_clientContext.LuaDataFiles().m_luaHost->Open();
        ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
            "bindings", reinterpret_cast<const uint8_t*>(kEmotionBindings), sizeof kEmotionBindings - 1));
        // Keep returns the live list, so the clear empties the macros the window will read, and
        // the loop then fills one per row. This has to happen before Open, which copies them into
        // the edits.
        m_kept.Keep(g_clientContext.ChatMacros().m_chatMacros).clear();
        for (int i = 0; i < UIEmotionWnd::kRows; ++i)
            g_clientContext.ChatMacros().m_chatMacros.push_back("macro" + std::to_string(i));
    }
    // The base class goes first, while the Lua host the windows used still exists. The settings
    // are reloaded last, once the environment points to the old place again.
    void TearDown() override {
        UITest::TearDown();
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_oldLua);
        setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
        reg::Reload();
    }
    static UIEmotionWnd* Open() { return dynamic_cast<UIEmotionWnd*>(g_windowMgr.MakeWindow(86)); }
    // The value's name is the row number. The raw bytes are returned with their closing zero, so a
    // stored empty text, one zero byte, differs from a missing value, "(none)".
    static std::string Stored(int row) {
        const auto value = reg::Query(reg::Root::LocalMachine, kEmotionTestKey, std::to_string(row));
        return value ? std::string(value->data.begin(), value->data.end()) : "(none)";
    }

    testing_support::TempDir m_dir;
    std::string m_oldConfigHome;
    std::unique_ptr<CLuaHost> m_oldLua;
};

TEST_F(EmotionWndTest, RowsHoldTheMacrosCutToFiftyBytesAndTheNamedKeys) {
    // Ten bytes over the limit, set before the window opens so that the filling of the rows has to
    // cut it.
    g_clientContext.ChatMacros().m_chatMacros[3] = std::string(60, 'x');
    UIEmotionWnd* window = Open();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < UIEmotionWnd::kRows; ++i) {
        SCOPED_TRACE(i);
        // Row 2 has the one complete binding. Row 3 gets a key name with an empty fourth value and
        // keeps the default "Alt + 4". The remainder turns the last row's 10 into "Alt + 0".
        // "Shift+9" would show that the wrong list had been asked.
        const std::string label = i == 2 ? "Ctrl+3" : "Alt + " + std::to_string((i + 1) % 10);
        EXPECT_EQ(window->m_labels[i]->GetText(), label);
        // Rows are 21 pixels apart and a label sits 3 pixels below the top of its edit: for row 2
        // that is 65 against 62.
        EXPECT_EQ(window->m_labels[i]->m_y, 23 + 21 * i);
        EXPECT_EQ(window->m_edits[i]->m_y, 20 + 21 * i);
        EXPECT_EQ(window->m_edits[i]->m_maxLength, 50);
        EXPECT_EQ(window->m_edits[i]->m_backRed, 232);
    }
    EXPECT_EQ(std::string(window->m_edits[0]->GetText()), "macro0");
    EXPECT_EQ(std::string(window->m_edits[3]->GetText()), std::string(50, 'x'));
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), window->m_edits[0]);
    EXPECT_EQ(window->m_viewButton->m_x, 375 - 50);
    EXPECT_EQ(window->m_viewButton->m_y, 260 - 25);
    // Placed by its layout record, which it fills back when it goes.
    WndInfo* info = g_windowMgr.m_rectInfo.Find("EMOTIONWNDINFO");
    // The window has to hold the manager's own record, not a copy, or its last position would not
    // reach the record on closing.
    EXPECT_EQ(window->m_info, info);
    EXPECT_EQ(window->m_x, info->x);
    EXPECT_EQ(window->m_y, info->y);
}

TEST_F(EmotionWndTest, AClearedRowIsClearedInTheSettingsAndInMemory) {
    UIEmotionWnd* window = Open();
    ASSERT_NE(window, nullptr);
    window->m_edits[0]->SetText("/sit");
    window->m_edits[4]->SetText("");
    // Enter stores the whole window, so untouched rows such as row 9 are written too.
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    // The explicit length keeps the closing zero in the expected text; without it the string would
    // end before the zero.
    EXPECT_EQ(Stored(0), std::string("/sit\0", 5));
    EXPECT_EQ(Stored(4), std::string("\0", 1));
    EXPECT_EQ(Stored(9), std::string("macro9\0", 7));
    EXPECT_EQ(g_clientContext.ChatMacros().m_chatMacros[0], "/sit");
    // In memory the cleared row stays empty, although a later load from the settings would replace
    // it with the default.
    EXPECT_EQ(g_clientContext.ChatMacros().m_chatMacros[4], "");

    // Closing stores once more, and the record takes the window's place.
    window->m_edits[2]->SetText("bye");
    window->Move(100, 120);
    // No Enter comes before this, so the new text of row 2 can reach the settings only through the
    // closing itself.
    window->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    Frame(0, 0);  // the queued window goes at the next frame
    EXPECT_EQ(g_windowMgr.GetWindow(86), nullptr);
    EXPECT_EQ(Stored(2), std::string("bye\0", 4));
    EXPECT_EQ(g_clientContext.ChatMacros().m_chatMacros[2], "bye");
    const WndInfo* info = g_windowMgr.m_rectInfo.Find("EMOTIONWNDINFO");
    EXPECT_EQ(info->x, 100);
    EXPECT_EQ(info->y, 120);
}

TEST_F(EmotionWndTest, OnlyTheTitleBarStartsADrag) {
    UIEmotionWnd* window = Open();
    ASSERT_NE(window, nullptr);
    const int x = window->m_x + 5, y = window->m_y;
    // 100 pixels below the window's top is under the title bar, so the press must not capture the
    // mouse. The later one at 10 pixels is on the bar and must.
    Frame(x, y + 100, 1);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    Frame(x, y + 100, 3);
    Frame(x, y + 10, 1);
    EXPECT_EQ(g_windowMgr.GetCapture(), window);
}

TEST_F(EmotionWndTest, TheViewButtonTogglesTheEmotionList) {
    UIEmotionWnd* window = Open();
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, kMsgCommand, 242, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(87), nullptr);
    // The same command closes the list again. No frame runs before the lookup, so the list has to
    // be out of the manager at once.
    window->SendMsg(nullptr, kMsgCommand, 242, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(87), nullptr);
}

}  // namespace

namespace {

TEST_F(EmotionWndTest, WithoutASettingsKeyNothingIsStored) {
    UIEmotionWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // Replaced after the window has opened, so that it still has its rows and just the storing
    // meets the empty key.
    g_uiShell.programKey = [] { return std::string(); };
    window->m_edits[1]->SetText("");
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    // The store is given up as a whole: the macro in memory keeps its old text although the edit
    // was cleared.
    EXPECT_EQ(g_clientContext.ChatMacros().m_chatMacros[1], "macro1");
    // This is the path that joining the empty program key with the sub-key would give; it must not
    // be created.
    EXPECT_FALSE(reg::KeyExists(reg::Root::LocalMachine, "\\ShortCutList"));
    EXPECT_EQ(Stored(1), "(none)");
}

}  // namespace
