// The pay-plan lines, announcements, item-obtained notices, message-table entries with arguments,
// experience gains, refusals and boss hints that the server sends as texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/party_friends.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_name_balloons.h"
#include "platform/wall_clock.h"
#include "support/test_env.h"
#include "ui/controls/trans_balloon_text.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using chat_packets::WithText;

// 2027-01-01 00:00:00 UTC.
constexpr int32_t kNewYear = 1798761600;

// Runs the chat pump under a wall clock fixed at kNewYear and in UTC, so the dates and times in
// the expected texts come out the same on any machine.
class MessagePackets : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        platform::SetWallClock([] { return kNewYear; });
        platform::SetLocalTimeZone("UTC");
    }
    void TearDown() override {
        platform::SetWallClock(nullptr);
        platform::SetLocalTimeZone(nullptr);
        ChatPump::TearDown();
    }
    // The table again with some texts of our own; the built-in texts stay out of it.
    void UseMessages(const std::vector<std::pair<int, std::string>>& texts) {
        std::string table;
        for (int n = 0; n < kMsgStringCount; ++n) {
            // An entry's number is its position in the file, so every number up to kMsgStringCount
            // needs a line, closed by '#'. Number 5 becomes "m5#" unless the caller gives its own
            // text; if a number is given twice, the last one wins.
            std::string text = "m" + std::to_string(n);
            for (const auto& [number, own] : texts)
                if (number == n) text = own;
            table += text + "#\r\n";
        }
        testing_support::WriteFile("data/msgStringTable.txt", table);
        // Set before the load, so that the table is read under this service type.
        g_serviceSettings.serviceType = 1;
        LoadMsgStringTable();
    }
    std::string Last() const { return m_chat->lines.empty() ? "" : m_chat->lines.back().text; }
};

TEST_F(MessagePackets, PayPlanTextsFollowTheCodeAndTheEndTime) {
    struct Case {
        int32_t code, end, seconds;
        // An end time later than the clock is shown as a date, as in the first row, a day ahead;
        // one second in the past shows none. The seconds are split up: 3661 is 1 hour, 1 minute, 1
        // second. For code 100, an end 3723 s ahead reads 01:02:03, while an end equal to the
        // clock falls back on the seconds, 7200 giving 2 hours. Negative seconds give an empty
        // line, and code 77 gives the failure text.
        std::string text;
    } cases[] = {
        {0x8021, kNewYear + 86400, 3661,
         "(PC방-실버) 프리미엄 정액 요금제 (종료일시 : 2027/01/02 , 남은시간 : 1 시간 1 분 1 초)"},
        {0x801f, kNewYear - 1, 0, "프리미엄 정액 요금제 + Advanced Package"},
        {0x800b, kNewYear + 60, 0, "프리미엄 정액 요금제 + Exp UP + Death Down (종료일시 : 2027/01/01 )"},
        {100, kNewYear + 3723, 0,
         "귀하는 정액요금제 사용자 입니다. (종료일시 : 2027 년 01 월 01 일 01 시 02 분 03 초)"},
        {100, kNewYear, 7200, "귀하는 정량요금제 사용자 입니다. (남은시간 : 2 시간 0 분 0 초)"},
        {100, kNewYear + 5, -1, ""},
        {77, 0, 0, "과금정보 요청에 실패 했습니다."},
    };
    for (const Case& c : cases) {
        // Each triple is an offset, a width in bytes and a value. The three 4-byte fields at 2, 6
        // and 10 fill the packet to its length of 14.
        Pump(Fixed(0x1c1, 14,
                   {{2, 4, uint32_t(c.code)}, {6, 4, uint32_t(c.end)}, {10, 4, uint32_t(c.seconds)}}));
        ASSERT_FALSE(Lines().empty());
        EXPECT_EQ(Lines().back(), (ShownLine{c.text, 0xFFFFFF, 0, ""})) << std::hex << c.code;
    }
    Lines().clear();
    // 90 seconds read as 1 minute 30 seconds. Only code 400 shows a line; the same time under code
    // 300 shows nothing.
    Pump(Fixed(0x1c2, 10, {{2, 4, 400}, {6, 4, 90}}));
    Pump(Fixed(0x1c2, 10, {{2, 4, 300}, {6, 4, 90}}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"PC방 정량제 시간이 1분 30초 남았습니다."}));
}

TEST_F(MessagePackets, AnAnnouncementLosesTheTagBetweenHashAndColon) {
    // The '#' goes with the tag while the colon stays, so "Quill#herald: hear ye" becomes "Quill:
    // hear ye". A '#' at the very start leaves the text whole.
    for (const auto& [sent, shown] :
         std::vector<std::pair<std::string, std::string>>{{"Quill#herald: hear ye", "Quill: hear ye"},
                                                          {"#whole: text", "#whole: text"},
                                                          {"no tag", "no tag"}}) {
        Lines().clear();
        // The colour travels as three single bytes, highest first: 0x12, 0x34 and 0x56 make
        // 0x123456.
        Pump(WithText(0x1c3, 16, sent, {{4, 1, 0x12}, {5, 1, 0x34}, {6, 1, 0x56}, {10, 2, 900}}));
        EXPECT_EQ(Lines(),
                  (std::vector<ShownLine>{{shown, 0x123456, 20, ""}, {shown, 0x123456, 20, "", true}}));
        UITransBalloonText* balloon = Game().Balloons().m_broadcastBalloon;
        // Asserted, because the lines below read through the pointer.
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->m_lines, (std::vector<std::string>{shown}));
        EXPECT_EQ(balloon->m_y, 51);
        EXPECT_LE(balloon->m_fontHeight, 40) << "a huge height is held to what the balloon lays out";
    }
}

TEST_F(MessagePackets, MessageArgumentsAreCheckedAgainstTheText) {
    UseMessages({{700, "%s met %s"}, {701, "%s%s%s%s"}, {702, "gained %d"}, {703, "%s gained"}});
    // Texts: a second one cut by the packet's end; one missing is empty.
    Pump(WithText(0x2c2, 6, std::string("Ash\0Bir", 7), {{4, 2, 700}}, false));
    Pump(WithText(0x2c2, 6, "Ash", {{4, 2, 700}}));
    // Four texts for the four places of 701, yet no line for it appears in the expected list: six
    // packets give five lines. The explicit length of 7 keeps the zeros between the texts.
    Pump(WithText(0x2c2, 6, std::string("a\0b\0c\0d", 7), {{4, 2, 701}}));
    Pump(Fixed(0x7e2, 8, {{2, 2, 702}, {4, 4, 25}}));
    // A number meant for a %s place is not put in, and the text is shown as it stands. Number 9000
    // has no entry in the table, so its number is reported instead.
    Pump(Fixed(0x7e2, 8, {{2, 2, 703}, {4, 4, 25}}));
    Pump(Fixed(0x7e2, 8, {{2, 2, 9000}, {4, 4, 25}}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Ash met Bir", "Ash met ", "gained 25", "%s gained",
                                                 "NO MSG : 9000"}));
}

TEST_F(MessagePackets, ItemObtainNoticesNameTheSourceByKind) {
    const std::string name("Perrin", 6);
    // Builds the part after the 4-byte head: the kind, two fixed bytes, the name's length, the
    // name, then a tail that depends on the kind.
    const auto notice = [&](uint8_t kind, const std::string& tail) {
        std::string body = std::string(1, char(kind)) + "\x05\x02" + char(name.size()) + name + tail;
        return WithText(0x7fd, 4, body, {}, false);
    };
    Pump(notice(2, ""));
    // The length byte stands in a literal of its own because a hex escape takes in all the hex
    // digits after it: "\x04Cask" would read the C and the a as part of the number.
    Pump(notice(1, std::string("\x04", 1) + "Cask"));
    // The tail starts with a zero byte, so the length must be given; without it the string would
    // be empty.
    Pump(notice(0, std::string("\0\x06\x02", 3)));
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[1].colour, 0xFFFFu);
    EXPECT_NE(Lines()[1].text.find("[Cask]"), std::string::npos) << Lines()[1].text;
    EXPECT_NE(Lines()[0].text.find("Perrin, "), std::string::npos) << Lines()[0].text;
    // A name, a source length or a box item that runs past the packet drops the notice.
    Lines().clear();
    // The name claims 255 bytes and has 3. The next notice claims a source of 64 bytes and has 4,
    // and the last holds only one of the box item's two bytes.
    Pump(WithText(0x7fd, 4, std::string("\x02\x05\x02\xff", 4) + "Per", {}, false));
    Pump(notice(1, std::string("\x40", 1) + "Cask"));
    Pump(notice(0, std::string("\0\x06", 2)));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(MessagePackets, ExperienceRefusalsAndBossHints) {
    // The loss of 30 travels as an unsigned value and must be read back as signed to show -30. The
    // second packet names another account and adds no line.
    Pump(Fixed(0x7f6, 14, {{2, 4, kAccountId}, {6, 4, uint32_t(-30)}, {10, 2, 2}, {12, 2, 1}}));
    Pump(Fixed(0x7f6, 14, {{2, 4, kAccountId + 1}, {6, 4, 5}, {10, 2, 1}}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0],
              (ShownLine{FormatMsgText(GetMsgStr(1614), {-30}) + GetMsgStr(1616), 0xBE58BE, 17, ""}));

    Lines().clear();
    // Starts at 1 so that its clearing by the replies can be seen.
    Game().Items().m_useItemPending = 1;
    Pump(Fixed(0x189, 4, {{2, 2, 3}}));
    Pump(Fixed(0x189, 4, {{2, 2, 4}}));
    EXPECT_EQ(Game().Items().m_useItemPending, 0);
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(1335), 0xFFFF00, 0, ""},
                                               {GetMsgStr(1335), 0xFFFF00, 0, "", true}}));

    Lines().clear();
    const std::string boss = "Gorvane";
    // The name overwrites as many bytes as it has, from offset 19, so the packet keeps its length
    // of 70.
    Pump(Fixed(0x293, 70, {{2, 1, 3}, {11, 2, 0}, {13, 2, 1}}).replace(19, boss.size(), boss));
    Pump(Fixed(0x293, 70, {{2, 1, 2}, {3, 4, 40}, {7, 4, 60}}).replace(19, boss.size(), boss));
    // Each hint gives its text twice, so two packets make four lines: kind 3 uses text 1261 and
    // kind 2 uses 1225.
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           FormatMsgText(GetMsgStr(1261), {boss}), FormatMsgText(GetMsgStr(1261), {boss}),
                           FormatMsgText(GetMsgStr(1225), {boss}), FormatMsgText(GetMsgStr(1225), {boss})}));
    EXPECT_EQ(Game().Marks().m_bossMarkX, 40);
    // Kind 9 takes the mark away: the x of 40 set by the kind 2 packet becomes -1.
    Pump(Fixed(0x293, 70, {{2, 1, 9}}));
    EXPECT_EQ(Game().Marks().m_bossMarkX, -1);
}

TEST_F(MessagePackets, ChatTextsOfTheServerAreCutAndBlockedSpeakersUnheard) {
    g_clientContext.PartyFriends().AddBlockedId(7001);
    Pump(WithText(0x2c1, 12, "not heard", {{4, 4, 7001}, {8, 4, 0xFF}}));
    Pump(WithText(0x2c1, 12, "heard", {{4, 4, 7002}, {8, 4, 0xFF}}, false));
    Pump(WithText(0x81f, 9, "", {{4, 1, 3}, {5, 4, 0xFF}}, false));
    Pump(WithText(0x81f, 9, "kinded", {{4, 1, 3}, {5, 4, 0xFF00}}, false));
    Pump(WithText(0x27a, 4, std::string(6000, 'h'), {}, false));
    ASSERT_EQ(Lines().size(), 5u);
    EXPECT_EQ(Lines()[0], (ShownLine{"heard", 0xFF, 0, ""}));
    // The second line is already "kinded", so the empty text sent just before it left no line
    // behind.
    EXPECT_EQ(Lines()[1], (ShownLine{"kinded", 0xFF00, 3, ""}));
    EXPECT_EQ(Lines()[3].text, std::string(5000, 'h')) << "the hunting list is cut at 5000 bytes";
}

TEST_F(MessagePackets, AnAcceptedQuitClosesTheConnectionAndQuits) {
    // Code 1 is the refusal, which only shows text 502. Code 0 accepts, and the single mode
    // message 2 shows that the refusal sent none.
    Pump(Fixed(0x18b, 4, {{2, 2, 1}}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{GetMsgStr(502)}));
    Pump(Fixed(0x18b, 4, {{2, 2, 0}}));
    EXPECT_EQ(ModeMessages(), (std::vector<int>{2}));
}

}  // namespace
}  // namespace game_test
