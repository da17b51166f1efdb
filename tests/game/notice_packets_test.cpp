// Skill failures by cause, the MVP lines, mission notices in the lower balloon and the ranking lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/game_option_flags.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "data/inventory_item.h"
#include "data/skill_queries.h"
#include "game/mode_chat.h"
#include "game/mode_name_balloons.h"
#include "ui/controls/trans_balloon_text.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;

// Feeds handmade packets to the chat fixture and compares the lines shown, with their text, colour
// and kind, or the content of the lower balloon. Most expected texts are built from the message
// table and the skill and item names that the client uses, so these tests check which message is
// chosen and how it is filled in. The ranking lines and the target's HP are written out in full
// instead, to fix their exact layout.
std::string ItemName(int32_t id) {
    InventoryItem item;
    item.SetItemId(id);
    return item.GetDisplayName();
}

class NoticePackets : public ChatPump {};

TEST_F(NoticePackets, ASkillFailureShowsTheLineOfItsCause) {
    struct Case {
        uint16_t skill;
        int32_t detail;
        uint16_t item;
        uint8_t success, cause;
        int skillFail;
        std::vector<std::string> lines;
    };
    const auto m = [](int n) { return std::string(GetMsgStr(n)); };
    // The columns are skill, detail, item, success, cause, the player's skillFail switch and the
    // expected lines. A success prints nothing. Some causes, such as 3 and 71, print with the
    // switch off; 4 and 10 need it on; 38, 84 and 255 stay silent even then. With cause 0 the
    // skill and detail decide: skill 1 prints two lines for detail 7 and none for detail 9.
    const std::vector<Case> cases = {
        {1, 7, 0, 1, 0, 1, {}},
        {1, 7, 0, 0, 0, 1, {m(383), m(1304)}},
        {1, 3, 0, 0, 0, 0, {m(162)}},
        {1, 9, 0, 0, 0, 1, {}},
        {27, 0, 0, 0, 0, 0, {m(214)}},
        {99, 0, 0, 0, 0, 0, {}},
        {99, 0, 0, 0, 0, 1, {m(204)}},
        {5, 0, 0, 0, 3, 0, {m(808)}},
        {5, 0, 0, 0, 16, 0, {m(1401)}},
        {5, 0, 0, 0, 25, 0, {m(1864)}},
        {5, 0, 0, 0, 35, 0, {m(1952)}},
        {5, 0, 0, 0, 54, 0, {m(1477)}},
        {5, 0, 0, 0, 82, 0, {m(1825)}},
        {5, 0, 0, 0, 83, 0, {m(1954)}},
        {5, 0, 0, 0, 38, 1, {}},
        {5, 0, 0, 0, 84, 1, {}},
        {5, 0, 0, 0, 255, 1, {}},
        {5, 0, 0, 0, 4, 0, {}},
        {5, 0, 0, 0, 4, 1, {FormatMsgText(m(1460).c_str(), {GetSkillName(5)})}},
        {2219, 0, 0, 0, 10, 0, {}},
        {2219, 0, 0, 0, 10, 1, {m(285)}},
        {5, 0x70003, 501, 0, 71, 0, {FormatMsgText(m(1536).c_str(), {ItemName(501), 3})}},
        {5, 0, 501, 0, 72, 0, {FormatMsgText(m(1538).c_str(), {ItemName(501)})}},
        {5, 0, 0, 0, 73, 0, {m(1560)}},
        {5, 42, 0, 0, 73, 0, {FormatMsgText(m(1559).c_str(), {GetSkillName(42)})}},
        {5, 3, 0, 0, 74, 0, {FormatMsgText(m(1561).c_str(), {3})}},
        {5, 14, 0, 0, 78, 0, {m(1692)}},
        {5, 99, 0, 0, 78, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "skill " << c.skill << " detail " << c.detail << " cause " << int(c.cause));
        // The lines gather from pump to pump, so they are cleared for each case.
        Lines().clear();
        g_clientContext.GameOptionFlags().m_switches.skillFail = c.skillFail;
        // The item lies at bytes 6 and 7, which are also the upper half of the four-byte detail.
        // For detail 0x70003 with item 501 the item takes the place of the 7, and the lower half,
        // 3, is the number in the expected text.
        Pump(Fixed(0x110, 10,
                   {{2, 2, c.skill},
                    {4, 4, uint32_t(c.detail)},
                    {6, 2, c.item},
                    {8, 1, c.success},
                    {9, 1, c.cause}}));
        EXPECT_EQ(Texts(), c.lines);
        for (const ShownLine& line : Lines())
            EXPECT_EQ(std::make_pair(line.colour, line.kind), std::make_pair(255u, intptr_t{10}));
    }
}

TEST_F(NoticePackets, TheBasicSkillsSecondLevelFailureFreesTheEmotionRequest) {
    // Set by hand to stand for a request still waiting, so the 0 below has to come from the
    // failure packet.
    Game().Chat().m_emotionLock = 1;
    Pump(Fixed(0x110, 10, {{2, 2, 1}, {4, 4, 1}}));
    EXPECT_EQ(Game().Chat().m_emotionLock, 0);
}

TEST_F(NoticePackets, MvpAndSkillNoticesAreLinesOfTheirOwnColours) {
    // Seven packets leave six lines, as one of the 0x215 and 0x216 packets prints nothing. The
    // last packet carries 0xFFFFFFFF, which is read as the message number -1 and must be handled
    // like any other number.
    Pump(Fixed(0x10a, 4, {{2, 2, 501}}) + Fixed(0x10b, 6, {{2, 4, 7000}}) + Fixed(0x10d, 2) +
         Fixed(0x215, 6, {{2, 4, 23}}) + Fixed(0x215, 6, {{2, 4, 26}}) + Fixed(0x216, 6, {{2, 4, 2}}) +
         Fixed(0x7e6, 8, {{2, 2, 5}, {4, 4, 0xFFFFFFFF}}));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{
                           {GetMsgStr(143) + ItemName(501) + GetMsgStr(144), 0xFFFF00, 0, ""},
                           {GetMsgStr(145) + std::string("7000") + GetMsgStr(146), 0xFFFF00, 0, ""},
                           {GetMsgStr(147), 255, 0, ""},
                           {GetMsgStr(891), 0x9B9BFF, 7, ""},
                           {GetMsgStr(916), 0x9B9BFF, 0, ""},
                           {"[" + std::string(GetSkillName(5)) + "] " + GetMsgStr(-1), 0xFFCDCD, 10, ""},
                       }));
}

TEST_F(NoticePackets, MissionNoticesFillTheLowerBalloonAndNamesOutsideTheTextTableAreEmpty) {
    // Reads the pointer anew at each call, because the balloon may not exist until the first
    // notice arrives.
    const auto notice = [this] { return Game().Balloons().m_questProgressBalloon; };
    const std::string unnamed = FormatMsgText(GetMsgStr(844), {kOwnName, ""});
    // One value lies below the table of names and one beyond it. Both must give the text with an
    // empty name instead of reading outside the table.
    for (int32_t value : {-1, 30000}) {
        Pump(chat_packets::MissionNotice("", value, 1, 10));
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->m_lines, std::vector<std::string>{unnamed}) << value;
    }
    Pump(chat_packets::MissionNotice("Boar", 0, 7, 0));
    EXPECT_EQ(notice()->m_lines, std::vector<std::string>{unnamed}) << "an unknown rank keeps the text";
    // Two notices arrive in one pump and the balloon keeps the line of the second alone, so a new
    // notice replaces the old one.
    Pump(chat_packets::MissionNotice("Boar", 0, 0, 0) + chat_packets::MissionNotice("x", 1234, 0, 40));
    EXPECT_EQ(notice()->m_lines, std::vector<std::string>{"Target HP : 1234"});
    EXPECT_EQ(notice()->m_fontColor, 0xFFC8C8u);
    EXPECT_EQ(notice()->m_fontHeight, 14);
    EXPECT_EQ(notice()->m_y, 51);
}

TEST_F(NoticePackets, ATopTenPrintsItsLinesByteForByte) {
    // The names test the padding: one shorter than 16 characters, one of exactly 16 and one of 24,
    // which is printed whole and pushes the rest of its line to the right. The points are padded
    // to four places, so 99999 widens its line too. Empty names and negative points still get a
    // line.
    Pump(chat_packets::RankList(0x219, {{"Alder", 12},
                                        {"Sixteen_Letters_", 3456},
                                        {"TwentyFourCharactersLong", 99999},
                                        {"", 0},
                                        {"", 0},
                                        {"", 0},
                                        {"", 0},
                                        {"", 0},
                                        {"", -5},
                                        {"Last", 7}}));
    // An empty name is padded to the full 16 places.
    const std::string blank(16, ' ');
    std::vector<ShownLine> expected = {
        {"========== BLACKSMITH RANK ============", 0x9B9B9B, 0, ""},
        {" [ 1 ]            Alder  :    12 POINT", 0xCDCDCD, 0, ""},
        {" [ 2 ] Sixteen_Letters_  :  3456 POINT", 0xCDCDCD, 0, ""},
        {" [ 3 ] TwentyFourCharactersLong  :  99999 POINT", 0xCDCDCD, 0, ""},
    };
    for (int rank = 4; rank <= 8; ++rank)
        expected.push_back(
            {" [ " + std::to_string(rank) + " ] " + blank + "  :     0 POINT", 0xCDCDCD, 0, ""});
    expected.push_back({" [ 9 ] " + blank + "  :    -5 POINT", 0xCDCDCD, 0, ""});
    // Rank 10 has no leading space, which keeps its bracket in line with those of the one-digit
    // ranks.
    expected.push_back({"[ 10 ]             Last  :     7 POINT", 0xCDCDCD, 0, ""});
    expected.push_back({std::string(43, '='), 0x9B9B9B, 0, ""});
    EXPECT_EQ(Lines(), expected);
}

TEST_F(NoticePackets, EachRankingHasItsHeadingClosingColoursAndPointsLine) {
    struct Case {
        uint16_t list, points;
        const char* heading;
        size_t closing;
        uint32_t frame, line;
        int pointsMsg;
    };
    // The closing line has 43 signs in the first three rankings and 38 in the last. The heading
    // and closing share the frame colour, while the entries and the points line share the other.
    const std::vector<Case> cases = {
        {0x219, 0x21b, "========== BLACKSMITH RANK ============", 43, 0x9B9B9B, 0xCDCDCD, 901},
        {0x21a, 0x21c, "=========== ALCHEMIST RANK =============", 43, 0x9BCD9B, 0xCDFFCD, 902},
        {0x226, 0x224, "============ HAERANG RANK =============", 43, 0xCD9B9B, 0xFFCDCD, 926},
        {0x238, 0x236, "=========== 학살자 RANK ==============", 38, 0x9B9B9B, 0xCDCDCD, 953},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Lines().clear();
        Pump(chat_packets::RankList(c.list, {}) + Fixed(c.points, 10, {{2, 4, 5}, {6, 4, 105}}));
        // One heading, ten ranks and one closing line make 12, and the points packet adds the
        // last. The ten ranks are printed even though the list was given no entries, which fixes
        // the places 0, 1, 11 and 12 used below.
        ASSERT_EQ(Lines().size(), 13u);
        EXPECT_EQ(Lines()[0], (ShownLine{c.heading, c.frame, 0, ""}));
        EXPECT_EQ(Lines()[1].colour, c.line);
        EXPECT_EQ(Lines()[11], (ShownLine{std::string(c.closing, '='), c.frame, 0, ""}));
        EXPECT_EQ(Lines()[12], (ShownLine{FormatMsgText(GetMsgStr(c.pointsMsg), {5, 105}), c.line, 0, ""}));
    }
}

}  // namespace
}  // namespace game_test
