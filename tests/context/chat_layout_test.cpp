// The chat layout as the layout scripts fill it: keys per map, at most ten entries, and the options.
#include <gtest/gtest.h>

#include "context/chat_layout.h"
#include "context_fixture.h"
#include "core/chat_layout_bridge.h"
#include "core/lua_host.h"

namespace {

class ChatLayoutTest : public ContextTest {
protected:
    ChatLayoutTest() { SetChatLayoutHooks(ClientChatLayoutHooks()); }
    ~ChatLayoutTest() override { SetChatLayoutHooks({}); }
};

TEST_F(ChatLayoutTest, TheScriptsFillTabsAndSubWindowsUpToTen) {
    ASSERT_TRUE(
        Run("keys = {}\n"
            "for i = 1, 11 do\n"
            "  local state = (i % 3 == 0) and 'Off' or 'On'\n"
            "  keys[i] = SetSubChatWndList(state, 'T' .. i, i, 2 * i, 300.7, 95 + i)\n"
            "end\n"
            "SetSubChatWndOption('On', 0, 1, 1)\n"
            "SetSubChatWndOption('On', 0, 20, 5)\n"
            "SetSubChatWndOption('On', 0, 21, 1)\n"
            "SetSubChatWndOption('On', 0, 0, 1)\n"
            "SetSubChatWndOption('Off', 1, 3, 1)\n"
            "SetSubChatWndOption('Off', 7, 3, 1)\n"
            "function key(i) return keys[i] end\n"
            "function refused() return keys[11] == nil end\n"));
    const CChatLayout& layout = g_clientContext.ChatLayout();
    EXPECT_EQ(layout.m_tabs.size(), 7u);
    EXPECT_EQ(layout.m_subWnds.size(), 3u);
    struct Case {
        int call, key;
    };
    // On tables take keys 0, 1, 2, ... in their map, Off ones likewise in theirs; the eleventh call
    // is refused and gives back nothing, no number a script could take for a key.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 0}, Case{4, 2}, Case{6, 1}, Case{10, 6}}) {
        int key = -1;
        ASSERT_TRUE(CallLuaFunction(&Host(), "key", "d>d", c.call, &key));
        EXPECT_EQ(key, c.key) << c.call;
    }
    uint8_t refused = 0;
    ASSERT_TRUE(CallLuaFunction(&Host(), "refused", ">b", &refused));
    EXPECT_EQ(refused, 1);
    const ChatTabInfo& first = layout.m_tabs.at(0);
    EXPECT_EQ(first.name, "T1");
    EXPECT_EQ(first.width, 300) << "cut to an integer";
    EXPECT_TRUE(first.Shows(0));
    EXPECT_TRUE(first.Shows(19));
    int shown = 0;
    for (uint8_t flag : first.flags) shown += flag;
    EXPECT_EQ(shown, 2) << "options outside 1 .. 20 are ignored";
    EXPECT_EQ(layout.m_subWnds.at(1).name, "T6");
    EXPECT_TRUE(layout.m_subWnds.at(1).Shows(2));
    EXPECT_EQ(layout.m_subWnds.at(1).x, 6);
}

}  // namespace
