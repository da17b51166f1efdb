// The status change packets: the player's status list and its clocks, the lines for the player and
// the party, which statuses reach the player per handler, and the special cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "effect/qel_effect.h"
#include "game/mode_map_marks.h"
#include "recording_actor.h"
#include "support/recording_player.h"
#include "ui/window_mgr.h"
#include "ui/windows/status/cooltimer_mgr.h"
#include "writers/chat_packet_writer.h"

namespace game_test::statuses {
namespace {

using chat_packets::Fixed;
using testing_support::RecordingPlayer;

// AddMember puts kMemberId in the party; kStrangerId is not added there, so it stands for an actor
// who is neither the player nor a member.
constexpr uint32_t kMemberId = 3100, kStrangerId = 3200;

// The layout without times: the status in two bytes at offset 2, the actor at 4 and the switch at
// 8. A status of -1 becomes 0xFFFFFFFF in the cast, and the field has room for two bytes of it.
std::string Plain(uint32_t actor, int16_t status, bool on) {
    return Fixed(0x196, 9, {{2, 2, uint32_t(status)}, {4, 4, actor}, {8, 1, on}});
}
// Adds the time left at offset 9 and a first extra value at 13, but has no total time. The extra
// value defaults to 0, for tests that do not look at it.
std::string Timed43F(uint32_t actor, int16_t status, bool on, uint32_t remaining, int32_t first = 0) {
    return Fixed(
        0x43f, 25,
        {{2, 2, uint32_t(status)}, {4, 4, actor}, {8, 1, on}, {9, 4, remaining}, {13, 4, uint32_t(first)}});
}
// Here the total comes before the time left, so the time left moves from offset 9 to 13 and the
// extra value to 17. Mixing this up with the 0x43f layout would swap the meaning of the times
// without an error.
std::string Timed983(uint32_t actor, int16_t status, bool on, uint32_t total, uint32_t remaining,
                     int32_t first = 0) {
    return Fixed(0x983, 29,
                 {{2, 2, uint32_t(status)},
                  {4, 4, actor},
                  {8, 1, on},
                  {9, 4, total},
                  {13, 4, remaining},
                  {17, 4, uint32_t(first)}});
}

// Pumps packets through the chat fixture with fresh status clocks and a fixed stage time, and
// reads the results from the client context that the handlers fill.
class StatusChanges : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        // The clock manager is a single shared instance. Making it anew keeps a clock started by
        // one test from answering FindClock in the next.
        CCooltimerMgr::DestroyInstance();
        ASSERT_TRUE(CCooltimerMgr::CreateInstance());
        // With the time held at kNow, end times can be compared exactly, as kNow plus the time
        // left.
        testing_support::StageClock::now = kNow;
    }
    std::vector<ActiveStatus>& List() { return g_clientContext.PlayerStatus().m_activeStatuses; }
    // Keeps the list's order and its duplicates, because the tests check both where a renewed
    // record lands and which statuses may stand twice.
    std::vector<int32_t> ListIds() {
        std::vector<int32_t> ids;
        for (const ActiveStatus& s : List()) ids.push_back(s.id);
        return ids;
    }
    // An offline value of 0 makes the member online and 1 makes it offline. The name is the one
    // the party lines are expected to begin with.
    void AddMember(int32_t offline) {
        g_clientContext.PartyFriends().AddPartyMember({0, kMemberId, 1, "Brisa", "", 1, offline, 0});
    }
    // Counts message 110, the one a status packet passes on to its actor. Each comparison adds 0
    // or 1, so other messages to the player do not disturb the count.
    int StatusMsgsTo(const RecordingPlayer& player) {
        int n = 0;
        for (const auto& m : player.received) n += m.message == 110;
        return n;
    }
};

TEST_F(StatusChanges, PlainSwitchesReplaceAppendAndRemoveRecords) {
    // Status 2 sent twice leaves one record, while status 40 sent twice leaves two, so a repeat
    // replaces for some statuses and appends for others.
    Pump(Plain(kAccountId, 2, true) + Plain(kAccountId, 2, true) + Plain(kAccountId, 40, true) +
         Plain(kAccountId, 40, true) + Plain(kAccountId, 7, true));
    EXPECT_EQ(ListIds(), (std::vector<int32_t>{2, 40, 40, 7}));
    // A plain packet carries no time, and its record gets the fixed end time 999999 instead of one
    // counted from kNow.
    EXPECT_EQ(List()[0].endTime, 999999u);
    // One switch off removes both records of status 40, not just the first one found.
    Pump(Plain(kAccountId, 40, false));
    EXPECT_EQ(ListIds(), (std::vector<int32_t>{2, 7}));
    // The list is the player's states the client context answers for.
    EXPECT_TRUE(g_clientContext.SmallQueries().HasPlayerState(7));
    EXPECT_FALSE(g_clientContext.SmallQueries().HasPlayerState(40));
    // Another actor's statuses never touch the player's list.
    Pump(Plain(kStrangerId, 7, false));
    EXPECT_EQ(ListIds(), (std::vector<int32_t>{2, 7}));
}

TEST_F(StatusChanges, TimedRecordsKeepTheirTimesAndClocks) {
    // Status 10 has 15000 left of 20000, 9 carries 9999, which counts as no limit, and 14 has more
    // time left than its total. Status 46 goes to the special timers instead of the list, so the
    // list holds three records.
    Pump(Timed983(kAccountId, 10, true, 20000, 15000) + Timed983(kAccountId, 9, true, 5000, 9999) +
         Timed983(kAccountId, 14, true, 1000, 4000) + Timed43F(kAccountId, 46, true, 800));
    ASSERT_EQ(ListIds(), (std::vector<int32_t>{10, 9, 14}));
    EXPECT_EQ(List()[0].endTime, kNow + 15000);
    EXPECT_EQ(List()[0].totalTime, 20000);
    EXPECT_EQ(List()[0].remainingTime, 15000);
    EXPECT_EQ(List()[1].endTime, 999999u);
    CCooltimerMgr& clocks = *CCooltimerMgr::GetInstance();
    // No clock for a status without a limit; a time left beyond the total starts the clock at 0.
    EXPECT_EQ(clocks.FindClock(9), nullptr);
    ASSERT_NE(clocks.FindClock(10), nullptr);
    // The offset is the part already run: 20000 - 15000 = 5000. For status 14 the same sum, 1000 -
    // 4000, would fall below zero, so its offset is held at 0.
    EXPECT_EQ(clocks.FindClock(10)->m_offset, 5000u);
    EXPECT_EQ(clocks.FindClock(10)->m_start, kNow);
    EXPECT_EQ(clocks.FindClock(10)->m_mode, 1);
    ASSERT_NE(clocks.FindClock(14), nullptr);
    EXPECT_EQ(clocks.FindClock(14)->m_offset, 0u);
    // Status 46 is kept under key 577, not under its own number, with the end time kNow + 800.
    ASSERT_EQ(g_clientContext.PlayerStatus().m_specialTimers.size(), 1u);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_specialTimers[0].key, 577);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_specialTimers[0].endTime, kNow + 800);

    // Renewed: the old record goes and its clock is replaced; switched off, the record goes while
    // the clock stays, undrawn, until replaced.
    clocks.FindClock(10)->m_lastMinute = 1;
    Pump(Timed983(kAccountId, 10, true, 20000, 19000) + Timed983(kAccountId, 14, false, 0, 0));
    // Status 10 now stands behind 9, because a renewal removes the old record and appends the new
    // one at the end. Its clock starts at 20000 - 19000 = 1000.
    EXPECT_EQ(ListIds(), (std::vector<int32_t>{9, 10}));
    EXPECT_EQ(clocks.FindClock(10)->m_offset, 1000u);
    EXPECT_EQ(clocks.FindClock(10)->m_lastMinute, 0);
    EXPECT_NE(clocks.FindClock(14), nullptr);
}

TEST_F(StatusChanges, FieldOrdersAndTheAlwaysOnPackets) {
    // These two layouts put the actor before the status and have no switch, so their arrival alone
    // turns the status on. In 0x984 the total is at offset 8, the time left at 12 and the value at
    // 16.
    Pump(Fixed(0x8ff, 24, {{2, 4, kAccountId}, {6, 2, 339}, {8, 4, 9999}, {12, 4, 6}}) +
         Fixed(0x984, 28, {{2, 4, kAccountId}, {6, 2, 364}, {8, 4, 7000}, {12, 4, 3000}, {16, 4, 0x7}}));
    ASSERT_EQ(ListIds(), (std::vector<int32_t>{339, 364}));
    EXPECT_EQ(List()[0].value, 6);
    // Status 364 is sent with the value 7 but kept as 3, unlike status 339, whose 6 is stored as
    // sent.
    EXPECT_EQ(List()[1].value, 3);
    EXPECT_EQ(List()[1].totalTime, 7000);
    EXPECT_EQ(List()[1].endTime, kNow + 3000);
}

TEST_F(StatusChanges, LinesForThePlayerAndOnlineMembersOnly) {
    AddMember(0);
    RecordingActor* member = AddActor(kMemberId);
    RecordingActor* stranger = AddActor(kStrangerId);
    // Four packets, three lines: the stranger's status gives no line although its actor is on the
    // stage and is told of it.
    Pump(Plain(kAccountId, 12, true) + Plain(kMemberId, 13, true) + Timed43F(kMemberId, 13, false, 0, 5) +
         Timed43F(kStrangerId, 12, true, 100, 9));
    const std::string prefix = FormatCheckedMsg(GetMsgStr(1275), {"Brisa"});
    // The text depends on the status and the switch together: 12 on and 13 off both give message
    // 209, while 13 on gives 210. Here the lines for a switch on are 0xFFFF00 and the one for a
    // switch off is 0xFF. The player's line has kind 7, the member's lines kind 9.
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(209), 0x00FFFF00, 7, ""},
                                               {prefix + GetMsgStr(210), 0x00FFFF00, 9, ""},
                                               {prefix + GetMsgStr(209), 0x000000FF, 9, ""}}));
    ASSERT_EQ(member->Numbers(), (std::vector<int32_t>{110, 110}));
    // The actor's message carries the status, the switch and the packet's first extra value, in
    // that order.
    EXPECT_EQ(member->messages[1].values, (std::array<intptr_t, 4>{13, 0, 5, 0}));
    ASSERT_EQ(stranger->Numbers(), (std::vector<int32_t>{110}));
    EXPECT_EQ(stranger->messages[0].values, (std::array<intptr_t, 4>{12, 1, 9, 0}));

    Lines().clear();
    // The list is emptied before the member is added again, so that no online entry for the same
    // account is left to produce a line.
    g_clientContext.PartyFriends().ClearPartyList();
    AddMember(1);
    Pump(Plain(kMemberId, 12, true));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(StatusChanges, ExperienceBonusLineNeedsAWholeMinute) {
    // 59999 ms is one short of a minute and shows nothing. 60000 ms gives the whole minute 1,
    // shown together with the extra value 50.
    Pump(Timed43F(kAccountId, 250, true, 59999, 50));
    EXPECT_TRUE(Lines().empty());
    Pump(Timed43F(kAccountId, 250, true, 60000, 50));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, FormatCheckedMsg(GetMsgStr(2031), {MsgArg(1), MsgArg(50)}));
}

TEST_F(StatusChanges, WhichStatusesReachThePlayerPerHandler) {
    RecordingPlayer& player = testing_support::PutRecordingPlayer(Game(), 5, 5);
    // The expected number of status messages for the plain packet on and off, then for the timed
    // packet on and off.
    struct Case {
        int16_t status;
        int plainOn, plainOff, timedOn, timedOff;
    };
    // The same status can differ by handler and by switch: 621 reaches the player from a plain
    // packet when switched off but not when switched on, and 676 arrives twice from one timed
    // switch on.
    const Case cases[] = {
        {34, 1, 1, 1, 1},  {35, 0, 0, 0, 0},  {36, 0, 0, 0, 0},  {37, 1, 1, 1, 1},
        {61, 1, 0, 1, 0},  {621, 0, 1, 1, 0}, {675, 0, 0, 1, 0}, {676, 0, 0, 2, 0},
        {737, 0, 1, 1, 1}, {738, 0, 0, 0, 0}, {-1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const int expected[] = {c.plainOn, c.plainOff, c.timedOn, c.timedOff};
        const std::string packets[] = {Plain(kAccountId, c.status, true), Plain(kAccountId, c.status, false),
                                       Timed43F(kAccountId, c.status, true, 1000),
                                       Timed43F(kAccountId, c.status, false, 0)};
        // The packets run in the order on, off, on, off, so that each switch off follows its own
        // switch on. The received messages are cleared before each packet, so a count belongs to
        // one packet.
        for (int i = 0; i < 4; ++i) {
            player.received.clear();
            Pump(packets[i]);
            EXPECT_EQ(StatusMsgsTo(player), expected[i]) << "handler row " << i;
        }
    }
}

// The player's status icons (its marker effect) are told of each change of the player's own
// statuses, unless the windows are hidden.
TEST_F(StatusChanges, ThePlayersMarkerHearsOfItsOwnStatusesWhileTheWindowsShow) {
    RecordingPlayer& player = testing_support::PutRecordingPlayer(Game(), 5, 5);
    // Effect 164 is the marker that the recording player is expected to carry already. Without it
    // the loop below would use a null pointer, hence the assert.
    CQelEffect* marker = player.FindAttachedEffect(164);
    ASSERT_NE(marker, nullptr);
    struct Case {
        const char* name;
        uint32_t actor;
        int32_t displayState, told;
    };
    const Case cases[] = {{"the player", kAccountId, 0, 1},
                          {"another actor", kStrangerId, 0, 0},
                          {"windows hidden", kAccountId, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set back to 0 for each case, or the 1 from the first case would be read again in the two
        // that expect nothing.
        marker->m_scriptInt2 = 0;
        g_windowMgr.m_displayState = c.displayState;
        Pump(Plain(c.actor, 34, true));
        EXPECT_EQ(marker->m_scriptInt2, c.told);
    }
    // The last case leaves the windows hidden, and the window manager is global, so the display
    // state is put back here.
    g_windowMgr.m_displayState = 0;
}

TEST_F(StatusChanges, SpecialCasesOfThePlayer) {
    CGameActor* player = Game().GetPlayer();
    ASSERT_NE(player, nullptr);
    // Counts the attached effects with this id instead of just finding one, so an effect attached
    // twice would fail the test too.
    auto count = [player](int32_t id) {
        int n = 0;
        for (const AttachedEffect& e : player->m_effectList) n += e.effectId == id;
        return n;
    };
    // Between them, 358 and 339 bring effects 752 and 760, and the extra value 4 of status 673
    // becomes the cart kind.
    Pump(Timed43F(kAccountId, 358, true, 1000) + Timed43F(kAccountId, 339, true, 1000, 3) +
         Timed43F(kAccountId, 673, true, 1000, 4) + Plain(kAccountId, 253, true));
    EXPECT_EQ(count(752), 1);
    EXPECT_EQ(count(760), 1);
    EXPECT_EQ(g_clientContext.PlayerStatus().GetCartKind(), 4);
    EXPECT_EQ(Game().Marks().m_bossMarkShown, 1);
    // The switches off are all plain packets, though three of the statuses came on by timed ones,
    // so either handler must be able to undo what the other began.
    Pump(Plain(kAccountId, 358, false) + Plain(kAccountId, 339, false) + Plain(kAccountId, 673, false) +
         Plain(kAccountId, 253, false));
    EXPECT_EQ(count(752), 0);
    EXPECT_EQ(count(760), 0);
    EXPECT_EQ(g_clientContext.PlayerStatus().GetCartKind(), 0);
    EXPECT_EQ(Game().Marks().m_bossMarkShown, 0);
}

}  // namespace
}  // namespace game_test::statuses
