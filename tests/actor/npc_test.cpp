// NPCs and monsters: the sprite folder by job, the cells they take, their states, gauges and
// quest marks.
#include <gtest/gtest.h>

#include <string>

#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/npc.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/job_name_tables.h"
#include "pc_fixture.h"
#include "res/action_res.h"
#include "res/sprite_res.h"
#include "ui/controls/gauge.h"

namespace {

// Puts CNpc objects through job changes, states, messages and processing, then reads back their
// fields and what the host recorded. The fixture fills the shared name table with names made from
// the job number, so a test can spell out the expected resource path itself. Companion values live
// in the shared client context and quest marks in the host, so the tests set them there before the
// actor acts on them.
constexpr size_t kNamedJobs = 10002;

class NpcTest : public PcTest {
protected:
    void SetUp() override {
        PcTest::SetUp();
        m_host.Register();
        NameTable names;
        // The index is the job number, so job 45 is "n45". The last entry is "n10001", which makes
        // 10002 the first job past the table.
        for (size_t job = 0; job < kNamedJobs; ++job) names.push_back("n" + std::to_string(job));
        g_clientContext.JobNameTables().m_jobNames = names;
    }
};

// Besides the folder, the job range decides m_npcJob: it stays 0 for 6001 and 6029 and equals the
// job in the other cases.
TEST_F(NpcTest, JobRangesChooseTheSpriteFolder) {
    const struct {
        int32_t job;
        std::string stem;
        int32_t npcJob;
    } cases[] = {
        {45, "NPC\\n45", 45},          {1002, "몬스터\\n1002", 1002},
        {6001, "homun\\n6001", 0},     {6029, "인간족\\몸통\\n6029", 0},
        {10001, "NPC\\n10001", 10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        PutLayerFiles({c.stem + ".spr"});
        CNpc npc;
        npc.SetJob(c.job);
        EXPECT_EQ(npc.GetSpr(), Res("sprite\\" + c.stem + ".spr"));
        EXPECT_EQ(npc.GetAct(), Res("sprite\\" + c.stem + ".act"));
        EXPECT_EQ(npc.m_npcJob, c.npcJob);
    }
}

// The server names the job: one the name table does not reach loads nothing and reads nothing past it.
TEST_F(NpcTest, JobPastTheNameTableLoadsNothing) {
    // The jobs are one past the last entry, far past it, and negative; a check against the upper
    // end alone would let -7 through.
    for (int32_t job : {int32_t(kNamedJobs), 19998, -7}) {
        CNpc npc;
        npc.SetJob(job);
        EXPECT_EQ(npc.GetSpr(), nullptr);
        EXPECT_EQ(npc.GetAct(), nullptr);
    }
}

TEST_F(NpcTest, PortalsAndInvisibleNpcsTakeNoCell) {
    for (int32_t job : {45, 104, 111, 139, 1002}) {
        // The host outlives the loop's actors, so its log is emptied to count this job's messages
        // alone.
        m_host.modeMessages.clear();
        CNpc npc;
        npc.SetJobId(job);
        npc.RegisterPosition();
        npc.UnregisterPosition();
        EXPECT_EQ(m_host.modeMessages.size(), job == 1002 ? 2u : 0u) << job;
    }
}

// Actions come in groups of eight, and the same state picks a different group by job: attack is 16
// for 1002 but 80 for 6029.
TEST_F(NpcTest, MonsterStatesChooseTheirActions) {
    const struct {
        int32_t job;
        int32_t state;
        int32_t action;
    } cases[] = {
        {1002, kStateWalk, 8},      {1002, kStateAttack, 16}, {6029, kStateAttack, 80},
        {1002, kStateDead, 32},     {6029, kStateDead, 64},   {1002, kStateHitSlide, 24},
        {6029, kStateHitSlide, 48},
    };
    for (const auto& c : cases) {
        CNpc npc;
        npc.SetJobId(c.job);
        npc.SetState(c.state, 0);
        EXPECT_EQ(npc.m_baseAction, c.action) << c.job << " state " << c.state;
        EXPECT_EQ(npc.m_state, c.state);
    }
}

// A companion playing its own action (48 and up) is only moved a frame by a hit: its state stays.
TEST_F(NpcTest, HitDuringAPerformanceKeepsTheState) {
    CNpc npc;
    npc.SetJobId(1002);
    // The fields are set directly, so the hit meets a walking state together with 48, the lowest
    // action that counts as a performance.
    npc.m_state = kStateWalk;
    npc.m_curAction = 48;
    npc.m_baseAction = 48;
    npc.SetState(kStateHitSlide, 0);
    EXPECT_EQ(npc.m_state, kStateWalk);
    EXPECT_EQ(npc.m_baseAction, 48);
}

TEST_F(NpcTest, StandingClearsTheCompanionsPerformances) {
    CCompanions& companions = g_clientContext.Companions();
    // Both counters start at a nonzero value, because one standing companion must clear the
    // homunculus's and the mercenary's alike.
    companions.m_homunPerformance = companions.m_mercPerformance = 29;
    CNpc npc;
    npc.SetJobId(6001);
    npc.SetState(kStateStand, 0);
    EXPECT_EQ(companions.m_homunPerformance, 0);
    EXPECT_EQ(companions.m_mercPerformance, 0);
}

TEST_F(NpcTest, GaugeValuesGoToTheHpGaugeOrTheCompanionsGauge) {
    CNpc monster;
    monster.m_gid = 700;
    monster.SendMsg(nullptr, actor_msgs::kNpcGauge, 40, 90, 0, 0);
    ASSERT_NE(monster.m_hpGauge, nullptr);
    EXPECT_EQ(monster.m_hpGauge->m_cur1, 40);
    EXPECT_EQ(monster.m_hpGauge->m_max1, 90);
    EXPECT_EQ(monster.m_companionGage, nullptr);

    // The message carries zeros this time, yet the gauge must read 12: it points at the
    // companion's record instead of taking the message's values, as the monster's gauge does with
    // 40 and 90.
    g_clientContext.Companions().m_homunId = 701;
    g_clientContext.Companions().m_homunHp = 12;
    CNpc homunculus;
    homunculus.m_gid = 701;
    homunculus.m_actorKind = 8;
    homunculus.SendMsg(nullptr, actor_msgs::kNpcGauge, 0, 0, 0, 0);
    ASSERT_NE(homunculus.m_companionGage, nullptr);
    EXPECT_EQ(homunculus.m_companionGage->m_kind, 8);
    EXPECT_EQ(homunculus.m_companionGage->m_h, 13);
    EXPECT_EQ(*homunculus.m_companionGage->m_pCur1, 12);
    EXPECT_EQ(homunculus.m_hpGauge, nullptr);
}

TEST_F(NpcTest, QuestMarksFollowTheModesRecord) {
    CNpc npc;
    npc.m_gid = 500;
    npc.SetJobId(60);
    const auto marks = [&] {
        int made = 0;
        // rfind from position 0 can match only at the start, so this counts the calls that begin
        // with "sprite ".
        for (const std::string& call : m_host.makerCalls) made += call.rfind("sprite ", 0) == 0;
        return made;
    };
    m_host.questMarks[500] = {2, 5};
    npc.OnProcess();
    npc.OnProcess();
    EXPECT_EQ(marks(), 1);
    ASSERT_NE(npc.m_markSprite, nullptr);
    EXPECT_EQ(m_host.makerCalls.back(), "sprite 38");

    // The unchanged record made no second sprite above; a change in the second value alone, 5 to
    // 6, must make one.
    m_host.questMarks[500] = {2, 6};
    npc.OnProcess();
    EXPECT_EQ(marks(), 2);
    EXPECT_EQ(npc.m_markSubValue, 6);

    // 9999 takes the sprite away but is still remembered as the current mark.
    m_host.questMarks[500] = {9999, 0};
    npc.OnProcess();
    EXPECT_EQ(npc.m_markSprite, nullptr);
    EXPECT_EQ(npc.m_markValue, 9999);
}

}  // namespace
