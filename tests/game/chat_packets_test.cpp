// Public chat, whispers, their results and broadcasts: which line each speaker gets, the whisper
// forms and warnings, the auto-reply, silent answers, and the broadcast prefixes with their balloons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/client_info.h"
#include "chat_fixture.h"
#include "context/game_option_flags.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "game/mode_chat.h"
#include "game/mode_name_balloons.h"
#include "recording_actor.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/trans_balloon_text.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::WithText;

// In the table below kListedId draws its own colour on service 6 and an ordinary public line on
// service 0, while kSpeakerId stands for a speaker with no special id.
constexpr uint32_t kSpeakerId = 7001, kListedId = 2000100;

// Tests build raw packets, feed them through Pump and then read what reached the chat window with
// Lines or Texts and what reached the screen through Game().Balloons(). The options and switches
// live in the global client context, so a test sets them before it pumps.
class ChatPackets : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        // Whisper windows stay shut, so whispers come to the chat window.
        g_clientContext.Options().m_isShowWhisperWnd = 0;
        g_clientContext.Options().m_isShowWhisperWnd_Friend = 0;
    }
    // Hands out a reference to the global switches, so what a test writes here is what the packet
    // handling reads on the next Pump.
    GameSwitches& Switches() { return g_clientContext.GameOptionFlags().m_switches; }
    // A null balloon gives an empty list, so a balloon that was not made fails the comparison
    // instead of crashing the test.
    static std::vector<std::string> BalloonLines(const UITransBalloonText* balloon) {
        return balloon ? balloon->m_lines : std::vector<std::string>{};
    }
};

TEST_F(ChatPackets, ASpeakersLineDependsOnWhoSpeaksTheServiceAndChatHiding) {
    // The yellow flag puts the speaker into g_yellowAids, which makes an operator of them;
    // hideChat sets noTalkMsg and hideGuildToo sets noTalkMsg2. An empty lines list means the chat
    // window must stay empty.
    struct Case {
        const char* what;
        uint16_t packet;
        uint32_t speaker;
        int service;
        bool yellow, hideChat, hideGuildToo;
        std::vector<ShownLine> lines;
    };
    // Operators and the listed id on service 6 are shown even with hideChat set, while an ordinary
    // speaker is hidden by either switch. The operator colour depends on the service: 0xFFFF00 on
    // 5, 0x1D8DFF on 10 and 0xFFFF on 0. The battle channel has its own colour, 0x9B00FF, for an
    // operator on service 0.
    const std::vector<Case> cases = {
        {"anyone", 0x8d, kSpeakerId, 0, false, false, false, {{"hi", 0xFFFFFF, 1, ""}}},
        {"anyone under /nm", 0x8d, kSpeakerId, 0, false, true, false, {}},
        {"anyone under /nm2", 0x8d, kSpeakerId, 0, false, false, true, {}},
        {"operator on 5", 0x8d, kSpeakerId, 5, true, true, false, {{"hi", 0xFFFF00, 1, ""}}},
        {"operator on 10", 0x8d, kSpeakerId, 10, true, false, false, {{"hi", 0x1D8DFF, 1, ""}}},
        {"operator elsewhere", 0x8d, kSpeakerId, 0, true, false, false, {{"hi", 0xFFFF, 1, ""}}},
        {"listed id on 6", 0x8d, kListedId, 6, false, true, false, {{"hi", 255, 0, ""}}},
        {"listed id elsewhere", 0x8d, kListedId, 0, false, false, false, {{"hi", 0xFFFFFF, 1, ""}}},
        {"battle channel", 0x2dc, kSpeakerId, 0, true, false, false, {{"hi", 0x9B00FF, 1, ""}}},
        {"battle channel under /nm", 0x2dc, kSpeakerId, 0, false, true, false, {}},
        {"battle channel, listed id", 0x2dc, kListedId, 6, false, true, false, {{"hi", 255, 0, ""}}},
    };
    // Both actors are made once and shared by the rows, so their recorded messages have to be
    // cleared on each pass for the count of one below to hold.
    RecordingActor* anyone = AddActor(kSpeakerId);
    RecordingActor* listed = AddActor(kListedId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines().clear();
        g_serviceSettings.serviceType = c.service;
        // The list is replaced on each pass, so an operator from one row is an ordinary speaker
        // again in the next.
        g_yellowAids = c.yellow ? std::vector<uint32_t>{c.speaker} : std::vector<uint32_t>{};
        Switches().noTalkMsg = c.hideChat;
        Switches().noTalkMsg2 = c.hideGuildToo;
        RecordingActor* speaker = c.speaker == kSpeakerId ? anyone : listed;
        speaker->messages.clear();
        // Both packets have the speaker id in bytes 4 to 7. In 0x8d the text follows at once at
        // byte 8; in 0x2dc another 24 bytes come first, so it starts at byte 32.
        const size_t at = c.packet == 0x8d ? 8 : 32;
        Pump(WithText(c.packet, at, "hi", {{4, 4, c.speaker}}));
        EXPECT_EQ(Lines(), c.lines);
        // This has to be an ASSERT, because the next line indexes the first message.
        ASSERT_EQ(speaker->messages.size(), 1u) << "the speech balloon shows whether or not a line was added";
        EXPECT_EQ(speaker->messages[0].number, 7);
    }
}

TEST_F(ChatPackets, BlockedSpeakersAndChatOfWrongLengthAreDropped) {
    RecordingActor* speaker = AddActor(kSpeakerId);
    // The block goes by actor id and covers both the public and the battle channel packet; it
    // stops the line and the balloon alike.
    g_clientContext.PartyFriends().AddBlockedId(kSpeakerId);
    Pump(WithText(0x8d, 8, "hush", {{4, 4, kSpeakerId}}) + WithText(0x2dc, 32, "hush", {{4, 4, kSpeakerId}}));
    // These two are dropped for their length, not their sender: 257 bytes is too long for a guild
    // text and 256 is too long for a whisper. Neither is cut down and shown.
    Pump(WithText(0x17f, 4, std::string(257, 'x')));
    Pump(chat_packets::Whisper("Corvin", 0, std::string(256, 'x')));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(speaker->messages.empty());
}

TEST_F(ChatPackets, ATextWithoutItsZeroEndsAtThePacketsEnd) {
    // The last argument leaves out the closing zero, so the length in the header is the one thing
    // that ends the text. The packets lie back to back: a reader that went on looking for a zero
    // after "ping A" would take in the 0x09 and 0x01 that begin the next packet.
    Pump(WithText(0x8e, 4, "ping A", {}, false) + WithText(0x109, 8, "cut", {{4, 4, kSpeakerId}}, false));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ping A", "cut"}));
}

TEST_F(ChatPackets, AnOpenChatRoomTakesPublicChatAndNoBalloonIsShown) {
    RecordingActor* speaker = AddActor(kSpeakerId);
    // Window 28 is the chat room. While it is open, both another player's line and the player's
    // own go to its history and not to the main chat window.
    g_windowMgr.MakeWindow(28);
    Pump(WithText(0x8d, 8, "in the room", {{4, 4, kSpeakerId}}) + WithText(0x8e, 4, "me too"));
    auto* room = dynamic_cast<UIChatRoomWnd*>(g_windowMgr.GetWindow(28));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->m_history->m_rows, (std::vector<std::string>{"in the room", "me too"}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(speaker->messages.empty());
}

TEST_F(ChatPackets, PartyAndGuildLinesHaveTheirColoursAndGuildTalkHidesUnderNm2) {
    AddActor(kSpeakerId);
    // Hiding public chat with noTalkMsg must leave party and guild lines alone, so it stays on for
    // the whole test.
    Switches().noTalkMsg = 1;
    // The party colour turns on whether the id in the packet is the player's own account:
    // kAccountId gives 0xC8FF and any other member 0xC8C8FF. The guild packet carries no id, so
    // its text starts at byte 4.
    Pump(WithText(0x109, 8, "mine", {{4, 4, kAccountId}}) +
         WithText(0x109, 8, "theirs", {{4, 4, kSpeakerId}}) + WithText(0x17f, 4, "guild"));
    Switches().noTalkMsg2 = 1;
    Pump(WithText(0x17f, 4, "hidden"));
    EXPECT_EQ(Lines(),
              (std::vector<ShownLine>{
                  {"mine", 0xC8FF, 3, ""}, {"theirs", 0xC8C8FF, 3, ""}, {"guild", 0xB4FFB4, 4, ""}}));
}

TEST_F(ChatPackets, AWhisperTakesTheFormOfWhoSentIt) {
    // A null friendName or memberName means that no such record is made for the row, which leaves
    // the sender a stranger unless the operator flag is set.
    struct Case {
        const char* what;
        std::string sender;
        uint32_t operatorFlag;
        const char* friendName;
        const char* memberName;
        std::vector<ShownLine> lines;
    };
    const std::string m917 = GetMsgStr(917), m919 = GetMsgStr(919);
    // The look-alikes differ from the known name in one character: "0rrin" has a zero for the O,
    // and "Be1ka" a one for the l. Each draws its warning twice, message 917 for a friend and 919
    // for a guild mate, ahead of the whisper, which then takes the stranger's form. An operator's
    // whisper has kind 20 where the others have 2.
    const std::vector<Case> cases = {
        {"a friend", "Orrin", 0, "Orrin", nullptr, {{"[ Friend Orrin ] : psst", 0xFFFF, 2, "Orrin"}}},
        {"an operator", "Warden", 1, nullptr, nullptr, {{"[ Warden ] : psst", 0xFFFF, 20, "Warden"}}},
        {"a guild mate", "Belka", 0, nullptr, "Belka", {{"[ Member Belka ] : psst", 0xFFFF, 2, "Belka"}}},
        {"a stranger", "Quade", 0, nullptr, nullptr, {{"( From Quade ) : psst", 0xFFFF, 2, "Quade"}}},
        {"a friend's look-alike",
         "0rrin",
         0,
         "Orrin",
         nullptr,
         {{m917, 0xFFFF, 0, ""}, {m917, 0xFFFF, 0, "", true}, {"( From 0rrin ) : psst", 0xFFFF, 2, "0rrin"}}},
        {"a guild mate's look-alike",
         "Be1ka",
         0,
         nullptr,
         "Belka",
         {{m919, 0xFFFF, 0, ""}, {m919, 0xFFFF, 0, "", true}, {"( From Be1ka ) : psst", 0xFFFF, 2, "Be1ka"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines().clear();
        // The names of whisperers pile up from row to row, so without this the check for exactly
        // one name would fail from the second row on.
        m_chat->m_whisperNames.clear();
        // The friend and guild lists are global; emptying both keeps a record from an earlier row
        // from changing the form of this whisper.
        g_clientContext.PartyFriends().ClearFriendList();
        g_guildInfoObject.Get().ClearMembers();
        if (c.friendName) {
            CPartyFriends::PartyMemberInfo friendRecord;
            friendRecord.name = c.friendName;
            g_clientContext.PartyFriends().AddFriend(friendRecord);
        }
        if (c.memberName) {
            GuildMemberInfo member;
            member.m_name = c.memberName;
            g_guildInfoObject.Get().AddMember(member);
        }
        Pump(chat_packets::Whisper(c.sender, c.operatorFlag, "psst"));
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(m_chat->m_whisperNames, std::vector<std::string>{c.sender});
    }
    // Four more whispers and two pairs of warnings follow the operator's row, and the balloon
    // still holds that one line, so none of them is announced.
    EXPECT_EQ(BalloonLines(Game().Balloons().m_broadcastBalloon),
              std::vector<std::string>{"[ Warden ] : psst"})
        << "an operator's whisper is announced too";
}

TEST_F(ChatPackets, ListedNamesAreHeardOnlyAsOperatorsAndTheOwnNameShowsNoLine) {
    // The same name is sent twice, first with the operator flag 0 and then with 1, so the flag
    // alone decides whether a listed name is heard.
    g_clientContext.PartyFriends().AddChatName("Nettle");
    Pump(chat_packets::Whisper("Nettle", 0, "one") + chat_packets::Whisper("Nettle", 1, "two") +
         chat_packets::Whisper(kOwnName, 0, "three"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"[ Nettle ] : two"});
}

TEST_F(ChatPackets, TheAutoReplyAnswersOnceAndNeverAnswersAnAutoReply) {
    // Message 941 is the mark of an auto-reply in both directions: it is put before the text sent
    // out, and a whisper that begins with it is not answered. Without that rule two clients with
    // the reply switched on would answer each other without end.
    const std::string tag = GetMsgStr(941);
    Switches().autoReply = 1;
    g_clientContext.GameOptionFlags().m_autoReplyText = "away";
    // Whispers are sent from the shared input text, so the reply could overwrite a line in
    // progress; the value is set here to prove that it survives.
    g_windowMgr.m_chatText = "half typed";
    Pump(chat_packets::Whisper("Quade", 0, "you there?") + chat_packets::Whisper("Quade", 0, tag + "busy"));
    // Two whispers come in and one message 11, the request to send a whisper, goes to the mode:
    // the tagged one is passed over.
    EXPECT_EQ(ModeMessages(), std::vector<int>{11});
    ASSERT_EQ(m_packets->packets.size(), 1u);
    const std::vector<uint8_t>& sent = m_packets->packets[0];
    EXPECT_EQ(testing_support::U16Of(sent, 0), 0x96);
    // The name field starts at byte 4 and is 24 bytes wide, which puts the text at byte 28. The
    // text check stops one byte short of the end to leave out the closing zero.
    EXPECT_EQ(std::string(sent.begin() + 4, sent.begin() + 9), std::string("Quade", 5));
    EXPECT_EQ(std::string(sent.begin() + 28, sent.end() - 1), tag + "away");
    EXPECT_EQ(g_windowMgr.m_chatText, "half typed") << "what the player was typing is kept";
    EXPECT_EQ(Texts().size(), 2u) << "an auto-reply received is still shown";
}

TEST_F(ChatPackets, WhisperResultsAreSilentWhileGreetingsAreOwedAnAnswer) {
    Game().Chat().m_lastWhisperName = "Quade";
    Game().Chat().m_lastWhisperText = "hello";
    // This counts the whisper results still to be swallowed. It is held by reference, so the test
    // sets it and later reads what the handling left.
    int& silent = g_clientContext.PartyFriends().m_whisperBurst;
    const auto result = [](uint8_t r) { return chat_packets::Fixed(0x98, 3, {{2, 1, r}}); };
    silent = 0;
    Pump(result(0));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{"( To Quade ) : hello", 0xFFFF, 2, "Quade"}}));
    Lines().clear();
    silent = 2;
    // With two answers owed, results 0 and 1 are swallowed and bring the count from 2 to 0. The
    // other three are then shown: 2 as message 149, 3 as message 150, and the unlisted 9 as
    // message 148.
    Pump(result(0) + result(1) + result(2) + result(3) + result(9));
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"(Quade)" + std::string(GetMsgStr(149)),
                                                 "(Quade)" + std::string(GetMsgStr(150)),
                                                 "(Quade)" + std::string(GetMsgStr(148))}));
}

TEST_F(ChatPackets, RefusalAnswersNameTheirResultAndTheListHasItsHeading) {
    Game().Chat().m_ignoreName = "Quade";
    Game().Chat().m_ignoreRequested = 1;
    // The list packet is a row of 24-byte name fields padded with zeros: 6 letters and 18 zeros,
    // then 5 letters and 19 zeros.
    const std::string names = std::string("Nettle") + std::string(18, '\0') + "Quade" + std::string(19, '\0');
    // In 0xd1 byte 2 is the kind of request and byte 3 its result. The name is not in the answer,
    // so the line takes it from m_ignoreName, which has to be set before the packet arrives.
    Pump(chat_packets::Fixed(0xd1, 4, {{2, 1, 1}, {3, 1, 2}}) + chat_packets::Fixed(0xd2, 4, {{2, 1, 1}}) +
         chat_packets::Fixed(0xd1, 4, {{2, 1, 2}}) + WithText(0xd4, 4, names, {}, false) +
         WithText(0xd4, 4, "", {}, false));
    EXPECT_EQ(Game().Chat().m_ignoreRequested, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Quade" + std::string(GetMsgStr(198)), GetMsgStr(60),
                                                 GetMsgStr(63), "Nettle", "Quade", GetMsgStr(62)}));
}

TEST_F(ChatPackets, BroadcastPrefixesChooseTextColourKindAndBalloon) {
    struct Case {
        std::string text;
        std::vector<ShownLine> lines;
        bool notice;
    };
    // With its 18 dots the name is exactly 24 characters, filling the field after "micc", so the
    // colour digits start at character 28 and the text at 34.
    const std::string herald = "Herald" + std::string(18, '.');  // characters 4 to 27
    // Colour digits are read as red, green, blue and stored with red in the low byte, so FF0000
    // becomes 0x0000FF; digits that are not hexadecimal fall back to 0xFFFF00. The prefix matches
    // in either case. A part from '#' up to ':' is cut out, "ab#cd:ef" becoming "ab:ef", but not
    // when the '#' comes first. "ssss" gives a single line of kind 13 where the others give two.
    const std::vector<Case> cases = {
        {"toolFF0000red word", {{"red word", 0x0000FF, 20, ""}, {"red word", 0x0000FF, 20, "", true}}, false},
        {"TOOLzz0000odd", {{"odd", 0xFFFF00, 20, ""}, {"odd", 0xFFFF00, 20, "", true}}, false},
        {"blueSea", {{"Sea", 0xFFFF00, 20, ""}, {"Sea", 0xFFFF00, 20, "", true}}, false},
        {"ab#cd:ef", {{"ab:ef", 0xFFFF, 20, ""}, {"ab:ef", 0xFFFF, 20, "", true}}, true},
        {"#cd:ef", {{"#cd:ef", 0xFFFF, 20, ""}, {"#cd:ef", 0xFFFF, 20, "", true}}, false},
        {"ssssquiet", {{"quiet", 0xFFFF, 13, ""}}, true},
        {"miccRoundtable", {{"", 0xFFFF00, 0, "Roundtable"}, {"", 0xFFFF00, 0, "Roundtable", true}}, true},
        {"micc" + herald + "00FF00hear ye",
         {{"hear ye", 0x00FF00, 0, herald}, {"hear ye", 0x00FF00, 0, herald, true}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Lines().clear();
        // Both pointers are emptied so that a balloon left by the row before can't pass for one
        // made by this text.
        Game().Balloons().m_broadcastBalloon = nullptr;
        Game().Balloons().m_questProgressBalloon = nullptr;
        Pump(WithText(0x9a, 4, c.text));
        EXPECT_EQ(Lines(), c.lines);
        // Notices go to the quest progress balloon and the rest to the broadcast balloon; the
        // other of the two must stay null.
        const UITransBalloonText* shown =
            c.notice ? Game().Balloons().m_questProgressBalloon : Game().Balloons().m_broadcastBalloon;
        const UITransBalloonText* other =
            c.notice ? Game().Balloons().m_broadcastBalloon : Game().Balloons().m_questProgressBalloon;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(other, nullptr);
        // The balloon repeats the text and colour of the first chat line. For "miccRoundtable"
        // that text is empty, and the balloon still holds one empty line.
        EXPECT_EQ(shown->m_lines, std::vector<std::string>{c.lines[0].text});
        EXPECT_EQ(shown->m_lineColors, std::vector<uint32_t>{c.lines[0].colour});
    }
}

TEST_F(ChatPackets, TheNoticeBalloonSitsUnderTheAnnouncementAndBothExpire) {
    // The clock is pinned before the balloons are made, so their age at the end of the test is
    // known exactly.
    testing_support::StageClock::now = kNow;
    Pump(WithText(0x9a, 4, "ssssbelow"));
    const UITransBalloonText* notice = Game().Balloons().m_questProgressBalloon;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_y, 51);
    Pump(WithText(0x9a, 4, "above"));
    const UITransBalloonText* announcement = Game().Balloons().m_broadcastBalloon;
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->m_y, 51);
    // The notice moves although it was made first: with an announcement 20 high it would go from
    // 51 to 51 + 20 + 17 = 88.
    EXPECT_EQ(notice->m_y, 51 + announcement->m_h + 17) << "the announcement pushes the notice down";
    // This comes to the middle of the screen less half the balloon's width. At a width of 1024 the
    // first part is 192, and 192 + 320 = 512.
    EXPECT_EQ(notice->m_x, (g_windowMgr.GetScreenWidth() - 640) / 2 - notice->m_w / 2 + 320);
    testing_support::StageClock::now = kNow + 20001;
    // A Pump without packets still runs the mode's update, which is where the two balloons are
    // dropped once more than 20 seconds have passed.
    Pump();
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, nullptr);
    EXPECT_EQ(Game().Balloons().m_questProgressBalloon, nullptr);
}

}  // namespace
}  // namespace game_test
