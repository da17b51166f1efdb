// The chat log: the file's name under "Chat", the lines as written, the administrators-only gate
// and lines kept when a later write fails.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "game/chat_log_file.h"
#include "game/mode_chat.h"
#include "game/request_fixture.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Checks the chat log through its path, the bytes on disk and the lines shown when the chat
// command switches saving. The fixture points the context's owner hooks at g_admin and Folder, so
// a test decides who counts as an administrator and the log lands under the current directory. A
// log has to be opened before lines are written to it, either directly or by the command.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool g_admin = true;
const std::string& Folder() {
    static std::string folder;
    // Read again on each call, so the path follows the current directory; the string is static
    // because the hook returns a reference.
    folder = fs::current_path().string();
    return folder;
}

class ChatLog : public testing_support::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        g_admin = true;
        CContextOwners& owners = g_clientContext.Owners();
        // The account number is ignored and the flag is read at call time, so a test can change
        // the answer after SetUp.
        owners.isAdminAid = [](uint32_t) { return g_admin; };
        owners.getProgramFolder = &Folder;
    }
    fs::path ChatFolder() const { return fs::current_path() / "Chat"; }
};

TEST_F(ChatLog, ANewLogTakesTheFirstFreeNumber) {
    OpenChatLogFile(Game());
    // The log path is joined with backslashes, whereas the file itself is looked up through
    // ChatFolder.
    EXPECT_EQ(GetChatLogPath(), Folder() + "\\Chat\\Chat.txt");
    // With the plain name and 001 both taken, the next log must be 002.
    testing_support::WriteFile((ChatFolder() / "Chat.txt").string(), "x");
    testing_support::WriteFile((ChatFolder() / "Chat001.txt").string(), "x");
    OpenChatLogFile(Game());
    EXPECT_EQ(GetChatLogPath(), Folder() + "\\Chat\\Chat002.txt");
}

TEST_F(ChatLog, LinesAreWrittenWithTheirZeroAndALineBreak) {
    OpenChatLogFile(Game());
    WriteChatLog(Game(), "a");
    WriteChatLog(Game(), "b");
    // The length 8 is given because the literal holds zeros that would end it early: each line is
    // one letter, a zero, a carriage return and a line feed.
    EXPECT_EQ(ReadAll(ChatFolder() / "Chat.txt"), std::string("a\0\r\nb\0\r\n", 8));
    EXPECT_EQ(Game().Chat().m_chatLogLines, 2);
}

TEST_F(ChatLog, AnAccountOffTheListWritesNothing) {
    g_admin = false;
    OpenChatLogFile(Game());
    WriteChatLog(Game(), "a");
    // Not even the folder may be made for such an account.
    EXPECT_FALSE(fs::exists(ChatFolder()));
    // The chat command says it is not offered and leaves saving off.
    TalkArgs none;
    Send(mode_msgs::kTalkType, 104, reinterpret_cast<intptr_t>(&none));
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isAutoSaveChat, 0);
    EXPECT_EQ(testing_support::ChatLines().back().text, GetMsgStr(95));
}

TEST_F(ChatLog, TheCommandStartsAndEndsSaving) {
    TalkArgs none;
    Send(mode_msgs::kTalkType, 104, reinterpret_cast<intptr_t>(&none));
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isAutoSaveChat, 1);
    EXPECT_EQ(GetChatLogPath(), Folder() + "\\Chat\\Chat.txt");
    // The same command is a switch: the first call turned saving on and opened the log, this one
    // turns it off.
    Send(mode_msgs::kTalkType, 104, reinterpret_cast<intptr_t>(&none));
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isAutoSaveChat, 0);
    std::vector<std::string> texts;
    for (const auto& line : testing_support::ChatLines()) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Chatting Auto Save Start..", "Chatting Auto Save END"}));
}

// A write the system refuses part way (here by a file-size limit) must not take the earlier lines
// with it.
TEST_F(ChatLog, AFailedWriteKeepsTheEarlierLines) {
    OpenChatLogFile(Game());
    WriteChatLog(Game(), "kept one");
    WriteChatLog(Game(), "kept two");
    const std::string before = ReadAll(ChatFolder() / "Chat.txt");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default, writing past the size limit raises a signal that ends the process; once it is
    // ignored, the write just fails with an error.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // The two lines take 11 bytes each, so the limit is 22 + 4 = 26 and the next write breaks off
    // part way. Only the soft limit changes, so it can be raised again.
    tight.rlim_cur = before.size() + 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    WriteChatLog(Game(), "this line does not fit");
    // Restored before any check, so that neither the test's own output nor later tests run under
    // the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    const std::string after = ReadAll(ChatFolder() / "Chat.txt");
    // Only the start is compared, since a few bytes of the broken line may remain after it.
    EXPECT_EQ(after.substr(0, before.size()), before);
}

}  // namespace
