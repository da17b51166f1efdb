// The whirl heel: its sound, the tornado layers' fade and fixed squares, the two ribbon sets'
// heights and radii, the ribbons' fade and the previous points both sets share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../framework/effect_fixture.h"
#include "actor/actor_seams.h"
#include "effect/classes/whirl_heel_effect.h"
#include "frames_until_gone.h"

using effect_testing::EffectMgrTest;

namespace {

// Only the sound test creates its effect through the manager. The other two build one on the
// stack, so they set m_kind before Init and call FreeParticles themselves.
class WhirlHeel : public EffectMgrTest {
protected:
    WhirlHeel() {
        m_mgr->Register(CWhirlHeelEffect::kKind, std::make_unique<CEffectAllocator<CWhirlHeelEffect>>());
    }
    ~WhirlHeel() override { m_mgr->Clear(); }
};

// The recording lambda captures nothing, so it needs a list outside the test to write to, and the
// test must clear that list before use.
std::vector<std::string> g_whirlSounds;

}  // namespace

TEST_F(WhirlHeel, ItPlaysItsSoundOnceAndEndsAfter100Frames) {
    // The seams are global. They are copied here and restored right after the creation, ahead of
    // the first ASSERT, whose early return would otherwise leave the recorder installed.
    const ActorSeams kept = g_actorSeams;
    g_whirlSounds.clear();
    g_actorSeams.playWave = [](const char* name, const Vector3d& at, int32_t far, int32_t near, float) {
        g_whirlSounds.push_back(std::string(name) + " " + std::to_string(int(at.x)) + " " +
                                std::to_string(far) + " " + std::to_string(near));
    };
    // The recorder is in place for this call alone, so the sound has to be played during creation.
    // The 30 passed as x is the first number in the recorded string.
    CEffect* whirl = m_mgr->CreateEffect(0, CWhirlHeelEffect::kKind, 30, 0, 0, 0);
    g_actorSeams = kept;
    ASSERT_NE(whirl, nullptr);
    EXPECT_EQ(g_whirlSounds, std::vector<std::string>{"effect\\T_비엔타로쿠.wav 30 250 40"});
    EXPECT_EQ(effect_testing::FramesUntilGone(*m_mgr, 0, CWhirlHeelEffect::kKind), 101);
}

TEST_F(WhirlHeel, LayersFadeInTo41ByFrame40AndOutTo2ByFrame99KeepingTheirSquares) {
    CWhirlHeelEffect whirl;
    whirl.m_kind = CWhirlHeelEffect::kKind;
    whirl.Init();
    ASSERT_EQ(whirl.m_layers.size(), 10u);
    // Two sets of four rows with 21 segments each make 168.
    ASSERT_EQ(whirl.m_ribbons.size(), 168u);
    // Layer 0 is the widest square, 51 above the effect; layer 9 is 18.4 out and 6 above.
    const CParticle& top = *whirl.m_layers[0];
    const CParticle& bottom = *whirl.m_layers[9];
    // This is the distance of a corner from the vertical axis, not half the side of the square.
    const auto reach = [](const CParticle& p) { return std::hypot(p.m_corners[0].x, p.m_corners[0].z); };
    EXPECT_NEAR(reach(top), 40, 1e-3f);
    EXPECT_NEAR(reach(*whirl.m_layers[1]), 36, 1e-3f);
    EXPECT_NEAR(reach(bottom), 18.4f, 1e-3f);
    EXPECT_EQ(top.m_corners[2].y, -51);
    EXPECT_EQ(bottom.m_corners[2].y, -6);
    // A copied value, compared after 100 updates to show that the square did not turn or grow.
    const float corner = bottom.m_corners[1].x;
    struct Case {
        int32_t frame, alpha;
    };
    // Alpha is frame + 1 up to 41, holds through frame 60, then loses one a frame: at frame 99 it
    // is 41 - 39 = 2.
    const Case cases[] = {{0, 1}, {40, 41}, {60, 41}, {61, 40}, {99, 2}};
    // The count carries over from case to case, so the cases must stay in rising frame order.
    // Reaching frame n takes n + 1 updates.
    int32_t done = 0;
    for (const Case& c : cases) {
        for (; done <= c.frame; ++done) whirl.UpdateParticles();
        for (const CParticle* p : whirl.m_layers) EXPECT_EQ(p->m_alpha, c.alpha) << c.frame;
    }
    EXPECT_EQ(bottom.m_corners[1].x, corner);
    whirl.FreeParticles();
}

TEST_F(WhirlHeel, RibbonSetsStandAtTheirHeightsAndRadiiAndFadeInTo12) {
    CWhirlHeelEffect whirl;
    whirl.m_kind = CWhirlHeelEffect::kKind;
    whirl.Init();
    ASSERT_EQ(whirl.m_ribbons.size(), 168u);
    struct Case {
        int32_t set, row;
        float height, radius;
    };
    const Case cases[] = {{0, 0, 48, 14}, {0, 1, 43, 12}, {0, 2, 38, 10}, {0, 3, 33, 8},
                          {1, 0, 28, 6},  {1, 1, 23, 5},  {1, 2, 18, 4},  {1, 3, 13, 3}};
    // Twelve updates, adding one to alpha each time, end exactly at the ribbons' ceiling of 12.
    for (int frame = 0; frame <= 11; ++frame) whirl.UpdateParticles();
    for (const Case& c : cases) {
        // Picks segment 3 of the row: set 1, row 2 gives (4 + 2) * 21 + 3 = 129.
        const CParticle& p = *whirl.m_ribbons[size_t((c.set * 4 + c.row) * 21 + 3)];
        EXPECT_EQ(p.m_speed, c.height) << c.set << "/" << c.row;
        EXPECT_EQ(p.m_scale, c.radius) << c.set << "/" << c.row;
        // Up is negative y, so a height of 48 puts the corner at -48.
        EXPECT_EQ(p.m_corners[3].y, -c.height) << c.set << "/" << c.row;
        EXPECT_EQ(p.m_alpha, 12) << c.set << "/" << c.row;
    }
    // Segment 0 of set 1 ignores the points set 0 left in the shared chain; segment 1 joins it.
    const CParticle& lastOfSet0 = *whirl.m_ribbons[83];
    // Set 0 fills indices 0 to 83, so 84 is where set 1 begins.
    const CParticle& firstOfSet1 = *whirl.m_ribbons[84];
    const CParticle& secondOfSet1 = *whirl.m_ribbons[85];
    EXPECT_NE(firstOfSet1.m_corners[0].y, lastOfSet0.m_corners[1].y);
    EXPECT_EQ(secondOfSet1.m_corners[0].y, firstOfSet1.m_corners[1].y);
    // After twelve updates the radius was still exactly 14. Two more widen it to 14.1 while alpha
    // stays at its ceiling.
    whirl.UpdateParticles();
    whirl.UpdateParticles();
    EXPECT_EQ(whirl.m_ribbons[0]->m_alpha, 12);
    EXPECT_NEAR(whirl.m_ribbons[0]->m_scale, 14.1f, 1e-5f);
    whirl.FreeParticles();
}
