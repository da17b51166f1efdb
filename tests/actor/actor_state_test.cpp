// The actor's state machine: states refused as things stand, death and the corpse, the scripted
// poses, the attack and casting states, the fade-out, and the direction rule of actors.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "act_fill.h"
#include "actor/actor_states.h"
#include "actor_fixture.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "effect/qel_effect.h"

namespace {

using testing_support::ActorClock;

using ActorStates = ActorTest;

TEST_F(ActorStates, AHitSlideIsRefusedWhileASequencePlaysAndAnAttackWhileSitting) {
    TestActor target;
    target.m_gid = 9;
    m_host.actors.push_back(&target);
    TestActor actor;
    actor.m_targetId = 9;
    actor.SetState(16, 0);
    const int32_t action = actor.m_baseAction;
    const uint32_t started = actor.m_motionStartTime;
    ActorClock::now = 500;
    actor.SetState(4, 0);
    EXPECT_EQ(actor.m_state, 16);
    EXPECT_EQ(actor.m_baseAction, action);
    EXPECT_EQ(actor.m_motionStartTime, started);
    EXPECT_EQ(actor.m_seqRangeMode, 1);

    // Out of the sequence, the slide starts and stops the held effect of the actor's target.
    target.SendMsg(nullptr, 86, 400, 1, 0, 0);
    ASSERT_NE(target.m_heldEffect, nullptr);
    actor.m_seqRangeMode = 0;
    actor.SetState(4, 0);
    EXPECT_EQ(actor.m_state, 4);
    EXPECT_EQ(target.m_heldEffect, nullptr);

    actor.SetState(kStateSit, 0);
    actor.SetState(7, 0);
    EXPECT_EQ(actor.m_state, kStateSit);
    actor.SetState(kStateStand, 0);
    EXPECT_EQ(actor.m_prevState, kStateSit);
    actor.SetState(7, 0);
    EXPECT_EQ(actor.m_state, 7);
    EXPECT_EQ(actor.m_prevState, kStateStand);
    // Every call, refused or not, forgets the mode's repeated requests.
    EXPECT_EQ(m_host.repeatRequestClears, 7);
}

TEST_F(ActorStates, DeadIsFinalAndOnlyMonstersAndCompanionsLeaveACorpse) {
    struct Case {
        int32_t job;
        uint8_t kind;
        bool queued;
        bool dropped;
    } cases[] = {
        {1002, 4, false, true}, {30, 4, false, true},   {3999, 4, false, true},
        {6001, 4, false, true}, {5000, 9, false, true}, {4001, 4, false, false},
        {7, 4, false, false},   {29, 4, false, false},  {1002, 4, true, false},
    };
    for (const Case& c : cases) {
        m_host.makerCalls.clear();
        m_host.modeMessages.clear();
        TestActor actor;
        actor.m_job = c.job;
        actor.m_actorKind = c.kind;
        actor.m_gid = 77;
        if (c.queued) actor.m_delayedMsgs.emplace_back();
        actor.SetState(kStateDead, 0);
        actor.SetState(kStateStand, 1);
        actor.SetState(kStateWalk, 0);
        EXPECT_EQ(actor.m_state, kStateDead) << c.job;
        EXPECT_TRUE(actor.OnProcess()) << "the dying motion has not ended: " << c.job;
        actor.m_motionFinished = 1;
        EXPECT_EQ(actor.OnProcess(), !c.dropped) << c.job;
        EXPECT_EQ(m_host.makerCalls,
                  c.dropped ? std::vector<std::string>{"corpse"} : std::vector<std::string>{})
            << c.job;
        EXPECT_EQ(MessagesOf(13).size(), c.queued ? 0u : 1u) << c.job;  // the cell is given up
        EXPECT_EQ(actor.m_state, kStateDead) << c.job;
    }
}

// The scripted poses by the sequence they set: "range action first-last end action,motion" or
// "list action,motion x 5", then the duration, loop and step length. The pose's action base is 96
// for most, 40 or 88 for pose 26 by job; a seed of random numbers picks the rows that draw one.
std::string Sequence(const CGameActor& a) {
    std::string text;
    if (a.m_seqRangeMode)
        text = "range " + std::to_string(a.m_seqAction) + " " + std::to_string(a.m_seqMotion) + "-" +
               std::to_string(a.m_seqLast) + " end " + std::to_string(a.m_seqEndAction) + "," +
               std::to_string(a.m_seqEndMotion);
    if (a.m_seqListMode) {
        text = "list";
        for (int i = 0; i < 5; ++i)
            text += " " + std::to_string(a.m_seqActions[i]) + "," + std::to_string(a.m_seqMotions[i]);
    }
    return text + " " + std::to_string(a.m_seqEndTime - ActorClock::now) + "ms loop " +
           std::to_string(a.m_seqLoop) + " step " + std::to_string(a.m_seqStepTicks);
}

TEST_F(ActorStates, ScriptedPosesSetTheirSequences) {
    struct Case {
        int32_t state, job;
        std::vector<int> randoms;
        const char* sequence;
    } cases[] = {
        {16, 0, {}, "range 96 1-3 end 0,0 99999999ms loop 1 step 10"},
        {20, 0, {}, "list 24,1 24,1 24,1 24,1 8,5 3000ms loop 0 step 10"},
        {22, 0, {}, "range 96 2-2 end 96,2 2000ms loop 0 step 10"},
        {26, 4049, {}, "list 88,4 88,5 88,6 88,7 88,2 500ms loop 0 step 4"},
        {26, 7, {}, "list 40,2 40,3 40,4 40,4 40,4 500ms loop 0 step 4"},
        {31, 0, {}, "list 80,3 80,5 80,7 80,8 80,2 500ms loop 0 step 5"},
        {37, 0, {1}, "range 96 3-3 end 96,3 500ms loop 0 step 10"},
        {37, 0, {4}, "range 96 2-2 end 96,2 500ms loop 0 step 10"},
        {38, 0, {3}, "list 96,3 96,2 96,1 96,0 96,0 1000ms loop 0 step 6"},
        {38, 0, {0}, "range 96 0-3 end 96,3 1000ms loop 0 step 6"},
        {44, 0, {}, "range 80 4-4 end 80,4 500ms loop 0 step 10"},
    };
    ActorClock::now = 5000;
    for (const Case& c : cases) {
        TestActor actor;
        actor.m_job = c.job;
        ActorClock::randoms = c.randoms;
        actor.SetState(c.state, 0);
        EXPECT_EQ(actor.m_state, c.state);
        EXPECT_EQ(Sequence(actor), c.sequence) << c.state;
        EXPECT_TRUE(ActorClock::randoms.empty()) << c.state;
    }
    // Pose 29 sets no sequence.
    TestActor actor;
    actor.SetState(29, 0);
    EXPECT_EQ(actor.m_state, 29);
    EXPECT_EQ(actor.m_seqRangeMode + actor.m_seqListMode, 0);
}

TEST_F(ActorStates, PosesNineteenToTwentyFiveShowTheirEffects) {
    TestActor actor;
    for (int32_t id : {446, 445, 445, 300}) actor.LaunchEffect(id, {}, 0);
    CQelEffect* kept = actor.FindAttachedEffect(300);
    actor.SetState(19, 0);
    std::vector<int32_t> ids;
    for (const AttachedEffect& e : actor.m_effectList) ids.push_back(e.effectId);
    EXPECT_EQ(ids, (std::vector<int32_t>{300, 445, 411}));
    EXPECT_EQ(actor.FindAttachedEffect(300), kept);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(m_host.effects[i]->m_messages.back().message, 24) << i;
    actor.SetState(23, 0);
    EXPECT_TRUE(actor.HasAttachedEffect(449));
}

// An attack faces its target (the player by the player's id), a ranged attacker of job 1285 fires
// as the attack starts, and the attack frame is the first "atk" event; walking frames count the
// distance.
TEST_F(ActorStates, AnAttackFacesItsTargetAndTheActGivesTheAttackAndWalkFrames) {
    CActRes act;
    FillAct(act, std::vector<int>(88, 5), {"a", "b", "atk"});
    TestActor player, actor;
    player.m_gid = 5;
    player.m_pos = {0, 0, -10};
    m_host.player = &player;
    actor.m_actRes = &act;
    act.AddRef();
    actor.m_targetId = 5;
    actor.SetState(kStateAttack, 0);
    EXPECT_NEAR(actor.m_angle, 0, 1e-3);
    EXPECT_FLOAT_EQ(actor.m_attackFrame, 2);
    EXPECT_TRUE(m_host.makerCalls.empty());
    actor.m_job = 1285;
    actor.SetState(kStateAttack, 0);
    EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"arrow"});
    act.m_events = {"a"};
    actor.SetState(kStateAttack, 0);
    EXPECT_FLOAT_EQ(actor.m_attackFrame, 3);  // no "atk": the frame count minus 2

    // The walk frame follows the distance walked, over any distance.
    actor.m_curAction = 8;
    actor.m_motionSpeed = 1;
    for (const auto& [distance, frame] : {std::pair{10.0f, 4}, {2.0f, 2}, {1e30f, -1}}) {
        actor.m_walkDistance = distance;
        actor.CalcMotionFrame();
        if (frame >= 0) {
            EXPECT_EQ(actor.m_curMotion, frame) << distance;
        }
        EXPECT_GE(actor.m_curMotion, 0) << distance;
        EXPECT_LT(actor.m_curMotion, 5) << distance;
    }
}

TEST_F(ActorStates, CastingHoldsItsPoseUntilTheCastEnds) {
    ActorClock::now = 1000;
    TestActor caster;
    caster.m_job = 1002;
    caster.m_castEndTime = 1500;
    caster.SetState(13, 0);
    caster.OnProcess();
    EXPECT_EQ(caster.m_baseAction, 16);
    EXPECT_EQ(caster.m_motionFrozen, 1);
    ActorClock::now = 1499;
    caster.OnProcess();
    EXPECT_EQ(caster.m_state, 13);
    ActorClock::now = 1500;
    caster.OnProcess();
    EXPECT_EQ(caster.m_state, kStateStand);
    EXPECT_EQ(caster.m_motionFrozen, 0);
}

// The player's idle pet talks one time in four, once more than 3 s have passed since its last event.
TEST_F(ActorStates, AnIdlePetTalksNowAndThen) {
    CCompanions& companions = g_clientContext.Companions();
    const int savedPet = companions.m_petActorId;
    companions.m_petActorId = 40;
    ActorClock::now = 10000;
    for (const auto& [random, talks] : {std::pair{24, true}, {25, false}}) {
        m_host.modeMessages.clear();
        TestActor pet;
        pet.m_job = 1002;
        pet.m_objectType = 100;
        pet.m_gid = 40;
        pet.m_petTalkTime = 7000;
        pet.OnProcess();
        EXPECT_TRUE(m_host.modeMessages.empty()) << "not yet";
        ActorClock::now = 10001;
        ActorClock::randoms = {random};
        pet.OnProcess();
        EXPECT_EQ(MessagesOf(148).size(), talks ? 2u : 0u) << random;
        EXPECT_EQ(pet.m_petTalkTime, 0u);
        ActorClock::now = 10000;
    }
    companions.m_petActorId = savedPet;
}

TEST_F(ActorStates, AFadingActorGoesAtItsEndTime) {
    ActorClock::now = 1000;
    TestActor actor;
    actor.m_fadeOutEnd = 1400;
    actor.m_busyUntil = 1100;
    actor.m_motionFrozen = 1;
    ActorClock::now = 1200;
    EXPECT_TRUE(actor.OnProcess());
    EXPECT_EQ(actor.m_color >> 24, 100u);
    EXPECT_EQ(actor.m_motionFrozen, 0);
    ActorClock::now = 1400;
    EXPECT_TRUE(actor.OnProcess());
    ActorClock::now = 1401;
    EXPECT_FALSE(actor.OnProcess());
}

// Player jobs at the start of an action group, NPCs and a few other jobs take the nearest of the
// eight directions; others the one below.
TEST_F(ActorStates, DirectionsRoundForCharactersAndNpcs) {
    struct Case {
        int32_t job, baseAction;
        int32_t direction;
    } cases[] = {{0, 0, 0},   {4001, 8, 0},  {4001, 24, 7}, {100, 0, 0},
                 {100, 8, 7}, {6020, 16, 0}, {1002, 0, 7},  {6053, 0, 7}};
    TestActor actor;
    for (const Case& c : cases) {
        actor.m_job = c.job;
        actor.m_baseAction = c.baseAction;
        EXPECT_EQ(actor.GetDirection(10), c.direction) << c.job << " " << c.baseAction;
    }
}

}  // namespace
