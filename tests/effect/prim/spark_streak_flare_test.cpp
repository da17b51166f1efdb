// Spark rings, radial streaks, standing strips and firework flares: their steps on the effect stage
// and the triangles their draws queue.
#include <algorithm>
#include <cmath>
#include <vector>

#include "billboard_fixture.h"

namespace {

constexpr int32_t kFlareSuiteSparkRing = 35, kFlareSuiteRadialStreaks = 44, kFlareSuiteWallStrips = 48,
                  kFlareSuiteFireworks = 52, kFlareSuiteSparkGlow = 99;

// The tests write layer fields between the launch and a step or a draw. A draw without a step
// shows the fields as written; a step first lets the primitive move them on.
class SparksStreaksFlares : public BillboardStage {
protected:
    // A spark ring with one live layer whose four sparks rest far from respawning.
    CEffectPrim* LaunchRing(int32_t id, int live = 1) {
        CEffectPrim* prim = Launch(id);
        prim->m_textures.assign(5, nullptr);
        for (int k = 0; k < live; ++k) {
            PrimLayer& layer = prim->m_layers[k];
            layer.state = 1;
            layer.radius = 1;
            // A spark owns four floats with the intensity second, hence 4 * s + 1. At a loss of 12
            // a step, 200 stays above the respawn limit of 12 for fifteen steps.
            for (int s = 0; s < 4; ++s) layer.values[4 * s + 1] = 200;
        }
        return prim;
    }
};

}  // namespace

TEST_F(SparksStreaksFlares, SparksRiseFallAndRespawnBelowTwelve) {
    struct Case {
        float timer, intensity;
        float intensityAfter;
        bool respawns;
    };
    // Timers 0 and 8 gain 25, timer 10 loses 12. From 24 the loss ends on exactly 12, which
    // survives; from 23.9 it ends on 11.9, below the limit, and the spark restarts with intensity
    // and timer at 0.
    const Case cases[] = {{0, 0, 25, false}, {10, 24, 12, false}, {10, 23.9f, 0, true}, {8, 100, 125, false}};
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchRing(kFlareSuiteSparkGlow);
        float* spark = prim->m_layers[0].values;  // the first spark: timer, intensity, texture, angle
        spark[0] = c.timer;
        spark[1] = c.intensity;
        spark[3] = 400;  // an angle no respawn gives
        m_stage.Run(1);
        EXPECT_FLOAT_EQ(spark[1], c.intensityAfter) << c.timer << " " << c.intensity;
        EXPECT_EQ(spark[0] == 0, c.respawns);
        EXPECT_EQ(spark[3] < 360, c.respawns);
        if (c.respawns) {
            EXPECT_LT(spark[2], 5);
            const float y = prim->m_layers[0].corners[2].y;
            EXPECT_TRUE(y <= -3 && y >= -10) << y;
        }
        prim->m_duration = 0;
        m_stage.Run(1);
    }
    // Launched at timer 10 and intensity 70 it falls at once and respawns on its fifth step.
    CEffectPrim* prim = LaunchRing(kFlareSuiteSparkGlow);
    float* spark = prim->m_layers[0].values;
    spark[0] = 10;
    spark[1] = 70;
    std::vector<float> seen;
    for (int step = 0; step < 5; ++step) {
        m_stage.Run(1);
        seen.push_back(spark[1]);
    }
    EXPECT_EQ(seen, (std::vector<float>{58, 46, 34, 22, 0}));
}

TEST_F(SparksStreaksFlares, GlowPassesAreCappedByTheLayerCounter) {
    CEffectPrim* prim = LaunchRing(kFlareSuiteSparkGlow);
    prim->m_layers[0].kind() = 1;
    m_stage.Run(4);
    const auto drawn = Drawn(prim);
    // Four steps bring the counter to 4, which caps the alpha. A pass holds 8 triangles, so
    // indices 0, 8 and 16 open the three passes, and each colour channel drops by 0x1E from one
    // pass to the next.
    ASSERT_EQ(drawn.size(), 3u * 4u * 2u) << "three passes of four sparks";
    for (const RenderPrim* t : drawn) EXPECT_LE(AlphaOf(t), 4u);
    EXPECT_EQ(ColourOf(drawn[0]), 0x5A5A50u);
    EXPECT_EQ(ColourOf(drawn[8]), 0x3C3C32u);
    EXPECT_EQ(ColourOf(drawn[16]), 0x1E1E14u);
    EXPECT_EQ(drawn[0]->destBlend, kAdditiveDest);
}

TEST_F(SparksStreaksFlares, ARedLayerTurnsEveryLaterLayerRed) {
    CEffectPrim* prim = LaunchRing(kFlareSuiteSparkRing, 4);
    // Layer 1 alone has the red kind, yet layers 2 and 3 come out red too: the colour carries on
    // from layer to layer in the draw, so their order matters. Four sparks make 8 triangles per
    // layer, and the alpha is the sparks' intensity of 200.
    prim->m_layers[1].kind() = 1;
    const auto drawn = Drawn(prim);
    ASSERT_EQ(drawn.size(), 4u * 8u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(ColourOf(drawn[size_t(k) * 8]), k == 0 ? 0x6464FFu : 0xFF1414u) << k;
    EXPECT_EQ(AlphaOf(drawn[0]), 200u);
}

TEST_F(SparksStreaksFlares, SparksOnTheFarHalfShowTheirTextureFlipped) {
    struct Case {
        float angle, texture;
        bool direct;
    };
    // The yaw is 40: a spark at 100 (40 + 60) is near, one at 200 (40 + 160) is not; textures 0 and 2
    // take the direct order near, the others far.
    const Case cases[] = {{100, 0, true}, {200, 0, false}, {100, 2, true}, {100, 1, false}, {200, 4, true}};
    // The yaw becomes 360 - 320 = 40 during a step, so each case needs a Run before its draw. The
    // ASSERT on the angle guards the geometry that follows.
    m_host.longitude = 320;
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchRing(kFlareSuiteSparkRing);
        // Made-up distinct addresses tell which texture the draw picked. They point at no object,
        // so they may be compared but not dereferenced.
        for (size_t i = 0; i < prim->m_textures.size(); ++i)
            prim->m_textures[i] = reinterpret_cast<CTexture*>(uintptr_t{0x40} * (i + 1));
        float* spark = prim->m_layers[0].values;
        spark[2] = c.texture;
        spark[3] = c.angle;
        m_stage.Run(1);
        ASSERT_EQ(prim->m_layers[0].angle, 40);
        const auto drawn = Drawn(prim);
        ASSERT_FALSE(drawn.empty());
        // The first corner lies at 45 degrees on the square; turned, it is the one of the four nearest
        // the second corner's place one step round in the direct order.
        Vector3d c0 = {CosDeg(45), 0, SinDeg(45)}, c1 = {CosDeg(135), 0, SinDeg(135)}, c2 = c0, c3 = c1;
        // The expected corner is rebuilt here: a unit square turned by the angles of layers 0 and
        // 1, moved to the spark's place and then to the primitive's position. c2 and c3 are passed
        // because the function takes four corners.
        RotateQuadXY(&c0, &c1, &c2, &c3, prim->m_layers[0].angle, prim->m_layers[1].angle);
        const Vector3d& place = prim->m_layers[0].corners[2];
        c0.Add(place);
        c0.Add(prim->m_pos);
        const auto at = Screen(c0);
        const bool firstIsCornerOne = std::abs(drawn[0]->vertices[0].x - at.first) < 1e-3f &&
                                      std::abs(drawn[0]->vertices[0].y - at.second) < 1e-3f;
        EXPECT_EQ(firstIsCornerOne, c.direct) << c.angle << " texture " << c.texture;
        EXPECT_EQ(drawn[0]->texture, prim->m_textures[size_t(c.texture)]);
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}

TEST_F(SparksStreaksFlares, StreaksWaitShootOutFlashAndFade) {
    CEffectPrim* prim = Launch(kFlareSuiteRadialStreaks);
    PrimLayer& streak = prim->m_layers[0];
    streak.state = 1;
    // A counter of -20 holds the streak back for 20 steps. Step 21 brings it to 1 and moves the
    // radius out by 1. Step 30 still shows alpha 0, step 40 shows 150, and step 41 has begun to
    // fade by 5.
    streak.counter = -20;
    streak.values[0] = 1;
    streak.alpha = 30;
    m_stage.Run(20);
    EXPECT_EQ(streak.radius, 0);
    EXPECT_EQ(streak.alpha, 0) << "it fades while it waits";
    m_stage.Run(1);
    EXPECT_EQ(streak.radius, 1) << "step 21 moves out first";
    m_stage.Run(9);
    EXPECT_EQ(streak.alpha, 0);
    m_stage.Run(10);
    EXPECT_EQ(streak.alpha, 150) << "flashing from step 31 to 40";
    m_stage.Run(1);
    EXPECT_EQ(streak.alpha, 145);
}

TEST_F(SparksStreaksFlares, StreakColourBlendAndPlaceByFlag) {
    struct Case {
        uint8_t flag;
        uint32_t colour, dest;
        bool onTop;
    };
    const Case cases[] = {{0, 0xE1E150, kAdditiveDest, false},
                          {1, 0xFFFFFF, kAdditiveDest, false},
                          {2, 0x3737FF, kAdditiveDest, true},
                          {7, 0xC8C8FF, kBlendedDest, false}};
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(kFlareSuiteRadialStreaks);
        PrimLayer& streak = prim->m_layers[0];
        streak.state = 1;
        streak.alpha = 90;
        streak.flag() = c.flag;
        streak.radius = 10;
        // A half width of 1 and a half length of 3 around radius 10 put the ends at 13 and 7. The
        // view adds 60 of depth along z, so rhw tells the ends apart as 1 / 73 and 1 / 67.
        streak.values[1] = 1;
        streak.bytes[1] = 3;
        streak.angle3 = 90;  // the streak's plane runs along z
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(ColourOf(drawn[0]), c.colour);
        EXPECT_EQ(drawn[0]->destBlend, c.dest);
        EXPECT_EQ(drawn[0]->vertices[0].z < 1e-6f, c.onTop) << int(c.flag);
        if (c.onTop) continue;
        // Corner 1: 13 out along z, 1 down; corner 3: 7 out, 1 up.
        EXPECT_NEAR(drawn[0]->vertices[0].rhw, 1 / (60 + 13.0f), 1e-6f);
        EXPECT_NEAR(drawn[0]->vertices[2].rhw, 1 / (60 + 7.0f), 1e-6f);
    }
}

TEST_F(SparksStreaksFlares, StripsWaveBetweenTenAndThirtyByTheirKind) {
    struct Case {
        float kind;
        int period;
        uint32_t colour, dest;
    };
    const Case cases[] = {{1, 90, 0xFF9B9B, kBlendedDest}, {3, 180, 0xFFFF64, kAdditiveDest}};
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(kFlareSuiteWallStrips);
        PrimLayer& strip = prim->m_layers[0];
        strip.state = 1;
        strip.alpha = 77;
        strip.values[0] = c.kind;
        strip.corners[0] = {-5, 0, 0};
        strip.corners[2] = {5, 0, 0};
        float low = 100, high = 0;
        // A wave takes 90 steps for kind 1 and 180 for kind 3, which fits a phase of 4 and 2
        // degrees a step. low and high start outside 10 to 30, so the first step replaces both.
        for (int step = 0; step < c.period; ++step) {
            m_stage.Run(1);
            low = std::min(low, strip.size);
            high = std::max(high, strip.size);
        }
        EXPECT_EQ(strip.angle2, 0) << "a whole wave in " << c.period << " steps";
        EXPECT_NEAR(low, 10, 0.01f);
        EXPECT_NEAR(high, 30, 0.01f);
        // About a quarter wave further: 90 / 4 is cut to 22 steps, or 88 degrees, and 180 / 4 is
        // 45 steps, or 90 degrees.
        m_stage.Run(c.period / 4);
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(AlphaOf(drawn[0]), 77u) << "the launch alpha throughout";
        EXPECT_EQ(ColourOf(drawn[0]), c.colour);
        EXPECT_EQ(drawn[0]->destBlend, c.dest);
        // The third corner stands the strip's height up over the second foot.
        EXPECT_NEAR(drawn[0]->vertices[2].y, Screen({5, -strip.size, 0}).second, 1e-3f);
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}

TEST_F(SparksStreaksFlares, FlaresRiseBurstFlashWhiteAndRestart) {
    CEffectPrim* prim = Launch(kFlareSuiteFireworks);
    prim->m_textures.assign(3, nullptr);
    PrimLayer& flare = prim->m_layers[0];
    flare.state = 1;
    flare.size = 2;
    flare.radius = 0.5f;
    flare.angle2 = 60;
    m_stage.effect.m_pos = {30, 0, 0};
    // The flare rises 0.25 a step, so 154 steps give -38.5. The burst comes on step 155 and sets
    // the alpha to 250.
    m_stage.Run(154);
    EXPECT_NEAR(flare.corners[0].y, -38.5f, 1e-3f);
    EXPECT_EQ(flare.bytes[1], 0);
    m_stage.Run(1);
    EXPECT_EQ(flare.bytes[1], 1);
    EXPECT_EQ(flare.alpha, 250);
    std::vector<std::pair<int, int>> flashes;
    // step counts from the launch, carrying on after the 155 steps above. bytes[3] is non-zero on
    // 175, 177 and 179 alone. The draw at 175 holds two white triangles for the flare and then two
    // for the copy, at half its alpha.
    for (int step = 156; step <= 185; ++step) {
        m_stage.Run(1);
        if (flare.bytes[3]) flashes.emplace_back(step, flare.bytes[3]);
        if (step == 175) {
            const auto drawn = Drawn(prim);
            ASSERT_EQ(drawn.size(), 4u);
            EXPECT_EQ(ColourOf(drawn[0]), 0xFFFFFFu);
            EXPECT_EQ(AlphaOf(drawn[0]), uint32_t(flare.alpha / 4));
            EXPECT_EQ(AlphaOf(drawn[2]), uint32_t(flare.alpha / 2 / 4)) << "the lagging copy";
        }
    }
    EXPECT_EQ(flashes, (std::vector<std::pair<int, int>>{{175, 1}, {177, 2}, {179, 1}}));
    // With the 185 steps before, this stops at counter 2000, one step short of the restart.
    m_stage.Run(2000 - 185);
    EXPECT_EQ(flare.counter, 2000);
    m_stage.Run(1);
    EXPECT_EQ(flare.counter, 0) << "restarted";
    EXPECT_EQ(flare.bytes[1], 0);
    EXPECT_FLOAT_EQ(flare.corners[0].x, 15) << "15 beside the owner";
    EXPECT_TRUE(flare.radius >= 0.4f && flare.radius < 0.8f);
    EXPECT_EQ(flare.alpha, 0) << "the alpha is what the burst left";
}

TEST_F(SparksStreaksFlares, TheFlaresCopyLagsOneToThreeSteps) {
    CEffectPrim* prim = Launch(kFlareSuiteFireworks);
    PrimLayer& flare = prim->m_layers[0];
    flare.state = 1;
    std::vector<float> lags;
    for (int step = 1; step <= 6; ++step) {
        m_stage.Run(1);
        // Both heights are multiples of 0.25, which floats hold exactly, so the lags can be
        // compared for equality. y falls as the flare rises, hence copy minus flare is positive.
        // The copy catches up to one step behind on steps 3 and 6 and stands still in between,
        // which gives 1, 2, 3 and 1 again.
        lags.push_back((flare.corners[2].y - flare.corners[0].y) / 0.25f);
    }
    EXPECT_EQ(lags, (std::vector<float>{1, 2, 1, 2, 3, 1}));
}
