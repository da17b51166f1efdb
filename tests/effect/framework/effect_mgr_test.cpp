// The effect manager: its kinds, creation rules, the release-draw-flush cycle, culling and the
// effect-tool scripts' index.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect_fixture.h"

using effect_testing::EffectMgrTest;
using effect_testing::LoggingEffect;

TEST(EffectRegistrations, SixtySixKindsInTheirOrderAndNothingOutsideTheRange) {
    const std::vector<int32_t> expected = {
        200,  976,  977,  44,   974,  978,  979, 1024, 1025, 1022, 1023, 204, 205,  206,  207, 208,  209,
        210,  211,  298,  299,  308,  539,  980, 541,  600,  613,  614,  615, 616,  914,  983, 981,  982,
        984,  986,  1000, 228,  737,  738,  735, 736,  989,  990,  991,  996, 997,  998,  999, 1005, 1002,
        1007, 1008, 1009, 1010, 1001, 1011, 992, 995,  994,  993,  1013, 435, 1039, 1056, 1059};
    // Comparing whole vectors checks the order and the number of kinds as well as their presence.
    EXPECT_EQ(CEffectMgr::RegistrationOrder(), expected);
    CEffectMgr mgr;
    // A new manager has these kinds without any call from here, which is also why RegisterAll has
    // to fail below.
    for (int32_t kind : expected) EXPECT_TRUE(mgr.IsRegistered(kind)) << kind;
    // A second registration of a kind fails, and so does RegisterAll once anything is there.
    EXPECT_FALSE(mgr.Register(200, std::make_unique<CEffectAllocator<LoggingEffect>>()));
    EXPECT_FALSE(mgr.RegisterAll());
    EXPECT_FALSE(mgr.IsRegistered(60001));
    EXPECT_EQ(mgr.CreateEffect(0, 60001, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(mgr.AllocateEffect(60001), nullptr);
}

TEST_F(EffectMgrTest, CreateEffectKeepsOneOfAKindPerOwner) {
    // Both kinds are registered on purpose: when CreateEffect refuses them in the table below, the
    // reason is their range and not a missing allocator. Kind 1 is the one that stands for a
    // missing allocator.
    m_mgr->Register(60001, std::make_unique<CEffectAllocator<LoggingEffect>>());
    m_mgr->Register(-5, std::make_unique<CEffectAllocator<LoggingEffect>>());
    // This aura stays on actor 7 through all the cases; it is what blocks 978 and 979 there, while
    // the player, who has none, can get a 978.
    CEffect* aura = m_mgr->CreateEffect(kActorId, 200, 0, 0, 0, 0);
    ASSERT_NE(aura, nullptr);
    struct Case {
        const char* name;
        uint32_t owner;
        int32_t kind;
        bool made;  // a new effect, rather than null or the one running
    };
    const Case cases[] = {
        {"same owner and kind", kActorId, 200, false},
        {"ownerless repeats", 0, LoggingEffect::kKind, true},
        {"ownerless repeats again", 0, LoggingEffect::kKind, true},
        {"aura part beside the aura", kActorId, 978, false},
        {"other aura part beside the aura", kActorId, 979, false},
        {"aura part of another owner", kPlayerId, 978, true},
        {"above the range", kActorId, 60001, false},
        {"below the range", kActorId, -5, false},
        {"unregistered", kActorId, 1, false},
    };
    for (const Case& c : cases) {
        // The return value cannot tell a new effect from the running one, so the length of the
        // owner's list decides. Effects without an owner are listed under owner 0 and may repeat:
        // the two ownerless cases take that list from 0 to 1 and then to 2.
        const size_t before = m_mgr->GetOwnerEffects(c.owner).size();
        CEffect* effect = m_mgr->CreateEffect(c.owner, c.kind, 1, 2, 3, 0);
        EXPECT_EQ(m_mgr->GetOwnerEffects(c.owner).size(), before + (c.made ? 1 : 0)) << c.name;
        if (c.made) {
            // New effects are added at the end of their owner's list.
            EXPECT_EQ(effect, m_mgr->GetOwnerEffects(c.owner).back()) << c.name;
        }
    }
    // Asking again for a running kind gives back the running effect, not null.
    EXPECT_EQ(m_mgr->CreateEffect(kActorId, 200, 0, 0, 0, 0), aura);
}

TEST_F(EffectMgrTest, CreationSetsOwnerTargetPositionAndKindBeforeInit) {
    m_actor.m_pos = {4, -2, 9};
    CEffect* effect = m_mgr->CreateEffect(kPlayerId, LoggingEffect::kKind, 1, 2, 3, kActorId);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->m_ownerId, int32_t(kPlayerId));
    EXPECT_EQ(effect->m_targetId, int32_t(kActorId));
    // The target position is the actor's own, with z 9, and not the z of 3 passed for the effect.
    EXPECT_EQ(effect->m_targetPos.z, 9);
    EXPECT_EQ(effect->m_pos.y, 2);
    EXPECT_EQ(effect->m_lifetime, 60);
    EXPECT_EQ(effect->m_param, 1);
    // The log line is put together inside Init from the kind and owner fields. As the constructor
    // passes kind 0, reading 50001/1 shows that the manager filled in both before calling Init.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"50001/1 init"});
    // A target that is not found leaves the target fields alone.
    CEffect* untargeted = m_mgr->CreateEffect(0, LoggingEffect::kKind, 0, 0, 0, 99);
    EXPECT_EQ(untargeted->m_targetId, 0);
    EXPECT_EQ(untargeted->m_targetPos.x, 0);
}

TEST_F(EffectMgrTest, ReleasedEffectsStopAtOnceAndGoAtTheNextFlush) {
    LoggingEffect* first = Make(kActorId);
    Make(kActorId, LoggingEffect::kOtherKind);
    Make(0);
    // Drops the three init lines, so the expected list starts with Process.
    TakeLog();
    // The manager asks for this answer in Process, which then releases the effect without ticking
    // it.
    first->alive = false;
    m_mgr->Process();
    m_mgr->Render();
    m_mgr->ReleaseOwner(0);
    // Owner 0's effect is already waiting for the flush; a second entry for it would free and
    // delete it twice.
    m_mgr->ReleaseOwner(0);  // nothing left to release twice
    m_mgr->Render();
    m_mgr->FlushReleased();
    // Owner 0 is ticked and drawn before owner 7, although its effect was made last. The second
    // Render draws only 50002/7, since released effects stop being drawn before they are deleted.
    // The flush then goes in the order of release: first the effect Process dropped, then owner
    // 0's, each freed before it is deleted.
    const std::vector<std::string> expected = {
        "50001/0 ticked", "50002/7 ticked",  "50001/0 drawn", "50002/7 drawn",   "50002/7 drawn",
        "50001/7 freed",  "50001/7 deleted", "50001/0 freed", "50001/0 deleted",
    };
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_FALSE(m_mgr->HasEffect(kActorId, LoggingEffect::kKind));
    EXPECT_TRUE(m_mgr->HasEffect(kActorId, LoggingEffect::kOtherKind));
}

TEST_F(EffectMgrTest, ReleasingOneEffectTwiceDeletesItOnce) {
    LoggingEffect* effect = Make(kActorId);
    m_mgr->ReleaseEffectObject(effect, true);
    // The object still exists here, as nothing is deleted before a flush; that is what makes the
    // repeated call legal.
    m_mgr->ReleaseEffectObject(effect, true);
    // With true the effect has already left its owner's list, so looking it up by owner and kind
    // finds nothing more to release.
    m_mgr->ReleaseEffect(kActorId, LoggingEffect::kKind);
    EXPECT_EQ(m_mgr->GetReleased().size(), 1u);
    // Left in its owner's list by its releaser, it is taken out when deleted.
    LoggingEffect* kept = Make(kActorId);
    m_mgr->ReleaseEffectObject(kept, false);
    m_mgr->FlushReleased();
    EXPECT_TRUE(m_mgr->GetOwnerEffects(kActorId).empty());
    // Were the deleted effect still listed, this call would run on freed memory.
    m_mgr->Process();
}

TEST_F(EffectMgrTest, ClearDeletesLiveAndUnflushedEffectsAtOnce) {
    Make(kActorId);
    Make(0);
    Make(kPlayerId);
    m_mgr->ReleaseEffect(kPlayerId, LoggingEffect::kKind);
    TakeLog();
    m_mgr->Clear();
    // The released but unflushed effect goes first, then the live ones by owner, 0 before 7,
    // whatever order they were made in.
    const std::vector<std::string> expected = {"50001/1 freed",   "50001/1 deleted", "50001/0 freed",
                                               "50001/0 deleted", "50001/7 freed",   "50001/7 deleted"};
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_TRUE(m_mgr->GetReleased().empty());
    EXPECT_FALSE(m_mgr->HasEffect(0, LoggingEffect::kKind));
}

TEST_F(EffectMgrTest, EffectsFarFromThePlayerFreezeAndDrawNothing) {
    // The player stands at the origin, so x is the distance. At exactly 130 an effect is already
    // culled; at 129.9 it still runs.
    LoggingEffect* edge = Make(0, LoggingEffect::kKind, 130.0f);
    LoggingEffect* near = Make(0, LoggingEffect::kKind, 129.9f);
    TakeLog();
    m_mgr->Process();
    m_mgr->Render();
    EXPECT_TRUE(edge->m_culled);
    EXPECT_EQ(edge->m_frame, 0);
    EXPECT_FALSE(near->m_culled);
    EXPECT_EQ(near->m_frame, 1);
    // Both effects log under the same name, so the single pair of lines shows that one ran, and
    // the frame counters above show which.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"50001/0 ticked", "50001/0 drawn"}));
    // An effect that follows its owner comes with it: the actor walks up to the player.
    m_actor.m_pos = {500, 0, 0};
    LoggingEffect* follower = Make(kActorId);
    m_mgr->Process();
    // Make placed the effect at x 0, so the 500 comes from Process. The position is followed even
    // while the effect is frozen; otherwise it could never come back into range.
    EXPECT_EQ(follower->m_pos.x, 500);
    EXPECT_EQ(follower->m_frame, 0);
    m_actor.m_pos = {3, 0, 0};
    m_mgr->Process();
    // The first frame counts only now, with the actor 3 units from the player.
    EXPECT_EQ(follower->m_frame, 1);
}

TEST_F(EffectMgrTest, SwitchedOffOrWithoutACameraEffectsRunButAreNotDrawn) {
    Make(0);
    TakeLog();
    g_clientContext.GameOptionFlags().m_isEffectOn = 0;
    // The option holds back the drawing alone; effects go on ageing while it is off.
    m_mgr->Process();
    m_mgr->Render();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"50001/0 ticked"});
    // The option is on again so that the missing host, and with it the camera, is the only reason
    // left for drawing nothing.
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    SetEffectHostSource(nullptr);
    m_mgr->Render();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(EffectMgrTest, WithoutAGameOwnersAreNotFoundAndTheirEffectsGo) {
    Make(kActorId);
    TakeLog();
    // With no actor host even the player's id is not found, and the player's position falls back
    // to 0.
    SetActorHostSource(nullptr);
    EXPECT_EQ(CEffectMgr::FindOwner(kPlayerId), nullptr);
    EXPECT_EQ(CEffectMgr::GetPlayerPosition().x, 0);
    m_mgr->Process();
    m_mgr->FlushReleased();
    // There is no ticked line: LoggingEffect counts as alive only while its owner is found, so
    // Process releases it before its step.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"50001/7 freed", "50001/7 deleted"}));
}

TEST_F(EffectMgrTest, OwnersAreThePlayerThenActorsThenSkillObjects) {
    testing_support::BareActor skill;
    skill.m_gid = 40;
    m_actors.skillObjects = {&skill};
    // Id 0 means no owner and is never looked up as an actor.
    EXPECT_EQ(CEffectMgr::FindOwner(0), nullptr);
    EXPECT_EQ(CEffectMgr::FindOwner(kPlayerId), &m_player);
    EXPECT_EQ(CEffectMgr::FindOwner(kActorId), &m_actor);
    EXPECT_EQ(CEffectMgr::FindOwner(40), &skill);
    EXPECT_EQ(CEffectMgr::FindOwner(41), nullptr);
    // Without a player, the ground under the centre of the camera's cell stands in for it.
    m_actors.player = nullptr;
    m_actors.groundHeight = -3;
    m_camera.lookAt = {11.5f, 0, 6.2f};
    const Vector3d centre = CEffectMgr::GetPlayerPosition();
    float x = 0, z = 0;
    int32_t cellX = 0, cellY = 0;
    // The expected point is worked out with the host's own conversions, to the cell and back, so
    // the test holds whatever the cell size is. The height is the ground's -3 and not the 0 of the
    // look-at point.
    m_actors.WorldToCell(11.5f, 6.2f, &cellX, &cellY);
    m_actors.CellToWorld(cellX, cellY, x, z);
    EXPECT_EQ(centre.x, x);
    EXPECT_EQ(centre.y, -3);
    EXPECT_EQ(centre.z, z);
}

TEST_F(EffectMgrTest, TheScriptIndexCountsFromTheLastClearAndForgetsDeletedEffects) {
    CEffect* first = m_mgr->CreateEffect(0, 974, 0, 0, 0, 0);
    CEffect* second = m_mgr->CreateEffect(0, 974, 0, 0, 0, 0);
    // The index counts the effects of one kind in the order they were made; an index past the end
    // or below 0 gives null, as does a kind with no effects.
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(974, 0), first);
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(974, 1), second);
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(974, 2), nullptr);
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(974, -1), nullptr);
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(1025, 0), nullptr);
    // A deleted effect's entry stays, emptied, so the later ones keep their numbers.
    m_mgr->ReleaseEffectObject(first, true);
    // The entry is emptied at the flush that deletes the effect, so a script asking for index 0
    // gets null and not a dangling pointer.
    m_mgr->FlushReleased();
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(974, 0), nullptr);
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(974, 1), second);
    m_mgr->Clear();
    // Clear has deleted second too, so only the new effect may be used from here on; it takes
    // number 0 again.
    CEffect* after = m_mgr->CreateEffect(0, 974, 0, 0, 0, 0);
    EXPECT_EQ(m_mgr->GetEffectByKindIndex(974, 0), after);
}

TEST_F(EffectMgrTest, TheLevelAuraReplacesTheActorsBuffEffects) {
    // Kind 200 appears only when the second argument is true and the third false. The calls before
    // that one each break a condition, and a null actor has to be accepted without effect.
    m_mgr->SetLevelAura(&m_actor, true, true);
    EXPECT_FALSE(m_mgr->HasEffect(kActorId, 200));
    m_mgr->SetLevelAura(nullptr, true, false);
    m_mgr->SetLevelAura(&m_actor, false, false);
    EXPECT_FALSE(m_mgr->HasEffect(kActorId, 200));
    m_actor.m_pos = {2, 0, 1};
    m_mgr->SetLevelAura(&m_actor, true, false);
    ASSERT_TRUE(m_mgr->HasEffect(kActorId, 200));
    // The aura starts at the actor's position, which was moved to x 2 just before.
    EXPECT_EQ(m_mgr->FindEffect(kActorId, 200)->m_pos.x, 2);
}
