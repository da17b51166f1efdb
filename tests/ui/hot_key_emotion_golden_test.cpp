// The key-binding editor, the emotion list and the chat-macro window on the real display device with
// the demo data's pictures and sprites, against golden images.
#include <gtest/gtest.h>

#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/file.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "panel_golden.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "support/test_env.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/tab_control.h"
#include "ui/hot_key_wnd.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/emotion_list_wnd.h"
#include "ui/windows/community/emotion_wnd.h"

namespace {

// Forty skill-bar entries with F-keys on the first twelve, the interface page's entry 2 bound to a
// key without a text; 31 emotions whose icons cycle through the sprite's twelve actions.
constexpr char kGoldenScripts[] =
    "function GetWindowInfo(id) if id == 156 then return 440, 440, 100, 20 end return 0, 0, 0, 0 end\n"
    "function GetOriginalHotKeyListSize(p) if p == 1 then return 40 end return 5 end\n"
    "function GetHotKey(p, id)\n"
    "  if p == 1 and id < 12 then return 112 + id, 0, 'F' .. (id + 1), 'Slot ' .. (id + 1) end\n"
    "  if p == 2 and id == 2 then return 200, 0, '', 'Odd key' end\n"
    "  if p == 3 then return 49 + id, 18, 'Alt+' .. (id + 1), 'Macro ' .. id end\n"
    "  return 0, 0, '', 'Entry ' .. p .. '.' .. id\n"
    "end\n"
    "function GetKeyDes(k, m) return 'Key ' .. k end\n"
    "function GetEmotionOrderListSize() return 31 end\n"
    "function GetEmotionActionByWndIdx(i) return i % 12 end\n"
    "function GetEmotionMsg(i) return '/e' .. i end\n";

constexpr int kGoldenScreenWidth = 640, kGoldenScreenHeight = 480;

class HotKeyEmotionGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { MakeMainWindow(kGoldenScreenWidth, kGoldenScreenHeight); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadMsgStringTable();
        m_oldLua = std::move(g_clientContext.LuaDataFiles().m_luaHost);
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        g_clientContext.LuaDataFiles().m_luaHost->Open();
        ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
            "golden", reinterpret_cast<const uint8_t*>(kGoldenScripts), sizeof kGoldenScripts - 1));
        g_windowMgr.m_rectInfo.SetDefaults();
        OpenScreen(kGoldenScreenWidth, kGoldenScreenHeight);
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        ResetMsgStringTable();
        PanelGoldenTest::TearDown();
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_oldLua);
    }

    std::unique_ptr<CLuaHost> m_oldLua;
};

TEST_F(HotKeyEmotionGoldenTest, HotKeyEditorPagesSelectionAndUnassignedKeys) {
    auto* editor = dynamic_cast<UIHotKeyWnd*>(g_windowMgr.MakeWindow(156));
    ASSERT_NE(editor, nullptr);
    // The interface page: an Esc'd entry reads "not assigned", a key without a text "unassigned value".
    editor->m_tabControl->SelectTab(1);
    editor->OnLBtnDown(50, 41 + 4 * 20);
    editor->SetPending(1, 0, HotKeyInfo{0, 0, "", "Cleared"});
    ExpectFrameMatches("tests/ui/golden/hot_key.png");

    // The skill bar's second page of four entries.
    editor->m_tabControl->SelectTab(0);
    editor->SendMsg(nullptr, kMsgCommand, 276, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/hot_key_page2.png");
}

TEST_F(HotKeyEmotionGoldenTest, EmotionListPagesAndTheHoveredIcon) {
    auto* list = dynamic_cast<UIEmotionListWnd*>(g_windowMgr.MakeWindow(87));
    ASSERT_NE(list, nullptr);
    // The default place is below a 480-line screen.
    list->Move(20, 20);
    list->OnMouseMove(70, 80);
    ExpectFrameMatches("tests/ui/golden/emotion_list.png");
    list->SendMsg(nullptr, kCtlTreeClick, 276, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/emotion_list_page2.png");
}

TEST_F(HotKeyEmotionGoldenTest, EmotionShortcutRowsWithTheirKeys) {
    g_clientContext.ChatMacros().m_chatMacros = {"/!", "/?", "hello there", "", "/e4", "", "",
                                                 "",   "",   "/..."};
    ASSERT_NE(g_windowMgr.MakeWindow(86), nullptr);
    ExpectFrameMatches("tests/ui/golden/emotion_shortcut.png");
    g_clientContext.ChatMacros().m_chatMacros.clear();
}

}  // namespace
