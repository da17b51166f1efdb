// Id classification: every range at its edges, weapon pairs, alternate bodies, companion and
// view ids, and the questions the context passes up to the game mode's world.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "context/companions.h"
#include "context/context_owners.h"
#include "context/id_classes.h"
#include "context_fixture.h"
#include "support/bare_actor.h"

namespace {

using Predicate = bool (*)(int);

// One predicate with ids it must accept and ids it must refuse. The refused ids sit mostly just
// outside a range, where a wrong comparison would show.
struct RangeCase {
    const char* name;
    Predicate test;
    // The lists refer to arrays created with the table. As the table is a namespace-level
    // constant, those arrays last for the whole run.
    std::initializer_list<int> inside;
    std::initializer_list<int> outside;
};

// clang-format off
const RangeCase kRangeCases[] = {
    {"IsPcJob", CIdClasses::IsPcJob, {0, 28, 4001, 5999}, {-1, 29, 4000, 6000}},
    {"IsNpcJob", CIdClasses::IsNpcJob, {45, 999, 10001, 19998}, {44, 1000, 10000, 19999}},
    {"IsSpecialMonster", CIdClasses::IsSpecialMonster, {1285, 1287}, {1284, 1288}},
    {"IsPetEggItemId", CIdClasses::IsPetEggItemId, {9001, 9099}, {9000, 9100}},
    {"IsHomunOrMercenaryJob", CIdClasses::IsHomunOrMercenaryJob, {6001, 6052}, {6000, 6053}},
    {"IsMercenaryTypeJob", CIdClasses::IsMercenaryTypeJob, {6018, 6052}, {6017, 6053}},
    {"IsHomunJob", CIdClasses::IsHomunJob, {6001, 6016, 6048, 6052}, {6000, 6017, 6047, 6053}},
    {"IsJob6048To6052", CIdClasses::IsJob6048To6052, {6048, 6052}, {6047, 6053}},
    {"IsSuperTyrelJob", CIdClasses::IsSuperTyrelJob, {23, 4045, 4128, 4172}, {22, 24, 4046, 4129, 4171}},
    {"IsSuperTyrelExJob", CIdClasses::IsSuperTyrelExJob, {4190, 4193}, {4189, 4194}},
    {"IsHazumiYomiraJob", CIdClasses::IsHazumiYomiraJob, {4211, 4214}, {4210, 4215}},
    {"IsBabyJob", CIdClasses::IsBabyJob,
     {4023, 4045, 4096, 4112, 4158, 4182, 4191, 4193, 4196, 4205, 4210},
     {4022, 4046, 4095, 4113, 4157, 4183, 4190, 4192, 4197, 4204, 4211}},
    {"IsHomunSkill", CIdClasses::IsHomunSkill, {8000, 8044}, {7999, 8045}},
    {"IsMercenarySkill", CIdClasses::IsMercenarySkill, {8200, 8241, 8400, 8442}, {8199, 8242, 8399, 8443}},
    {"IsSpPercentSkill", CIdClasses::IsSpPercentSkill, {2039, 2464}, {2038, 2040, 2463, 2465}},
    {"IsNameHiddenSkill", CIdClasses::IsNameHiddenSkill, {291, 303}, {290, 304}},
    {"IsActionKind0Or4", CIdClasses::IsActionKind0Or4, {0, 4}, {-1, 1, 3, 5}},
    {"IsEquipLocationSingle", CIdClasses::IsEquipLocationSingle,
     {1024, 2048, 3072, 4096, 5120, 6144, 7168, 8192, 16384, 65536, 131072, 262144, 524288, 1048576, 2097152},
     {0, 1, 1023, 9216, 32768, 3072 + 1, 4194304}},
    {"IsItemTypeGroup20", CIdClasses::IsItemTypeGroup20, {0, 1, 2, 18}, {-1, 3, 17, 19}},
    {"IsItemTypeGroup21", CIdClasses::IsItemTypeGroup21, {4, 5, 8, 9, 11, 15}, {3, 6, 7, 10, 16}},
    {"IsItemTypeGroup22", CIdClasses::IsItemTypeGroup22, {3, 6, 7, 10, 16, 17, 19}, {2, 4, 8, 9, 11, 15, 18, 20}},
};
// clang-format on

TEST(IdClasses, EveryRangeHoldsItsEndsAndNothingBeyond) {
    for (const RangeCase& c : kRangeCases) {
        for (int id : c.inside) EXPECT_TRUE(c.test(id)) << c.name << " " << id;
        for (int id : c.outside) EXPECT_FALSE(c.test(id)) << c.name << " " << id;
    }
    // The second argument chooses between two neighbouring jobs: 19 matches with 0 and not with 1,
    // while 20 matches with 2 and not with 0.
    for (int job : {19, 4020, 4042, 4068, 4075, 4104}) {
        EXPECT_TRUE(CIdClasses::IsMusicianJob(job, 0)) << job;
        EXPECT_FALSE(CIdClasses::IsMusicianJob(job, 1)) << job;
        EXPECT_TRUE(CIdClasses::IsMusicianJob(job + 1, 2)) << job + 1;
        EXPECT_FALSE(CIdClasses::IsMusicianJob(job + 1, 0)) << job + 1;
    }
}

// The order of the hands matters: 1200 with 1300 gives 29, but 1300 with 1200 gives 6. If the
// second item forms no pair with the first, the first item's own class is returned, as 1100 with
// 1350 gives 2. Ids from 13000 pair like those from 1200, and ids from 13400 like those from 1100.
TEST(IdClasses, WeaponPairs) {
    struct Case {
        int first, second, expected;
    };
    const Case cases[] = {
        {0, 0, 0},         {0, 1201, 1},     {0, 1100, 2},      {1100, 1149, 26}, {13400, 1100, 26},
        {1100, 0, 2},      {1100, 1300, 30}, {1100, 1349, 30},  {1100, 1350, 2},  {1200, 13099, 25},
        {13000, 1249, 25}, {1200, 1100, 28}, {1200, 13499, 28}, {1200, 1300, 29}, {1200, 1250, 1},
        {1300, 1349, 27},  {1300, 1200, 6},  {1099, 1100, 0},   {1150, 1100, 0},  {1350, 1300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CIdClasses::GetDualWeaponClass(c.first, c.second), c.expected)
            << c.first << "," << c.second;
}

// A job without an alternate body comes back unchanged, including -1, so callers can use the
// result directly. Several jobs may share one body: 4047 and 4048 both give 4123.
TEST(IdClasses, AlternateBodies) {
    const std::pair<int, int> cases[] = {{0, 4124},    {13, 13},     {25, 4114},   {26, 26},     {4001, 4183},
                                         {4014, 4014}, {4047, 4123}, {4048, 4123}, {4054, 4202}, {4060, 4202},
                                         {4108, 4182}, {4191, 4193}, {4212, 4214}, {4213, 4213}, {-1, -1}};
    for (const auto& [job, body] : cases) EXPECT_EQ(CIdClasses::GetAlternateBodyJob(job), body) << job;
}

TEST(IdClasses, WeaponClassesOfItems) {
    // every id has an empty table entry until the item tables say otherwise
    for (int id : {2101, 2150, 2199}) EXPECT_EQ(CIdClasses::GetWeaponClass(id), -1) << id;
    // The ids on either side of the 2101 to 2199 range take their class from GetItemClass.
    for (int id : {2100, 2200}) EXPECT_EQ(CIdClasses::GetWeaponClass(id), CIdClasses::GetItemClass(id)) << id;
}

class CompanionIds : public ContextTest {};

// An unset id is stored as -1, so a plain comparison would make -1 match. Each question must
// refuse it before comparing.
TEST_F(CompanionIds, StoredIdsMatchOnlyWhenSet) {
    CClientContext& c = g_clientContext;
    EXPECT_FALSE(c.IdClasses().IsMyHomunId(-1)) << "no homunculus is stored";
    EXPECT_FALSE(c.IdClasses().IsMyMercenaryId(-1));
    EXPECT_FALSE(c.IdClasses().IsMyPetId(-1));
    c.Companions().m_homunId = 7;
    c.Companions().m_mercId = 8;
    c.Companions().m_petActorId = 9;
    EXPECT_TRUE(c.IdClasses().IsMyHomunId(7));
    EXPECT_TRUE(c.IdClasses().IsMyMercenaryId(8));
    EXPECT_TRUE(c.IdClasses().IsMyPetId(9));
    // 8 is stored as the mercenary's id, so this shows that the homunculus question looks at its
    // own field alone.
    EXPECT_FALSE(c.IdClasses().IsMyHomunId(8));

    // The id comes first and the position second. Positions 3 and -1 lie outside the three kept
    // and are ignored, which leaves 5, -1 and 6.
    c.IdClasses().SetViewId(5, 0);
    c.IdClasses().SetViewId(6, 2);
    c.IdClasses().SetViewId(9, 3);
    c.IdClasses().SetViewId(9, -1);
    // Reads the ids again at each call, so the same helper serves before and after the reset.
    const auto viewIds = [&c] {
        return std::vector<int>{c.IdClasses().GetViewId(0), c.IdClasses().GetViewId(1),
                                c.IdClasses().GetViewId(2)};
    };
    EXPECT_EQ(viewIds(), (std::vector<int>{5, -1, 6}));
    c.IdClasses().ResetViewIds();
    EXPECT_EQ(viewIds(), (std::vector<int>{-1, -1, -1}));
}

// The answers come from hooks that the game mode supplies. While those are unset the questions
// give false or null instead of failing.
TEST_F(CompanionIds, ActorQuestionsGoToTheGameModesWorld) {
    CClientContext& c = g_clientContext;
    testing_support::BareActor object;
    CGameActor* actor = &object;
    EXPECT_FALSE(c.IdClasses().IsMonsterActor(actor)) << "no world to ask";
    EXPECT_FALSE(c.IdClasses().IsPlayerGuildId(5));
    EXPECT_EQ(c.IdClasses().FindActor(1), nullptr);

    // Static so that the hook, which captures nothing, can return a job the loop changes.
    static int s_job;
    c.Owners().getActorEffectiveJob = [](CGameActor*) { return s_job; };
    // Monsters are the jobs strictly between 1000 and 4000, so both ends are tested from either
    // side.
    for (const auto& [job, monster] : {std::pair{1000, false}, {1001, true}, {3999, true}, {4000, false}}) {
        s_job = job;
        EXPECT_EQ(c.IdClasses().IsMonsterActor(actor), monster) << job;
    }
    EXPECT_FALSE(c.IdClasses().IsMonsterActor(nullptr));

    // The hook reports success by its return value and the guild through the reference.
    c.Owners().getPlayerGuildId = [](int& id) {
        id = 5;
        return true;
    };
    EXPECT_TRUE(c.IdClasses().IsPlayerGuildId(5));
    EXPECT_FALSE(c.IdClasses().IsPlayerGuildId(6));
    // The hook succeeds and its id equals the one asked about, so the false below comes from
    // refusing 0 itself.
    c.Owners().getPlayerGuildId = [](int& id) {
        id = 0;
        return true;
    };
    EXPECT_FALSE(c.IdClasses().IsPlayerGuildId(0)) << "guild 0 is no guild";
}

// The first table's result is the key into the second: 1 gives 4008, which gives 4060. 7 has no
// entry in the second table and stands as it is. A bad or absent first entry gives -1, which
// differs from the 0 returned when no scripts are loaded.
TEST_F(CompanionIds, JobInheritanceReadsBothScriptTables) {
    CClientContext& c = g_clientContext;
    EXPECT_EQ(c.IdClasses().GetJobInherit(1), 0) << "no scripts";
    ASSERT_TRUE(
        Run("JobInheritTable = {[1] = 4008, [2] = 7, [3] = 'x'}\n"
            "JOB_INHERIT_LIST2 = {[4008] = 4060}\n"));
    EXPECT_EQ(c.IdClasses().GetJobInherit(1), 4060) << "the second table's entry";
    EXPECT_EQ(c.IdClasses().GetJobInherit(2), 7) << "none there: the first table's";
    EXPECT_EQ(c.IdClasses().GetJobInherit(3), -1) << "not a number";
    EXPECT_EQ(c.IdClasses().GetJobInherit(4), -1) << "absent";
}

}  // namespace
