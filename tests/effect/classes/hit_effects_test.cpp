// The directly created hit effects: the whole-number and float alpha envelopes, the bash flash's
// screen quads and reduced sparks, the ember burst's rings, and the glass wall's panels and clip.
#include <gtest/gtest.h>

#include "../framework/effect_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/alpha_envelope.h"
#include "effect/classes/bash_effect.h"
#include "effect/classes/ember_burst_effect.h"
#include "effect/classes/ez2str_effect.h"
#include "effect/classes/glass_wall_effect.h"
#include "freed_effect.h"

using effect_testing::EffectMgrTest;

namespace {

// Steps hit effects without the manager's frame loop and checks their alpha, particles and queued
// quads. The envelope test calls the alpha functions on bare effects, while the others build an
// effect, place it or give it an owner where needed, call Init, and then advance it. That order
// matters, because Init settles the spark count, the screen point and the panel angles. The local
// renderer collects the quads, so drawing can be checked without comparing pictures.
class HitEffects : public EffectMgrTest {
protected:
    // The option lives in the global client context and the bash test leaves it at 1, so it is put
    // back for whatever test runs next.
    ~HitEffects() override { g_clientContext.GameOptionFlags().m_isMinEffect = 0; }
    // Init and frames run the way the manager runs an effect near the player.
    static void Run(CEffect& effect, int frames) {
        // The counter goes up after the update, so the first update of a new effect sees frame 0
        // and m_frame ends as the number of updates done.
        for (int frame = 0; frame < frames; ++frame) {
            effect.UpdateParticles();
            ++effect.m_frame;
        }
    }
    effect_testing::LocalRenderer m_local;
};

}  // namespace

TEST_F(HitEffects, WholeAlphaEnvelopeDividesAsIntegersAndFloatOneEmptiesExactly) {
    struct Case {
        int32_t alpha, framesLeft;
        float step;
        int32_t last;
    };
    // The step is the alpha divided by the frames left, cut to a whole number. 25 over 10 frames
    // gives -2, and ten steps leave 5; 9 over 10 gives 0, so the alpha never moves.
    const Case cases[] = {{170, 10, -17, 0}, {25, 10, -2, 5}, {9, 10, 0, 9}, {200, 1, -200, 0}};
    for (const Case& c : cases) {
        CEffect effect(0);
        effect.m_lifetime = 40;
        effect.m_frame = 40 - c.framesLeft;
        float step = 28.333334f;
        int32_t alpha = c.alpha;
        for (; effect.m_frame < effect.m_lifetime; ++effect.m_frame) {
            alpha = StepWholeAlpha(effect, 40 - c.framesLeft, 255, step, alpha);
            // The step is fixed on the first fade frame and then kept. Dividing anew each frame
            // would turn the second case's -2 into -3 once 15 is left over 5 frames.
            ASSERT_EQ(step, c.step) << c.alpha;
        }
        EXPECT_EQ(alpha, c.last) << c.alpha;
    }
    // Rising: the step's fraction is cut each frame, and the maximum holds it.
    CEffect rising(0);
    rising.m_lifetime = 40;
    float step = 28.333334f;
    int32_t alpha = 0;
    // The loop leaves m_frame alone, so the fade start at 30 is not reached. The last sum, 168 +
    // 28.33, passes 170 and is held there.
    for (int32_t expected : {28, 56, 84, 112, 140, 168, 170}) {
        alpha = StepWholeAlpha(rising, 30, 170, step, alpha);
        EXPECT_EQ(alpha, expected);
    }
    // A fade frame at the very end empties at once rather than dividing by zero.
    rising.m_frame = rising.m_lifetime;
    EXPECT_EQ(StepWholeAlpha(rising, rising.m_frame, 170, step, 120), 0);

    float floatStep = 0;
    float a = 254;
    // The float form keeps the fraction: 254 over the ten frames from 20 to 30 is 25.4 a frame,
    // which reaches zero apart from rounding.
    for (int32_t frame = 20; frame < 30; ++frame) a = StepFloatAlpha(frame, 30, 20, 255, floatStep, a);
    EXPECT_FLOAT_EQ(floatStep, -25.4f);
    EXPECT_NEAR(a, 0, 1e-3f);
}

TEST_F(HitEffects, BashDrawsWedgesAndSparksAtItsFixedScreenPointWithFewerSparksWhenReduced) {
    for (const uint8_t reduced : {0, 1}) {
        // Set before Init, which picks the number of sparks.
        g_clientContext.GameOptionFlags().m_isMinEffect = reduced;
        effect_testing::FreedEffect<CBash> bash;
        bash.m_pos = {0, -5, 0};
        bash.Init();
        EXPECT_EQ(bash.m_wedges.size(), size_t(CBash::kWedges));
        EXPECT_EQ(bash.m_sparks.size(), size_t(reduced ? CBash::kReducedSparks : CBash::kSparks));
        float projected[4];
        m_local.renderer.ProjectPoint(bash.m_pos, m_camera.view, projected);
        EXPECT_FLOAT_EQ(bash.m_screenX, projected[0]);
        EXPECT_FLOAT_EQ(bash.m_screenY, projected[1] - 40);
        // The flash stays where it was put when its owner moves on.
        bash.m_pos = {30, 0, 0};
        Run(bash, 5);
        m_local.renderer.ClearLists();
        bash.RenderParticles();
        const auto quads = m_local.renderer.Queued(1);
        ASSERT_EQ(quads.size(), bash.m_wedges.size() + bash.m_sparks.size());
        // Wedges end in the centre twice; sparks start and end there.
        for (size_t i = 0; i < quads.size(); ++i) {
            // Wedges are queued before sparks, so the index tells them apart. A wedge has corners
            // 2 and 3 in the centre, a spark corners 0 and 3; corner 3 is common to both and is
            // checked for each quad.
            const int centre = i < bash.m_wedges.size() ? 2 : 0;
            EXPECT_FLOAT_EQ(quads[i]->quad[centre].x, projected[0]);
            EXPECT_FLOAT_EQ(quads[i]->quad[3].y, projected[1] - 40);
            EXPECT_EQ(quads[i]->quad[0].diffuse >> 24, uint32_t(i < bash.m_wedges.size() ? 140 : 100)) << i;
        }
    }
}

TEST_F(HitEffects, EmberRingsStopWideningAt12ButKeepMovingOutAndAllFadeOut) {
    effect_testing::FreedEffect<CEmberBurst> burst;
    burst.Init();
    ASSERT_EQ(burst.m_rings.size(), 2u * CEmberBurst::kRingSegments);
    ASSERT_EQ(burst.m_sphere.size(), 50u);
    float lastOuter = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Run(burst, 1);
        const CParticle& ring = *burst.m_rings[0];
        EXPECT_LE(ring.m_scale, 12.0f);
        EXPECT_GT(ring.m_data[4], lastOuter);
        lastOuter = ring.m_data[4];
        // Frame 14 is the fifteenth update, since the check comes after Run.
        if (frame == 14) {
            EXPECT_EQ(burst.m_alpha, 240);
        }
    }
    EXPECT_EQ(burst.m_rings[0]->m_scale, 12.0f);
    EXPECT_EQ(burst.m_alpha, 0);
    EXPECT_FALSE(burst.IsOwnerAlive());
}

TEST_F(HitEffects, GlassWallFacesItsOwnerWobblesAndRunsItsOwnClip) {
    m_actor.m_angle = 30;
    effect_testing::FreedEffect<CGlassWall> wall;
    wall.SetOwner(kActorId);
    wall.Init();
    ASSERT_EQ(wall.m_panels.size(), 4u);
    // The owner's angle is subtracted: the second pair stands at 180 - 30 = 150 and the first pair
    // 90 further on at 240. Without an owner that is found, the second pair stays at 180, as
    // checked at the end.
    const float angles[] = {240, 240, 150, 150};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(wall.m_panels[i]->m_angle, angles[i]);
    ASSERT_NE(wall.m_child, nullptr);
    EXPECT_EQ(wall.m_child->m_kind, CEZ2STREffect::kWardKind);
    EXPECT_EQ(wall.m_child->m_ownerId, int32_t(kActorId));
    float low = 100, high = 0;
    // These frames let the wobble settle before it is measured. The 200 that follow swing about 34
    // by 6.25 each way, and the tolerance allows for whole frames missing the exact peaks.
    Run(wall, 400);
    for (int frame = 0; frame < 200; ++frame) {
        Run(wall, 1);
        low = std::min(low, wall.m_panels[0]->m_data[2]);
        high = std::max(high, wall.m_panels[0]->m_data[2]);
    }
    EXPECT_NEAR(low, 27.75f, 0.3f);
    EXPECT_NEAR(high, 40.25f, 0.3f);
    EXPECT_EQ(wall.m_panels[0]->m_alpha, 180);

    effect_testing::FreedEffect<CGlassWall> unowned;
    unowned.SetOwner(99);
    unowned.Init();
    EXPECT_EQ(unowned.m_panels[2]->m_angle, 180);
}
