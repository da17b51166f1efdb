// The target prompts, the shout's name, and the taming, collection, hand-over, NPC talk and item
// merge results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "game/mode_chat.h"
#include "game/mode_targeting.h"
#include "recording_actor.h"
#include "recording_window.h"
#include "world/world.h"
#include "writers/companion_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using companion_packets::WithRecords;
using companion_packets::Words;

// Copies the text of the talk message while it is alive.
class ShoutingActor : public RecordingActor {
public:
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        // For message 7 the first argument is the address of a text; for other messages it may be
        // something else, so it must not be read as one.
        if (message == 7) said.push_back(reinterpret_cast<const char*>(a1));
        // Passing the message on keeps the base class's own handling working as well.
        RecordingActor::SendMsg(sender, message, a1, a2, a3, a4);
    }
    std::vector<std::string> said;
};

class TargetPromptAndResultPackets : public ChatPump {};

// Each prompt packet must overwrite whatever targeting was under way, without a reply or a chat
// line.
TEST_F(TargetPromptAndResultPackets, PromptsReplaceThePendingSkill) {
    struct Case {
        uint16_t id;
        uint32_t skill, range;
    };
    // The packets are two bytes long, just the id, so the skill and the range must follow from the
    // id alone.
    const Case cases[] = {{0x19e, 10000, 5}, {0x1e4, 20000, 5}, {0x1f8, 20001, 5}, {0x8b4, 40000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The four fields start with values that differ from the expected ones, so a field the
        // handler forgot would show its old content.
        Game().Targeting().m_targetMode = 4;
        Game().Targeting().m_targetSkillId = 28;
        Game().Targeting().m_targetSkillExtra = 9;
        Game().Targeting().m_targetSkillLevel = 3;
        Pump(Fixed(c.id, 2));
        EXPECT_EQ(Game().Targeting().m_targetMode, 2);
        EXPECT_EQ(Game().Targeting().m_targetSkillId, c.skill);
        EXPECT_EQ(Game().Targeting().m_targetSkillExtra, c.range);
        EXPECT_EQ(Game().Targeting().m_targetSkillLevel, 0u);
    }
    EXPECT_TRUE(m_packets->packets.empty());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TargetPromptAndResultPackets, AFullShoutNameStaysWithinItsBuffer) {
    const std::string name(24, 'W');
    // Two bytes of id and 24 of name: the name fills its field to the last byte, with no zero to
    // end it.
    Pump(Fixed(0x1e6, 26).replace(2, 24, name));
    auto* player = new ShoutingActor;
    // The world's owned list takes the actor, so the test does not delete it.
    Game().m_world->m_ownedObjects.push_back(player);
    Game().SendMsg(mode_msgs::kShoutSkill, 336, reinterpret_cast<intptr_t>(player), 0, 0);
    ASSERT_EQ(player->said.size(), 1u);
    // 24 letters and the five characters of " !!  " make 29. A name read past its end would push
    // stray bytes in between.
    EXPECT_EQ(player->said[0].substr(0, 29), name + " !!  ");
    // A shorter name replaces it whole.
    Pump(Fixed(0x1e6, 26).replace(2, 3, "Ivo"));
    EXPECT_STREQ(Game().Chat().m_shoutName, "Ivo");
}

// Checks that each result reaches its own window when that is open, and that a result without a
// window is dropped.
TEST_F(TargetPromptAndResultPackets, WheelResultsGoOnlyToAnOpenWindow) {
    // Nothing is open yet. The counts below cover just the second batch, which shows that these
    // two were not kept for later.
    Pump(Fixed(0x1a0, 3, {{2, 1, 1}}) + Fixed(0x8b6, 3, {{2, 1, 0}}));
    std::vector<WindowMessage> taming, collection;
    RecordingWindow::Open(91, taming);
    RecordingWindow::Open(196, collection);
    Pump(Fixed(0x1a0, 3, {{2, 1, 1}}) + Fixed(0x8b6, 3, {{2, 1, 0}}) + Fixed(0x1a0, 3, {{2, 1, 0}}));
    ASSERT_EQ(taming.size(), 2u);
    // The result byte picks the second value: 1 gives 7 and 0 gives 3. The collection window also
    // gets 3 for 0.
    EXPECT_EQ(taming[0].values, (std::array<intptr_t, 4>{1, 7, 0, 0}));
    EXPECT_EQ(taming[1].values, (std::array<intptr_t, 4>{1, 3, 0, 0}));
    ASSERT_EQ(Numbers(collection), (std::vector<int>{80}));
    EXPECT_EQ(collection[0].values[1], 3);
}

TEST_F(TargetPromptAndResultPackets, HandOverRefusalAndTalkClearing) {
    // With no talk window open this packet must pass without effect.
    Pump(Fixed(0x8d6, 6, {{2, 4, 7001}}));
    std::vector<WindowMessage> talk;
    RecordingWindow::Open(16, talk);
    Pump(Fixed(0x8ce, 2) + Fixed(0x8d6, 6, {{2, 4, 7001}}));
    EXPECT_EQ(Numbers(talk), (std::vector<int>{75}));
    ASSERT_EQ(Lines().size(), 1u);
    // The talk packet was pumped twice and still there is one line, so the line comes from the
    // refusal.
    EXPECT_EQ(Lines()[0], (ShownLine{GetMsgStr(1950), 255, 0, ""}));
}

TEST_F(TargetPromptAndResultPackets, AnEmptyMergeListClosesAndAFullOneOpensTheWindow) {
    // One byte is less than a 16-bit index, so the list counts as empty: the answer is packet
    // 0x974 and no window appears.
    Pump(WithRecords(0x96d, 4, "\x05"));
    EXPECT_EQ(m_packets->Ids(), (std::vector<uint16_t>{0x974}));
    EXPECT_EQ(g_windowMgr.GetWindow(232), nullptr);

    std::vector<WindowMessage> merge;
    // The message carries the address of the indexes and their count. They are copied during the
    // call, since the array need not outlive it.
    RecordingWindow::Open(232, merge, [](WindowMessage& m) {
        const auto* indexes = reinterpret_cast<const uint16_t*>(m.values[0]);
        for (intptr_t i = 0; i < m.values[1]; ++i) m.carried.push_back(std::to_string(indexes[i]));
    });
    Pump(WithRecords(0x96d, 4, Words({12, 7, 30})));
    ASSERT_EQ(merge.size(), 1u);
    EXPECT_EQ(merge[0].number, 34);
    EXPECT_EQ(merge[0].carried, (std::vector<std::string>{"12", "7", "30"}));
}

// Runs the result packet with and without the window and checks the line, the message to the
// window and its closing.
TEST_F(TargetPromptAndResultPackets, MergeResultsShowTheirLineAndAlwaysCloseTheWindow) {
    struct Case {
        uint8_t result;
        bool windowOpen;
        int message;  // 0 for no line
        uint32_t colour;
    };
    // Success shows its line even without a window. Result 3 shows no line, yet the window still
    // closes.
    const Case cases[] = {
        {0, false, 2171, 0x64FFFF}, {0, true, 2171, 0x64FFFF}, {1, true, 2172, 255},
        {2, true, 2173, 255},       {3, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.result) << (c.windowOpen ? " open" : ""));
        Lines().clear();
        std::vector<WindowMessage> merge;
        if (c.windowOpen) RecordingWindow::Open(232, merge);
        // The index is at byte 2, the amount at byte 4 and the result at byte 6.
        Pump(Fixed(0x96f, 7, {{2, 2, 14}, {4, 2, 250}, {6, 1, c.result}}));
        EXPECT_EQ(g_windowMgr.GetWindow(232), nullptr);
        // Only a success is told to the window, as message 60 with index 14 and amount 250, before
        // it closes; the refusals close it without a message.
        if (c.result == 0 && c.windowOpen) {
            ASSERT_EQ(Numbers(merge), (std::vector<int>{60}));
            EXPECT_EQ(merge[0].values, (std::array<intptr_t, 4>{14, 250, 0, 0}));
        } else {
            EXPECT_TRUE(merge.empty());
        }
        if (c.message) {
            ASSERT_EQ(Lines().size(), 1u);
            EXPECT_EQ(Lines()[0].text, GetMsgStr(c.message));
            EXPECT_EQ(Lines()[0].colour, c.colour);
        } else {
            EXPECT_TRUE(Lines().empty());
        }
    }
}

}  // namespace
}  // namespace game_test
