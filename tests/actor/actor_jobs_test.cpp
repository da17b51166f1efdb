// The actor's job rules: the effective job under transformation and mount bits, mounted jobs stored
// as their base, the action bases that depend on job, weapon and display job, and the script radius.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "actor_fixture.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "support/test_env.h"

namespace {

constexpr int32_t Bits(std::initializer_list<int> bits) {
    int32_t word = 0;
    for (int bit : bits) word |= int32_t(1u << bit);
    return word;
}

using ActorJobs = ActorTest;

TEST_F(ActorJobs, EffectiveJobTakesTheFirstRuleThatHolds) {
    struct Case {
        int32_t job, effectState, effective;
    } cases[] = {
        {7, Bits({12, 15}), 22},       // bit 12 beats bit 15
        {7, Bits({16, 15}), 7},        // bits 16, 18 and 27 hold back while bit 15 is set
        {7, Bits({18, 15}), 7},        //
        {7, Bits({27, 15, 5}), 13},    // and the mount rows still apply
        {7, Bits({16, 18}), 26},       // the earlier row wins
        {4008, Bits({27}), 28},        //
        {4047, Bits({15}), 4048},      //
        {4054, Bits({19, 23}), 4080},  //
        {4054, Bits({23}), 4088},      //
        {4060, Bits({26}), 4095},      //
        {4098, Bits({21}), 4111},      //
        {4100, Bits({22}), 4112},      //
        {4056, Bits({22}), 4056},      // a mount bit of another job
        {1002, Bits({5}), 1002},       //
        {-3, Bits({5, 19}), -3},       //
        {INT32_MAX, 0, INT32_MAX},     //
    };
    TestActor actor;
    for (const Case& c : cases) {
        actor.m_job = c.job;
        actor.m_effectState = c.effectState;
        EXPECT_EQ(actor.GetEffectiveJob(), c.effective) << c.job << " " << std::hex << c.effectState;
    }
    // Records carry their own effect state; only the mount rows apply to them.
    EXPECT_EQ(CGameActor::MapMountedJob(7, Bits({12, 5})), 13);
    EXPECT_EQ(CGameActor::MapMountedJob(4054, Bits({24})), 4090);
}

TEST_F(ActorJobs, AMountedJobIsStoredAsItsBaseAndTheLookTakesTheEffectiveJob) {
    struct Case {
        int32_t given, stored;
    } cases[] = {{13, 7},      {21, 14},
                 {4048, 4047}, {4080, 4054},
                 {4094, 4054}, {4095, 4060},
                 {4109, 4096}, {4112, 4100},
                 {7, 7},       {4054, 4054},
                 {1002, 1002}, {-1, -1},
                 {0, 0},       {INT32_MIN, INT32_MIN}};
    for (const Case& c : cases) {
        TestActor actor;
        actor.SetJobId(c.given);
        EXPECT_EQ(actor.m_job, c.stored) << c.given;
        EXPECT_EQ(actor.shownJobs, std::vector<int32_t>{c.stored}) << c.given;
    }
    TestActor mounted;
    mounted.m_effectState = Bits({15});
    mounted.SetJobId(4048);
    EXPECT_EQ(mounted.m_job, 4047);
    EXPECT_EQ(mounted.shownJobs, std::vector<int32_t>{4048});
    TestActor transformed;
    transformed.m_effectState = Bits({12, 15});
    transformed.SetJobId(4048);
    EXPECT_EQ(transformed.shownJobs, std::vector<int32_t>{22});
    transformed.SetSex(7);
    EXPECT_EQ(transformed.m_sex, 1);
}

TEST_F(ActorJobs, ActionBasesFollowWeaponJobAndDisplayJob) {
    TestActor actor;
    actor.m_job = 1;  // a sword job: weapon classes 4 and 5 suit its casting pose
    actor.weapon = 4;
    EXPECT_EQ(actor.GetActionBase(13), 88);
    actor.weapon = 1;
    EXPECT_EQ(actor.GetActionBase(13), 80);
    EXPECT_EQ(actor.GetActionBase(26), 40);
    actor.m_job = 4049;
    EXPECT_EQ(actor.GetActionBase(26), 88);
    EXPECT_EQ(CGameActor::GetOverrideKind(651), 1);
    EXPECT_EQ(CGameActor::GetOverrideKind(665), 2);
    EXPECT_EQ(CGameActor::GetOverrideKind(621), 0);

    // Dying plays the state's action group, or the hit group of a display job.
    TestActor plain, disguised;
    disguised.m_jobOverride[1] = 1002;
    plain.SetState(3, 0);
    disguised.SetState(3, 0);
    EXPECT_EQ(plain.m_baseAction, 64);
    EXPECT_EQ(disguised.m_baseAction, 32);
    EXPECT_EQ(disguised.GetDisplayJob(), 1002);
    disguised.m_jobOverride[3] = 5;
    EXPECT_EQ(disguised.GetDisplayJob(), 5);
}

// The script's answers as the actor takes them: usable numbers as they are, others as 0, and a
// script that fails shows its box once however often it is asked.
TEST_F(ActorJobs, LocationRadiusFromTheScript) {
    std::unique_ptr<CLuaHost>& slot = g_clientContext.LuaDataFiles().m_luaHost;
    std::unique_ptr<CLuaHost> saved = std::move(slot);
    slot = std::make_unique<CLuaHost>();
    slot->Open();
    const std::string script =
        "function GetNpcLocationRadius(job)\n"
        "  if job == 1 then return 0/0 end\n"
        "  if job == 2 then return 1e300 end\n"
        "  if job == 3 then return -7 end\n"
        "  if job == 4 then error('no radius') end\n"
        "  return job * 2\n"
        "end";
    ASSERT_TRUE(slot->RunChunk("test", reinterpret_cast<const uint8_t*>(script.data()), script.size()));
    testing_support::BoxRecorder boxes;
    TestActor actor;
    for (const auto& [job, radius] : {std::pair{10, 20}, {1, 0}, {2, 0}, {3, 0}}) {
        actor.m_job = job;
        EXPECT_EQ(actor.GetLocationRadius(), radius) << job;
    }
    EXPECT_TRUE(boxes.boxes.empty());
    actor.m_job = 4;
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(actor.GetLocationRadius(), 0);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    slot = std::move(saved);
}

}  // namespace
