// The petals: hidden until they pass the owner's height, shown, faded, restarted below -30.
#include <gtest/gtest.h>

#include "effect/classes/cherry_blossom_effect.h"
#include "effect_fixture.h"

namespace {

class CherryBlossomTest : public testing::Test {
protected:
    CherryBlossomTest() {
        m_actors.player = &m_player;
        // The manager is a process-wide singleton, so effects left by another test are dropped
        // before this one starts.
        Mgr()->Clear();
        // A fixed seed makes the petals' random offsets the same on every run.
        SeedEffectRand(3);
    }
    // The body runs before the members are destroyed, so the effects go while the hosts and the
    // player still exist.
    ~CherryBlossomTest() override { Mgr()->Clear(); }
    static CEffectMgr* Mgr() { return CEffectMgr::GetInstance(); }

    testing_support::RecordingActorHost m_actors;
    testing_support::BareActor m_player;
    effect_testing::FixedCameraHost m_camera;
};

TEST_F(CherryBlossomTest, PetalsWaitShowFadeAndRestartBelowThirty) {
    auto* petals = dynamic_cast<CCherryBlossomEffect*>(Mgr()->CreateEffect(0, 1013, 0, 0, 0, 0));
    ASSERT_NE(petals, nullptr);
    ASSERT_EQ(petals->Particles().size(), 16u);
    for (const Vector3d& offset : petals->m_offsets) {
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LT(offset.y, 100.0f);
    }
    // Follow one petal from a fixed start.
    CParticle* petal = petals->Particles().front();
    // Alpha is chosen from the height before the frame's fall: 0.1 keeps the petal hidden on the
    // first frame, and the second finds it below 0 and shows it.
    petals->m_offsets[0] = {0, 0.1f, 0};
    Mgr()->Process();
    EXPECT_EQ(petal->m_alpha, 0);
    Mgr()->Process();
    EXPECT_EQ(petal->m_alpha, 255);
    while (petals->m_offsets[0].y >= -20) Mgr()->Process();
    Mgr()->Process();
    EXPECT_EQ(petal->m_alpha, 251);
    while (petals->m_offsets[0].y >= -30) Mgr()->Process();
    Mgr()->Process();
    EXPECT_EQ(petal->m_alpha, 0);
    // A restart picks a height of 0 or more, and the same frame's fall of 0.15 may already have
    // been taken off.
    EXPECT_GE(petals->m_offsets[0].y, -0.15f - 0.001f);
    EXPECT_EQ(petals->m_offsets[0].x, 0.0f);
}

TEST_F(CherryBlossomTest, SwayAnglesPastTheCircleStayDefined) {
    auto* petals = dynamic_cast<CCherryBlossomEffect*>(Mgr()->CreateEffect(0, 1013, 0, 0, 0, 0));
    CParticle* petal = petals->Particles().front();
    for (float angle : {-1.0f, 360.0f, 361.0f, 1e30f}) {
        // At -5 the petal is in its shown range, and with x back at 0 the value checked is one
        // frame's sway.
        petals->m_offsets[0] = {0, -5, 0};
        petal->m_data[2] = petal->m_data[3] = angle;
        petal->m_data[4] = petal->m_data[5] = angle;
        Mgr()->Process();
        EXPECT_TRUE(std::isfinite(petals->m_offsets[0].x));
        EXPECT_LE(std::abs(petals->m_offsets[0].x), 0.15f + 0.001f);
    }
}

}  // namespace
