// Stepping: the tick gate, following the owner, the count of steps, and the shared alpha, frame and
// trail routines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "effect/prim/effect_prim.h"
#include "support/effect_stage.h"

using testing_support::EffectStage;

namespace {

// 12 is a plain id whose step runs the alpha step; 23 follows its owner.
constexpr int32_t kPlain = 12, kFollower = 23;

// Holds one recording host and the stage built on it. The host comes first because members are
// built in declaration order and the stage's initializer takes the host.
class PrimStepping : public testing::Test {
protected:
    // The steps it lives: the world loops until it is gone.
    int StepsLived(CEffectPrim* prim) {
        for (int steps = 1; steps < 1000; ++steps) {
            m_stage.Run(1);
            // The check follows the step, so a primitive gone after its first step gives 1. The
            // whole stage must be empty: a second live primitive would stretch the count, and the
            // pointer passed in is not read.
            if (m_stage.Live().empty()) return steps;
        }
        ADD_FAILURE() << "never ends";
        (void)prim;
        return -1;
    }
    testing_support::RecordingActorHost m_host;
    EffectStage m_stage{m_host};
};

}  // namespace

TEST_F(PrimStepping, ADurationOfDCountsDPlusOneSteps) {
    for (const int duration : {10, 0}) {
        CEffectPrim* prim = m_stage.Launch(kPlain);
        prim->m_duration = duration;
        EXPECT_EQ(StepsLived(prim), duration + 1) << duration;
    }
}

TEST_F(PrimStepping, AFrameWithoutATickMovesOnlyTheFollowersAndTheEveryCallModes) {
    CEffectPrim* follower = m_stage.Launch(kFollower);
    CEffectPrim* plain = m_stage.Launch(kPlain);
    CEffectPrim* screenB = m_stage.Launch(0);
    screenB->m_layers[0].state = 'b';
    CEffectPrim* screenA = m_stage.Launch(0);
    screenA->m_layers[0].state = 'a';
    CEffectPrim* planeC = m_stage.Launch(16);
    planeC->m_layers[0].state = 'c';
    CEffectPrim* screenHigh = m_stage.Launch(0);
    screenHigh->m_layers[0].state = 0xC8;  // negative as a signed byte
    // The owner moves after the launches, so a primitive found at x 5 has read the new position
    // during the tickless frame. The follower does so while its own frame count stays 0.
    m_stage.effect.m_pos = {5, -6, 7};
    m_stage.RunTicklessFrame();

    EXPECT_EQ(follower->m_pos.x, 5);
    EXPECT_EQ(follower->m_pos.z, 7);
    EXPECT_EQ(plain->m_pos.x, 0);
    // The state decides within one id: 0 counts the frame in 'b' but not in 'a'. 0xC8 is 200 as an
    // unsigned byte and -56 as a signed one, and its frame must stay 0.
    const struct {
        const char* name;
        const CEffectPrim* prim;
        int32_t frame;
    } frames[] = {{"follower", follower, 0}, {"plain", plain, 0},    {"0 in b", screenB, 1},
                  {"0 in a", screenA, 0},    {"16 in c", planeC, 1}, {"0 in 0xC8", screenHigh, 0}};
    for (const auto& f : frames) EXPECT_EQ(f.prim->m_frame, f.frame) << f.name;
}

TEST_F(PrimStepping, TheNeedleFallsFiveUnitsAStep) {
    CEffectPrim* needle = m_stage.Launch(20);
    m_stage.Run(3);
    EXPECT_EQ(needle->m_pos.y, 15);
    EXPECT_EQ(needle->m_alpha, 254.0f) << "no alpha step";
}

namespace {

// One row of the alpha table. setUp runs once, after the launch and before the first step. The
// step numbers are totals since the launch and must not decrease, because the loop runs only the
// difference.
struct AlphaCase {
    const char* name;
    std::function<void(CEffectPrim&, CQelEffect&)> setUp;
    // The alpha after each listed number of steps.
    std::vector<std::pair<int, float>> after;
};

}  // namespace

TEST_F(PrimStepping, TheAlphaStepFollowsFadesOscillationOwnerAndLimits) {
    const AlphaCase cases[] = {
        {"fade-out from step 80 of 100",
         [](CEffectPrim& p, CQelEffect&) {
             p.m_alpha = 200;
             // The 200 is spread over the 20 steps from 80 to 100, 10 a step: 190 after step 81,
             // 100 after step 90.
             p.m_fadeOutFrame = 80;
         },
         {{80, 200}, {81, 190}, {90, 100}, {100, 0}}},
        {"oscillation 50..200 by 30",
         [](CEffectPrim& p, CQelEffect&) {
             p.m_alpha = 50;
             p.m_alphaMin = 50;
             p.m_alphaMax = 200;
             p.m_alphaSpeed = 30;
             p.m_flags = 0x80;
         },
         {{4, 170}, {5, 200}, {6, 170}, {10, 50}, {11, 80}}},
        {"owner with 10 steps left",
         [](CEffectPrim& p, CQelEffect& owner) {
             // The owner ends before the primitive's own 50 steps, so its 10 remaining steps set
             // the pace: 250 / 10 = 25 off each step.
             owner.m_duration = 10;
             p.m_alpha = 250;
             p.m_duration = 50;
         },
         {{1, 225}, {5, 125}, {10, 0}}},
        {"minimum above maximum",
         [](CEffectPrim& p, CQelEffect&) {
             // With the limits crossed the maximum wins: 90, not 100.
             p.m_alphaMin = 100;
             p.m_alphaMax = 90;
         },
         {{1, 90}}},
        {"owner with no step left, alpha 0",
         [](CEffectPrim& p, CQelEffect& owner) {
             // Sharing an alpha of 0 over 0 remaining steps would be 0 / 0, NaN in floats. The row
             // demands the minimum of 30 instead, and the isnan assertion below names the case.
             owner.m_duration = 0;
             p.m_alpha = 0;
             p.m_alphaMin = 30;
         },
         {{1, 30}, {2, 30}}},
        {"owner past its end",
         [](CEffectPrim& p, CQelEffect& owner) {
             owner.m_duration = 10;
             // The remainder is 10 - 12 = -2; taking off a share of it would make the alpha grow,
             // so 0 is expected at once.
             owner.m_frame = 12;
             p.m_alpha = 100;
         },
         {{1, 0}, {2, 0}}},
        {"alpha keys",
         [](CEffectPrim& p, CQelEffect&) {
             p.m_useAlphaKeys = 1;
             // Step n works on frame n - 1, so the key at frame 2 first shows after step 3, where
             // its value 90 is cut to its own maximum of 60.
             p.m_keyFrames = {0, 2};
             p.m_keyValues = {40, 90};
             p.m_keyMaxAlpha = {200, 60};
         },
         {{1, 40}, {2, 40}, {3, 60}}},
        {"speed keys",
         [](CEffectPrim& p, CQelEffect&) {
             p.m_alpha = 100;
             p.m_useSpeedKeys = 1;
             // The speed starts at frame 1: 110 after step 2, 120 after step 3. From frame 3 it is
             // -20, giving 100, 80 and 60 after steps 4 to 6.
             p.m_keyFrames = {1, 3};
             p.m_keyValues = {10, -20};
         },
         {{1, 100}, {3, 120}, {4, 100}, {6, 60}}},
    };
    for (const AlphaCase& c : cases) {
        // Each row gets a fresh stage, since setUp may change the owner and that would leak into
        // later rows.
        testing_support::RecordingActorHost host;
        EffectStage stage{host};
        CEffectPrim* prim = stage.Launch(kPlain);
        c.setUp(*prim, stage.effect);
        int done = 0;
        for (const auto& [steps, alpha] : c.after) {
            stage.Run(steps - done);
            done = steps;
            ASSERT_FALSE(std::isnan(prim->m_alpha)) << c.name;
            EXPECT_NEAR(prim->m_alpha, alpha, 0.01f) << c.name << " after " << steps;
            EXPECT_EQ(prim->m_argb >> 24, uint32_t(int32_t(prim->m_alpha))) << c.name;
        }
    }
}

TEST(PrimTrail, TheTrailFadesAndShrinksBehindItsHead) {
    CEffectPrim prim;
    prim.m_elementCount = 4;
    prim.m_alpha = 200;
    prim.m_scale = 2;
    prim.m_red = 0x112;  // only the low byte is packed
    prim.m_green = 0x34;
    prim.m_blue = 0x56;
    prim.m_elements[2].red = 9;
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        prim.m_pos = {x, 0, 0};
        prim.ShiftTrail();
    }
    // Element i keeps 1 - i/4 of the alpha, so 200 drops by 50 a place, but the scale loses only
    // an eighth a place: 2 x (1 - i/8).
    const float xs[] = {5, 4, 3, 2}, alphas[] = {200, 150, 100, 50}, scales[] = {2, 1.75f, 1.5f, 1.25f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(prim.m_elements[i].pos.x, xs[i]) << i;
        EXPECT_EQ(prim.m_elements[i].alpha, alphas[i]) << i;
        EXPECT_EQ(prim.m_elements[i].scale, scales[i]) << i;
        EXPECT_EQ(prim.m_elements[i].argb, uint32_t(alphas[i]) << 24 | 0x123456u) << i;
    }
    EXPECT_EQ(prim.m_elements[2].red, 9) << "an element's own colour stays";
    EXPECT_EQ(prim.m_elements[4].pos.x, 0) << "past the count nothing moves";
}

TEST(PrimTrail, CopyingTheParametersFillsOnlyTheElementsInUse) {
    CEffectPrim prim;
    prim.m_elementCount = 3;
    prim.m_pos = {1, 2, 3};
    prim.m_red = 7;
    prim.m_alpha = 128;
    prim.m_corners[3] = {0, 0, 9};
    prim.CopyParamsToElements();
    EXPECT_EQ(prim.m_elements[2].pos.y, 2);
    EXPECT_EQ(prim.m_elements[2].red, 7);
    EXPECT_EQ(prim.m_elements[2].corners[3].z, 9);
    EXPECT_EQ(prim.m_elements[2].argb, 0x8007FFFFu);
    EXPECT_EQ(prim.m_elements[3].red, 0);
    prim.m_elementCount = 0;
    prim.m_red = 1;
    prim.CopyParamsToElements();
    EXPECT_EQ(prim.m_elements[0].red, 7) << "a count of 0 copies nothing";
}
