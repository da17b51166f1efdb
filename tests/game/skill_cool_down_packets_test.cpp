// The cool-down records and slot timers of the three cool-down packets, on the stage clock or the
// replay's, over bars whose skill slots a test lays out.
#include <gtest/gtest.h>

#include <vector>

#include "context/client_context.h"
#include "context/shortcut_slots.h"
#include "packet_pump.h"
#include "replay/replay_mgr.h"
#include "support/replay_memory.h"
#include "writers/companion_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using companion_packets::Delays;
using companion_packets::Remaining;
using companion_packets::WithRecords;

// Lays two skills out on the shortcut and quick slot bars, sends cool-down packets and reads back
// the records with their slot timers. Packets arrive either straight through Pump, timed on the
// stage clock, or through Play, which loads them into the replay manager for a later Pump without
// arguments. An end time is the chosen clock plus the delay, and a timer's offset is the time
// already elapsed.
constexpr int kSwing = 5, kGust = 6;

class SkillCoolDownPackets : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        // The swing on two shortcut slots and one quick slot, the gust on one shortcut slot.
        Bars().m_shortcutBarSkills = {{kSwing, 2, 63, 4}, {kGust, 3, 92, 4}, {kSwing, 13, 121, 37}};
        Bars().m_quickSlotBarSkills = {{kSwing, 0, 5, 5}};
        testing_support::StageClock::now = kNow;
    }
    void TearDown() override {
        // The replay manager is reached through a global getter, so playback mode has to be
        // switched off here or it would carry over into later tests.
        GetReplayMgr()->SetMode(0);
        PacketPump::TearDown();
    }
    // The bytes come from the replay, played back on its clock at 900.
    static void Play(const std::string& bytes) {
        testing_support::PlayBackPackets(*GetReplayMgr(), {std::vector<uint8_t>(bytes.begin(), bytes.end())});
        GetReplayMgr()->m_playClock = 900;
    }
    static CShortcutSlots& Bars() { return g_clientContext.ShortcutSlots(); }
    // Copies the records, so a test can index them; call it again after another Pump to see
    // changes.
    static std::vector<SkillDelay> Records() {
        return {Bars().m_skillCoolDowns.begin(), Bars().m_skillCoolDowns.end()};
    }
};

TEST_F(SkillCoolDownPackets, DelayTimesOnlyTheFirstSlotOfANewShownSkill) {
    // The second packet must not restart the running cool-down, so the end stays at 3000 past the
    // clock, not 9000. Skill 77 sits on no bar and gets no record.
    Pump(Fixed(0x43d, 8, {{2, 2, kSwing}, {4, 4, 3000}}) + Fixed(0x43d, 8, {{2, 2, kSwing}, {4, 4, 9000}}) +
         Fixed(0x43d, 8, {{2, 2, 77}, {4, 4, 3000}}));
    const std::vector<SkillDelay> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].skillId, kSwing);
    EXPECT_EQ(records[0].endTime, kNow + 3000);
    EXPECT_EQ(records[0].total, 3000u);
    // The swing is also on shortcut slot 13 and quick slot 0, but the first shortcut match ends
    // the search.
    ASSERT_EQ(records[0].shortcutTimers.size(), 1u);
    EXPECT_TRUE(records[0].quickSlotTimers.empty());
    const CoolTimeSlot& timer = records[0].shortcutTimers[0];
    EXPECT_EQ(timer.m_index, 2);
    EXPECT_EQ(timer.m_x, 63);
    EXPECT_EQ(timer.m_y, 4);
    EXPECT_EQ(timer.m_mode, 0);
    EXPECT_EQ(timer.m_start, kNow);
    EXPECT_EQ(timer.m_offset, 0u);
    EXPECT_EQ(timer.m_colour, 0xAA000000u);
}

TEST_F(SkillCoolDownPackets, DelayOnlyOnTheQuickSlotBarTimesThere) {
    // With no shortcut slot left to match, the search goes on to the quick slot bar.
    Bars().m_shortcutBarSkills.clear();
    Pump(Fixed(0x43d, 8, {{2, 2, kSwing}, {4, 4, 0xFFFFFFFF}}));
    const std::vector<SkillDelay> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].endTime, kNow - 1);  // wraps with the 32-bit clock
    ASSERT_EQ(records[0].quickSlotTimers.size(), 1u);
    EXPECT_EQ(records[0].quickSlotTimers[0].m_start, kNow);
}

TEST_F(SkillCoolDownPackets, FullListReplacesRecordsAndTimesEverySlot) {
    // An old record that the full list has to drop; if it stayed, there would be three records.
    Bars().m_skillCoolDowns.push_back({kGust, 1, 1, {}, {}});
    // Each entry is a skill, its total and its remaining time. The two stray bytes at the end must
    // not make a further record.
    Pump(WithRecords(0x985, 4, Remaining({{kSwing, 10000, 4000}, {kGust, 2000, 5000}}) + "\x01\x02", {}));
    const std::vector<SkillDelay> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].skillId, kSwing);
    EXPECT_EQ(records[0].endTime, kNow + 4000);
    ASSERT_EQ(records[0].shortcutTimers.size(), 2u);
    ASSERT_EQ(records[0].quickSlotTimers.size(), 1u);
    for (const CoolTimeSlot& timer : records[0].shortcutTimers) {
        // Elapsed time is total less remaining: 10000 - 4000 = 6000.
        EXPECT_EQ(timer.m_offset, 6000u);
        EXPECT_EQ(timer.m_start, kNow);
    }
    EXPECT_EQ(records[0].shortcutTimers[1].m_index, 13);
    EXPECT_EQ(records[0].shortcutTimers[1].m_y, 37);
    // A remaining time past the total clamps the elapsed time to none.
    ASSERT_EQ(records[1].shortcutTimers.size(), 1u);
    EXPECT_EQ(records[1].shortcutTimers[0].m_offset, 0u);

    Pump(WithRecords(0x985, 4, ""));
    EXPECT_TRUE(Bars().m_skillCoolDowns.empty());
}

TEST_F(SkillCoolDownPackets, BareListAppendsUntimedRecordsOnTheSystemClockEvenInPlayback) {
    // Both records of one skill are kept, unlike with 0x43d, which ignores a repeat. The ends
    // count from kNow although the replay clock stands at 900.
    Play(WithRecords(0x43e, 4, Delays({{kSwing, 100}, {kSwing, 200}})));
    Pump();
    const std::vector<SkillDelay> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].endTime, kNow + 100);
    EXPECT_EQ(records[1].endTime, kNow + 200);
    EXPECT_EQ(records[1].total, 0u);
    EXPECT_TRUE(records[1].shortcutTimers.empty());
}

TEST_F(SkillCoolDownPackets, PlaybackTimesDelaysOnTheReplayClock) {
    Play(Fixed(0x43d, 8, {{2, 2, kGust}, {4, 4, 50}}));
    Pump();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].endTime, 950u);
    EXPECT_EQ(Records()[0].shortcutTimers[0].m_start, 900u);

    // The full list replaces the gust's record from the first half, and the remaining 100 ends at
    // 900 + 100 = 1000.
    Play(WithRecords(0x985, 4, Remaining({{kSwing, 300, 100}})));
    Pump();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].endTime, 1000u);
    EXPECT_EQ(Records()[0].shortcutTimers[0].m_start, 900u);
}

}  // namespace
}  // namespace game_test
