// The emitter's numbers: start velocities, emission through the carry, fading, sleeping far from
// the player, endless lives, an empty emitter and the smoke column's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effect/classes/emitter_effect.h"
#include "effect_fixture.h"

namespace {

class EmitterEffectTest : public testing::Test {
protected:
    // The seed is fixed because the range checks below depend on which random values are drawn.
    EmitterEffectTest() {
        m_actors.player = &m_player;
        Mgr()->Clear();
        SeedEffectRand(1);
    }
    // The effects go here, while the player and camera they may look at are still alive.
    ~EmitterEffectTest() override { Mgr()->Clear(); }

    static CEffectMgr* Mgr() { return CEffectMgr::GetInstance(); }
    CEmitterEffect* Make(float x = 0) {
        return dynamic_cast<CEmitterEffect*>(Mgr()->CreateEffect(0, CEmitterEffect::kKind, x, 0, 0, 0));
    }

    testing_support::RecordingActorHost m_actors;
    testing_support::BareActor m_player;
    effect_testing::FixedCameraHost m_camera;
};

TEST_F(EmitterEffectTest, ParticlesStartInTheirRangesAboveThePoint) {
    CEmitterEffect* emitter = Make();
    ASSERT_NE(emitter, nullptr);
    float lowest = 100, highest = -100;
    // Fifty set-ups of forty particles give 2000 draws, enough for the lowest and highest to come
    // within 0.001 of the ends of the range.
    for (int round = 0; round < 50; ++round) {
        emitter->SetupParticles();
        for (const CParticle* particle : emitter->Particles()) {
            lowest = std::min(lowest, particle->m_dir.y);
            highest = std::max(highest, particle->m_dir.y);
            // The spread of -1 on x gives offsets of 1 to 3; y's 2 gives -2 to 2, lifted by 10.
            EXPECT_GE(particle->m_move.x, 1.0f - 0.001f);
            EXPECT_LE(particle->m_move.x, 3.0f + 0.001f);
            // Up is negative y here: an offset of -2 to 2, less the lift of 10, lies between -12
            // and -8. The extra 0.001 leaves room for float rounding.
            EXPECT_GE(particle->m_move.y, -12.0f - 0.001f);
            EXPECT_LE(particle->m_move.y, -8.0f + 0.001f);
            // Particles start invisible and fade in from their first update.
            EXPECT_EQ(particle->m_alpha, 0);
        }
    }
    // The y range is given high to low: values run from 2.0 upward over the same width.
    EXPECT_NEAR(lowest, 2.0f, 0.001f);
    EXPECT_NEAR(highest, 5.0f, 0.001f);
}

TEST_F(EmitterEffectTest, EmissionCarriesFractionsFromFrameToFrame) {
    CEmitterEffect* emitter = Make();
    // Rates count per second at 60 updates: 90 is 1.5 a frame. The half left over is carried on,
    // so frames give 1 or 2 and ten of them make exactly 15.
    emitter->m_rateMin = emitter->m_rateMax = 90;
    int total = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const int count = emitter->GetEmitCount();
        EXPECT_TRUE(count == 1 || count == 2) << count;
        total += count;
    }
    EXPECT_EQ(total, 15);
    // Fifteen came out whole, so no carry is left that could still release a particle at rate 0.
    emitter->m_rateMin = emitter->m_rateMax = 0;
    EXPECT_EQ(emitter->GetEmitCount(), 0);
    // Wild rates neither overflow nor spin for ever.
    for (float rate : {1e30f, -1e30f, std::nanf("")}) {
        emitter->m_rateMin = emitter->m_rateMax = rate;
        const int count = emitter->GetEmitCount();
        EXPECT_GE(count, 0);
        EXPECT_LE(count, 20000);
    }
}

TEST_F(EmitterEffectTest, AlphaRisesByFourAndFallsByFiveInTheLastSecond) {
    CEmitterEffect* emitter = Make();
    // Two seconds are 120 updates, which puts the start of the fall at age 60.
    emitter->m_lifeMin = emitter->m_lifeMax = 2;
    // A rate of 60 is one particle per update, so the only particle starts on the first Process
    // and the loops on its age can end.
    emitter->m_rateMin = emitter->m_rateMax = 60;
    emitter->SetParticleCount(1);
    // Fetched after SetParticleCount, because a new count replaces the particles.
    CParticle* particle = emitter->Particles().front();
    Mgr()->Process();
    EXPECT_EQ(particle->m_alpha, 4);
    while (particle->m_age < 61) Mgr()->Process();
    // The age is now 61 of 120, inside the last second, so the next update must take 5 away.
    const int32_t before = particle->m_alpha;
    Mgr()->Process();
    EXPECT_EQ(particle->m_alpha, before - 5);
    while (particle->m_age <= 120) Mgr()->Process();
    // Read right after the update that carried the age past 120, before another one can emit the
    // particle anew.
    EXPECT_EQ(emitter->UseSet().InUseCount(), 0u);
}

TEST_F(EmitterEffectTest, AFarEmitterLetsItsParticlesFinishThenSleeps) {
    CEmitterEffect* emitter = Make();
    // A life of one second is 60 updates, so the 70 further down outlast whatever is in flight.
    emitter->m_lifeMin = emitter->m_lifeMax = 1;
    for (int frame = 0; frame < 10; ++frame) Mgr()->Process();
    ASSERT_GT(emitter->UseSet().InUseCount(), 0u);
    m_player.m_pos = {500, 0, 0};
    const size_t flying = emitter->UseSet().InUseCount();
    Mgr()->Process();
    // Being far takes effect at once and stops new particles, but the emitter is not culled while
    // some still fly.
    EXPECT_TRUE(emitter->m_far);
    EXPECT_FALSE(emitter->m_culled);
    EXPECT_LE(emitter->UseSet().InUseCount(), flying);
    for (int frame = 0; frame < 70; ++frame) Mgr()->Process();
    EXPECT_EQ(emitter->UseSet().InUseCount(), 0u);
    Mgr()->Process();
    EXPECT_TRUE(emitter->m_culled);
    m_player.m_pos = {};
    // One update near the player both wakes the emitter and puts particles in the air again.
    Mgr()->Process();
    EXPECT_FALSE(emitter->m_culled);
    EXPECT_GT(emitter->UseSet().InUseCount(), 0u);
}

TEST_F(EmitterEffectTest, EndlessLivesKeepEveryParticleFlying) {
    CEmitterEffect* emitter = Make();
    // A life of 0 means no end.
    emitter->m_lifeMin = emitter->m_lifeMax = 0;
    // 6000 a second is 100 per update, far more than the five particles, so all of them start on
    // the first one. An age of 400 after 400 updates then proves that none was ended and started
    // again.
    emitter->m_rateMin = emitter->m_rateMax = 6000;
    emitter->SetParticleCount(5);
    emitter->SetupParticles();
    for (int frame = 0; frame < 400; ++frame) Mgr()->Process();
    EXPECT_EQ(emitter->UseSet().InUseCount(), 5u);
    for (const CParticle* particle : emitter->Particles()) EXPECT_EQ(particle->m_age, 400);
}

TEST_F(EmitterEffectTest, AnEmptyEmitterLivesOnAndTheSmokeColumnEnds) {
    CEmitterEffect* empty = Make();
    empty->SetParticleCount(0);
    // Made second, so it has index 1 among the emitters, which the look-up below relies on.
    CEmitterEffect* smoke = Make(5);
    smoke->SetupSmokeColumn();
    EXPECT_EQ(smoke->Particles().size(), 30u);
    EXPECT_EQ(smoke->Particles().front()->m_speed, 3.0f);
    // The column must still be there after 1250 updates and be gone two updates later. The empty
    // emitter stays, so having no particles is not taken as an end.
    for (int frame = 0; frame < 1250; ++frame) Mgr()->Process();
    EXPECT_EQ(Mgr()->GetEffectByKindIndex(CEmitterEffect::kKind, 1), smoke);
    Mgr()->Process();
    Mgr()->Process();
    EXPECT_TRUE(empty->Particles().empty());
    EXPECT_EQ(Mgr()->GetOwnerEffects(0).size(), 1u);
    EXPECT_EQ(Mgr()->GetOwnerEffects(0).front(), empty);
}

}  // namespace
