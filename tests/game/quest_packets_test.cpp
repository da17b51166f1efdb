// The quest list by packet in a fixed time zone: the list and its details, a quest given or deleted,
// the hunting progress in the notice balloon and the chat, the active flag and the quest windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/small_queries.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/item_text_tables.h"
#include "game/mode_name_balloons.h"
#include "game_stage.h"
#include "platform/wall_clock.h"
#include "recording_window.h"
#include "ui/controls/trans_balloon_text.h"
#include "writers/chat_packet_writer.h"
#include "writers/quest_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using quest_packets::HuntCountRecord;
using quest_packets::QuestDetail;
using testing_support::StageClock;

constexpr uint32_t kQuestLineColour = 0xFFFF;
constexpr intptr_t kQuestLineKind = 18;

class QuestPackets : public ChatPump {
protected:
    // Sets up, on top of the chat stage, the window callbacks, the time zone, a message table, one
    // quest title and four recording windows. The zone and the table make dates and texts the same
    // on any machine.
    void SetUp() override {
        ChatPump::SetUp();
        // The quest windows are reached through the context's owners, as the program registers them.
        CContextOwners& owners = g_clientContext.Owners();
        // An id without an open window is skipped, so a packet may address quest windows that are
        // not there.
        owners.sendWindowMsg = [](int id, int msg) {
            if (UIWindow* window = g_windowMgr.GetWindow(id)) window->SendMsg(nullptr, msg, 0, 0, 0, 0);
        };
        owners.invalidateWindow = [](int id) {
            if (UIWindow* window = g_windowMgr.GetWindow(id)) window->Invalidate();
        };
        // Nine hours east of UTC, written so that no zone database is needed.
        platform::SetLocalTimeZone("QNT-9");
        // Each message reads as m and its number, so an expected text such as m1374 tells which
        // message was used. Only 1610 and 1611 get real formats, since the tests check what is
        // filled into them. The position in the table is the number, so no entry may be left out.
        std::string table;
        for (int n = 0; n < kMsgStringCount; ++n) {
            const char* text = n == 1610 ? "[%s] [%s] (%d/%d)" : n == 1611 ? "%s gone" : nullptr;
            table += (text ? std::string(text) : "m" + std::to_string(n)) + "#\r\n";
        }
        testing_support::WriteFile("data/msgStringTable.txt", table);
        g_serviceSettings.serviceType = 1;  // the table's texts, not the built-in ones
        LoadMsgStringTable();
        // Only 7001 gets a title here; the deletion test relies on 7003 having none.
        g_itemTextTables.m_quests[7001].m_title = kFenTitle;
        m_list = RecordingWindow::Register(134);
        m_detail = RecordingWindow::Register(135);
        m_display = RecordingWindow::Register(204);
        m_quests = RecordingWindow::Register(205);
    }
    void TearDown() override {
        // The zone belongs to the process and would otherwise reach the tests that run later.
        platform::SetLocalTimeZone(nullptr);
        ChatPump::TearDown();
    }
    static std::vector<QuestListEntry>& Quests() { return g_clientContext.SmallQueries().m_questList; }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const QuestListEntry& q : Quests()) ids.push_back(q.questId);
        return ids;
    }
    static std::vector<int> EndDate(const QuestListEntry& q) {
        return {q.endYear, q.endMonth, q.endDay, q.endHour, q.endMinute};
    }
    // A listed quest hunting Marshlings in slots 0 and 2 and Reedcats in slot 1.
    void ListFenQuest() {
        // The list has to come first, because details for a quest that is not listed are dropped.
        Pump(quest_packets::QuestList({{7001, 1}}));
        Pump(quest_packets::QuestDetails(
            {{7001, 0, {{1001, 0, "Marshling"}, {1002, 0, "Reedcat"}, {1001, 0, "Marshling"}}}}));
    }
    // Message 23 is the one that reloads a window. The count covers everything since the messages
    // were last cleared.
    int Reloads(const RecordingWindow* window) const {
        int n = 0;
        for (const WindowMessage& m : window->messages) n += m.number == 23;
        return n;
    }

    static constexpr const char* kFenTitle = "Fen Errand";
    RecordingWindow *m_list = nullptr, *m_detail = nullptr, *m_display = nullptr, *m_quests = nullptr;
};

TEST_F(QuestPackets, ListReplacesTheQuestsAndDetailsFillOnlyListedOnes) {
    Pump(quest_packets::QuestList({{9, 1}}));
    Pump(quest_packets::QuestList({}));
    EXPECT_TRUE(Quests().empty());
    EXPECT_EQ(Reloads(m_list), 2) << "an empty list still reloads the windows";

    // The repeated 7001 keeps its first place and takes the later flag, so two quests remain from
    // three records.
    Pump(quest_packets::QuestList({{7001, 1}, {7002, 1}, {7001, 0}}));
    ASSERT_EQ(Ids(), (std::vector<int>{7001, 7002}));
    EXPECT_EQ(Quests()[0].active, 0) << "the later flag of a repeated id";
    // Written directly, so that the check below can tell whether the details overwrite it.
    Quests()[0].huntRequired[0] = 10;

    // The last value is the count the packet claims, whatever number of entries follows: 7 here
    // with three entries, and -1 below with one.
    QuestDetail many{7002, -5, {{1, 1, "a"}, {2, 2, "b"}, {3, 3, "c"}}, int16_t(7)};
    QuestDetail negative{7001, 0, {{1001, 2, "Marshling"}}, int16_t(-1)};
    // The unlisted 7003 comes first with an entry of its own, so the reader must step over it
    // correctly to reach 7001. The name of thirty letters is cut to 24.
    Pump(quest_packets::QuestDetails({{7003, 100, {{1, 1, "x"}}},
                                      {7001, 0, {{1001, 2, "Marshling"}, {1002, 0, std::string(30, 'R')}}},
                                      many}));
    EXPECT_EQ(Ids(), (std::vector<int>{7001, 7002})) << "an unlisted quest is not added";
    const QuestListEntry& fen = Quests()[0];
    EXPECT_EQ(EndDate(fen), (std::vector<int>{1970, 1, 1, 0, 0})) << "time 0 keeps hour and minute 0";
    EXPECT_EQ(fen.huntCount, 2);
    EXPECT_EQ(fen.huntNames[0], "Marshling");
    EXPECT_EQ(fen.huntNames[1], std::string(24, 'R'));
    EXPECT_EQ(fen.huntCounts[0], 2);
    EXPECT_EQ(fen.huntRequired[0], 10) << "counts required stay";
    EXPECT_EQ(fen.active, 0);
    // A negative time is time 0 with its clock time; a count of seven keeps three.
    EXPECT_EQ(EndDate(Quests()[1]), (std::vector<int>{1970, 1, 1, 9, 0}));
    EXPECT_EQ(Quests()[1].huntCount, 3);
    EXPECT_EQ(Quests()[1].huntNames[2], "c");

    Pump(quest_packets::QuestDetails({negative}));
    EXPECT_EQ(Quests()[0].huntCount, 0);
    EXPECT_EQ(Quests()[0].huntCounts[0], 2) << "a negative count reads no entry";
}

TEST_F(QuestPackets, AddedQuestIsAnnouncedOnce) {
    // 01:02 on 1 January 2027 in the zone is 16:02 UTC the day before.
    const QuestDetail quest{7001, 1798732920, {{1001, 4, "Marshling"}}};
    // The new quest is listed, opens window 143, writes one chat line and reloads the list window
    // once.
    Pump(quest_packets::QuestAdded(quest, 1));
    ASSERT_EQ(Quests().size(), 1u);
    EXPECT_EQ(EndDate(Quests()[0]), (std::vector<int>{2027, 1, 1, 1, 2}));
    EXPECT_EQ(Quests()[0].huntMonsterIds[0], 1001u);
    EXPECT_EQ(Quests()[0].huntCounts[0], 4);
    EXPECT_NE(g_windowMgr.GetWindow(143), nullptr);
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{"m1374", kQuestLineColour, kQuestLineKind, ""}}));
    EXPECT_EQ(Reloads(m_list), 1);

    // Closed at once, so that a window 143 found after the second packet could only be a new one.
    g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(143));
    // The same quest with flag 0 and no hunts: had it been applied, the flag and the hunt count
    // would both have dropped to 0.
    Pump(quest_packets::QuestAdded({7001, 0, {}}, 0));
    EXPECT_EQ(Quests()[0].active, 1) << "a listed quest is left alone";
    EXPECT_EQ(Quests()[0].huntCount, 1);
    EXPECT_EQ(g_windowMgr.GetWindow(143), nullptr);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(QuestPackets, DeletionNamesTheQuestWithinTheLineItHad) {
    // Far longer than the 255 characters a line may hold.
    const std::string longTitle(1000, 'T');
    g_itemTextTables.m_quests[7002].m_title = longTitle.c_str();
    Pump(quest_packets::QuestList({{7001, 1}, {7002, 1}, {7003, 1}}));

    Pump(Fixed(0x2b4, 6, {{2, 4, 7999}}));
    EXPECT_TRUE(Lines().empty());
    // One reload came from the list and one from the deletion that matched nothing.
    EXPECT_EQ(Reloads(m_list), 2) << "an unlisted quest still reloads the windows";

    for (uint32_t id : {7001u, 7002u, 7003u}) Pump(Fixed(0x2b4, 6, {{2, 4, id}}));
    EXPECT_TRUE(Quests().empty());
    // The long title fills the line by itself, so the word after it is cut off. A quest without a
    // title leaves its place empty.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Fen Errand gone", std::string(255, 'T'), " gone"}));
    EXPECT_EQ(Lines()[0].colour, kQuestLineColour);
    EXPECT_EQ(Lines()[0].kind, kQuestLineKind);
}

TEST_F(QuestPackets, ProgressUpdatesTheFirstMatchingSlotWhileCountsUpdateEvery) {
    ListFenQuest();
    // Drops the reloads caused by listing the quest, so the counts below start at zero.
    m_list->messages.clear();
    // Each record holds quest, monster, required and current count. The second names a monster
    // that is not hunted and the third an unlisted quest; neither writes a line. Monster 1001
    // fills slots 0 and 2, but only slot 0 takes the 3 of 10.
    Pump(quest_packets::HuntCounts(
        0x2b5, {{7001, 1001, 10, 3}, {7001, 4040, 10, 9}, {7999, 1001, 10, 9}, {7001, 1002, 5, 5}}));
    const QuestListEntry& fen = Quests()[0];
    EXPECT_EQ(
        (std::vector<int>{fen.huntCounts[0], fen.huntRequired[0], fen.huntCounts[2], fen.huntRequired[2]}),
        (std::vector<int>{3, 10, 0, 0}));
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"[Fen Errand] [Marshling] (3/10)", "[Fen Errand] [Reedcat] (5/5)"}));
    EXPECT_EQ(Lines()[0].kind, kQuestLineKind);
    const UITransBalloonText* balloon = Game().Balloons().m_broadcastBalloon;
    ASSERT_NE(balloon, nullptr);
    // The balloon shows the latest progress alone, so Reedcat has replaced Marshling.
    EXPECT_EQ(balloon->m_lines, std::vector<std::string>{"Reedcat [ m2030 ]"}) << "equal counts read done";
    EXPECT_EQ(Reloads(m_list), 1);
    EXPECT_EQ(Reloads(m_detail), 1);

    // This packet writes to both slots of monster 1001. It reloads the windows but adds no chat
    // line and leaves the balloon as it was.
    Pump(quest_packets::HuntCounts(0x8fe, {{7001, 1001, 12, 4}}));
    EXPECT_EQ(
        (std::vector<int>{fen.huntCounts[0], fen.huntRequired[0], fen.huntCounts[2], fen.huntRequired[2]}),
        (std::vector<int>{4, 12, 4, 12}));
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(balloon->m_lines, std::vector<std::string>{"Reedcat [ m2030 ]"});
    EXPECT_EQ(Reloads(m_list), 2);
}

TEST_F(QuestPackets, ProgressBalloonStaysFiveSecondsAfterTheLatest) {
    ListFenQuest();
    // The clock is set by hand, so the five seconds pass without waiting.
    StageClock::now = kNow;
    Pump(quest_packets::HuntCounts(0x2b5, {{7001, 1001, 10, 1}}));
    // The second update moves the end from 5000 to 8000 after the start and replaces the text of
    // the first.
    StageClock::now = kNow + 3000;
    Pump(quest_packets::HuntCounts(0x2b5, {{7001, 1001, 10, 2}}));
    const UITransBalloonText* balloon = Game().Balloons().m_broadcastBalloon;
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->m_lines, std::vector<std::string>{"Marshling [ 2 / 10 ]"});
    // Centred on a 640 by 480 area in the middle of the screen. On a 640-pixel screen this comes
    // to 320 less half the balloon's width.
    EXPECT_EQ(balloon->m_x, (g_windowMgr.GetScreenWidth() - 640) / 2 - balloon->m_w / 2 + 320);
    EXPECT_EQ(balloon->m_y, (g_windowMgr.GetScreenHeight() - 480) / 2 + 100);
    EXPECT_EQ(balloon->m_fontColor, 0xFFFFu);
    EXPECT_EQ(balloon->m_fontColor2, 0u);

    StageClock::now = kNow + 8000;
    // Pumps no packet; the frame alone checks the time. At exactly 8000 the balloon is still
    // there, and one millisecond later it is gone.
    Pump();
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, balloon);
    StageClock::now = kNow + 8001;
    Pump();
    // Reads the game's pointer again, because the local one may no longer be used once the balloon
    // is removed.
    EXPECT_EQ(Game().Balloons().m_broadcastBalloon, nullptr);
}

TEST_F(QuestPackets, ActiveFlagReachesTheListedQuestAndTheQuestWindowsAlways) {
    Pump(quest_packets::QuestList({{7001, 1}}));
    m_quests->messages.clear();
    // Remembers the redraws so far, so that only those caused by the two packets are counted.
    const int drawn = m_display->invalidations;
    Pump(Fixed(0x2b7, 7, {{2, 4, 7001}, {6, 1, 0}}));
    // Quest 7999 is not listed: it is not added, but the windows are still told.
    Pump(Fixed(0x2b7, 7, {{2, 4, 7999}, {6, 1, 1}}));
    EXPECT_EQ(Quests()[0].active, 0);
    EXPECT_EQ(Ids(), std::vector<int>{7001});
    EXPECT_EQ(m_display->invalidations - drawn, 2);
    std::vector<std::pair<int, intptr_t>> lists;
    for (const WindowMessage& m : m_quests->messages) lists.emplace_back(m.number, m.values[0]);
    // Each packet sends message 136 twice, with 0 and then 1, whatever flag the packet carried.
    EXPECT_EQ(lists, (std::vector<std::pair<int, intptr_t>>{{136, 0}, {136, 1}, {136, 0}, {136, 1}}));
}

}  // namespace
}  // namespace game_test
