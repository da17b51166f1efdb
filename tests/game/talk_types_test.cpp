// The chat-command processor: which mode message each command sends, the emotions, the switches
// and their notices, the sets, the ignore requests and the small local jobs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actor/game_actor.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/on_off_switches.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "game/mode_chat.h"
#include "game/mode_name_balloons.h"
#include "game/request_fixture.h"
#include "main/client_context_owners.h"
#include "quest/navigation/navi_mgr.h"
#include "support/navi_request_probe.h"
#include "ui/window_mgr.h"

using testing_support::ChatLines;
using testing_support::StageClock;

namespace {

using Sent = std::vector<std::pair<int, intptr_t>>;

// Fixture for the chat-command tests. Each test enters through Talk, which sends mode message 42,
// and then checks the mode messages the stage recorded, or the chat lines, packets and context
// fields the command left behind.
class TalkTypes : public testing_support::RequestTest {
protected:
    // The base fixture builds the stage first; the name is then set because the typed-line test
    // expects the server to receive "Demo : hello".
    void SetUp() override {
        RequestTest::SetUp();
        g_clientContext.PlayerName().SetPlayerName("Demo");
    }
    // Runs the talk type through mode message 42; answers the mode messages it sent after 42, whose
    // texts stay valid until the next call.
    Sent Talk(int talkType, std::string a = {}, std::string b = {}, std::string c = {}) {
        // The strings go into the member rather than locals because recorded messages hold plain
        // addresses in an intptr_t. Text in a local would be gone by the time the caller compares
        // it.
        m_args.text[0] = std::move(a);
        m_args.text[1] = std::move(b);
        m_args.text[2] = std::move(c);
        // Emptying the record here makes message 42 itself the first entry, which the return below
        // depends on.
        Game().m_sent.clear();
        Send(mode_msgs::kTalkType, talkType, reinterpret_cast<intptr_t>(&m_args));
        // Skips the entry for 42. What remains is what the command sent on, so an empty result
        // means that it sent nothing.
        return Sent(Game().m_sent.begin() + 1, Game().m_sent.end());
    }
    // Kept while the texts sent are read.
    TalkArgs m_args;
    // Drops the arguments, so that runs of messages carrying text can be compared without
    // comparing the addresses of the texts.
    std::vector<int> Messages(const Sent& sent) {
        std::vector<int> numbers;
        for (const auto& [msg, a1] : sent) numbers.push_back(msg);
        return numbers;
    }
};

// Checks the commands whose work is to pass one mode message on. Only the first message sent is
// compared, so a command may send others after it.
TEST_F(TalkTypes, ForwardingCommandsSendTheirModeMessage) {
    struct Case {
        int talkType, msg;
        intptr_t a1;  // -1: a text argument
    };
    // Several talk types share a message and differ in the argument: 1, 87, 90, 91, 102 and 103
    // send message 7 with 0 to 5. Rows 93 and 94 turn the text "12" into 12 and -12, so they
    // compare as numbers; only exactly -1 marks a text row.
    const Case cases[] = {
        {1, 7, 0},      {87, 7, 1},     {90, 7, 2},     {91, 7, 3},     {102, 7, 4},    {103, 7, 5},
        {4, 14, 0},     {5, 15, 0},     {6, 32, 0},     {24, 48, 0},    {27, 61, 0},    {43, 75, 0},
        {26, 58, -1},   {28, 62, -1},   {48, 91, -1},   {55, 112, -1},  {56, 106, -1},  {49, 92, -1},
        {61, 142, 0},   {62, 142, 1},   {63, 143, 12},  {88, 144, 64},  {93, 155, 12},  {94, 155, -12},
        {95, 156, -1},  {96, 157, -1},  {97, 158, -1},  {98, 159, -1},  {101, 162, -1}, {142, 178, -1},
        {143, 179, -1}, {145, 181, 0},  {146, 182, 0},  {151, 184, 0},  {160, 188, 0},  {162, 190, 0},
        {183, 59, -1},  {195, 262, -1}, {199, 265, -1}, {210, 282, -1},
    };
    for (const Case& c : cases) {
        // "12" reads both as a number and as text, so the same call serves the rows that parse
        // their argument and the rows that hand it on.
        const Sent sent = Talk(c.talkType, "12", "3", "4");
        ASSERT_FALSE(sent.empty()) << c.talkType;
        EXPECT_EQ(sent[0].first, c.msg) << c.talkType;
        // For a text row the argument is an address, so the characters behind it are compared
        // rather than the value.
        if (c.a1 == -1)
            EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].second), "12") << c.talkType;
        else
            EXPECT_EQ(sent[0].second, c.a1) << c.talkType;
    }
    // The words of 44, the stats of 148 and 149, and a name no actor has.
    EXPECT_EQ(Talk(44, "ON"), (Sent{{85, 1}}));
    EXPECT_EQ(Talk(44, "off"), (Sent{{85, 0}}));
    // A word other than the two known ones leaves the setting alone: no message goes out, not even
    // one with 0.
    EXPECT_EQ(Talk(44, "maybe"), Sent{});
    // One command fans out into 32 messages numbered 91, the number that talk type 48 sends for a
    // single text.
    EXPECT_EQ(Messages(Talk(148)), std::vector<int>(32, 91));
    EXPECT_EQ(Messages(Talk(149)), std::vector<int>(10, 91));
    EXPECT_EQ(Talk(25, "Nobody"), Sent{});
}

// Checks that an emotion command sends mode message 31 with its emotion number as the first
// message.
TEST_F(TalkTypes, EmotionCommandsSendTheirEmotionNumber) {
    // The numbers follow no fixed offset from the talk type: 29 gives 0 and 41 gives 12, but 78
    // gives 27 and 79 gives 14. A new command needs its own pair.
    const std::pair<int, int> rows[] = {{29, 0},   {41, 12},  {66, 15},  {78, 27},  {79, 14},  {80, 28},
                                        {85, 33},  {122, 36}, {133, 47}, {153, 52}, {158, 57}, {170, 65},
                                        {174, 68}, {179, 73}, {186, 74}, {192, 80}};
    for (const auto& [talkType, emotion] : rows) {
        const Sent sent = Talk(talkType);
        ASSERT_FALSE(sent.empty()) << talkType;
        EXPECT_EQ(sent[0], (std::pair<int, intptr_t>{31, emotion})) << talkType;
    }
    // Talk type 159 has no single answer, so the test accepts any of the six emotions from 58 to
    // 63 and insists on exactly one message.
    const Sent dice = Talk(159);
    ASSERT_EQ(dice.size(), 1u);
    EXPECT_GE(dice[0].second, 58);
    EXPECT_LE(dice[0].second, 63);
}

// Flips each switch twice and checks the stored value against the notice shown. The second flip
// brings the switch back to its starting value, so one row does not disturb the next.
TEST_F(TalkTypes, SwitchesFlipAndSayWhichWay) {
    struct Case {
        int talkType, onMsg, offMsg;
    };
    // The notice for "on" is not reliably the lower number: 113 uses 734 for on and 733 for off,
    // and 147 uses 909 and 908. The pairs are therefore written out in full.
    const Case cases[] = {{8, 23, 24},       {45, 273, 274},    {46, 271, 272},    {47, 276, 277},
                          {53, 317, 318},    {54, 319, 320},    {105, 701, 702},   {106, 711, 712},
                          {107, 722, 723},   {108, 717, 718},   {112, 730, 731},   {113, 734, 733},
                          {119, 765, 766},   {120, 768, 769},   {135, 805, 806},   {140, 850, 851},
                          {147, 909, 908},   {163, 1023, 1024}, {164, 1044, 1045}, {166, 1108, 1109},
                          {173, 1273, 1274}, {185, 1365, 1366}, {212, 2180, 2181}};
    for (const Case& c : cases) {
        // Talk type 185 is watched through the battleChat field itself; the other rows find their
        // storage through OnOffSwitchOf.
        const OnOffSwitch setting =
            c.talkType == 185 ? OnOffSwitch{&g_clientContext.GameOptionFlags().m_switches.battleChat, nullptr}
                              : OnOffSwitchOf(c.talkType);
        // Stops before FirstByte is read from a talk type that has no switch behind it.
        ASSERT_TRUE(setting) << c.talkType;
        // The starting value is read rather than assumed, since some switches may begin on and
        // others off.
        const int before = setting.FirstByte();
        for (int round = 0; round < 2; ++round) {
            // Without this the lines of earlier flips would remain, and the check for exactly one
            // notice would fail.
            g_windowMgr.m_pendingChatLines.clear();
            Talk(c.talkType);
            const bool on = setting.FirstByte() != 0;
            // Round 0 must give the opposite of the start and round 1 the start again. A switch
            // starting at 0 reads on, then off; one starting at 1 reads off, then on.
            EXPECT_EQ(on, round == 0 ? before == 0 : before != 0) << c.talkType;
            ASSERT_EQ(ChatLines().size(), 1u) << c.talkType;
            EXPECT_EQ(ChatLines()[0].text, GetMsgStr(on ? c.onMsg : c.offMsg)) << c.talkType;
            EXPECT_EQ(ChatLines()[0].colour, 0x64FFFFu);
        }
    }
}

// Covers switches that affect one another or whose notices are fixed texts. The chat lines are
// left to pile up and are compared once, in the order of the commands.
TEST_F(TalkTypes, SwitchesWithTheirOwnNotices) {
    GameSwitches& s = g_clientContext.GameOptionFlags().m_switches;
    // Sound is forced off first so that talk type 11 below turns it on; that is the direction that
    // clears switch 194.
    OnOffSwitchOf(11).Set(0);
    Talk(194);
    EXPECT_EQ(s.switch194, 1);
    Talk(11);
    EXPECT_EQ(s.switch194, 0) << "sound on clears 194";
    Talk(60);
    Talk(64);
    Talk(144);
    // One line for each of the five commands, in order: 194, 11, 60, 64, 144. Because the whole
    // list is compared, clearing 194 through 11 must not add a notice of its own.
    const std::vector<std::string> expected = {GetMsgStr(1498), GetMsgStr(27), "Fog Off", "Guild Emblem Off",
                                               "RANDOM LOADING SCREEN ON"};
    std::vector<std::string> texts;
    for (const auto& line : ChatLines()) texts.push_back(line.text);
    EXPECT_EQ(texts, expected);
    // Copy names are for administrators only.
    Talk(180);
    EXPECT_EQ(Game().Chat().m_copyNames, 0);
    // "/battlemode" turns the letter keys of the chat line over to the shortcut bar, and back.
    Talk(134);
    EXPECT_TRUE(g_windowMgr.m_keyContext.shortcutKeyMode);
    Talk(134);
    EXPECT_FALSE(g_windowMgr.m_keyContext.shortcutKeyMode);
}

// "/hi" whispers the greeting to each friend and owes an answer for each, which is all it holds back.
TEST_F(TalkTypes, TheGreetingWhispersEachFriendAndCountsTheAnswersOwed) {
    RegisterClientContextOwners();
    CPartyFriends& friends = g_clientContext.PartyFriends();
    for (const char* name : {"Brin", "Tamsel"}) {
        CPartyFriends::PartyMemberInfo member;
        member.name = name;
        friends.AddFriend(member);
    }
    // The word is both the typed line and the first argument, yet each whisper must contain it
    // once, after "(Hi) ".
    g_windowMgr.m_chatText = "yo";
    Packets().Clear();
    Talk(150, "yo");
    std::vector<std::string> whispered;
    for (const std::vector<uint8_t>& packet : Packets().packets) {
        ASSERT_EQ(testing_support::U16Of(packet, 0), 0x96);
        // The name field is 24 bytes, from byte 4 to byte 27, padded with zeros. Cutting at the
        // first zero turns the field back into "Brin"; the text follows from byte 28 and ends with
        // one zero, which is left off.
        const std::string name(packet.begin() + 4, packet.begin() + 28);
        whispered.push_back(name.substr(0, name.find('\0')) + ": " +
                            std::string(packet.begin() + 28, packet.end() - 1));
    }
    EXPECT_EQ(whispered, (std::vector<std::string>{"Brin: (Hi) yo", "Tamsel: (Hi) yo"}));
    // Two friends were greeted, so two answers are owed.
    EXPECT_EQ(friends.m_whisperBurst, 2);
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines().back().text, "[ To Friends ] : (Hi) yo");
}

// Checks that a set hands its members on one by one rather than changing their switches directly.
TEST_F(TalkTypes, SetsRunTheirTalkTypesInOrder) {
    // Order matters as well as membership: 137 places 119 and 120 before 140, and 165 appends 164,
    // 134 and 166 to the four members of 114.
    const std::pair<int, std::vector<int>> sets[] = {
        {114, {112, 107, 108, 140}},
        {137, {112, 107, 108, 119, 120, 140}},
        {165, {112, 107, 108, 140, 164, 134, 166}},
        {121, {119, 120}},
    };
    for (const auto& [set, members] : sets) {
        Sent expected;
        // Each member goes out as another message 42 with the member's talk type. Comparing the
        // full record also shows that the members sent no further mode messages of their own.
        for (int member : members) expected.emplace_back(42, member);
        EXPECT_EQ(Talk(set), expected) << set;
    }
}

// Checks the length limit on names, the bytes of each request, and the clearing of the chat name
// list.
TEST_F(TalkTypes, IgnoreRequestsTakeNamesOfUpTo24Bytes) {
    const std::string name24(24, 'n');
    Talk(18, name24);
    // This name has 25 bytes and must be dropped without a packet, which is why three commands
    // leave two packets.
    Talk(19, name24 + "x");
    Talk(19, "Oskerin");
    ASSERT_EQ(Packets().packets.size(), 2u);
    // The request is 27 bytes: the id with its low byte first, 24 bytes of name and one closing
    // byte. A name of 24 bytes fills its field and leaves no room for a zero.
    std::vector<uint8_t> full = {0xCF, 0};
    full.insert(full.end(), name24.begin(), name24.end());
    full.push_back(0);
    EXPECT_EQ(Packets().packets[0], full);
    // The byte at offset 26 tells the two requests apart: 0 for talk type 18, 1 for 19.
    EXPECT_EQ(Packets().packets[1][26], 1);
    EXPECT_EQ(Game().Chat().m_ignoreName, "Oskerin");
    EXPECT_EQ(Game().Chat().m_ignoreRequested, 1);

    // A name goes in first, so that the empty list at the end shows a real clearing.
    g_clientContext.PartyFriends().AddChatName("Someone");
    Packets().Clear();
    Talk(15);
    Talk(16);
    Talk(17);
    Talk(181);
    Talk(182);
    // Talk types 16 and 17 share an id and differ in their last byte, 0 or 1; 181 and 182 do the
    // same under another id.
    EXPECT_EQ(Packets().packets, (std::vector<std::vector<uint8_t>>{
                                     {0xD3, 0}, {0xD0, 0, 0}, {0xD0, 0, 1}, {0xC8, 2, 0}, {0xC8, 2, 1}}));
    EXPECT_TRUE(g_clientContext.PartyFriends().GetChatNameList().empty());
}

// Out-of-range input is pulled to the nearest limit rather than refused: 300 becomes 127 and -4
// becomes 0. The chat line reports the value in force, not the one typed.
TEST_F(TalkTypes, VolumesAreHeldTo127) {
    Talk(12, "300");
    EXPECT_EQ(GetEffectVolume(), 127);
    EXPECT_EQ(ChatLines().back().text, std::string(GetMsgStr(25)) + " 127");
    Talk(13, "-4");
    EXPECT_EQ(GetBgmVolume(), 0);
    // The music volume must reach the stored option as well as the sound system.
    EXPECT_EQ(g_clientContext.Options().m_bgmVolume, 0);
    EXPECT_EQ(ChatLines().back().text, std::string(GetMsgStr(26)) + " 0");
}

// Checks the timing rule behind message 170, including the need to be sitting, by moving the stage
// clock by hand.
TEST_F(TalkTypes, SixHeadShakesWithinTwoSecondsWhileSittingAskOnce) {
    CGameActor* player = Game().GetPlayer();
    ASSERT_NE(player, nullptr);
    // State 6 is the sitting state; the last check sets 0 to show that timing alone is not enough.
    player->m_state = 6;
    const auto shakes = [this](uint32_t gap, int count) {
        int asked = 0;
        for (int i = 0; i < count; ++i) {
            // The clock moves before each shake, so six shakes span five gaps: 5 x 300 is 1500 ms,
            // just too quick, while 5 x 350 is 1750 ms, inside the window. Gaps of 100 give only
            // 500 ms.
            StageClock::now += gap;
            for (const auto& [msg, a1] : Talk(109)) asked += msg == 170;
        }
        return asked;
    };
    EXPECT_EQ(shakes(300, 6), 0) << "1500 ms or less is too quick";
    EXPECT_EQ(shakes(350, 6), 1);
    EXPECT_EQ(shakes(100, 6), 0);
    player->m_state = 0;
    EXPECT_EQ(shakes(350, 12), 0);
}

// Checks that turning wraps within a circle and that the balloon style cycles and can be reset.
TEST_F(TalkTypes, TurnsAndNameBalloonStyles) {
    CGameActor* player = Game().GetPlayer();
    ASSERT_NE(player, nullptr);
    // Starting at 330 makes both turns cross zero: 330 + 45 is 375, which wraps to 15, and 15 - 45
    // is -30, which wraps back to 330.
    player->m_angle = 330;
    Talk(110);
    EXPECT_FLOAT_EQ(player->m_angle, 15);
    Talk(111);
    EXPECT_FLOAT_EQ(player->m_angle, 330);
    std::vector<int> styles;
    // Five steps over four styles show the wrap from 3 to 0 and end on style 1, so the reset by
    // talk type 92 below is a visible change.
    for (int i = 0; i < 5; ++i) {
        Talk(89);
        styles.push_back(Game().Balloons().m_nameBalloonStyle);
    }
    EXPECT_EQ(styles, (std::vector<int>{1, 2, 3, 0, 1}));
    Talk(92);
    EXPECT_EQ(Game().Balloons().m_nameBalloonStyle, 0);
}

TEST_F(TalkTypes, TypedLinesGoToTheChannelTheTargetAndPrefixAsk) {
    struct Case {
        const char* name;
        int talkType, target;
        bool members, battle;
        std::string typed;
        int msg;
        std::string sent;
    };
    // The party target and the % prefix both fall back to public chat when the party is empty.
    // With members, battle chat takes precedence over the prefix, and talk type 50 stays public
    // despite target, prefix and battle chat.
    const Case cases[] = {
        {"party target without members", 0, 1, false, false, "hi", mode_msgs::kPublicChat, "hi"},
        {"party prefix without members", 0, 1, false, false, "%hi", mode_msgs::kPublicChat, "hi"},
        {"party target with members", 0, 1, true, false, "hi", mode_msgs::kPartyChat, "hi"},
        {"party prefix on public", 0, 0, true, false, "%hi", mode_msgs::kPartyChat, "hi"},
        {"guild prefix on public", 0, 0, false, false, "$hi", mode_msgs::kGuildChat, "hi"},
        {"battle chat", 0, 0, true, true, "%hi", mode_msgs::kBattleChat, "hi"},
        {"talk type 50 is public", 50, 1, true, true, "%hi", mode_msgs::kPublicChat, "hi"},
    };
    for (const Case& c : cases) {
        g_windowMgr.m_keyContext.chatTarget = c.target;
        g_clientContext.PartyFriends().m_partyList.resize(c.members ? 2 : 0);
        g_clientContext.GameOptionFlags().m_switches.battleChat = c.battle;
        g_windowMgr.m_chatText = c.typed;
        const Sent sent = Talk(c.talkType);
        ASSERT_FALSE(sent.empty()) << c.name;
        EXPECT_EQ(sent[0].first, c.msg) << c.name;
    }
    // A prefix alone sends nothing.
    g_windowMgr.m_chatText = "%";
    EXPECT_EQ(Talk(0), Sent{});
    // The plain line as the server gets it.
    g_clientContext.PartyFriends().m_partyList.clear();
    // The last row of the table leaves battle chat on, which would divert the line from public
    // chat.
    g_clientContext.GameOptionFlags().m_switches.battleChat = 0;
    g_windowMgr.m_keyContext.chatTarget = 1;
    g_windowMgr.m_chatText = "%hello";
    Packets().Clear();
    Talk(0);
    ASSERT_EQ(Packets().packets.size(), 1u);
    // The text starts at byte 4. The prefix is gone and the player's name stands in front, as the
    // party target fell back to public chat.
    EXPECT_STREQ(reinterpret_cast<const char*>(Packets().packets[0].data() + 4), "Demo : hello");
}

// Checks that a well-formed command becomes one navigation request and that a malformed one gives
// a notice and no request.
TEST_F(TalkTypes, NavigationCommandsParseTheCellAndTheOptions) {
    testing_support::NaviRequestProbe probe("Somewhere", 0, 0);
    struct Case {
        int talkType;
        const char* cell;
        const char* options;
        int bits;  // the request's option bits; -1 when refused
    };
    // Talk type 208 takes no options and yields 5. For 209, "0/1/0" yields 1 and "1/0/1" yields 6,
    // so the middle digit is bit 1 and the outer two make up 2 and 4. Refused are a cell without a
    // slash, the coordinate 501, an option other than 0 or 1, and a list of two options.
    const Case cases[] = {
        {208, "100/120", "", 5}, {209, "7/8", "1/0/1", 6},  {209, "7/8", "0/1/0", 1}, {208, "map 3", "", -1},
        {208, "501/3", "", -1},  {209, "7/8", "1/2/0", -1}, {209, "7/8", "1/0", -1},
    };
    for (const Case& c : cases) {
        // Empties the probe, so that a refused row cannot pass or fail on the request of the row
        // before.
        probe.Clear();
        g_windowMgr.m_pendingChatLines.clear();
        Talk(c.talkType, "Somewhere", c.cell, c.options);
        if (c.bits < 0) {
            EXPECT_EQ(probe.Taken(), std::nullopt) << c.cell << " " << c.options;
            ASSERT_FALSE(ChatLines().empty());
            EXPECT_EQ(ChatLines().back().text, FormatCheckedMsg(GetMsgStr(2315), {GetMsgStr(2294)}));
            continue;
        }
        // A cell of the map, without the window.
        EXPECT_EQ(probe.Taken(), (testing_support::NaviTaken{"Somewhere", 0, c.bits, 1}))
            << c.cell << " " << c.options;
    }
}

TEST_F(TalkTypes, TalkTypesOutsideTheTableDoNothing) {
    // -1 and 213 lie beyond the two ends of the table; the other four are numbers inside its range
    // that still have no effect.
    for (int talkType : {-1, 213, 2, 20, 58, 211}) {
        g_windowMgr.m_pendingChatLines.clear();
        EXPECT_EQ(Talk(talkType), Sent{}) << talkType;
        EXPECT_TRUE(ChatLines().empty()) << talkType;
    }
    // On services 4 and 15 talk type 6 says the command is not offered.
    g_serviceSettings.serviceType = 4;
    // With the default service settings the same talk type sends message 32, as the forwarding
    // test shows.
    EXPECT_EQ(Talk(6), Sent{});
    EXPECT_EQ(ChatLines().back().text, GetMsgStr(95));
}

}  // namespace
