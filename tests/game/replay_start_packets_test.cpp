// The packets a recording starts with: the skill lists in the layout their handler reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/replay_start_packets.h"

namespace replay_start_packets_test {
namespace {

TEST(ReplayStartPackets, ASkillListEntryCutsItsNameAndTakesItsFlagAsOneByte) {
    CSkillLists::SkillList skills(2);
    skills.front().m_skillId = 28;
    skills.front().m_skillName = std::string(30, 'n');
    skills.front().m_isUpgradable = 2;
    skills.back().m_skillName = "Pebble toss";
    std::vector<uint8_t> packet;
    MakeSkillListPacket(packet, 0x235, skills);
    ASSERT_EQ(packet.size(), 4u + 2 * 37u);
    EXPECT_EQ(std::vector<uint8_t>(packet.begin(), packet.begin() + 6),
              (std::vector<uint8_t>{0x35, 0x02, 78, 0, 28, 0}));
    const uint8_t* name = packet.data() + 4 + 12;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name)), std::string(23, 'n'));
    EXPECT_EQ(name[23], 0);
    EXPECT_EQ(packet[4 + 36], 1);
    EXPECT_EQ(packet[4 + 37 + 36], 0);

    MakeSkillListPacket(packet, 0x29d, {});
    EXPECT_EQ(packet, (std::vector<uint8_t>{0x9d, 0x02, 4, 0}));
    MakeReplaySkillListPacket(packet, 0x162);  // not one of the three lists
    EXPECT_TRUE(packet.empty());
}

}  // namespace
}  // namespace replay_start_packets_test
