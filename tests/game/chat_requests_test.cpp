// The chat requests: the typed lines with their repeat and flood guards, the whisper, the
// broadcast, the emotion, the random line and the small fixed packets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "app/ui_services_binding.h"
#include "app/word_filter.h"
#include "context/chat_layout.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/prohibition_log.h"
#include "context/slash_commands.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "game/mode_chat.h"
#include "game/mode_menus_and_talk.h"
#include "game/request_fixture.h"
#include "support/test_env.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_windows.h"

using testing_support::ChatLines;
using testing_support::StageClock;
using testing_support::U16Of;

namespace {

using Bytes = std::vector<uint8_t>;

// Taking ints lets numbers and letters stand in one list without casts; each is stored as one
// byte.
Bytes BytesOf(std::initializer_list<int> values) { return Bytes(values.begin(), values.end()); }

// The packet a chat text makes: id, length, text and its zero.
Bytes ChatPacket(uint16_t id, const std::string& text) {
    // The length counts the whole packet: four bytes of header, the text and its zero. "Demo :
    // hello" has 12 characters, so the length is 17 and the packet begins F3 00 11 00.
    Bytes packet = {uint8_t(id), uint8_t(id >> 8), uint8_t(text.size() + 5), uint8_t((text.size() + 5) >> 8)};
    packet.insert(packet.end(), text.begin(), text.end());
    packet.push_back(0);
    return packet;
}

// A test puts text in the input field, sends the mode a message and compares the captured packets
// byte for byte. Time stands still except where Tick moves it, so the guards that depend on time
// give the same result on every run.
class ChatRequests : public testing_support::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // The name becomes part of the packets: public lines begin with "Demo : ", which is 7
        // bytes and counts towards the length limits.
        g_clientContext.PlayerName().SetPlayerName("Demo");
        // The flood penalty packet carries this account id, and a test below reads it back.
        g_clientContext.PlayerStatus().m_accountId = 2000001;
    }
    // Types the line and sends it with the message.
    void Type(const std::string& line, int message = 6, intptr_t a1 = 0) {
        // The message itself carries no text. The mode takes it from the input field, so the field
        // has to be filled before the message is sent.
        g_windowMgr.m_chatText = line;
        Send(message, a1);
    }
    void Tick(uint32_t ms) { StageClock::now += ms; }
};

TEST_F(ChatRequests, APublicLineGoesOutWithTheNameAndClearsTheInput) {
    Type("hello");
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0], ChatPacket(0x00F3, "Demo : hello"));
    EXPECT_EQ(g_windowMgr.m_chatText, "");
    // A long line is cut to 246 bytes; an empty one sends nothing.
    Tick(40000);
    Type(std::string(400, 'x'));
    Type("");
    ASSERT_EQ(Packets().packets.size(), 2u);
    // The limit of 246 covers the name as well: 7 bytes of "Demo : " leave room for 239 of the 400
    // typed.
    EXPECT_EQ(Packets().packets[1], ChatPacket(0x00F3, "Demo : " + std::string(239, 'x')));
}

TEST_F(ChatRequests, ListedWordsAreMaskedInThePacket) {
    // The word matches without regard to case, and each of its five letters becomes a star, so the
    // line keeps its length.
    g_wordFilter.AddWord("grook");
    Type("a Grook here");
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0], ChatPacket(0x00F3, "Demo : a ***** here"));
}

TEST_F(ChatRequests, TheThirdIdenticalLineIsRefusedExceptWhereRepeatsAreAllowed) {
    // The sent field is how many of three identical lines go out, and refusal tells whether the
    // last line shown in the chat is the refusal text.
    struct Case {
        int serverType, serviceType;
        size_t sent;
        bool refusal;
    };
    // With both types 0 the third line is refused; server type 3 or service type 10 lets all three
    // through.
    for (const Case c : {Case{0, 0, 2, true}, Case{3, 0, 3, false}, Case{0, 10, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.serverType << "/" << c.serviceType);
        g_serviceSettings.serverType = c.serverType;
        g_serviceSettings.serviceType = c.serviceType;
        // The last text is kept in the chat state between rows. Left in place, the first line of
        // the next row would already count as a repeat.
        Game().Chat().m_lastChatText.clear();
        Packets().Clear();
        g_windowMgr.m_pendingChatLines.clear();
        for (int i = 0; i < 3; ++i) {
            // Forty seconds between lines keeps the ten-second flood guard out of it, so a missing
            // packet can be due to the repeat guard alone.
            Tick(40000);
            Type("same again");
        }
        EXPECT_EQ(Packets().packets.size(), c.sent);
        const auto lines = ChatLines();
        // The test for an empty list has to come first, since back() on an empty vector is
        // undefined.
        EXPECT_EQ(!lines.empty() && lines.back().text == "m49", c.refusal);
    }
}

TEST_F(ChatRequests, AFullHistoryWithinTenSecondsDrawsThePenaltyBeforeTheLine) {
    // At 500 ms a step the tenth line comes 4.5 seconds after the first, well inside the ten
    // seconds. The texts all differ, so the repeat guard stays out of the way.
    for (int i = 0; i < 11; ++i) {
        Tick(500);
        Type("line " + std::to_string(i));
    }
    // The tenth line fills the history: it and the eleventh each go out after a penalty.
    std::vector<uint16_t> expected(9, 0x00F3);
    // Nine plain lines come first, then a penalty and a line for the tenth and again for the
    // eleventh: 13 packets from 11 lines.
    expected.insert(expected.end(), {0x0149, 0x00F3, 0x0149, 0x00F3});
    EXPECT_EQ(Packets().Ids(), expected);
    // Packet 9 is the first penalty. Its account id follows the two bytes of the packet id
    // directly, with no length between them.
    EXPECT_EQ(testing_support::U32Of(Packets().packets[9], 2), 2000001u);
    EXPECT_EQ(Game().Chat().m_floodStage, 0);
    // Lines more than ten seconds apart from the oldest draw none.
    Packets().Clear();
    // After 20 seconds even the newest line in the history is more than ten seconds old, though
    // the history is still full.
    Tick(20000);
    Type("slow line");
    EXPECT_EQ(Packets().Ids(), std::vector<uint16_t>{0x00F3});
}

TEST_F(ChatRequests, NearRepeatsCountAsABurstWhileTheExactCountStartsAgain) {
    // Eight bytes, then the same with its last byte twice and without it.
    for (const char* line : {"abcdefgh", "abcdefghh", "abcdefg", "abcdefgh"}) {
        // Four lines a second apart can't fill the ten-line history, so the penalty packet does
        // not mix with what is tested here.
        Tick(1000);
        Type(line);
        // Each line differs from the one before it by a byte, so the exact repeat count stays at 0
        // even though the lines are nearly the same.
        EXPECT_EQ(Game().Chat().m_chatRepeatCount, 0) << line;
    }
    EXPECT_EQ(Packets().Ids(), std::vector<uint16_t>(4, 0x00F3));
    // Three near repeats follow the first line and raise the stage to 1. All four lines are still
    // sent: the burst is noted, not refused.
    EXPECT_EQ(Game().Chat().m_floodStage, 1);
    // Short lines never count.
    Game().Chat().m_floodStage = 0;
    // The same pattern with three bytes or so leaves the stage at 0, so quick short answers are
    // not taken for a burst.
    for (const char* line : {"abc", "abcc", "ab", "abc"}) {
        Tick(1000);
        Type(line);
    }
    EXPECT_EQ(Game().Chat().m_floodStage, 0);
}

TEST_F(ChatRequests, PartyGuildAndBattleLinesGoOnTheirOwnChannels) {
    Type("to party", 66);
    Type("to guild", 129);  // no guild yet: nothing
    // The guild channel depends on the player's actor having a guild id; with 0 the same line went
    // nowhere just above.
    Game().GetPlayer()->m_guildId = 7;
    Type("to guild", 129);
    // A guild line that is too long is dropped whole, unlike public and party lines, which are cut
    // and sent.
    Type(std::string(1020, 'g'), 129);  // too long for a guild line
    Type("to battle", 255);
    const std::string big(3000, 'p');
    Type(big, 66);
    // Six lines were typed and four go out: the one without a guild and the overlong guild line
    // are missing.
    ASSERT_EQ(Packets().packets.size(), 4u);
    EXPECT_EQ(Packets().packets[0], ChatPacket(0x0108, "Demo : to party"));
    EXPECT_EQ(Packets().packets[1], ChatPacket(0x017E, "Demo : to guild"));
    EXPECT_EQ(Packets().packets[2], ChatPacket(0x02DB, "Demo : to battle"));
    EXPECT_EQ(Packets().packets[3].size(), 2048u) << "a party line is held to one 2048-byte packet";
    // The length field has to agree with the bytes really sent, since the receiver finds the next
    // packet by it.
    EXPECT_EQ(U16Of(Packets().packets[3], 2), 2048u);
}

TEST_F(ChatRequests, WhispersCarryTheNameAndOnlyTextsOfUpTo221Bytes) {
    // Message 11 takes the receiver's name as a pointer in its first argument, while the text
    // comes from the input field as for other lines.
    Type("psst", 11, reinterpret_cast<intptr_t>("Mirelle"));
    ASSERT_EQ(Packets().packets.size(), 1u);
    const Bytes& whisper = Packets().packets[0];
    EXPECT_EQ(U16Of(whisper, 0), 0x0096);
    // A whisper has 29 bytes around its text: 4 of header, 24 for the name and the closing zero.
    // "psst" makes 33.
    EXPECT_EQ(U16Of(whisper, 2), 4u + 29);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(whisper.data() + 4)), "Mirelle");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(whisper.data() + 28)), "psst");
    EXPECT_EQ(Game().Chat().m_lastWhisperName, "Mirelle");

    Tick(1000);
    Type(std::string(221, 'w'), 11, reinterpret_cast<intptr_t>("Mirelle"));
    ASSERT_EQ(Packets().packets.size(), 2u);
    EXPECT_EQ(Packets().packets[1].size(), 221u + 29);
    // At 222 bytes the whisper is refused whole. This one and the two after it, the last addressed
    // to the player's own name, leave the packet count at 2.
    Type(std::string(222, 'v'), 11, reinterpret_cast<intptr_t>("Mirelle"));
    Type(std::string(500, 'u'), 11, reinterpret_cast<intptr_t>("Mirelle"));
    Type("to me", 11, reinterpret_cast<intptr_t>("Demo"));
    EXPECT_EQ(Packets().packets.size(), 2u);
    EXPECT_EQ(g_windowMgr.m_chatText, "");
    // A name past 24 bytes is cut to its field.
    Type("long", 11, reinterpret_cast<intptr_t>("NameOfTwentyFiveLettersXY"));
    // 24 of the 25 letters stay, so a full name fills its field to the last byte and leaves no
    // room for a zero there.
    EXPECT_EQ(Game().Chat().m_lastWhisperName, "NameOfTwentyFiveLettersX");
}

TEST_F(ChatRequests, EmotionsWaitForTheirAnswerAndTwoAndAHalfSeconds) {
    // 88 is just past the range: nothing is sent for it, while 87 goes out at the end of the test.
    Send(mode_msgs::kEmotion, 88);
    EXPECT_TRUE(Packets().packets.empty());
    Tick(3000);
    Send(mode_msgs::kEmotion, 5);
    Send(mode_msgs::kEmotion, 6);  // locked
    // The unlock lifts the wait for the server's answer but not the wait by the clock; both have
    // to be over before the next emotion is sent.
    Send(mode_msgs::kEmotionUnlock);
    Tick(2000);
    Send(mode_msgs::kEmotion, 7);  // unlocked but too soon
    // This makes 2600 ms since emotion 5 went out, just past the limit of 2500; the attempt at
    // 2000 ms was lost, not queued.
    Tick(600);
    Send(mode_msgs::kEmotion, 87);
    ASSERT_EQ(Packets().packets.size(), 2u);
    EXPECT_EQ(Packets().packets[0], BytesOf({0xBF, 0x00, 5}));
    EXPECT_EQ(Packets().packets[1], BytesOf({0xBF, 0x00, 87}));
}

TEST_F(ChatRequests, BroadcastsByKind) {
    struct Case {
        int kind;
        uint16_t id;
        std::string text;
    };
    // Even kinds go out as 0x0099 and odd ones as 0x019C. Kinds 0 and 1 put the name in front, as
    // "Demo: " without the space before the colon that chat lines have; 2 and 3 send the bare
    // text; 4 and 5 put "blue" before it, the prefix that a received broadcast has taken off
    // again.
    for (const Case& c :
         {Case{0, 0x0099, "Demo: hear"}, Case{1, 0x019C, "Demo: hear"}, Case{2, 0x0099, "hear"},
          Case{3, 0x019C, "hear"}, Case{4, 0x0099, "bluehear"}, Case{5, 0x019C, "bluehear"}}) {
        Packets().Clear();
        Type("hear", 7, c.kind);
        ASSERT_EQ(Packets().packets.size(), 1u) << c.kind;
        EXPECT_EQ(Packets().packets[0], ChatPacket(c.id, c.text)) << c.kind;
        EXPECT_EQ(g_windowMgr.m_chatText, "");
    }
    Packets().Clear();
    // An empty text sends nothing even for a kind that would add the name.
    Type("", 7, 0);
    EXPECT_TRUE(Packets().packets.empty());
}

TEST_F(ChatRequests, TheSmallRequestsAreLaidOutFieldByField) {
    // Message arguments are integers, so texts travel as pointers. These are string literals,
    // which stay valid for the whole run.
    const auto text = [](const char* t) { return reinterpret_cast<intptr_t>(t); };
    struct Case {
        int msg;
        intptr_t a1, a2, a3;
        Bytes packet;
    };
    // Numbers go out low byte first, 0x01020304 as 4, 3, 2, 1. Several values are held to a range:
    // 40000 minutes become 30000 (0x7530), -5 becomes 0, a cell type of 9 becomes 1, and a reset
    // of 2 is sent as 0. Account ids are read from decimal text: "258" gives 2, 1, 0, 0, and a
    // number too large for 32 bits stops at 0x7FFFFFFF.
    const Case cases[] = {
        {mode_msgs::kAdminKickActor, 0x01020304, 0, 0, BytesOf({0xCC, 0, 4, 3, 2, 1})},
        {mode_msgs::kAdminKickAll, 0, 0, 0, BytesOf({0xCE, 0})},
        {mode_msgs::kUserCount, 0, 0, 0, BytesOf({0xC1, 0})},
        {mode_msgs::kEmptyPublicChat, 0, 0, 0, BytesOf({0xF3, 0, 2, 0})},
        {mode_msgs::kMannerReport, 77, 1, 40000, BytesOf({0x49, 1, 77, 0, 0, 0, 1, 0x30, 0x75})},
        {mode_msgs::kMannerReport, 77, 0, -5, BytesOf({0x49, 1, 77, 0, 0, 0, 0, 0, 0})},
        {mode_msgs::kAdminReset, 1, 0, 0, BytesOf({0x97, 1, 1, 0})},
        {mode_msgs::kAdminReset, 2, 0, 0, BytesOf({0x97, 1, 0, 0})},
        {mode_msgs::kAdminCellType, 3, 4, 9, BytesOf({0x98, 1, 3, 0, 4, 0, 1, 0})},
        {mode_msgs::kAdminHide, 0x40, 0, 0, BytesOf({0x9D, 1, 0x40, 0, 0, 0})},
        {mode_msgs::kAdminRemoveByAccount, text("258"), 0, 0, BytesOf({0x43, 8, 2, 1, 0, 0})},
        {mode_msgs::kAdminRecallByAccount, text("99999999999"), 0, 0,
         BytesOf({0x42, 8, 0xFF, 0xFF, 0xFF, 0x7F})},
        {mode_msgs::kFriendList, 0, 0, 0, BytesOf({0xC0, 1})},
        {mode_msgs::kHeadShake, 0, 0, 0, BytesOf({0xE7, 1})},
        {mode_msgs::kBlacksmithRanking, 0, 0, 0, BytesOf({0x17, 2})},
        {mode_msgs::kAlchemistRanking, 0, 0, 0, BytesOf({0x18, 2})},
        {mode_msgs::kHaerangRanking, 0, 0, 0, BytesOf({0x25, 2})},
        {mode_msgs::kPkRanking, 0, 0, 0, BytesOf({0x37, 2})},
    };
    for (const Case& c : cases) {
        Packets().Clear();
        Send(c.msg, c.a1, c.a2, c.a3);
        ASSERT_EQ(Packets().packets.size(), 1u) << c.msg;
        EXPECT_EQ(Packets().packets[0], c.packet) << c.msg;
    }
    // Names fill a zeroed 24-byte field.
    Packets().Clear();
    Send(mode_msgs::kAdminGoToPlayer, text("Oskerin"));
    Send(mode_msgs::kAdminAccountName, text("NameOfTwentyFiveLettersXY"));
    ASSERT_EQ(Packets().packets.size(), 2u);
    Bytes name = BytesOf({0xBB, 1, 'O', 's', 'k', 'e', 'r', 'i', 'n'});
    // The nine bytes so far grow to 26, two for the id and 24 for the name; resize fills the rest
    // with zeros.
    name.resize(26);
    EXPECT_EQ(Packets().packets[0], name);
    // The text is taken up to the end of the packet, because a name of 24 letters has no zero
    // after it.
    EXPECT_EQ(std::string(Packets().packets[1].begin() + 2, Packets().packets[1].end()),
              "NameOfTwentyFiveLettersX");
    // The account name request also writes the name to the player's own chat, already cut to the
    // field.
    EXPECT_EQ(ChatLines().back().text, "[ NameOfTwentyFiveLettersX ]");
    // The shortcut request is not made on services 3, 8 and 9.
    Packets().Clear();
    g_serviceSettings.serviceType = 8;
    Send(mode_msgs::kUserCount);
    EXPECT_TRUE(Packets().packets.empty());
}

TEST_F(ChatRequests, ARandomLineComesFromTheFileWhenItHasThatManyLines) {
    testing_support::WriteFile("data/KE_shriek.txt", "first\r\n");
    Send(mode_msgs::kRandomLine, 0);
    EXPECT_TRUE(Packets().packets.empty()) << "fewer lines than the throw";
    std::string file = "head";
    // With 120 identical lines after the first, the text is known whichever of them the throw
    // picks. The leading tab must not reach the packet.
    for (int i = 0; i < 120; ++i) file += "\r\n\tboo!";
    testing_support::WriteFile("data/LY_chillquip.txt", file);
    g_serviceSettings.serviceType = 1;  // no name-letter substitution
    Send(mode_msgs::kRandomLine, 1);
    Send(mode_msgs::kRandomLine, 2);
    // Arguments 1 and 2 together make one packet, and it goes out as an ordinary public line with
    // the name in front.
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0], ChatPacket(0x00F3, "Demo : boo!"));
}

TEST_F(ChatRequests, EnterInTheChatWindowsLineSendsItAsChatOrToTheWhisperName) {
    RegisterUIServices();                 // windows reach the current mode through it
    g_windowMgr.m_isChatInputActive = 1;  // the input row is open
    auto chat = std::make_unique<UINewChatWnd>();
    chat->Create(600, 98);
    ASSERT_NE(chat->m_chatEdit, nullptr);
    ASSERT_NE(chat->m_nameEdit, nullptr);
    chat->m_chatEdit->SetText("hello");
    chat->m_chatEdit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    // The first Enter emptied the edit, so this one finds no text: it sends no packet and adds
    // nothing to the history.
    chat->m_chatEdit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);  // nothing typed
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0], ChatPacket(0x00F3, "Demo : hello"));
    EXPECT_EQ(chat->m_chatEdit->m_history, std::vector<std::string>{"hello"});

    // With a name, a plain line is whispered, from either edit; a command still runs as one.
    chat->m_nameEdit->SetText("Mirelle");
    Tick(1000);
    chat->m_chatEdit->SetText("psst");
    // Enter in the name edit sends what stands in the chat edit, so both edits lead to the same
    // whisper.
    chat->m_nameEdit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    Tick(1000);
    // The name is still filled in here. The packet count of 2 below shows that the command was not
    // whispered.
    chat->m_chatEdit->SetText("/bgm");
    chat->m_chatEdit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    ASSERT_EQ(Packets().packets.size(), 2u);
    const Bytes& whisper = Packets().packets[1];
    EXPECT_EQ(U16Of(whisper, 0), 0x0096);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(whisper.data() + 4)), "Mirelle");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(whisper.data() + 28)), "psst");
    // Although one Enter came from the name edit, typing ends up back in the chat edit.
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), chat->m_chatEdit);
    // The flag is global and outlives the window, so it is put back for the tests that follow.
    g_windowMgr.m_isChatInputActive = 0;
}

// Outside a chat room "/savechat" saves the main chat window's tabs into "Chat" under the folder the
// game runs in, a fresh file each time.
TEST_F(ChatRequests, SaveChatTypedInTheChatLineWritesEachTabsLog) {
    RegisterUIServices();
    // The typed line is looked up among the registered commands, so they have to be in place
    // before "/savechat" is entered.
    g_clientContext.SlashCommands().InitSlashCommands();
    g_windowMgr.m_isChatInputActive = 1;
    CChatLayout& layout = g_clientContext.ChatLayout();
    // The layout is filled before the window is created, as the window makes one box for each
    // entry; the test reaches them as boxes 0 and 1.
    layout.Clear();
    layout.AddEntry(true, "Talk", 0, 0, 0, 0);
    layout.AddEntry(true, "Fight", 0, 0, 0, 0);
    auto* chat = new UINewChatWnd;
    chat->Create(600, 98);
    // The window is reached through the manager by its id when the command runs. From here on it
    // is taken down with DestroyWindowNow, not with delete.
    g_windowMgr.RegisterWindow(window_ids::kChatWnd, chat);
    chat->m_boxes.at(0)->AddLine("Ann : hello", 0xFFFFFF, "Ann");
    chat->m_boxes.at(1)->AddLine("You hit the jelly.", 0xFFFFFF, "");
    // The second pass finds the first file already there and must leave it alone, writing to a
    // name ending in _001.
    for (int i = 0; i < 2; ++i) {
        chat->m_chatEdit->SetText("/savechat");
        chat->m_chatEdit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    }
    const auto text = [](const char* name) {
        // Binary mode keeps line ends as they are on disk. A missing file reads as an empty string
        // and so fails the comparison.
        std::ifstream in(std::filesystem::path("Chat") / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    EXPECT_EQ(text("Chat_Talk.txt"), "Ann : hello\n");
    EXPECT_EQ(text("Chat_Talk_001.txt"), "Ann : hello\n");
    EXPECT_EQ(text("Chat_Fight.txt"), "You hit the jelly.\n");
    EXPECT_TRUE(Packets().packets.empty()) << "nothing goes to the server";
    // Gone while the game folder is the working folder, where it writes the layout file.
    std::filesystem::create_directory("SaveData");
    g_windowMgr.DestroyWindowNow(chat);
    g_windowMgr.m_isChatInputActive = 0;
    layout.Clear();
}

// Taking minutes off the menu actor's chat ban drops the ban it covers from the log; it records none.
TEST_F(ChatRequests, ShorteningAChatBanDropsTheBanItCovers) {
    constexpr uint32_t kTarget = 3300;
    // The ban to shorten is found by the actor the menu was opened on; the message carries the
    // minutes alone.
    Game().Menus().m_menuActorId = kTarget;
    std::vector<ProhibitionLogEntry>& log = g_clientContext.ProhibitionLog().m_prohibitionLog;
    // The last number is the length of the ban in minutes. The entry goes when the minutes taken
    // off reach it: 20 leaves it, 30 removes it.
    log = {ProhibitionLogEntry{kTarget, 500, 30}};
    Send(mode_msgs::kShortenChatBan, 20);
    EXPECT_EQ(log.size(), 1u) << "20 minutes do not cover a ban of 30";
    Send(mode_msgs::kShortenChatBan, 30);
    EXPECT_TRUE(log.empty());
}

}  // namespace
