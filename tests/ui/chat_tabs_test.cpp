// The chat window's tabs and sub-windows: every step keeps the tab keys 0 .. n-1 in strip order with
// their boxes, the sub-window keys equal to the manager's indexes, and at most ten entries.
#include <algorithm>
#include <string>
#include <vector>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/msg_string_table.h"
#include "support/test_env.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/tab_control.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/community/sub_chat_his_wnd.h"
#include "ui_fixture.h"

namespace {

// Drives a real chat window through closing, detaching, docking, renaming and resizing, and checks
// each outcome against the shared chat layout. Chat() fills the layout first and then creates the
// window, so the window starts from those entries. The tests act by sending numbered messages to
// the windows, then read back three places that must agree: the layout's maps, the tab strip with
// its boxes, and the window manager's sub-window map. ExpectInvariants compares the three after a
// step. Layout and manager are global, so both are emptied when a test ends.
class ChatTabsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_windowMgr.m_rectInfo.SetDefaults();
        // At 0 this switch makes docking and grip resizing do nothing, as two tests below show, so
        // it stays 1 unless a test turns it off.
        g_clientContext.LuaDataFiles().m_canDragWnd = 1;
        Layout().Clear();
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        Layout().Clear();
        g_clientContext.LuaDataFiles().m_canDragWnd = 0;
        UITest::TearDown();
    }
    static CChatLayout& Layout() { return g_clientContext.ChatLayout(); }
    // A chat window of these tabs and sub-windows, 600 wide, its history open at 4 lines.
    UINewChatWnd* Chat(const std::vector<std::string>& tabs, const std::vector<std::string>& subs = {}) {
        // The entries go in before Create. Tabs take keys from 0 in the order given, and
        // sub-windows count from 0 in a map of their own.
        for (const std::string& name : tabs) Layout().AddEntry(true, name, 0, 0, 0, 0);
        for (const std::string& name : subs) Layout().AddEntry(false, name, 0, 0, 0, 0);
        auto* chat = new UINewChatWnd;
        chat->Create(600, 98);
        g_windowMgr.RegisterWindow(1, chat);
        // The qualified name calls the base Move without virtual dispatch, so no override in the
        // chat window runs during setup.
        chat->UIWindow::Move(0, 300);
        chat->SetLineCount(4);
        return chat;
    }
    static UISubChatHisWnd* Sub(int index) {
        // A lookup with find leaves the map unchanged. Indexing with [] would insert a null window
        // for a missing key and upset the size check in ExpectInvariants.
        const auto it = g_windowMgr.m_subChatWnds.find(index);
        return it == g_windowMgr.m_subChatWnds.end() ? nullptr : dynamic_cast<UISubChatHisWnd*>(it->second);
    }
    static std::vector<std::string> Names(bool tabs) {
        std::vector<std::string> names;
        for (const auto& [key, entry] : tabs ? Layout().m_tabs : Layout().m_subWnds)
            names.push_back(entry.name);
        return names;
    }
    static void Command(UIWindow* window, int id) { window->SendMsg(nullptr, 6, id, 0, 0, 0); }
    static void Say(UIChatHisBox* box, const std::string& text) {
        box->AddRecord(text, 0, "");
        box->AddWrappedText(text, 0, "");
    }

    static bool Shown(const testing_support::BoxRecorder& recorder, const char* text) {
        return std::any_of(recorder.boxes.begin(), recorder.boxes.end(),
                           [text](const platform::MessageBoxRequest& box) { return box.text == text; });
    }
    static void ExpectInvariants(UINewChatWnd* chat) {
        CChatLayout& layout = Layout();
        int key = 0;
        // The map iterates in key order, so comparing with a running counter proves that the keys
        // start at 0 and have no gap.
        for (const auto& [k, entry] : layout.m_tabs) EXPECT_EQ(k, key++);
        EXPECT_EQ(chat->m_tabStrip->m_captions, Names(true));
        EXPECT_EQ(chat->m_boxes.size(), layout.m_tabs.size());
        EXPECT_GE(chat->m_currentTab, 0);
        EXPECT_LT(chat->m_currentTab, int(layout.m_tabs.size()));
        // Whole-number division: the tabs share the strip's width equally and the remainder is
        // dropped. The layout must hold at least one tab here.
        EXPECT_EQ(chat->m_tabWidth, chat->m_tabStrip->m_w / int(layout.m_tabs.size()));
        key = 0;
        for (const auto& [k, entry] : layout.m_subWnds) {
            EXPECT_EQ(k, key++);
            const UISubChatHisWnd* sub = Sub(k);
            // A failed ASSERT returns from this helper only; the calling test goes on.
            ASSERT_NE(sub, nullptr) << k;
            EXPECT_EQ(sub->m_index, k);
            EXPECT_EQ(sub->m_name, entry.name);
        }
        // The loop above visits layout entries only, so this size check is what catches a window
        // the manager still holds after its entry has gone.
        EXPECT_EQ(g_windowMgr.m_subChatWnds.size(), layout.m_subWnds.size());
        EXPECT_LE(layout.Count(), CChatLayout::kMaxEntries);
    }
};

TEST_F(ChatTabsTest, ClosingATabKeepsTheOthersInOrderAndMovesTheCurrentLeft) {
    // The tab to close, the names that remain, and the tab current afterwards: one to the left,
    // held at 0. Closing 2 gives 1, closing 1 gives 0, and closing 0 stays at 0.
    struct Case {
        int current;
        std::vector<std::string> left;
        int currentAfter;
    } cases[] = {{0, {"B", "C"}, 0}, {1, {"A", "C"}, 0}, {2, {"A", "B"}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        UINewChatWnd* chat = Chat({"A", "B", "C"});
        for (size_t i = 0; i < 3; ++i) Say(chat->m_boxes[i], Names(true)[i] + " line");
        // Message 22 from the strip makes a tab current, and command 161 then closes whichever tab
        // is current.
        chat->SendMsg(chat->m_tabStrip, 22, c.current, 0, 0, 0);
        Command(chat, 161);
        EXPECT_EQ(Names(true), c.left);
        EXPECT_EQ(chat->m_currentTab, c.currentAfter);
        // Each box still holds its own tab's lines.
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(chat->m_boxes[i]->m_recordTexts.front(), c.left[i] + " line");
        ExpectInvariants(chat);
        // Each case builds its own window under the same id, and without clearing the layout the
        // next case would start with the leftover tabs as well.
        g_windowMgr.RemoveAllWindows();
        Layout().Clear();
    }
}

TEST_F(ChatTabsTest, TheOnlyTabIsNeitherClosedNorDetached) {
    UINewChatWnd* chat = Chat({"Solo"});
    // Close (161) and detach (317) are both refused for a single tab, which keeps the tab count
    // above zero.
    Command(chat, 161);
    Command(chat, 317);
    EXPECT_EQ(Names(true), std::vector<std::string>{"Solo"});
    EXPECT_TRUE(Layout().m_subWnds.empty());
    ExpectInvariants(chat);
}

TEST_F(ChatTabsTest, DetachingMovesTheHistoryIntoASubWindowAndAttachingBringsItBackLast) {
    UINewChatWnd* chat = Chat({"A", "B", "C"}, {"Old"});
    Say(chat->m_boxes[1], "kept for B");
    chat->SendMsg(chat->m_tabStrip, 22, 1, 0, 0, 0);
    // "B" is detached from tab key 1 and becomes sub-window 1, behind "Old". The current tab falls
    // back from 1 to 0.
    Command(chat, 317);
    EXPECT_EQ(Names(true), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Names(false), (std::vector<std::string>{"Old", "B"}));
    EXPECT_EQ(chat->m_currentTab, 0);
    ASSERT_NE(Sub(1), nullptr);
    EXPECT_EQ(Sub(1)->m_box->m_recordTexts, std::vector<std::string>{"kept for B"});
    ExpectInvariants(chat);

    // Off, the lock refuses both ways.
    g_clientContext.LuaDataFiles().m_canDragWnd = 0;
    // Message 118, sent with the sub-window as its sender, asks the chat window to take it back as
    // a tab.
    chat->SendMsg(Sub(1), 118, 0, 0, 0, 0);
    EXPECT_EQ(Names(false).size(), 2u);
    g_clientContext.LuaDataFiles().m_canDragWnd = 1;

    // Sub-window 0 comes back: "B" moves down to index 0 and knows it.
    chat->SendMsg(Sub(0), 118, 0, 0, 0, 0);
    EXPECT_EQ(Names(true), (std::vector<std::string>{"A", "C", "Old"}));
    EXPECT_EQ(Names(false), std::vector<std::string>{"B"});
    EXPECT_EQ(chat->m_currentTab, 2);
    EXPECT_EQ(chat->m_tabStrip->m_curTab, 2);
    ExpectInvariants(chat);

    // Index 0 now means "B", because the previous step moved it down from 1.
    chat->SendMsg(Sub(0), 118, 0, 0, 0, 0);
    EXPECT_EQ(chat->m_boxes.back()->m_recordTexts, std::vector<std::string>{"kept for B"});
    EXPECT_TRUE(Layout().m_subWnds.empty());
    ExpectInvariants(chat);
}

TEST_F(ChatTabsTest, NewTabsAreNumberedByTheEntriesUpToTen) {
    UINewChatWnd* chat = Chat({"A", "B", "C", "D", "E", "F"}, {"G", "H", "I"});
    // Six tabs and three sub-windows make nine entries, so the new one is named with 9 + 1 = 10.
    // It becomes the current tab, with key 6.
    Command(chat, 333);
    EXPECT_EQ(Names(true).back(), "NewTab_10");
    EXPECT_EQ(chat->m_currentTab, 6);
    ExpectInvariants(chat);
    testing_support::BoxRecorder boxes;
    // With ten entries the same command only shows a message box, and the count stays at 10.
    Command(chat, 333);
    EXPECT_TRUE(Shown(boxes, GetMsgStr(1578)));
    EXPECT_EQ(Layout().Count(), 10);
    ExpectInvariants(chat);
}

TEST_F(ChatTabsTest, ANewTabThatNoLongerFitsOpensAsASubWindow) {
    // Two tabs this wide leave no room for a third within the width less 90.
    const std::string wide(30, 'W');
    UINewChatWnd* chat = Chat({wide, wide});
    // Checks the premise first: all tabs share one width, so a third would need 3 * m_tabWidth,
    // which must exceed 510 for the fallback to be reached.
    ASSERT_GT(3 * chat->m_tabWidth, 600 - 90);
    Command(chat, 333);
    EXPECT_EQ(Names(true).size(), 2u);
    EXPECT_EQ(Names(false), std::vector<std::string>{"NewTab_3"});
    ExpectInvariants(chat);
}

TEST_F(ChatTabsTest, ACaptionEditedInTheStripNamesTheEntry) {
    UINewChatWnd* chat = Chat({"A", "B"});
    UITabControl* strip = chat->m_tabStrip;
    strip->SelectTab(1);
    // The double click is at (0, 0), yet tab 1 is the one renamed: the selected tab is edited, not
    // the one under the point. Message 0 from the edit control then commits the text.
    strip->OnLBtnDblClk(0, 0);
    strip->m_edit->SetText("Party");
    strip->SendMsg(strip->m_edit, 0, 0, 0, 0, 0);
    EXPECT_EQ(Names(true), (std::vector<std::string>{"A", "Party"}));
    ExpectInvariants(chat);
}

TEST_F(ChatTabsTest, ClosingASubWindowRenumbersTheRestInOrder) {
    Chat({"A"}, {"S0", "S1", "S2"});
    UISubChatHisWnd* first = Sub(0);
    // The pointers are kept to show that the same window objects move down to new keys instead of
    // being rebuilt.
    UISubChatHisWnd *second = Sub(1), *third = Sub(2);
    Command(first, 161);
    EXPECT_EQ(Names(false), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(Sub(0), second);
    EXPECT_EQ(Sub(1), third);
    EXPECT_EQ(second->m_index, 0);
    EXPECT_EQ(third->m_index, 1);
    ExpectInvariants(static_cast<UINewChatWnd*>(g_windowMgr.GetWindow(1)));
}

TEST_F(ChatTabsTest, TheGripSnapsTheSizeInStepsOf32) {
    Chat({"A"}, {"S"});
    UISubChatHisWnd* sub = Sub(0);
    // Sizes round down to 280 + 32 * n by 74 + 32 * m, within 280 to 504 and 74 to 362. For 345 x
    // 140, n = 65 / 32 = 2 gives 344 and m = 66 / 32 = 2 gives 138.
    struct Case {
        int w, h, snappedW, snappedH;
    } cases[] = {{300, 100, 280, 74}, {600, 500, 504, 362}, {200, 50, 280, 74}, {345, 140, 344, 138}};
    for (const Case& c : cases) {
        sub->SendMsg(nullptr, 14, 7, c.w, c.h, 0);
        EXPECT_EQ(std::pair(sub->m_w, sub->m_h), std::pair(c.snappedW, c.snappedH)) << c.w << " x " << c.h;
        EXPECT_EQ(std::pair(Layout().m_subWnds[0].width, Layout().m_subWnds[0].height),
                  std::pair(c.snappedW, c.snappedH));
    }
    g_clientContext.LuaDataFiles().m_canDragWnd = 0;
    // With the switch off the grip message is ignored, so the width keeps the 344 of the last
    // case.
    sub->SendMsg(nullptr, 14, 7, 600, 500, 0);
    EXPECT_EQ(sub->m_w, 344);
}

TEST_F(ChatTabsTest, DroppingTheBottomLeftCornerOnTheChatWindowDocksIt) {
    UINewChatWnd* chat = Chat({"A"}, {"Away", "Docked"});
    // The chat window spans (0, 300) to (600, 398).
    Sub(0)->UIWindow::Move(100, 100);
    // The corner tested is (x, y + height). At a height of 74 it lies at (100, 174), above the
    // chat window, so nothing docks and "Docked" keeps index 1 for the next lines.
    Sub(0)->OnLBtnUp(0, 0);
    Sub(1)->UIWindow::Move(50, 300);
    // Here the corner is at x 50 and, at a height of 74, y 374, which is inside the chat window.
    Sub(1)->OnLBtnUp(0, 0);
    EXPECT_EQ(Names(true), (std::vector<std::string>{"A", "Docked"}));
    EXPECT_EQ(Names(false), std::vector<std::string>{"Away"});
    ExpectInvariants(chat);
}

TEST_F(ChatTabsTest, ARenameTooWideForTheWindowKeepsTheName) {
    Chat({"A"}, {"Short"});
    UISubChatHisWnd* sub = Sub(0);
    sub->OnLBtnDblClk(5, 5);
    sub->m_captionEdit->SetText("Guild");
    sub->SendMsg(sub->m_captionEdit, 0, 0, 0, 0, 0);
    EXPECT_EQ(sub->m_name, "Guild");
    EXPECT_EQ(Layout().m_subWnds[0].name, "Guild");
    sub->OnLBtnDblClk(5, 5);
    sub->m_captionEdit->SetText(std::string(80, 'W').c_str());
    testing_support::BoxRecorder boxes;
    sub->SendMsg(sub->m_captionEdit, 0, 0, 0, 0, 0);
    EXPECT_TRUE(Shown(boxes, GetMsgStr(1577)));
    EXPECT_EQ(Layout().m_subWnds[0].name, "Guild");
    // The editor is put away to the left of its window even when the new name is refused.
    EXPECT_EQ(sub->m_captionEdit->m_x, -100);
}

TEST_F(ChatTabsTest, TheMiniWindowsLeftIconEndsAtX32) {
    UIWindow* mini = g_windowMgr.MakeWindow(133);
    ASSERT_NE(mini, nullptr);
    UIRectInfo& info = g_windowMgr.m_rectInfo;
    info.m_onStSubChat = info.m_onBtSubChat = 0;
    // x 32 still belongs to the left icon and x 33 is the first of the right one; each click sets
    // its own flag and leaves the other alone.
    mini->OnLBtnDown(32, 5);
    EXPECT_EQ(std::pair(int(info.m_onStSubChat), int(info.m_onBtSubChat)), std::pair(1, 0));
    mini->OnLBtnDown(33, 5);
    EXPECT_EQ(std::pair(int(info.m_onStSubChat), int(info.m_onBtSubChat)), std::pair(1, 1));
    mini->SendMsg(nullptr, 6, 161, 0, 0, 0);
    EXPECT_EQ(int(info.m_onStSubChat), 0);
    // It follows the chat window's bottom-right corner.
    UINewChatWnd* chat = Chat({"A"});
    chat->Move(10, 200);
    // Compared with the chat window's actual place and size. At (10, 200) and 600 by 98 the mini
    // window would stand at (610, 266).
    EXPECT_EQ(std::pair(mini->m_x, mini->m_y), std::pair(chat->m_x + chat->m_w, chat->m_y + chat->m_h - 32));
}

}  // namespace
