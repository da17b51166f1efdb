// Packets of one skill: the typed update routed by id range, a skill given with its level rise, and
// a skill granted that is used each time it comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "game/mode_raise_requests.h"
#include "game/skill_attack_range.h"
#include "packet_pump.h"
#include "writers/companion_packet_writer.h"

namespace game_test {
namespace {

using companion_packets::ListedSkill;
using companion_packets::SingleSkill;

class SingleSkillPackets : public PacketPump {
protected:
    static CSkillLists& Lists() { return g_clientContext.SkillLists(); }
    static CPlayerStatus& Status() { return g_clientContext.PlayerStatus(); }
    static const PlayerSkillInfo* Find(const CSkillLists::SkillList& list, int id) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [id](const PlayerSkillInfo& s) { return s.m_skillId == id; });
        return found != list.end() ? &*found : nullptr;
    }
    // A skill with values that differ from those of ListedSkill.
    static PlayerSkillInfo Sent(int id, int level, uint32_t type) {
        PlayerSkillInfo skill = ListedSkill(id, level);
        skill.m_type = type;
        skill.m_spCost = 33;
        skill.m_attackRange = 4;
        skill.m_isUpgradable = 0;
        return skill;
    }
};

TEST_F(SingleSkillPackets, TypedUpdateGoesToTheListOfItsIdRange) {
    struct Case {
        int id;
        CSkillLists::SkillList CSkillLists::*list;
    };
    const Case cases[] = {{8000, &CSkillLists::m_homunSkills},
                          {8200, &CSkillLists::m_mercSkills},
                          {8400, &CSkillLists::m_mercSkills},
                          {1, &CSkillLists::m_playerSkills}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlayerSkillInfo listed = ListedSkill(c.id, 1);
        listed.m_isValid = 1;
        listed.m_skillName = "KEPT_ICON";
        Lists().m_playerSkills = {listed};
        Lists().m_homunSkills = {listed};
        Lists().m_mercSkills = {listed};
        Game().Raises().m_skillUpPending = 1;
        Pump(SingleSkill(0x7e1, Sent(c.id, 4, 77)));
        EXPECT_EQ(Game().Raises().m_skillUpPending, 0);
        for (auto list :
             {&CSkillLists::m_playerSkills, &CSkillLists::m_homunSkills, &CSkillLists::m_mercSkills}) {
            const PlayerSkillInfo* skill = Find(Lists().*list, c.id);
            ASSERT_NE(skill, nullptr);
            const bool routed = list == c.list;
            EXPECT_EQ(std::make_pair(skill->m_type, skill->m_level),
                      routed ? std::make_pair(77u, 4) : std::make_pair(uint32_t(c.id * 10), 1));
            EXPECT_EQ(skill->m_skillName, "KEPT_ICON");
            if (routed) {
                EXPECT_EQ(std::make_pair(skill->m_spCost, skill->m_attackRange), std::make_pair(33u, 4));
            }
        }
    }
    // A skill in no list is appended with the packet's type.
    Pump(SingleSkill(0x7e1, Sent(2, 3, 16)));
    const PlayerSkillInfo* added = Find(Lists().m_playerSkills, 2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(std::make_pair(added->m_isValid, added->m_type), std::make_pair(1, 16u));
}

TEST_F(SingleSkillPackets, LevelRisesAreKeptByTheGivenSkillAndTakenByTheUpdate) {
    struct Case {
        int level;
        std::map<int, std::pair<int, int>> rises;
    };
    const Case cases[] = {{5, {{28, {3, 5}}}}, {0, {}}, {2, {}}, {3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerSkillInfo listed = ListedSkill(28, 3);
        listed.m_isValid = 1;
        Lists().m_playerSkills = {listed};
        Status().m_skillLevelRises.clear();
        Status().m_skillLevelRiseFlags.clear();
        Game().Raises().m_skillUpPending = 1;
        Pump(SingleSkill(0x111, Sent(28, c.level, 5)));
        EXPECT_EQ(Status().m_skillLevelRises, c.rises);
        EXPECT_EQ(Status().m_skillLevelRiseFlags.count(28), c.rises.size());
        EXPECT_EQ(Lists().m_playerSkills.front().m_level, c.level);
        EXPECT_EQ(Lists().m_playerSkills.front().m_type, 280u) << "the given skill keeps the listed type";
        EXPECT_EQ(Game().Raises().m_skillUpPending, 1);
    }
    // The server's level between the two shows the level asked for and narrows the rise.
    Status().m_skillLevelRises[28] = {3, 6};
    Pump(SingleSkill(0x7e1, Sent(28, 4, 5)));
    EXPECT_EQ(Lists().m_playerSkills.front().m_level, 6);
    EXPECT_EQ(Status().m_skillLevelRises[28], std::make_pair(4, 6));
}

// A skill that comes with an item is not learned: it is kept once, used each time it arrives, and its
// own reach counts when it is targeted again.
TEST_F(SingleSkillPackets, AnItemsSkillIsKeptOnceUsedOnEachArrivalAndReachesAsItsRecordSays) {
    PlayerSkillInfo first = Sent(142, 1, 4);
    PlayerSkillInfo second = Sent(142, 3, 4);
    second.m_spCost = 8;
    second.m_attackRange = 11;
    Stage().m_sent.clear();
    Pump(SingleSkill(0x147, first) + SingleSkill(0x147, second));
    const std::vector<PlayerSkillInfo>& granted = g_clientContext.StateResets().m_grantedSkills;
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ((std::vector<int>{granted[0].m_level, int(granted[0].m_spCost), granted[0].m_attackRange}),
              (std::vector<int>{3, 8, 11}));
    const std::vector<int> sent = ModeMessages();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 113), 2);
    EXPECT_EQ(Find(Lists().m_playerSkills, 142), nullptr) << "a granted skill is no learned skill";
    // Without the range script the record's own range stands; a skill neither learned nor granted
    // reaches one cell.
    EXPECT_EQ(QuerySkillAttackRange(142, 1), 11);
    EXPECT_EQ(QuerySkillAttackRange(143, 1), 1);
}

}  // namespace
}  // namespace game_test
