// The chat tests' message table and the window manager's kept chat lines.
#include "support/chat_stage.h"

#include "core/msg_string_table.h"
#include "support/test_env.h"
#include "ui/window_mgr.h"

namespace testing_support {

std::vector<ChatLine> ChatLines() {
    std::vector<ChatLine> lines;
    for (const UIPendingChatLine& line : g_windowMgr.m_pendingChatLines)
        lines.push_back({line.text, line.colour, line.val2});
    return lines;
}

void WriteMessageTable() {
    std::string file;
    for (int n = 0; n < kMsgStringCount; ++n) file += "m" + std::to_string(n) + "#\r\n";
    WriteFile("data/msgStringTable.txt", file);
    LoadMsgStringTable();
}

}  // namespace testing_support

namespace testing_support {

void ModeMessageTest::SetUp() {
    FreshStateTest::SetUp();
    m_stage.emplace();
    WriteMessageTable();
    ASSERT_NO_FATAL_FAILURE(m_stage->Enter(kNow));
    m_packets.emplace();
    // Without the chat window the manager keeps the lines, where the tests read them.
    constexpr int kChatWnd = 1;
    g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(kChatWnd));
    g_windowMgr.m_pendingChatLines.clear();
}

void ModeMessageTest::TearDown() {
    m_packets.reset();
    m_stage.reset();
    FreshStateTest::TearDown();
}

}  // namespace testing_support
