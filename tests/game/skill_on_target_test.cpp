// A skill used on a target: the rows' consistency, the motion, shout and turn that every use gets,
// and the rows whose effects hang on the value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "chat_fixture.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "effect/classes/throw_item_effect.h"
#include "effect/framework/effect.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/particle.h"
#include "game/ground_cell_points.h"
#include "game/handlers/skill_on_target_rows.h"
#include "net/packet_builder.h"
#include "recording_actor.h"

namespace game_test::skill_on_target {
namespace {

using skill_rows::Needs, skill_rows::Op, skill_rows::Who;

// Builds skill-use packets, pumps them at two recording actors and checks the effects attached to
// them, the messages they receive and what reaches the stage or chat. One test reads the table
// behind this directly, where a row covers a range of skill ids and points at its steps. The
// others cover skills whose outcome hangs on the value, the target's job, effects already
// attached, or who used the skill.
constexpr uint32_t kUserId = 7101, kTargetId = 7102;
constexpr int kShoutMsg = 86;

// The field at offset 6 is the target's id for skills used on an actor, but not for cell skills. A
// negative value travels as its 16-bit pattern, so -4 is sent as 0xFFFC.
std::string Use(uint16_t skill, int16_t value, uint32_t field, uint32_t user, uint8_t result) {
    PacketBuilder p(0x11a, 15);
    p.U16(2, skill);
    p.U16(4, static_cast<uint16_t>(value));
    p.U32(6, field);
    p.U32(10, user);
    p.U8(14, result);
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// Lists effects in the order they stand on the actor, repeats included, so tests can tell a second
// copy from a replaced one.
std::vector<int32_t> EffectIds(const CGameActor& actor) {
    std::vector<int32_t> ids;
    for (const AttachedEffect& e : actor.m_effectList) ids.push_back(e.effectId);
    return ids;
}

class SkillOnTarget : public ChatPump {
protected:
    void SetUp() override {
        ChatPump::SetUp();
        // Set before any packet is pumped, because the tests look for launched effects.
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        m_user = AddActor(kUserId);
        m_target = AddActor(kTargetId);
        // The two stand apart along x, so the user has a direction to turn in.
        m_user->m_pos = Vector3d{0, 0, 0};
        m_target->m_pos = Vector3d{50, 0, 0};
    }
    RecordingActor* m_user = nullptr;
    RecordingActor* m_target = nullptr;
};

TEST(SkillRows, NoSkillHasTwoRowsAndEveryStepsActorIsOneItsRowNeedsOrChecksItself) {
    const auto rows = skill_rows::Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows must be in rising order and must not overlap, or one skill id could match two of
        // them.
        EXPECT_LE(rows[i].first, rows[i].last);
        if (i) {
            EXPECT_LT(rows[i - 1].last, rows[i].first) << rows[i].first;
        }
        for (const auto& s : skill_rows::Steps().subspan(rows[i].stepAt, rows[i].stepCount)) {
            // The second actor counts only for the two operations that use it, EffectToward and
            // Link.
            for (Who who : {s.who, s.op == Op::EffectToward || s.op == Op::Link ? s.other : Who::None}) {
                // A step without an actor needs no check, nor do rows needing Both, where both
                // actors are present, or Any, whose steps check for their actor themselves.
                if (who == Who::None || rows[i].needs == Needs::Any || rows[i].needs == Needs::Both) continue;
                EXPECT_EQ(rows[i].needs, who == Who::User ? Needs::User : Needs::Target) << rows[i].first;
            }
        }
    }
    // 717 is not the start of a row, so it is found only if the search looks inside ranges.
    EXPECT_EQ(skill_rows::FindRow(717)->first, 716) << "a range finds its row";
    // The skills whose steps hang on a condition have no row besides: with their actor absent, a row
    // would run in their place.
    for (int32_t skill : {9,    16,   28,   54,   61,   71,   124,  131,  175,  211,  231,  270,  318,
                          326,  334,  335,  395,  411,  425,  426,  446,  555,  720,  2043, 2051, 2054,
                          2204, 2218, 2219, 2220, 2221, 2287, 2481, 5002, 5007, 5010, 8001})
        EXPECT_EQ(skill_rows::FindRow(skill), nullptr) << skill;
    EXPECT_EQ(skill_rows::FindRow(1), nullptr);
    for (const auto& row : rows) {
        // Comparing addresses shows that the search returns the table's own row, at both ends of
        // its range.
        EXPECT_EQ(skill_rows::FindRow(row.first), &row) << row.first;
        EXPECT_EQ(skill_rows::FindRow(row.last), &row) << row.last;
    }
    // Ids below the first row, just past the last one and at the top of the 16-bit range must find
    // nothing.
    for (int32_t skill : {-1, rows.back().last + 1, 65535})
        EXPECT_EQ(skill_rows::FindRow(skill), nullptr) << skill;
}

TEST_F(SkillOnTarget, ResultZeroGivesTheShoutAndTheTurnAndNothingElse) {
    m_user->m_angle = 1.0f;
    // The shout carries the skill id and must be the first thing sent. The same packet with result
    // 1 then attaches effect 17, so it is the result that held the effect back.
    Pump(Use(7, 3, kTargetId, kUserId, 0));
    ASSERT_FALSE(Stage().m_sent.empty());
    EXPECT_EQ(Stage().m_sent[0], std::make_pair(kShoutMsg, intptr_t{7}));
    EXPECT_NE(m_user->m_angle, 1.0f) << "the user turns towards its target";
    EXPECT_TRUE(EffectIds(*m_user).empty());
    Pump(Use(7, 3, kTargetId, kUserId, 1));
    EXPECT_EQ(EffectIds(*m_user), std::vector<int32_t>{17});
}

TEST_F(SkillOnTarget, TheHealingNumberPicksItsEffectByTheValueAndAlwaysShowsTheValue) {
    struct Case {
        int16_t value;
        int32_t effect;
    };
    // Each value from 200 on is the lowest that gives its effect or a point within that band,
    // while 199 still gives 7.
    for (const Case c : {Case{199, 7}, Case{200, 312}, Case{2000, 313}, Case{4000, 325}}) {
        m_target->messages.clear();
        // Effects pile up on the same target from case to case, so the test compares with the
        // count before and looks at the last one.
        const size_t before = m_target->m_effectList.size();
        Pump(Use(28, c.value, kTargetId, kUserId, 1));
        ASSERT_EQ(m_target->m_effectList.size(), before + 1) << c.value;
        EXPECT_EQ(EffectIds(*m_target).back(), c.effect) << c.value;
        ASSERT_FALSE(m_target->messages.empty());
        EXPECT_EQ(m_target->messages.back().number, 88);
        EXPECT_EQ(m_target->messages.back().values[0], c.value);
    }
}

TEST_F(SkillOnTarget, OnlyTheNumberSkillKeepsLevelsAboveTenAndNoneGoesBelowOne) {
    // Both packets go through one pump in order: 25 passes unchanged and -4 is raised to 1.
    Pump(Use(9, 25, kTargetId, kUserId, 1) + Use(9, -4, kTargetId, kUserId, 1));
    std::vector<intptr_t> shown;
    for (const auto& m : m_target->messages)
        if (m.number == 88) shown.push_back(m.values[0]);
    EXPECT_EQ(shown, (std::vector<intptr_t>{25, 1}));
}

TEST_F(SkillOnTarget, TheWindReleaseRemovesEveryEarlierCopyBeforeLaunchingItsTwoEffects) {
    m_user->forward = true;
    Pump(Use(425, 3, kTargetId, kUserId, 1));
    // If the second use left the first pair in place, the list would hold 461, 469, 461, 469.
    Pump(Use(425, 3, kTargetId, kUserId, 1));
    EXPECT_EQ(EffectIds(*m_user), (std::vector<int32_t>{461, 469}));
}

TEST_F(SkillOnTarget, TheRingOfShardsLaunchesTenEffectsOnlyWithBothActors) {
    // No actor has the id 99999, so this use has a user but no target and must launch nothing, not
    // even on the user.
    Pump(Use(720, 1, 99999, kUserId, 1));
    EXPECT_TRUE(EffectIds(*m_user).empty());
    Pump(Use(720, 1, kTargetId, kUserId, 1));
    EXPECT_EQ(EffectIds(*m_user), std::vector<int32_t>(10, 801));
}

TEST_F(SkillOnTarget, ACellSkillNeverReachesAnActorNamedByItsField) {
    // The field happens to equal the target's id, but a cell skill must not look up an actor by
    // it.
    Pump(Use(12, 1, kTargetId, kUserId, 1));
    EXPECT_TRUE(EffectIds(*m_target).empty());
    EXPECT_TRUE(m_target->messages.empty());
}

TEST_F(SkillOnTarget, ConditionalRowsLaunchWhatTheirConditionAllowsAndNoMoreWhenRepeated) {
    struct Case {
        uint16_t skill;
        int uses;
        int32_t targetJob;
        std::vector<int32_t> attachedBefore, user, target;
    };
    // Skill 54 adds effect 140 for job 0 but not for job 1100. Skill 411 gives 442 at first, yet
    // 444 once 443 is attached. Skill 426 removes both copies of 445 before adding 446. The rows
    // with two uses expect a single effect, so a repeat must not stack.
    const Case cases[] = {
        {16, 1, 1100, {}, {}, {23}},           {54, 1, 1100, {}, {}, {77}},
        {54, 1, 0, {}, {}, {77, 140}},         {395, 2, 1100, {}, {394}, {}},
        {411, 2, 1100, {}, {442}, {}},         {411, 1, 1100, {443}, {443, 444}, {}},
        {426, 1, 1100, {445, 445}, {446}, {}}, {2054, 2, 1100, {}, {}, {833}},
        {2218, 1, 1100, {}, {}, {970}},        {5010, 1, 1100, {}, {792}, {}},
    };
    uint32_t id = 8000;
    for (const Case& c : cases) {
        // Every case gets a new pair of actors, so effects from one case can't satisfy the
        // condition of the next.
        RecordingActor* user = AddActor(++id);
        RecordingActor* target = AddActor(++id);
        user->forward = target->forward = true;
        target->m_job = c.targetJob;
        for (int32_t effect : c.attachedBefore) user->LaunchEffect(effect, Vector3d{}, 0);
        for (int i = 0; i < c.uses; ++i) Pump(Use(c.skill, 1, target->m_gid, user->m_gid, 1));
        EXPECT_EQ(EffectIds(*user), c.user) << c.skill;
        EXPECT_EQ(EffectIds(*target), c.target) << c.skill;
    }
}

// The bottle's variant reaches the thrown item before it takes its colour.
TEST_F(SkillOnTarget, ThrownBottlesTakeTheirSkillsVariant) {
    struct Case {
        uint16_t skill;
        int16_t value;
        int32_t effect;
        int16_t red, green, blue;
    };
    // The first two bottles stay white, while skill 231 at value 5 tints its own to 135, 135, 255.
    const Case cases[] = {
        {446, 1, 541, 255, 255, 255}, {2481, 1, 914, 255, 255, 255}, {231, 5, 299, 135, 135, 255}};
    uint32_t id = 8100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        RecordingActor* user = AddActor(++id);
        RecordingActor* target = AddActor(++id);
        target->m_pos = Vector3d{40, 0, 0};
        Pump(Use(c.skill, c.value, target->m_gid, user->m_gid, 1));
        // The thrown item is looked up under the user's id, not the target's. A wrong effect class
        // gives null here and stops the test at the assertion.
        const auto* bottle =
            dynamic_cast<CThrowItemEffect*>(CEffectMgr::GetInstance()->FindEffect(user->m_gid, c.effect));
        ASSERT_NE(bottle, nullptr);
        ASSERT_FALSE(bottle->m_particles.empty());
        const CParticle& p = *bottle->m_particles[0];
        EXPECT_EQ(p.m_red, c.red);
        EXPECT_EQ(p.m_green, c.green);
        EXPECT_EQ(p.m_blue, c.blue);
    }
}

TEST_F(SkillOnTarget, OnlyThePlayersStealWritesAChatLineAndAnyStealShowsOnTheTarget) {
    // The user here is another actor, so no chat line may appear, though the target still gets its
    // two effects.
    Pump(Use(211, 30, kTargetId, kUserId, 1));
    EXPECT_TRUE(Lines().empty());
    // The same steal by the player's own id adds one line of kind 15 and the pair 274, 268 a
    // second time.
    Pump(Use(211, 30, kTargetId, kAccountId, 1));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].kind, 15);
    EXPECT_EQ(EffectIds(*m_target), (std::vector<int32_t>{274, 268, 274, 268}));
}

TEST_F(SkillOnTarget, AThrownSphereLeavesTheUsersRingAndHeadsForTheTarget) {
    // Starts at 3 and must be 0 after one use, so the value is cleared, not counted down by one.
    m_user->m_orbValue[0] = 3;
    Pump(Use(2219, 1, kTargetId, kUserId, 1));
    EXPECT_EQ(EffectIds(*m_target), std::vector<int32_t>{971});
    ASSERT_FALSE(m_user->messages.empty());
    EXPECT_EQ(m_user->messages.back().number, 109);
    EXPECT_EQ(m_user->messages.back().values[0], 737);
    EXPECT_EQ(m_user->m_orbValue[0], 0);
}

TEST_F(SkillOnTarget, PuttingTheHomunculusAtThePlayerForgetsItEvenUnseenAndWithoutSuccess) {
    g_clientContext.Companions().m_homunId = 4411;
    // Neither the absent user 99999 nor result 0 may stop this skill; only a field naming another
    // account does.
    Pump(Use(244, 1, kAccountId + 1, 99999, 0));
    EXPECT_EQ(g_clientContext.Companions().m_homunId, 4411) << "meant for someone else";
    Pump(Use(244, 1, kAccountId, 99999, 0));
    EXPECT_EQ(g_clientContext.Companions().m_homunId, 0);
}

TEST_F(SkillOnTarget, TheChantRingsTheUserWithNineManagedEffectsRowByRow) {
    Stage().m_makeManagedEffects = true;
    m_user->m_pos = Vector3d{100, 0, 200};
    Pump(Use(5007, 1, kTargetId, kUserId, 1));
    ASSERT_EQ(Stage().m_managed.size(), 9u);
    // The rings are managed effects without an owner, so they are found under owner 0.
    const auto& live = CEffectMgr::GetInstance()->GetOwnerEffects(0);
    EXPECT_EQ(std::ranges::count_if(live, [](const CEffect* e) { return e->m_kind == 1059; }), 9)
        << "the manager keeps one effect of a kind per owner: the rings have none";
    // Neighbouring rings stand 3 cells apart on a 3 by 3 grid. Index 4 is the centre, on the user
    // at 100, 200, and indices 0 and 8 are opposite corners.
    const float d = 3 * GetGroundCellSize(Game());
    EXPECT_FLOAT_EQ(Stage().m_managed[0].position.x, 100 - d);
    EXPECT_FLOAT_EQ(Stage().m_managed[0].position.z, 200 + d);
    EXPECT_FLOAT_EQ(Stage().m_managed[4].position.x, 100);
    EXPECT_FLOAT_EQ(Stage().m_managed[4].position.z, 200);
    EXPECT_FLOAT_EQ(Stage().m_managed[8].position.x, 100 + d);
    EXPECT_FLOAT_EQ(Stage().m_managed[8].position.z, 200 - d);
}

}  // namespace
}  // namespace game_test::skill_on_target
