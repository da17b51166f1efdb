// The built-in skill tables: the use and cast tables with the Lua begin effect before them, and
// the hit effect tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "context/skill_effect_hooks.h"
#include "context/skill_effects.h"
#include "context/skill_hit_effects.h"
#include "context/skill_id_table.h"
#include "context/skill_motion_tables.h"
#include "context_fixture.h"

namespace {

// Every skill of a table with the number of ranges that hold it.
std::map<int32_t, int> CountRows(SkillIdTable table) {
    // Both ends of a range belong to it, so a range from 10 to 12 counts three skills. A skill
    // listed by two ranges ends up with 2.
    std::map<int32_t, int> counts;
    ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t, int32_t) {
        for (int32_t skill = first; skill <= last; ++skill) ++counts[skill];
    });
    return counts;
}

// Since the first line listing a skill wins, a second row for it would have no effect, which is
// why a count above 1 fails. The effect-only list merely changes how a row is applied, so an id in
// it without a row would do nothing.
void ExpectConsistent(SkillIdTable table, SkillIdTable effectOnly) {
    const std::map<int32_t, int> rows = CountRows(table);
    for (const auto& [skill, count] : rows) EXPECT_EQ(count, 1) << "skill " << skill << " in two rows";
    for (const auto& [skill, count] : CountRows(effectOnly))
        EXPECT_TRUE(rows.contains(skill)) << "skill " << skill << " sets only the effect of no row";
}

TEST(SkillMotionTables, NoSkillHasTwoRowsAndEveryEffectOnlySkillHasOne) {
    ExpectConsistent(SkillUseTable(), SkillUseEffectOnlyIds());
    ExpectConsistent(SkillCastTable(), SkillCastEffectOnlyIds());
}

// Lines may list an id twice: the first keeps it, and a later range keeps the ids around it. Ids
// spanning too far for an index by id are found by searching the ranges, alike.
TEST(SkillIdIndex, TheFirstLineListingASkillGivesItsValues) {
    // SkillValues sets the values for the ids after it, up to the next SkillValues; {3, 4} stands
    // before the first and gets 0 and 0. {5, 25} overlaps {10, 20}, so 5 to 9 and 21 to 25 take
    // (5, 6) while 10 to 20 keep (1, 2). The later 15 and 30 are already taken and change nothing.
    constexpr SkillIdEntry kTable[] = {
        {3, 4}, SkillValues(1, 2), {10, 20}, 30, SkillValues(5, 6), {5, 25}, 15, 30, {40, 41},
    };
    // The same lines plus one far id, so both tables must give the same answers for the cases
    // below. 200000 stretches the span of ids enough to make the lookup search the ranges.
    constexpr SkillIdEntry kWideTable[] = {
        {3, 4}, SkillValues(1, 2), {10, 20},          30,     SkillValues(5, 6), {5, 25}, 15,
        30,     {40, 41},          SkillValues(7, 8), 200000,
    };
    const SkillIdIndex wide(kWideTable);
    int32_t farA = 0, farB = 0;
    EXPECT_TRUE(wide.Find(200000, farA, farB));
    EXPECT_EQ(std::pair(farA, farB), std::pair(7, 8));
    // The neighbour of the far id belongs to no range and must not be found.
    EXPECT_FALSE(wide.Holds(199999));
    for (const SkillIdIndex& index : {SkillIdIndex(kTable), wide}) {
        const struct {
            int32_t skill;
            bool found;
            int32_t a, b;
        } cases[] = {
            {3, true, 0, 0},  {4, true, 0, 0},  {5, true, 5, 6},  {9, true, 5, 6},   {10, true, 1, 2},
            {15, true, 1, 2}, {20, true, 1, 2}, {21, true, 5, 6}, {25, true, 5, 6},  {26, false, 0, 0},
            {30, true, 1, 2}, {41, true, 5, 6}, {2, false, 0, 0}, {42, false, 0, 0}, {-1, false, 0, 0},
        };
        for (const auto& c : cases) {
            // Start values that no line of the tables holds, so the 0 and 0 expected for skill 3
            // must have been written by Find. After a miss the outputs are not compared.
            int32_t a = -9, b = -9;
            EXPECT_EQ(index.Find(c.skill, a, b), c.found) << "skill " << c.skill;
            EXPECT_EQ(index.Holds(c.skill), c.found) << "skill " << c.skill;
            if (c.found) {
                EXPECT_EQ(std::pair(a, b), std::pair(c.a, c.b)) << "skill " << c.skill;
            }
        }
    }
}

using SkillMotions = ContextTest;

// An effect or motion of -1 is a value a row can give, different from being unlisted: skill 28 has
// effect -1 with motion 7, while the unlisted skill 1 gets 16 and 7.
TEST_F(SkillMotions, UseTableRows) {
    const struct {
        int skill, effect, motion;
    } cases[] = {
        {1, 16, 7},      // unlisted
        {2028, 16, -1},  // a single row
        {14, 12, 7},     {28, -1, 7},    {47, -1, 2},     {416, -1, 23}, {8410, 56, 7},
        {2270, 548, 44}, {3008, -1, 36}, {2263, 441, -1}, {109, -1, 2},
    };
    for (const auto& c : cases) {
        int effect = 0, motion = 0;
        g_clientContext.SkillEffects().GetSkillUseEffect(c.skill, effect, motion);
        EXPECT_EQ(effect, c.effect) << "skill " << c.skill;
        EXPECT_EQ(motion, c.motion) << "skill " << c.skill;
    }
}

// The plain circle is effect 12. Elements 1 to 6 turn it into 54, 56, 55, 57, 59 and 58; 0 and 7
// leave it. Skill 2270 has 55 in its own right: with element 1 a plain circle would have become
// 54. For skill 271 the job decides: 4016 gives 510, while 4015 and 0 give 328.
TEST_F(SkillMotions, CastTableRowsWithElementsAndTheCastersJob) {
    const struct {
        int skill, element, job, effect, motion;
    } cases[] = {
        {1, 3, 0, 16, 8},   // unlisted
        {10, 3, 0, 55, 8},  // the plain circle takes the element's
        {10, 1, 0, 54, 8},    {10, 6, 0, 58, 8},      {10, 0, 0, 12, 8},
        {10, 7, 0, 12, 8},    {57, 3, 0, 144, 2},  // not the plain circle: no element
        {2256, 5, 0, 59, -1}, {446, 2, 0, 56, 12},    {2444, 4, 0, 57, -1},
        {2270, 1, 0, 55, -1}, {271, 0, 4015, 328, 8}, {271, 0, 4016, 510, 8},
        {271, 0, 0, 328, 8},  {2267, 0, 0, 775, -1},  {1011, 0, 0, -1, 16},
    };
    for (const auto& c : cases) {
        int effect = 0, motion = 0;
        g_clientContext.SkillEffects().GetSkillCastEffect(c.skill, effect, motion, c.element, c.job);
        EXPECT_EQ(effect, c.effect) << "skill " << c.skill << " element " << c.element;
        EXPECT_EQ(motion, c.motion) << "skill " << c.skill << " element " << c.element;
    }
}

// Every skill against a plain reading of its table: the first line listing it gives the effect
// and, unless an effect-only row lists it too, the motion; an unlisted skill keeps effect 16 and
// the default motion.
TEST_F(SkillMotions, EverySkillTakesItsFirstLineAndEffectOnlyRowsKeepTheMotion) {
    // The loop below also casts the skills that play a sound, so the wave hook is replaced by one
    // that does nothing.
    g_clientContext.SkillEffects().m_skillEffectHooks.playWave = [](const char*, const Vector3d&, int32_t,
                                                                    int32_t, float) {};
    // Builds the expected result from the ranges alone and compares it with the real lookup for
    // every id, so a fault in the index cannot hide in the expectation too.
    const auto check = [](SkillIdTable table, SkillIdTable effectOnly, int32_t defaultMotion, bool cast) {
        std::map<int32_t, std::pair<int32_t, int32_t>> rows;
        // emplace leaves an existing key alone, which is what makes the first line win here. Plain
        // assignment would let the last one win.
        ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t effect, int32_t motion) {
            for (int32_t skill = first; skill <= last; ++skill)
                rows.emplace(skill, std::pair(effect, motion));
        });
        const std::map<int32_t, int> kept = CountRows(effectOnly);
        // Runs from -1 to one past the highest listed skill, so unlisted ids at both ends and in
        // the gaps are tried as well.
        for (int32_t skill = -1; skill <= rows.rbegin()->first + 1; ++skill) {
            std::pair<int32_t, int32_t> want(16, defaultMotion);
            if (const auto row = rows.find(skill); row != rows.end())
                want = {row->second.first, kept.contains(skill) ? defaultMotion : row->second.second};
            // The casting circle by the caster's job: a caster of job 0 takes the first circle's.
            if (cast && want.first == INT32_MIN) want.first = 328;
            int effect = 0, motion = 0;
            // Element 0 leaves the plain circle as it is, so the effect can be compared with the
            // table's own value.
            if (cast)
                g_clientContext.SkillEffects().GetSkillCastEffect(skill, effect, motion, 0, 0);
            else
                g_clientContext.SkillEffects().GetSkillUseEffect(skill, effect, motion);
            EXPECT_EQ(std::pair(effect, motion), want) << (cast ? "cast" : "use") << " of skill " << skill;
        }
    };
    // The default motion is 7 for a use and 8 for a cast.
    check(SkillUseTable(), SkillUseEffectOnlyIds(), 7, false);
    check(SkillCastTable(), SkillCastEffectOnlyIds(), 8, true);
}

// Lets the wave hook, which captures nothing, reach the test's local list. It is meant for use
// only while that test runs.
std::vector<std::string>* g_castWaves = nullptr;

TEST_F(SkillMotions, ThreeCastsPlayTheirSound) {
    std::vector<std::string> waves;
    g_castWaves = &waves;
    g_clientContext.SkillEffects().m_skillEffectHooks.playWave =
        [](const char* name, const Vector3d& at, int32_t farDistance, int32_t nearDistance, float factor) {
            EXPECT_TRUE(at.x == 0 && at.y == 0 && at.z == 0 && farDistance == 250 && nearDistance == 40 &&
                        factor == 1.0f);
            g_castWaves->push_back(name);
        };
    // Five skills are cast but three names are expected, so the list checks the silence of the
    // others along with the order of the sounds.
    for (int skill : {2351, 2352, 2419, 2431, 2432}) {
        int effect = 0, motion = 0;
        g_clientContext.SkillEffects().GetSkillCastEffect(skill, effect, motion, 1, 0);
    }
    const std::vector<std::string> want = {"effect\\월광소야곡.wav", "effect\\심연의가락.wav",
                                           "effect\\미르단의이슬.wav"};
    EXPECT_EQ(waves, want);
}

// The script knows ids from 10 up. Skill 10 gets both values from it. Others get -1 as the begin
// effect, so the table supplies the effect, while the Lua motion 5 survives unless the row sets a
// motion: skill 11 ends with 12 and 5, skill 47 with -1 and 2. Skill 12 raises an error for its
// motion and falls back to 7.
TEST_F(SkillMotions, TheLuaBeginEffectComesFirst) {
    ASSERT_TRUE(
        Run("function HaveSkillEffectInfo(id) return id >= 10 end\n"
            "function GetBeginEffectID(id) if id == 10 then return 12 end return -1 end\n"
            "function GetBeginMotionType(id)\n"
            "  if id == 10 then return 3 end\n"
            "  if id == 12 then error('no motion') end\n"
            "  return 5\n"
            "end"));
    const struct {
        int skill;
        bool cast;
        int effect, motion;
    } cases[] = {
        {10, true, 12, 3},   // kept as it is: no element's circle
        {10, false, 12, 3},  // the use as well
        {1, false, 16, 7},   // the Lua data does not know it
        {11, false, 12, 5},  // a row that sets only the effect keeps the Lua motion
        {47, false, -1, 2},  // a row that sets the motion too
        {9999, false, 16, 5}, {9999, true, 16, 5},
        {12, false, 12, 7},  // a failed motion query leaves the motion
    };
    // Casts pass element 3, which would turn a plain circle 12 into 55. Skill 10 staying at 12
    // shows that a begin effect from Lua is left alone.
    for (const auto& c : cases) {
        int effect = 0, motion = 0;
        if (c.cast)
            g_clientContext.SkillEffects().GetSkillCastEffect(c.skill, effect, motion, 3, 0);
        else
            g_clientContext.SkillEffects().GetSkillUseEffect(c.skill, effect, motion);
        EXPECT_EQ(effect, c.effect) << "skill " << c.skill;
        EXPECT_EQ(motion, c.motion) << "skill " << c.skill;
    }
    // For a skill the script does not know the answer is -1 and the caller's motion is not
    // touched, hence the odd start value.
    int motion = 42;
    EXPECT_EQ(g_clientContext.SkillEffects().GetSkillBeginEffect(1, &motion), -1);
    EXPECT_EQ(motion, 42);
}

// The tables are indexed by skill id directly, so 5301 entries cover 0 to 5300. -1 marks a skill
// without a value, whereas the 0 that skill 0 has in the target table is a real one.
TEST_F(SkillMotions, HitEffectTables) {
    g_clientContext.SkillHitEffects().InitSkillHitEffectTables();
    // Copies, not references, because the tables are spoiled and built again further down and then
    // compared with these.
    const std::vector<int32_t> user = g_clientContext.SkillHitEffects().m_skillUserHitEffects;
    const std::vector<int32_t> target = g_clientContext.SkillHitEffects().m_skillTargetHitValues;
    ASSERT_EQ(user.size(), 5301u);
    ASSERT_EQ(target.size(), 5301u);
    const struct {
        int skill, user, target;
    } cases[] = {
        {0, -1, 0},      {7, 16, 17},   {12, -1, -1},    {5300, -1, -1}, {13, 15, 1},  {53, 16, 1},
        {724, 1053, -1}, {1016, -1, 2}, {2449, -1, 182}, {2518, -1, 1},  {42, -1, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(user[c.skill], c.user) << "skill " << c.skill;
        EXPECT_EQ(target[c.skill], c.target) << "skill " << c.skill;
    }
    // The totals catch an entry added or lost at an id the cases above do not name. Adding a skill
    // to a table means raising its number here.
    EXPECT_EQ(std::count_if(user.begin(), user.end(), [](int32_t v) { return v != -1; }), 33);
    EXPECT_EQ(std::count_if(target.begin(), target.end(), [](int32_t v) { return v != -1; }), 138);

    // One table is cut to three wrong values and the other emptied. A second initialisation must
    // give the same size and content, so it cannot append to what is there or rely on the old
    // length.
    g_clientContext.SkillHitEffects().m_skillUserHitEffects.assign(3, 5);
    g_clientContext.SkillHitEffects().m_skillTargetHitValues.clear();
    g_clientContext.SkillHitEffects().InitSkillHitEffectTables();
    EXPECT_EQ(g_clientContext.SkillHitEffects().m_skillUserHitEffects, user);
    EXPECT_EQ(g_clientContext.SkillHitEffects().m_skillTargetHitValues, target);
}

}  // namespace
