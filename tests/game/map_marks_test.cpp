// The compass marks on the mini-map and the NPCs' quest marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mode_map_marks.h"
#include "game/mode_state_tables.h"
#include "packet_pump.h"
#include "writers/actor_state_packet_writer.h"

namespace game_test::map_marks {

using game_packets::Compass;

// Sends compass and quest-mark packets through the pump and checks the tables they leave behind.
// Compass marks are keyed by id and expire during drawing, so MarksAt sets the stage clock, draws
// once and then collects the ids that survived. Quest marks are keyed by the first packet value,
// and a later packet for the same key overwrites the entry.
class MapMarks : public PacketPump {
protected:
    // The marks left after a frame's expiry at the time.
    std::vector<uint8_t> MarksAt(uint32_t now) {
        testing_support::StageClock::now = now;
        const float view[4] = {0, 0, 1, 1};
        DrawTrackedMarks(Game(), view);
        std::vector<uint8_t> ids;
        for (const auto& [id, mark] : Game().Marks().m_trackedMarks) ids.push_back(id);
        return ids;
    }
};

TEST_F(MapMarks, TemporaryMarksExpireLastingOnesStayAndTypeTwoRemoves) {
    testing_support::StageClock::now = 100000;
    Pump(Compass(0, 10, 20, 1, 0x00FF0000) + Compass(1, 30, 40, 2, 0x12345678) + Compass(3, 1, 1, 3, 0));
    ASSERT_EQ(Game().Marks().m_trackedMarks.size(), 3u);
    const TrackedMark& mark = Game().Marks().m_trackedMarks[1];
    // The top byte of the sent colour becomes 0xFF, so 0x00FF0000 is stored as 0xFFFF0000. The
    // time is the stage clock when the packet arrived.
    EXPECT_EQ(std::make_tuple(mark.x, mark.y, mark.type, mark.colour, mark.time),
              std::make_tuple(10, 20, 0, 0xFFFF0000u, 100000u));
    EXPECT_EQ(Game().Marks().m_trackedMarks[2].colour, 0xFF345678u);
    // At exactly 15000 after its arrival the type 0 mark is still kept.
    EXPECT_EQ(MarksAt(115000), (std::vector<uint8_t>{1, 2, 3}));
    testing_support::StageClock::now = 110000;
    Pump(Compass(0, 11, 21, 1, 0));
    EXPECT_EQ(MarksAt(116000), (std::vector<uint8_t>{1, 2, 3})) << "a second mark restarts the time";
    // Counted from the second packet at 110000, this is 15001, one past the limit, so id 1 goes
    // while the marks of types 1 and 3 stay.
    EXPECT_EQ(MarksAt(125001), (std::vector<uint8_t>{2, 3}));
    // Id 9 was never tracked, so its removal must leave the table as it is.
    Pump(Compass(2, 0, 0, 9, 0) + Compass(2, 0, 0, 2, 0));
    EXPECT_EQ(MarksAt(125001), (std::vector<uint8_t>{3})) << "type 2 removes its id and nothing else";
}

TEST_F(MapMarks, AQuestMarkWithoutEffectHasNoPlaceButKeepsItsIcon) {
    Pump(game_packets::NpcQuestMark(500, 7, 8, 12, 3) + game_packets::NpcQuestMark(501, 7, 8, 9999, 4) +
         game_packets::NpcQuestMark(502, -2, 9, 1, 0xffff));
    const QuestIconMark& shown = Game().Marks().m_questIcons[500];
    EXPECT_EQ(std::make_tuple(shown.x, shown.y, shown.markKind, shown.iconNumber),
              std::make_tuple(int16_t{7}, int16_t{8}, int16_t{12}, int16_t{3}));
    const QuestIconMark& none = Game().Marks().m_questIcons[501];
    // Kind 9999 replaces the sent place 7, 8 with -1, -1.
    EXPECT_EQ(std::make_tuple(none.x, none.y, none.markKind, none.iconNumber),
              std::make_tuple(int16_t{-1}, int16_t{-1}, int16_t{9999}, int16_t{4}));
    EXPECT_EQ(Game().Marks().m_questIcons[502].x, -2);
    Pump(game_packets::NpcQuestMark(500, 1, 1, 9999, 0));
    EXPECT_EQ(Game().Marks().m_questIcons[500].markKind, 9999) << "an entry is replaced, never removed";
}

}  // namespace game_test::map_marks
