// The bonus rates in the notice balloon and the chat, the navigation target's route options and link
// option, and the newer quest list read record by record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/small_queries.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "game/mode_name_balloons.h"
#include "platform/wall_clock.h"
#include "quest/navigation/navi_mgr.h"
#include "support/navi_request_probe.h"
#include "support/test_env.h"
#include "ui/controls/trans_balloon_text.h"
#include "writers/chat_packet_writer.h"
#include "writers/notice_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using notice_packets::HuntEntry;
using notice_packets::QuestRecord;

// Pumps packets with a fixed local time zone and an empty quest list, so that dates and list sizes
// do not depend on the machine or on an earlier test.
class BonusRatesAndQuests : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        // Nine hours east of UTC, written so that no zone database is needed.
        platform::SetLocalTimeZone("QNT-9");
        g_clientContext.SmallQueries().ClearQuestList();
    }
    void TearDown() override {
        // A null zone takes back the one set in SetUp. It is shared by the whole process, so it
        // must not outlast the test.
        platform::SetLocalTimeZone(nullptr);
        g_clientContext.SmallQueries().ClearQuestList();
        ChatPump::TearDown();
    }
    const std::vector<QuestListEntry>& Quests() { return g_clientContext.SmallQueries().m_questList; }
};

TEST_F(BonusRatesAndQuests, RatesShowEachSourceTheLastOfAKindWinning) {
    // Fills every entry with "m" and its number, so that a shown line tells which message it used.
    // Entry 2330 alone is a real format, with places for the total, three rates, the server name
    // and a last rate.
    std::string table;
    for (int n = 0; n < kMsgStringCount; ++n)
        table += (n == 2330 ? std::string("%.1f%% (%.1f%%, %.1f%%, %.1f%%, %s %.1f%%)")
                            : "m" + std::to_string(n)) +
                 "#\r\n";
    // The file must exist before LoadMsgStringTable reads it, and the packets are pumped after
    // that, since they take their texts from the table.
    testing_support::WriteFile("data/msgStringTable.txt", table);
    g_serviceSettings.serviceType = 1;
    LoadMsgStringTable();
    g_clientContext.LoginValues().m_serverName = "Brackwater";

    Pump(notice_packets::BonusRates({150000, 0, 0}, {}));
    EXPECT_TRUE(Lines().empty()) << "totals without a source show nothing";
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, nullptr);

    // Rates come in thousandths of a percent: 150000 shows as 150.0%. Source 1 is sent twice and
    // its later 50000 wins, giving 50.0%, while source 4 appears nowhere in the lines.
    Pump(notice_packets::BonusRates(
        {150000, 20000, 7500},
        {{0, {25000, 0, 0}}, {1, {1000, 0, 0}}, {1, {50000, 0, 500}}, {4, {900000, 0, 0}}}));
    // Message 1933 gives "m1933" and the total 150.0% follows directly, hence the run of digits.
    // The packet holds experience, death and drop in that order, but the lines show drop before
    // death: its third total, 7500, is the 7.5% in the second line.
    const std::string exp = "m1933150.0% (25.0%, 0.0%, 50.0%, Brackwater 0.0%)";
    const std::string drop = "m19347.5% (0.0%, 0.0%, 0.5%, Brackwater 0.0%)";
    const std::string death = "m193520.0% (0.0%, 0.0%, 0.0%, Brackwater 0.0%)";
    const std::string separator(66, '=');
    EXPECT_EQ(Texts(), (std::vector<std::string>{separator, exp, drop, death, separator}));
    EXPECT_EQ(Lines()[1].colour, 0x62B0FFu);
    UITransBalloonText* balloon = Game().Balloons().m_broadcastBalloon;
    ASSERT_NE(balloon, nullptr);
    // The balloon holds the three rate lines without the separators that frame them in the chat.
    EXPECT_EQ(balloon->m_lines, (std::vector<std::string>{exp, drop, death}));
    EXPECT_EQ(balloon->m_y, 51);
    // The half widths add up to the middle of the screen: the 640 wide area is centred, and the
    // balloon is centred on its point 320.
    EXPECT_EQ(balloon->m_x, (g_windowMgr.GetScreenWidth() - 640) / 2 - balloon->m_w / 2 + 320);
}

TEST_F(BonusRatesAndQuests, NavigationDigitsBecomeRouteBitsAndOnlyLinkValuesOneAndTwoKeepTheOption) {
    CNaviMgr& navi = g_naviMgrObject.Object();
    testing_support::NaviRequestProbe probe("fernmoor", 30, 40);
    // The decimal digits are switches, not a binary number read left to right: the units give 4,
    // the tens 2 and the hundreds 1. So 101 becomes 1 + 4 = 5, and 11 becomes 4 + 2 = 6.
    for (const auto& [digits, bits] :
         std::vector<std::pair<uint8_t, int>>{{101, 5}, {11, 6}, {0, 0}, {111, 7}}) {
        probe.Clear();
        std::string target =
            Fixed(0x8e2, 27, {{2, 1, 2}, {3, 1, digits}, {4, 1, 1}, {21, 2, 30}, {23, 2, 40}, {25, 2, 9}});
        // The map name fills 16 bytes from offset 5; eight letters and eight zeros keep the
        // packet's length and the fields behind it in place.
        target.replace(5, 16, std::string("fernmoor") + std::string(8, '\0'));
        Pump(target);
        EXPECT_EQ(probe.Taken(), (testing_support::NaviTaken{"fernmoor", 2, bits, 1, 30, 40})) << int(digits);
    }
    for (const auto& [value, kept] : std::vector<std::pair<uint8_t, int>>{{0, 0}, {1, 2}, {2, 2}, {3, 0}}) {
        // Set to 2 before each packet, so that an option that is kept (2) can be told from one
        // that is dropped (0).
        navi.m_transportKind = 2;
        Pump(Fixed(0x96b, 4, {{2, 1, value}}));
        EXPECT_EQ(navi.m_transportKind, kept) << int(value);
    }
}

TEST_F(BonusRatesAndQuests, QuestRecordsKeepThreeHuntsAndStepOverTheRest) {
    std::vector<HuntEntry> hunts;
    // Five hunts, two more than a quest entry keeps. Their ids and counts carry the index, so a
    // wrong stride would show in the values.
    for (int i = 0; i < 5; ++i)
        hunts.push_back({uint32_t(1000 + i), int16_t(i), 10, "Marshling" + std::to_string(i)});
    // A name of 24 characters must come back whole, with nothing from the neighbouring fields
    // added to it.
    hunts[0].name = std::string(24, 'N');
    // 01:02 on 1 January 2027 in the zone is 16:02 UTC the day before.
    Pump(notice_packets::QuestList(3, {{7001, 1, 1798732920, hunts}, {7002, 0, 0, {}}, {7003, 1, -5, {}}}));
    ASSERT_EQ(Quests().size(), 3u);
    const QuestListEntry& first = Quests()[0];
    EXPECT_EQ(first.huntCount, 3);
    EXPECT_EQ(std::vector<int>({first.endYear, first.endMonth, first.endDay, first.endHour, first.endMinute}),
              std::vector<int>({2027, 1, 1, 1, 2}));
    EXPECT_EQ(first.huntNames[0], std::string(24, 'N'));
    EXPECT_EQ(first.huntNames[2], "Marshling2");
    EXPECT_EQ(std::vector<int>({int(first.huntMonsterIds[2]), first.huntCounts[2], first.huntRequired[2]}),
              std::vector<int>({1002, 2, 10}));
    // Time 0 keeps the date of time 0 in the zone with hour and minute 0; a negative time is time 0
    // with its clock time.
    const QuestListEntry& epoch = Quests()[1];
    EXPECT_EQ(std::vector<int>({epoch.questId, epoch.endYear, epoch.endMonth, epoch.endDay, epoch.endHour}),
              std::vector<int>({7002, 1970, 1, 1, 0}));
    // Time -5 is taken as time 0, which is 09:00 nine hours east of UTC. A time of exactly 0 has
    // its hour set to 0 instead, as checked above.
    EXPECT_EQ(Quests()[2].endHour, 9);
}

TEST_F(BonusRatesAndQuests, RecordsThatDoNotFitOrCountNegativeHuntsEndTheList) {
    // A count far past what 30 bytes hold: the one whole record is read, nothing past the packet.
    std::string packet = notice_packets::QuestList(100000, {{8001, 1, 0, {}}});
    // The packet is set to 30 bytes and its length byte is changed to match, while the record
    // count still claims 100000.
    packet.resize(30);
    packet[2] = 30;
    Pump(packet);
    ASSERT_EQ(Quests().size(), 1u);
    EXPECT_EQ(Quests()[0].questId, 8001);

    // The count is set apart from the hunts themselves, so the record can claim -2 or 40 hunts
    // while carrying none.
    QuestRecord negative{8002, 1, 0, {}};
    negative.huntCount = -2;
    QuestRecord tooMany{8003, 1, 0, {}};
    tooMany.huntCount = 40;
    // Record 8004 is well formed, but it comes after the one with a negative count. Where the next
    // record begins is then unknown, so it must not be read.
    Pump(notice_packets::QuestList(2, {negative, {8004, 1, 0, {}}}));
    Pump(notice_packets::QuestList(1, {tooMany}));
    Pump(notice_packets::QuestList(-1, {{8005, 1, 0, {}}}));
    // The size is still what the first packet left: none of these three packets adds a quest, and
    // none empties the list.
    EXPECT_EQ(Quests().size(), 1u);
}

}  // namespace
}  // namespace game_test
