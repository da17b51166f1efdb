// The paw image: its frame cycle and the script slots that size and move it.
#include <gtest/gtest.h>

#include <string>

#include "effect/classes/evils_paw_effect.h"
#include "effect_fixture.h"

namespace {

class EvilsPawTest : public testing::Test {
protected:
    EvilsPawTest() {
        m_actors.player = &m_player;
        Mgr()->Clear();
    }
    // Runs before the members go, so the paw is removed while the player and camera still exist.
    ~EvilsPawTest() override { Mgr()->Clear(); }
    static CEffectMgr* Mgr() { return CEffectMgr::GetInstance(); }
    CEvilsPawEffect* Make() {
        return dynamic_cast<CEvilsPawEffect*>(Mgr()->CreateEffect(0, CEvilsPawEffect::kKind, 1, 2, 3, 0));
    }

    testing_support::RecordingActorHost m_actors;
    testing_support::BareActor m_player;
    effect_testing::FixedCameraHost m_camera;
};

TEST_F(EvilsPawTest, EachImageStaysForTheIntervalPlusOneUpdates) {
    struct Case {
        int32_t interval;
        int updates;
        const char* frame;
    };
    // An interval of 5 holds each image for 6 updates: after 5 the first still shows, after 6 the
    // second. 66 updates are 11 steps, past the ten images of the first row to 2-2, and 120 are 20
    // steps, back at the start. A negative interval acts like 0 and steps on every update.
    const Case cases[] = {
        {5, 5, "effect\\1-1.tga"},   {5, 6, "effect\\1-2.tga"},  {5, 66, "effect\\2-2.tga"},
        {5, 120, "effect\\1-1.tga"}, {0, 1, "effect\\1-2.tga"},  {0, 19, "effect\\2-10.tga"},
        {0, 20, "effect\\1-1.tga"},  {-3, 3, "effect\\1-4.tga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + " " + std::to_string(c.updates));
        // A new paw for each case, so the count of updates starts from the first image.
        Mgr()->Clear();
        CEvilsPawEffect* paw = Make();
        ASSERT_NE(paw, nullptr);
        paw->m_frameInterval = c.interval;
        paw->SetupParticles();
        for (int i = 0; i < c.updates; ++i) Mgr()->Process();
        EXPECT_EQ(paw->CurrentFrameName(), c.frame);
        EXPECT_TRUE(paw->IsOwnerAlive());
    }
}

TEST_F(EvilsPawTest, TheImageFloatsAboveTheSpotAtItsSize) {
    CEvilsPawEffect* paw = Make();
    ASSERT_EQ(paw->Particles().size(), 1u);
    CParticle* particle = paw->Particles().front();
    EXPECT_EQ(particle->m_scale, 50.0f);
    paw->m_offset = {1, -10, 0};
    paw->m_size = 20;
    // The offset is added to the effect's own spot on an update: x is 1 + 1 and y is 2 - 10.
    Mgr()->Process();
    EXPECT_EQ(particle->m_pos.x, 2.0f);
    EXPECT_EQ(particle->m_pos.y, -8.0f);
    // The size reaches the particle only when the script asks for its set-up again.
    EXPECT_EQ(particle->m_scale, 50.0f);
    paw->SetupParticles();
    EXPECT_EQ(particle->m_scale, 20.0f);
}

}  // namespace
