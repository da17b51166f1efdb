// Effect-state bits and the job rules: every group of rows at a job of its own, with classes in and
// out of its set.
#include <gtest/gtest.h>

#include <initializer_list>

#include "context/job_rules.h"
#include "context/player_status.h"
#include "context_fixture.h"
#include "render/screen_effect_state.h"
#include "support/kept_values.h"

namespace {

// Calls the state-bit functions through tables that pair each with its bit number, so a function
// that reads a neighbouring bit fails under the number it should have read.
TEST(StateBits, EachTestReadsItsOwnBit) {
    using Bit = bool (*)(uint32_t);
    using Change = bool (*)(uint32_t, uint32_t);
    // clang-format off
    const std::pair<Bit, int> bits[] = {
        {CJobRules::IsStateBit0, 0}, {CJobRules::IsStateBit1, 1}, {CJobRules::IsStateBit2, 2},
        {CJobRules::IsStateBit4, 4}, {CJobRules::IsStateBit5, 5}, {CJobRules::IsStateBit6, 6},
        {CJobRules::IsStateBit11, 11}, {CJobRules::IsStateBit12, 12}, {CJobRules::IsStateBit13, 13},
        {CJobRules::IsStateBit14, 14}, {CJobRules::IsStateBit15, 15}, {CJobRules::IsStateBit16, 16},
        {CJobRules::IsStateBit18, 18}, {CJobRules::IsStateBit19, 19}, {CJobRules::IsStateBit20, 20},
        {CJobRules::IsStateBit21, 21}, {CJobRules::IsStateBit22, 22}, {CJobRules::IsStateBit23, 23},
        {CJobRules::IsStateBit24, 24}, {CJobRules::IsStateBit25, 25}, {CJobRules::IsStateBit26, 26},
        {CJobRules::IsStateBit27, 27},
    };
    const std::pair<Change, int> changes[] = {
        {CJobRules::StateBit0Changed, 0}, {CJobRules::StateBit1Changed, 1},
        {CJobRules::StateBit2Changed, 2}, {CJobRules::StateBit4Changed, 4},
        {CJobRules::StateBit5Changed, 5}, {CJobRules::StateBit6Changed, 6},
        {CJobRules::StateBit13Changed, 13}, {CJobRules::StateBit15Changed, 15},
        {CJobRules::StateBit19Changed, 19}, {CJobRules::StateBit20Changed, 20},
        {CJobRules::StateBit21Changed, 21}, {CJobRules::StateBit22Changed, 22},
        {CJobRules::StateBit23Changed, 23}, {CJobRules::StateBit24Changed, 24},
        {CJobRules::StateBit25Changed, 25}, {CJobRules::StateBit26Changed, 26},
    };
    // clang-format on
    for (const auto& [test, bit] : bits) {
        // First the tested bit alone, then every bit except that one. The pair catches a mask that
        // is too narrow, too wide or shifted.
        EXPECT_TRUE(test(1u << bit)) << bit;
        EXPECT_FALSE(test(~(1u << bit))) << bit;
    }
    for (const auto& [test, bit] : changes) {
        // XOR flips just the tested bit, then every other bit. The pattern has set and clear bits,
        // so changes in both directions are covered: bit 4 goes from 1 to 0, bit 0 from 0 to 1.
        EXPECT_TRUE(test(0xF0F0F0F0, 0xF0F0F0F0 ^ (1u << bit))) << bit;
        EXPECT_FALSE(test(0xF0F0F0F0, 0xF0F0F0F0 ^ ~(1u << bit))) << bit;
    }
    // The top bit is a bystander: setting and clearing bit 6 (0x40) must leave it as it was.
    uint32_t word = 0x80000000;
    CJobRules::SetStateBit6(word);
    EXPECT_EQ(word, 0x80000040u);
    CJobRules::ClearStateBit6(word);
    EXPECT_EQ(word, 0x80000000u);
}

class JobRules : public ContextTest {};

TEST_F(JobRules, TheShownJobFollowsTheFirstRuleThatApplies) {
    struct Case {
        int job;
        std::initializer_list<int> bits;
        int shown;
    };
    // Rows with several bits settle which rule comes first. Job 4054 with bits 19 and 23 shows
    // 4080, and the row with 5 and 19 gives 4080 too, so bit 19 decides over 23. A bit with no
    // rule for the job changes nothing, as with 4058 and bit 21.
    const Case cases[] = {
        {7, {5}, 13},           {4102, {5}, 4110},          {7, {}, 7},         {7, {19}, 7},
        {4054, {19, 23}, 4080}, {4054, {23, 24}, 4088},     {4060, {24}, 4091}, {4060, {25}, 4093},
        {4054, {26}, 4094},     {4096, {19}, 4109},         {4047, {15}, 4048}, {4047, {5}, 4047},
        {4056, {21}, 4084},     {4098, {21, 22}, 4111},     {4100, {22}, 4112}, {4058, {21}, 4058},
        {4054, {5, 19}, 4080},  {4054, {0, 1, 2, 3}, 4054},
    };
    CClientContext& c = g_clientContext;
    for (const Case& k : cases) {
        c.PlayerStatus().SetJob(k.job);
        // Starts every row from no bits, or those of the row before would still count and might
        // pick an earlier rule.
        c.PlayerStatus().m_effectState = 0;
        for (int bit : k.bits) c.PlayerStatus().m_effectState |= 1u << bit;
        EXPECT_EQ(c.JobRules().GetEffectiveJob(), k.shown) << k.job << " " << c.PlayerStatus().m_effectState;
    }
}

TEST_F(JobRules, AttackActionsSuitTheirJobsWeaponClasses) {
    struct Case {
        // The same job can suit different classes depending on the hand value, so the two belong
        // together in a row.
        int job, hand;
        std::initializer_list<int> suits;
        std::initializer_list<int> failsWith;
    };
    // An empty list means that no class was expected on that side. Job 3 accepts even 99 and -1
    // but refuses 11, which shows that values outside the usual range do not fail by themselves.
    const Case cases[] = {
        {0, 0, {1}, {2, 10}},
        {4191, 1, {2, 3, 6, 10, 23}, {1, 4, 5, 11}},
        {23, 2, {}, {1, 2}},
        {2, 1, {1}, {2}},
        {4028, 0, {1}, {0}},
        {4080, 0, {4, 5}, {1, 6}},
        {4083, 1, {5}, {3}},
        {4088, 0, {4}, {1}},
        {4096, 0, {5}, {7}},
        {3, 0, {0, 1, 30, 99, -1}, {11}},
        {4099, 0, {15}, {1}},
        {4111, 1, {11}, {1}},
        {9, 1, {1}, {10, 23}},
        {4049, 0, {10, 23}, {1}},
        {4097, 2, {}, {1, 10}},
        {4112, 0, {2, 6, 7, 8}, {1, 3}},
        {12, 0, {16, 25, 30}, {24, 1, 2}},
        {4106, 0, {0, 12}, {1}},
        {4103, 1, {5, 10, 15, 23}, {1}},
        {24, 0, {18, 21}, {17, 22}},
        {25, 0, {22}, {21}},
        {26, 0, {}, {0, 1, 22}},
        {4050, 0, {}, {1}},
    };
    CClientContext& c = g_clientContext;
    for (const Case& k : cases) {
        for (int w : k.suits)
            EXPECT_TRUE(c.JobRules().IsJobWeaponMatch(k.job, k.hand, w)) << k.job << " " << w;
        for (int w : k.failsWith)
            EXPECT_FALSE(c.JobRules().IsJobWeaponMatch(k.job, k.hand, w)) << k.job << " " << w;
    }
}

TEST_F(JobRules, APackedPairIsJudgedByItsRightHandItemAndTheScriptsRealClass) {
    CClientContext& c = g_clientContext;
    // until the item tables fill in classes, items have class 0 and the ids 2101-2199 class -1
    EXPECT_TRUE(c.JobRules().IsJobWeaponMatch(15, 0, (2150u << 16) | 1100)) << "the right item's class 0";
    // The low 16 bits are the right-hand item and the high 16 bits the left. This is the pair
    // above with its halves swapped, so the result must turn from true to false.
    EXPECT_FALSE(c.JobRules().IsJobWeaponMatch(15, 0, (1100u << 16) | 2150)) << "the right item's class -1";
    EXPECT_FALSE(c.JobRules().IsJobWeaponMatch(12, 0, (1100u << 16) | 1201))
        << "no left class: the right item alone";
    // The high half is 0x9000 = 36864, which sets the top bit and makes the value negative as a
    // signed int. The left id must therefore be unpacked as unsigned.
    EXPECT_TRUE(c.JobRules().IsJobWeaponMatch(15, 0, 0x90000001u))
        << "a left item id above 32767 still unpacks";

    // A plain class goes through the script's GetRealWeaponId before it is judged. Class 3 becomes
    // 11, which job 6 accepts, while 12 comes back unchanged and is refused.
    ASSERT_TRUE(Run("function GetRealWeaponId(c) if c == 3 then return 11 end return c end"));
    EXPECT_TRUE(c.JobRules().IsJobWeaponMatch(6, 0, 3));
    EXPECT_FALSE(c.JobRules().IsJobWeaponMatch(6, 0, 12));
}

TEST(JobSprites, WeaponClassesOfJobs) {
    struct Case {
        int job;
        std::initializer_list<int> drawn;
        std::initializer_list<int> notDrawn;
    };
    // Job 4051 accepts every class tried, even -5 and 99, so its rule does not check the range.
    // Job 99 draws class 1 but not 0 or 2.
    const Case cases[] = {
        {4190, {1, 2, 6, 8, 10, 23}, {3, 11}},
        {4088, {1, 9}, {0, 10}},
        {4049, {1, 10, 23}, {2}},
        {4111, {1, 11}, {2}},
        {4027, {8, 10, 23}, {1}},
        {4112, {1, 2, 6, 7, 8}, {3}},
        {4108, {1, 2, 11}, {3}},
        {4099, {8, 10, 15, 23}, {1}},
        {4101, {1, 2, 6, 16, 25, 30}, {3, 24}},
        {4110, {1, 8}, {9}},
        {4106, {8, 10, 12, 23}, {1}},
        {4103, {1, 2, 10, 15, 23}, {3}},
        {4107, {1, 2, 6, 7, 8, 10, 23}, {3}},
        {4104, {1, 11, 13}, {2}},
        {24, {17, 21}, {1, 22}},
        {25, {22}, {1}},
        {4048, {15}, {1}},
        {4051, {-5, 0, 1, 99}, {}},
        {99, {1}, {2, 0}},
    };
    for (const Case& k : cases) {
        for (int c : k.drawn) EXPECT_TRUE(CJobRules::IsWeaponClassOfJob(k.job, c)) << k.job << " " << c;
        for (int c : k.notDrawn) EXPECT_FALSE(CJobRules::IsWeaponClassOfJob(k.job, c)) << k.job << " " << c;
    }
}

TEST(JobSprites, ShieldsOfJobs) {
    struct Case {
        int job;
        int largest;  // shield classes 1 to this are drawn
    };
    // A largest class of 0 means that the job draws none of the classes tried.
    const Case cases[] = {{1, 4},    {4102, 4}, {4, 2},    {6, 2},    {4029, 2}, {4101, 2},
                          {4108, 2}, {0, 1},    {4069, 1}, {4191, 1}, {13, 0},   {4047, 0}};
    for (const Case& k : cases) {
        // Runs one step past the range at both ends: class 0 must fail for every job, and class 5
        // lies above the highest limit of 4.
        for (int v = 0; v <= 5; ++v)
            EXPECT_EQ(CJobRules::HasJobShieldSprite(k.job, v), v >= 1 && v <= k.largest) << k.job << " " << v;
        // an item id is read as its item's class: 0 for now
        EXPECT_FALSE(CJobRules::HasJobShieldSprite(k.job, 2001)) << k.job;
    }
}

TEST(JobSprites, AttackMotionFactors) {
    struct Case {
        int job, hand, weaponClass, kind;
        float factor;
    };
    // Neighbouring rows change one input at a time. With kind 1, job 4190 gets 5.85 at hand 1 but
    // 6.0 at hand 0, and job 4101 gets 3.0 for class 25 but 6.0 for class 24.
    const Case cases[] = {
        {5, 0, 0, 0, 5.85f},   {6, 1, 0, 0, 5.75f},   {5, 0, 0, 1, 6.0f},     {4190, 1, 0, 1, 5.85f},
        {4190, 0, 0, 1, 6.0f}, {4001, 1, 0, 1, 6.0f}, {4101, 0, 25, 1, 3.0f}, {4101, 0, 24, 1, 6.0f},
        {12, 0, 16, 0, 6.0f},  {12, 0, 30, 1, 3.0f},
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(CJobRules::GetAttackMotionFactor(k.job, k.hand, k.weaponClass, k.kind), k.factor)
            << k.job << " " << k.kind;
}

TEST(JobSprites, TheScreenEffectOfKind2LastsWhileItsCounterRuns) {
    // The counter runs while it is not 0, so -1 counts as running too. The last row has a running
    // counter but kind 1, which must not pass.
    const std::tuple<int32_t, uint8_t, bool> cases[] = {
        {10000, 2, true}, {-1, 2, true}, {0, 2, false}, {1, 1, false}};
    testing_support::KeptValues kept;
    // The loop overwrites this global in every row, so it is handed to the keeper first.
    kept.Keep(g_screenEffectState);
    for (const auto& [counter, kind, on] : cases) {
        g_screenEffectState = {counter, kind};
        // The kind is a uint8_t, which a stream would print as a character, hence the conversion
        // to int.
        EXPECT_EQ(CJobRules::IsLastingScreenEffect(), on) << counter << " " << int(kind);
    }
}

}  // namespace
