// The chat layout file: its bytes, its way back through the Lua host and the demo's reader, names
// that would break the Lua text, a save cut short and a file of too many tables; and the chat logs.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "context/chat_layout.h"
#include "context/chat_layout_file.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/chat_layout_bridge.h"
#include "core/file.h"
#include "platform/file_io.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "ui/controls/chat_his_box.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/community/sub_chat_his_wnd.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;

// Saves the chat layout and the chat logs into a temporary game folder and checks what lands on
// disk. Layout tests fill the client's shared layout, save it, and either compare the bytes or
// call Reload, which empties the layout and runs the Lua data files again, so that ExpectSameMaps
// sees nothing but what the file gave back. A test must copy the layout it expects before Reload,
// since that clears the shared one. SetUp creates SaveData and adds the demo archive, and TearDown
// clears the layout, the drag flag and the archives again. The log tests build on the same folder
// and drive a chat window instead.
class ChatLayoutFileTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        fs::create_directory(m_game / "SaveData");
        ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
        Layout().Clear();
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        Layout().Clear();
        g_clientContext.LuaDataFiles().m_canDragWnd = 0;
        g_archiveSet.RemoveAll();
        UITest::TearDown();
    }
    static CChatLayout& Layout() { return g_clientContext.ChatLayout(); }
    // The layout as the client reads it at start-up.
    static CChatLayout Reload() {
        Layout().Clear();
        // The hooks are in place only during the load, so table reads fill the client's layout
        // here and nowhere else in the test.
        SetChatLayoutHooks(ClientChatLayoutHooks());
        g_clientContext.LuaDataFiles().LoadLuaDataFiles();
        SetChatLayoutHooks({});
        return Layout();
    }
    std::string FileText(const std::string& name) const {
        std::ifstream in(m_game / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void ExpectSameMaps(const CChatLayout& read, const CChatLayout& written) {
        for (bool tabs : {true, false}) {
            const auto &a = tabs ? read.m_tabs : read.m_subWnds,
                       &b = tabs ? written.m_tabs : written.m_subWnds;
            ASSERT_EQ(a.size(), b.size());
            for (const auto& [key, entry] : b) {
                SCOPED_TRACE(entry.name);
                // at() throws when a key is missing, so an entry that came back under another key
                // fails the test even though the sizes agree.
                const ChatTabInfo& got = a.at(key);
                EXPECT_EQ(got.name, entry.name);
                EXPECT_EQ(got.flags, entry.flags);
                EXPECT_EQ(std::vector<int>({got.x, got.y, got.width, got.height}),
                          std::vector<int>({entry.x, entry.y, entry.width, entry.height}));
            }
        }
    }

    testing_support::GameFolder m_game;
};

// The twenty option lines with the given options (1 .. 20) set.
std::string Options(std::set<int> on) {
    std::string out;
    for (int k = 1; k <= 20; ++k)
        out += "\toption" + std::to_string(k) + " = " + (on.count(k) ? "1" : "0") + ",\r\n";
    return out;
}

TEST_F(ChatLayoutFileTest, TwoTabsAndASubWindowAreWrittenByteForByte) {
    Layout().AddEntry(true, "Alpha", 0, 0, 0, 0);
    Layout().AddEntry(true, "Beta", 0, 0, 0, 0);
    // Tabs and sub-windows have separate keys, both from 0, but the file numbers them in one run:
    // Gamma has key 0 among the sub-windows and becomes ChatSubWnd_3 after the two tabs.
    Layout().AddEntry(false, "Gamma", 100, 120, 300, 95);
    Layout().SetOption(true, 0, 1, 1);
    Layout().SetOption(true, 1, 20, 1);
    Layout().SetOption(false, 0, 3, 1);
    g_clientContext.LuaDataFiles().m_canDragWnd = 1;
    ASSERT_TRUE(SaveChatWndInfo());
    // Tabs are marked "On" with their name in long brackets, sub-windows "Off" with a quoted name.
    // Lines end in CRLF, and a blank line follows each table.
    const std::string expected =
        "CanDragWnd = 1\r\n\r\n"
        "ChatSubWnd_1 = {\r\n\tXPos = 0,\r\n\tYPos = 0,\r\n\tWidth = 0,\r\n\tHeight = 0,\r\n"
        "\tTabState = \"On\",\r\n\tTabName = [[Alpha]],\r\n" +
        Options({1}) +
        "}\r\n\r\n"
        "ChatSubWnd_2 = {\r\n\tXPos = 0,\r\n\tYPos = 0,\r\n\tWidth = 0,\r\n\tHeight = 0,\r\n"
        "\tTabState = \"On\",\r\n\tTabName = [[Beta]],\r\n" +
        Options({20}) +
        "}\r\n\r\n"
        "ChatSubWnd_3 = {\r\n\tXPos = 100,\r\n\tYPos = 120,\r\n\tWidth = 300,\r\n\tHeight = 95,\r\n"
        "\tTabState = \"Off\",\r\n\tTabName = \"Gamma\",\r\n" +
        Options({3}) + "}\r\n\r\n";
    EXPECT_EQ(FileText("SaveData/ChatWndInfo_U.lua"), expected);
}

// A quit saves the layout whether or not it changed; the same layout is not written (and synced) again.
TEST_F(ChatLayoutFileTest, AnUnchangedLayoutIsNotWrittenAgain) {
    Layout().AddEntry(true, "Alpha", 0, 0, 0, 0);
    ASSERT_TRUE(SaveChatWndInfo());
    const std::string file = m_game / "SaveData/ChatWndInfo_U.lua";
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ASSERT_TRUE(SaveChatWndInfo());
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A save writes a new file and renames it over the old one, so the inode changes whenever
    // something was written. An equal inode proves that the second save left the disk alone.
    EXPECT_EQ(after.st_ino, before.st_ino);
    Layout().SetOption(true, 0, 2, 1);
    ASSERT_TRUE(SaveChatWndInfo());
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a changed layout was not saved";
    EXPECT_NE(FileText("SaveData/ChatWndInfo_U.lua").find("option2 = 1"), std::string::npos);
}

TEST_F(ChatLayoutFileTest, EveryNameComesBackThroughTheLuaHost) {
    // Each name attacks the Lua text in its own way: quotes and a backslash in a quoted string,
    // "]]" closing a long bracket early, "end]" whose last bracket would merge with the closing
    // pair, and a backslash between bytes above 0x7F.
    const std::vector<std::string> names = {"Plain",       "Say \"hi\"",         "a]]b",   "end]", "[[open",
                                            "back\\slash", "\xB0\xA1\\\xB3\xAA", "[=[x]=]"};
    for (size_t i = 0; i < names.size(); ++i) {
        // Each name once docked and once floating.
        const bool tab = i < 4;
        const int key = Layout().AddEntry(tab, names[i], int(10 * i), int(20 * i), 280 + int(i), 74 + int(i));
        // Each entry sets a different option, so flags that came back on the wrong entry would
        // show.
        Layout().SetOption(tab, key, int(i) + 1, 1);
    }
    // Joined names change sides: names 0 to 2, docked above, now float, and names 5 to 7, floating
    // above, are now docked.
    Layout().AddEntry(false, names[0] + names[1] + names[2], 1, 2, 300, 95);
    Layout().AddEntry(true, names[5] + names[6] + names[7], 0, 0, 0, 0);
    // Docked entries keep zero positions in the file.
    for (auto& [key, entry] : Layout().m_tabs) entry.x = entry.y = entry.width = entry.height = 0;
    const CChatLayout written = Layout();
    ASSERT_TRUE(SaveChatWndInfo());
    ExpectSameMaps(Reload(), written);
}

TEST_F(ChatLayoutFileTest, ASaveCutShortBeforeTheRenameLeavesTheOldFileLoadable) {
    Layout().AddEntry(true, "Kept", 0, 0, 0, 0);
    // Copied before "Lost" is added, so the comparison expects the layout of the completed save
    // only.
    const CChatLayout written = Layout();
    ASSERT_TRUE(SaveChatWndInfo());
    {
        // A new save stopped half-way: its bytes never take the file's name.
        Layout().AddEntry(true, "Lost", 0, 0, 0, 0);
        const std::string text = FormatChatWndInfo(Layout(), false);
        // Goes out of scope after half of the text, as a broken-off save would. Opened with
        // Replace, it must leave the old file under its name, and the count of 1 below shows that
        // no partial file stays behind either.
        platform::File file;
        ASSERT_TRUE(file.Open("SaveData\\ChatWndInfo_U.lua", platform::FileMode::Replace));
        ASSERT_TRUE(file.Write(text.data(), uint32_t(text.size() / 2)));
    }
    ExpectSameMaps(Reload(), written);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_game / "SaveData"), fs::directory_iterator()), 1);
}

TEST_F(ChatLayoutFileTest, ATableBeyondTheTenthAddsNothingAndSetsNoOtherEntry) {
    for (int i = 0; i < 10; ++i) Layout().AddEntry(true, "T" + std::to_string(i), 0, 0, 0, 0);
    const CChatLayout written = Layout();
    // The eleventh table's height was once taken for a key: 0, the first tab's.
    const std::string extra =
        "ChatSubWnd_11 = {\r\n\tXPos = 0,\r\n\tYPos = 0,\r\n\tWidth = 0,\r\n\tHeight = 0,\r\n"
        "\tTabState = \"On\",\r\n\tTabName = [[Extra]],\r\n" +
        Options({1, 2, 3}) + "}\r\n";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Reload reads the file.
    std::ofstream(m_game / "SaveData/ChatWndInfo_U.lua", std::ios::binary)
        << FormatChatWndInfo(written, false) + extra;
    ExpectSameMaps(Reload(), written);
}

class ChatLogsTest : public ChatLayoutFileTest {
protected:
    std::set<std::string> ChatFiles() const {
        std::set<std::string> names;
        // The iterator throws when the Chat folder does not exist, so callers ask only after a
        // save or a check that it is there.
        for (const auto& entry : fs::directory_iterator(m_game / "Chat"))
            names.insert(entry.path().filename());
        return names;
    }
};

TEST_F(ChatLogsTest, EachTabAndSubWindowGetsAFreshFileInTheChatFolder) {
    Layout().AddEntry(true, "Talk", 0, 0, 0, 0);
    Layout().SetOption(true, 0, 1, 1);  // the Talk tab shows the client's notices
    Layout().AddEntry(true, "", 0, 0, 0, 0);
    Layout().AddEntry(false, "", 0, 0, 0, 0);
    // The name holds a path separator. It must become an underscore, giving Chat_.._x.txt inside
    // the folder, and not a path that leads out of it.
    Layout().AddEntry(false, "..\\x", 0, 0, 0, 0);
    auto* chat = new UINewChatWnd;
    chat->Create(600, 98);
    g_windowMgr.RegisterWindow(1, chat);
    for (UIChatHisBox* box : chat->m_boxes) box->AddLine("hello", 0, "");
    // Key 1 is the second sub-window, the one named "..\x"; its line ends up in that window's log.
    auto* sub = dynamic_cast<UISubChatHisWnd*>(g_windowMgr.m_subChatWnds.at(1));
    ASSERT_NE(sub, nullptr);
    sub->m_box->AddLine("away", 0, "");
    chat->SaveChatLogs();
    // A second save must not overwrite the first: the names now taken get the suffix _001.
    chat->SaveChatLogs();
    EXPECT_EQ(ChatFiles(), (std::set<std::string>{"Chat_Talk.txt", "Chat_Talk_001.txt", "Chat_.txt",
                                                  "Chat__001.txt", "Chat_.._x.txt", "Chat_.._x_001.txt"}));
    // The saved notices also go to the Talk tab, but only after its first log was written, so that
    // file holds the one line.
    EXPECT_EQ(FileText("Chat/Chat_Talk.txt"), "hello\n");
    EXPECT_EQ(FileText("Chat/Chat_.._x.txt"), "away\n");
    // The lines name each file as the screenshot's line does: under the game folder, with '/'.
    std::string told;
    for (const std::string& line : chat->m_boxes[0]->m_recordTexts) told += line + "\n";
    EXPECT_NE(told.find("Chat/Chat_Talk_001.txt is Saved.\n"), std::string::npos) << told;
    EXPECT_EQ(told.find('\\'), std::string::npos) << told;
    EXPECT_EQ(told.find(m_game.path()), std::string::npos) << told;
    // Nothing lands beside the Chat folder.
    std::set<std::string> top;
    for (const auto& entry : fs::directory_iterator(m_game.path())) top.insert(entry.path().filename());
    EXPECT_EQ(top, (std::set<std::string>{"Chat", "SaveData"}));
}

// A folder the logs cannot be written in, whether the Chat folder cannot be made or its files cannot:
// the player learns once that the logs were not saved, and why.
TEST_F(ChatLogsTest, LogsThatCannotBeWrittenAreToldOnceWithTheReason) {
    Layout().AddEntry(true, "Talk", 0, 0, 0, 0);
    Layout().AddEntry(true, "Fight", 0, 0, 0, 0);
    CatchChatLines();
    auto* chat = new UINewChatWnd;
    chat->Create(600, 98);
    g_windowMgr.RegisterWindow(2, chat);
    for (UIChatHisBox* box : chat->m_boxes) box->AddLine("hello", 0, "");
    const fs::path chatFolder = m_game / "Chat";
    // The order matters: the game folder comes first, while Chat does not exist and cannot be
    // made. For the second case the test creates Chat itself and locks that instead.
    const fs::path cases[] = {m_game.path(), chatFolder};  // the one made read-only
    const testing_support::PermissionsHold permissions;
    for (const fs::path& readOnly : cases) {
        SCOPED_TRACE(readOnly);
        m_chatLines.clear();
        if (readOnly == chatFolder) fs::create_directory(chatFolder);
        fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::remove);
        chat->SaveChatLogs();
        // Write permission comes back right after the save, so the next case can create its
        // folder.
        fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
        // Two tabs had something to save, yet one line is expected: the failure is told per save
        // and not per file.
        EXPECT_EQ(m_chatLines,
                  (std::vector<testing_support::ChatLine>{
                      {"The chat logs could not be saved in Chat: Permission denied", 0x0000FF}}));
        // In the first case the folder was never made, and listing it would throw.
        if (fs::exists(chatFolder)) {
            EXPECT_TRUE(ChatFiles().empty());
        }
    }
}

}  // namespace
