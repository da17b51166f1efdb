// The main chat window and the chat kind filter on the screen through the real display device, with
// the demo data's pictures, against golden images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "panel_golden.h"
#include "platform/window.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/battle_msg_option_wnd.h"
#include "ui/windows/community/new_chat_wnd.h"

namespace {

class ChatWindowGoldenTest : public PanelGoldenTest {
protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        CChatLayout& layout = g_clientContext.ChatLayout();
        layout.Clear();
        layout.AddEntry(true, "Chat", 0, 0, 0, 0);
        layout.AddEntry(true, "Fight", 0, 0, 0, 0);
        for (int option = 1; option <= 20; ++option) layout.SetOption(true, 0, option, 1);
        layout.SetOption(true, 1, 16, 1);
        g_windowMgr.m_rectInfo.SetDefaults();
    }
    void TearDown() override {
        g_clientContext.ChatLayout().Clear();
        PanelGoldenTest::TearDown();
    }
    // The chat window at the bottom of the screen with a few lines.
    UINewChatWnd* Chat(int count, bool changeChatMode) {
        g_windowMgr.m_bCanSetChatMode = changeChatMode;
        g_windowMgr.m_isChatInputActive = 0;
        auto* chat = new UINewChatWnd;
        chat->Create(600, 98);
        g_windowMgr.RegisterWindow(1, chat);
        chat->UIWindow::Move(10, 480 - 98 - 10);
        chat->SetLineCount(count);
        // The device is smaller than a screen: the window's left part on its bottom edge.
        chat->Move(0, kHeight - chat->m_h - 4);
        for (const char* line : {"Ann : good morning", "Bob : the bridge is up", "You got 3 coins."})
            chat->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(line), 0xFFFFFF, 1, 0);
        return chat;
    }
};

TEST_F(ChatWindowGoldenTest, InputRowOnly) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Chat(0, false);
    ExpectFrameMatches("tests/ui/golden/chat_window_0.png");
}

TEST_F(ChatWindowGoldenTest, OneLine) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Chat(1, false);
    ExpectFrameMatches("tests/ui/golden/chat_window_1.png");
}

TEST_F(ChatWindowGoldenTest, SevenLinesOfTheFirstOfTwoTabs) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Chat(7, false);
    ExpectFrameMatches("tests/ui/golden/chat_window_7.png");
}

TEST_F(ChatWindowGoldenTest, InputClosedUnderChangeChatMode) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UINewChatWnd* chat = Chat(4, true);
    chat->SendMsg(nullptr, 22, 1, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/chat_window_input_closed.png");
}

// Enter opens the row, a few letters go in, Esc closes it: the window looks as before it opened,
// with no picture of the row or its caret left behind.
TEST_F(ChatWindowGoldenTest, ARowClosedByEscLooksAsOneNeverOpened) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UINewChatWnd* chat = Chat(4, true);
    ASSERT_TRUE(DrawWindowsFrame(0xFF6080A0));
    const std::vector<uint32_t> neverOpened = ReadScreen();
    chat->ToggleChatInput();
    chat->m_chatEdit->SetText("half a li");
    ASSERT_TRUE(DrawWindowsFrame(0xFF6080A0));
    ASSERT_NE(ReadScreen(), neverOpened) << "the open row shows";
    g_windowMgr.ProcessKeyDown(platform::VK_ESCAPE, 1);
    ASSERT_EQ(g_windowMgr.m_isChatInputActive, 0);
    ExpectFrameMatches("tests/ui/golden/chat_window_closed_by_esc.png");
    EXPECT_EQ(ReadScreen(), neverOpened);
}

TEST_F(ChatWindowGoldenTest, FilterWithAHoveredRow) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    auto* filter = static_cast<UIBattleMsgOptionWnd*>(g_windowMgr.MakeWindow(132));
    ASSERT_NE(filter, nullptr);
    filter->SendMsg(nullptr, 6, 152, 1, 1, 0);
    filter->Move(0, 0);
    filter->OnMouseHover(60, 17 + 20 * 2 + 5);
    ExpectFrameMatches("tests/ui/golden/chat_filter.png");
}

}  // namespace
