// The attacker's side of hits: attacks timed to the attack frame with their hit counts, second
// hands and self-targets; skill hits with their delivery, series and caster motions; ground skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "actor/actor_msgs.h"
#include "core/service_settings.h"
#include "hit_fixture.h"

namespace {

class AttackHits : public HitTest {
protected:
    // Sends one attack message built from the arguments. The speed and hit motion time are fixed
    // at values for which the tests expect a speed factor of 1, so only type, count, damage and
    // target vary.
    void Attack(int32_t type, int32_t hits, int32_t damage, int32_t targetId = 2, int32_t second = 0) {
        AttackRecord r;
        r.damage = damage;
        r.secondDamage = second;
        r.attackType = type;
        r.targetId = targetId;
        r.hitCount = hits;
        r.valueA = r.valueB = -1;
        r.attackSpeed = 432;
        r.hitMotionTime = 288;
        // The message carries the address of a local record, which is valid only for the length of
        // this call.
        attacker.SendMsg(nullptr, actor_msgs::kAttack, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    }
    // The time of the first hit.
    uint32_t FirstHit() const { return 10000 + attacker.AttackFrameDelay(); }
};

TEST_F(AttackHits, HitsOfATypeEightAttackLandTwoHundredMsApartWithRunningTotals) {
    Attack(8, 3, 300);
    const auto queued = Queued(target);
    ASSERT_EQ(queued.size(), 3u);
    const uint32_t t = FirstHit();
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(queued[k].record.damage, 100);
        EXPECT_EQ(queued[k].record.time, t + 200 * k);
        // The 300 damage splits into three hits of 100, and the second argument carries the sum so
        // far: 100, 200, 300, at t, t + 200 and t + 400.
        EXPECT_EQ(queued[k].args[1], intptr_t(100 * (k + 1)));
        EXPECT_EQ(queued[k].record.messageId, 26);
        EXPECT_EQ(queued[k].record.attackerId, 1);
        EXPECT_FLOAT_EQ(queued[k].record.hitMotionSpeed, 1.0f);
    }
    EXPECT_EQ(attacker.m_state, 2) << "an attack on another enters the attack state";
}

TEST_F(AttackHits, AHitCountOutsideOneToThirtySixOrAnotherTypeCountsAsOne) {
    // The pairs are type and hit count: 40 is above the range, 0 is below it, and type 0 ignores a
    // count of 5 that would be in range.
    for (auto [type, hits] : {std::pair{8, 40}, {9, 0}, {0, 5}}) {
        // Each round must start with an empty record, or the hit of the round before would break
        // the count of one.
        target.Forget();
        Attack(type, hits, 300);
        const auto queued = Queued(target);
        ASSERT_EQ(queued.size(), 1u) << type << "/" << hits;
        EXPECT_EQ(queued[0].record.damage, 300);
        EXPECT_EQ(queued[0].args[1], 0) << "a single hit queues without a total";
    }
}

TEST_F(AttackHits, ASelfTargetStaysOutOfTheAttackStateAndLandsSilently) {
    // Target id 1 is the acting actor itself, so its own queue is the one to look in.
    Attack(0, 1, 10, 1);
    EXPECT_NE(attacker.m_state, 2);
    const auto queued = Queued(attacker);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].record.secondEffectId, -2);
}

TEST_F(AttackHits, JobTwelvesSecondHandLandsAfterTheFirstHands) {
    attacker.m_job = 12;
    Attack(8, 2, 200, 2, 50);
    const auto queued = Queued(target);
    ASSERT_EQ(queued.size(), 3u);
    const uint32_t t = FirstHit();
    // The first hand's 200 lands as two hits of 100, here 100 ms apart. The second hand's 50
    // follows 250 ms after the last of them and brings the total to 250.
    const uint32_t times[] = {t, t + 100, t + 350};
    const int32_t damages[] = {100, 100, 50};
    const intptr_t totals[] = {100, 200, 250};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(queued[k].record.time, times[k]) << k;
        EXPECT_EQ(queued[k].record.damage, damages[k]) << k;
        EXPECT_EQ(queued[k].args[1], totals[k]) << k;
    }
}

TEST_F(AttackHits, TypesThatOnlyPoseOrDoNothingSendNoHit) {
    // Each pair is an attack type and the state expected after it; -1 stands for a state left as
    // it was.
    for (auto [type, state] : {std::pair{1, 5}, {2, 6}, {3, 0}, {5, -1}, {12, -1}, {-1, -1}}) {
        // State 9 is set anew each round and is none of the expected results, so an untouched
        // state can be told from a changed one.
        attacker.m_state = 9;
        Attack(type, 1, 10);
        EXPECT_EQ(attacker.m_state, state == -1 ? 9 : state) << type;
    }
    EXPECT_TRUE(Queued(target).empty());
}

TEST_F(AttackHits, AttackSpeedIsCappedAtTheClientsCap) {
    // 216 gives 0.5, half of the 432 the other tests send. 600 would come to about 1.39 on that
    // scale but is held at 1.
    attacker.SetAttackMotion(600);
    EXPECT_FLOAT_EQ(attacker.m_speedFactor, 1.0f);
    attacker.SetAttackMotion(216);
    EXPECT_FLOAT_EQ(attacker.m_attackSpeed, 0.5f);
}

class SkillHits : public HitTest {
protected:
    // Works as Attack does, for a skill at the fixed level 3. A test can pass another target id to
    // aim at a skill unit or at nobody.
    void Skill(int32_t skill, int32_t type, int32_t hits, int32_t damage, int32_t targetId = 2) {
        SkillDamageRecord r;
        r.skillId = skill;
        r.damage = damage;
        r.attackType = type;
        r.targetId = targetId;
        r.level = 3;
        r.hitCount = hits;
        r.valueA = r.valueB = -1;
        r.attackSpeed = 432;
        r.hitMotionTime = 288;
        attacker.SendMsg(nullptr, actor_msgs::kSkillDamage, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    }
    static bool Has(const std::vector<int32_t>& ids, int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(SkillHits, CasterRowsSetTheirMotionAndLaunchTheirEffects) {
    // The first cast checks the caster's motion: its action, its last frame and the ticks per
    // step.
    Skill(263, 8, 1, 100);
    EXPECT_EQ(attacker.m_seqStepTicks, 4);
    EXPECT_EQ(attacker.m_seqAction, 88);
    EXPECT_EQ(attacker.m_seqLast, 7);

    Skill(272, 8, 2, 100);
    EXPECT_TRUE(Has(attacker.EffectIds(), 263));
    EXPECT_TRUE(Has(target.EffectIds(), 262));
    EXPECT_TRUE(Has(target.EffectIds(), 273));
    const auto queued = Queued(target);
    // The queue still holds the hit of skill 263, so the test asks for at least two entries and
    // looks at the last, which belongs to 272.
    ASSERT_GE(queued.size(), 2u);
    EXPECT_EQ(queued.back().record.secondEffectId, 122) << "272's later hits turn the target";
}

TEST_F(SkillHits, TheQuakePlaysItsSoundAndEffectsOnlyWithoutItsEffect) {
    Skill(2328, 8, 1, 100);
    EXPECT_EQ(MessagesOf(122).size(), 1u);
    EXPECT_EQ(m_clock.sounds, std::vector<std::string>{"effect\\QV_GROUNDQUAKE.wav"});
    EXPECT_TRUE(Has(attacker.EffectIds(), 886));
    EXPECT_TRUE(Has(attacker.EffectIds(), 888));

    // The first cast left effect 886 on the caster, so this one must add no message, sound or
    // effect: each count stays at one.
    Skill(2328, 8, 1, 100);
    EXPECT_EQ(MessagesOf(122).size(), 1u);
    EXPECT_EQ(m_clock.sounds.size(), 1u);
    EXPECT_EQ(attacker.m_seqAction, 96) << "the motion plays all the same";
    const std::vector<int32_t> ids = attacker.EffectIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 886), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 888), 1);
}

TEST_F(SkillHits, TheEighthHitOfSkill136LandsWithItsOwnHitEffect) {
    Skill(136, 8, 8, 800);
    const auto repeats = Queued(attacker);
    // Eight hits leave seven later ones, and each puts a message 108 in the caster's own queue
    // beside the eight hits in the target's.
    ASSERT_EQ(repeats.size(), 7u) << "the caster repeats its blow for each later hit";
    for (const SentMessage& m : repeats) {
        EXPECT_EQ(m.record.messageId, 108);
        EXPECT_EQ(m.record.secondEffectId, 122);
    }
    const auto queued = Queued(target);
    ASSERT_EQ(queued.size(), 8u);
    // Index 6 is the seventh hit and still has no hit effect of its own. Only the last, at index
    // 7, carries effect 1, and its running total is the full 800.
    EXPECT_EQ(queued[6].record.hitEffectId, 0);
    EXPECT_EQ(queued[7].record.hitEffectId, 1);
    EXPECT_EQ(queued[7].record.messageId, 96);
    EXPECT_EQ(queued[7].args[1], 800);
    EXPECT_EQ(queued[7].record.time, queued[6].record.time + 200);
}

TEST_F(SkillHits, TimedSeriesSkillsQueueByMessage130Then133) {
    // Three hits of 100: the first goes out as message 130 with its total of 100, the other two as
    // 133, and none as 27.
    Skill(413, 8, 3, 300);
    const auto first = Queued(target, 130);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].args[1], 100);
    EXPECT_EQ(Queued(target, 133).size(), 2u);
    EXPECT_TRUE(Queued(target, 27).empty());
}

TEST_F(SkillHits, WithoutATargetTheCasterPosesButNothingIsQueued) {
    // No actor has id 99. The caster still stores it as its target, but with no delivery its
    // action stays 0, where a cast of 263 that finds its target sets 88.
    Skill(263, 8, 3, 300, 99);
    EXPECT_EQ(attacker.m_targetId, 99);
    EXPECT_TRUE(Queued(target).empty());
    EXPECT_EQ(attacker.m_seqAction, 0) << "the caster motion follows the delivery";
}

TEST_F(SkillHits, AGroundSkillUnitIsHitButTheFalconAimsOnlyAtActors) {
    RecordingActor unit, falcon;
    unit.m_gid = 7;
    unit.m_pos = {20, 0, 30};
    // The unit is listed only among the host's skill objects, so it can be found as a target of
    // the hit but not as an actor for the falcon.
    m_host.skillObjects = {&unit};
    attacker.m_falconSprite = &falcon;
    Skill(129, 8, 1, 100, 7);
    EXPECT_EQ(Queued(unit).size(), 1u);
    EXPECT_TRUE(falcon.Sent(29).empty());
    Skill(129, 8, 1, 100, 2);
    EXPECT_EQ(falcon.Sent(29).size(), 1u);
    // The falcon is a local and is destroyed before the fixture's caster, so the pointer must be
    // cleared first.
    attacker.m_falconSprite = nullptr;
}

class GroundSkills : public HitTest {
protected:
    // Sends a ground skill at the fixed cell 3, 4; only skill and level vary.
    void Ground(int32_t skill, int32_t level) {
        GroundSkillRecord r;
        r.skillId = skill;
        r.cellX = 3;
        r.cellY = 4;
        r.level = level;
        attacker.SendMsg(nullptr, actor_msgs::kGroundSkill, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    }
};

TEST_F(GroundSkills, Skill478SpawnsItsEffectByLevel) {
    m_host.effectDuration = 40;
    // The levels sit on both sides of each change: 5 is the last with 497, 6 and 9 bound the range
    // of 498, and 10 gives 499. The duration of 40 appears as 50 in the recorded call.
    for (auto [level, effect] : {std::pair{5, 497}, {6, 498}, {9, 498}, {10, 499}}) {
        m_host.makerCalls.clear();
        Ground(478, level);
        EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"spawn " + std::to_string(effect) + " 50"});
    }
    EXPECT_EQ(m_clock.sounds.back(), "tarvosk_attack.wav");
}

TEST_F(GroundSkills, Skill2447ScattersTenEffectsByTheRandomNumbers) {
    // Twenty numbers are exactly what ten effects use at two each, so the list must be empty
    // afterwards.
    for (int i = 0; i < 20; ++i) m_clock.randoms.push_back(i * 7);
    Ground(2447, 1);
    const std::vector<int32_t> ids = attacker.EffectIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 928), 10);
    EXPECT_TRUE(m_clock.randoms.empty()) << "two numbers an effect";
    EXPECT_EQ(m_clock.sounds, std::vector<std::string>{"effect\\zm_rimechill.wav"});
    EXPECT_EQ(attacker.m_targetId, 0);
}

TEST_F(GroundSkills, TheStormTakesItsLighterLauncherOnlyWithMinimalEffectsOnServiceTypeZero) {
    m_host.effectDuration = 40;
    // The service type and the option flag are program-wide, so both are set back at the end;
    // otherwise later tests in the same run would see the last round's values.
    const int serviceType = g_serviceSettings.serviceType;
    // Each row is service type, minimal-effects flag and expected effect. Only type 0 with the
    // flag set gives 708; changing either one gives 89.
    for (auto [service, minimal, shown] : {std::tuple{0, 0, 89}, {0, 1, 708}, {1, 1, 89}}) {
        g_serviceSettings.serviceType = service;
        g_clientContext.GameOptionFlags().m_isMinEffect = uint8_t(minimal);
        m_host.makerCalls.clear();
        Ground(723, 1);
        EXPECT_EQ(m_host.makerCalls, std::vector<std::string>{"spawn " + std::to_string(shown) + " 50"});
    }
    g_serviceSettings.serviceType = serviceType;
    g_clientContext.GameOptionFlags().m_isMinEffect = 0;
}

TEST_F(GroundSkills, OtherRowsSpawnAtThePointAndUnlistedSkillsOnlyTurn) {
    Ground(2321, 1);
    // One cast makes three maker calls in this order: 885 once, then 377 twice. The record is
    // cleared before the next cast so that an empty list proves skill 9999 spawns nothing.
    EXPECT_EQ(m_host.makerCalls, (std::vector<std::string>{"spawn 885 10", "spawn 377 10", "spawn 377 10"}));
    m_host.makerCalls.clear();
    Ground(9999, 1);
    EXPECT_TRUE(m_host.makerCalls.empty());
}

}  // namespace
