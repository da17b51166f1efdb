// Camera-plane rays, ground strips, opening arc bands, the arc and wave trails, the vortex, the rainbow
// and the light rays: their steps on the effect stage and the triangles their draws queue.
#include <algorithm>
#include <vector>

#include "billboard_fixture.h"

namespace {

constexpr int32_t kRaysSuiteRays = 54, kRaysSuiteStrip = 56, kRaysSuiteArcBands = 62, kRaysSuiteBounce = 70,
                  kRaysSuiteLightRays = 89, kRaysSuiteRainbow = 93, kRaysSuiteArchTrail = 100,
                  kRaysSuiteWave = 102, kRaysSuiteVortex = 103;

class RaysBandsTrails : public BillboardStage {
protected:
    // A primitive whose layer 0 is live with the alpha.
    CEffectPrim* LaunchLive(int32_t id, int16_t alpha = 0) {
        CEffectPrim* prim = Launch(id);
        prim->m_layers[0].state = 1;
        prim->m_layers[0].alpha = alpha;
        return prim;
    }
    // One entry for each triangle in drawing order, so a quad fills two neighbouring entries and
    // an index of 2 is the second quad.
    std::vector<uint32_t> Alphas(CEffectPrim* prim) {
        std::vector<uint32_t> alphas;
        for (const RenderPrim* t : Drawn(prim)) alphas.push_back(AlphaOf(t));
        return alphas;
    }
};

}  // namespace

TEST_F(RaysBandsTrails, RaysRiseHoldAndFadeWithTheCoreAtHalf) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteRays);
    prim->m_layers[0].radius = 20;
    // Step totals, not increments. The alpha reaches 180 by step 10 and holds through step 20,
    // then loses 15 a step: 180 - 11 x 15 = 15 after step 31, the last visible one. The row at 40
    // checks that it does not start again.
    const std::pair<int, int16_t> checkpoints[] = {{10, 180}, {20, 180}, {31, 15}, {32, 0}, {40, 0}};
    int done = 0;
    for (const auto& [steps, alpha] : checkpoints) {
        m_stage.Run(steps - done);
        done = steps;
        EXPECT_EQ(prim->m_layers[0].alpha, alpha) << "after " << steps;
        if (steps == 31) {
            // Core (two triangles) at half, then the bluish glow at the full alpha.
            const std::vector<const RenderPrim*> drawn = Drawn(prim);
            ASSERT_EQ(drawn.size(), 4u);
            EXPECT_EQ(AlphaOf(drawn[0]), 7u);
            EXPECT_EQ(ColourOf(drawn[0]), 0xFFFFFFu);
            EXPECT_EQ(AlphaOf(drawn[2]), 15u);
            EXPECT_EQ(ColourOf(drawn[2]), 0x8282FFu);
        }
    }
    EXPECT_TRUE(Drawn(prim).empty());
}

TEST_F(RaysBandsTrails, StripsSlideWrapAndDrawOnlyKnownColourCodes) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteStrip);
    PrimLayer& layer = prim->m_layers[0];
    // One step of 2 takes the offset to 201, which wraps at 200 and leaves 1, keeping the
    // remainder instead of restarting at 0.
    layer.values[1] = 199;
    layer.values[3] = 2;
    layer.values[2] = 10;
    layer.size = 2;
    m_stage.Run(1);
    EXPECT_FLOAT_EQ(layer.values[1], 1);
    EXPECT_EQ(layer.alpha, 12);

    CEffectPrim* fast = LaunchLive(kRaysSuiteStrip);
    fast->m_layers[0].flag() = 10;
    m_stage.Run(10);
    EXPECT_EQ(fast->m_layers[0].alpha, 200);
    EXPECT_FLOAT_EQ(fast->m_layers[0].values[3], 0.5f);

    // The code is kept signed so that -1 can be listed; it is stored as the byte 255. The codes 5
    // and 33 show that neither a gap between known codes nor one just past 32 falls back to a
    // default colour.
    const std::pair<int8_t, size_t> codes[] = {{0, 2}, {12, 2}, {32, 2}, {5, 0}, {33, 0}, {-1, 0}};
    for (const auto& [code, triangles] : codes) {
        layer.flag() = uint8_t(code);
        EXPECT_EQ(Drawn(prim).size(), triangles) << int(code);
    }
}

TEST_F(RaysBandsTrails, ArcBandsOpenToTheirModesCapAndTurnByFive) {
    CEffectPrim* slash = LaunchLive(kRaysSuiteArcBands);
    CEffectPrim* wave = LaunchLive(kRaysSuiteArcBands);
    slash->m_layers[0].angle = 1;
    wave->m_layers[0].angle = 2;
    for (CEffectPrim* p : {slash, wave}) {
        p->m_layers[0].angle2 = 30;
        p->m_layers[0].turn = 355;
    }
    // Sixty steps carry both sweeps from 30 to their caps, 120 for angle 1 and 180 for angle 2,
    // and turn the bands by 60 x 5 = 300 degrees.
    m_stage.Run(60);
    EXPECT_EQ(slash->m_layers[0].angle2, 120);
    EXPECT_EQ(wave->m_layers[0].angle2, 180);
    EXPECT_EQ(slash->m_layers[0].turn, (355 + 300) % 360);
    // 120 in steps of 5: 24 points, 23 quads; 180 in steps of 8: 23 points, 22 quads.
    EXPECT_EQ(Drawn(slash).size(), 46u);
    EXPECT_EQ(Drawn(wave).size(), 44u);
}

TEST_F(RaysBandsTrails, ArcsTooShortToStepDrawNothing) {
    CEffectPrim* band = LaunchLive(kRaysSuiteArcBands, 200);
    CEffectPrim* rainbow = LaunchLive(kRaysSuiteRainbow, 200);
    rainbow->m_layers[0].radius = 30;
    // The band's counts fit a step of sweep / 21 in whole degrees: 120 gives 5, 180 gives 8, and
    // 20 gives 0, with which a walk could not advance. The rainbow divides by 20, so there 19 is
    // the longest arc left out.
    for (int sweep : {-5, 0, 1, 10, 20}) {
        band->m_layers[0].angle2 = int16_t(sweep);
        EXPECT_TRUE(Drawn(band).empty()) << sweep;
    }
    for (int arc : {0, 1, 10, 19}) {
        rainbow->m_layers[0].angle2 = int16_t(arc);
        EXPECT_TRUE(Drawn(rainbow).empty()) << arc;
    }
    band->m_layers[0].angle2 = 21;
    // The shortest arc that draws: steps of 1 degree give 21 points and so 20 quads.
    EXPECT_EQ(Drawn(band).size(), 40u);
    // Seven bands of 21 quads each: 0, 9, ... 180.
    rainbow->m_layers[0].angle2 = 180;
    EXPECT_EQ(Drawn(rainbow).size(), 7u * 21 * 2);
}

TEST_F(RaysBandsTrails, RainbowPeaksAtStep180AndIsGoneAt360) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteRainbow);
    m_stage.Run(180);
    EXPECT_EQ(prim->m_layers[0].alpha, 180);
    m_stage.Run(180);
    EXPECT_EQ(prim->m_layers[0].alpha, 0);
    // The turn is 360 and not 0: unlike the arc bands, the rainbow's angle is not wrapped here.
    EXPECT_EQ(prim->m_layers[0].turn, 360);
}

TEST_F(RaysBandsTrails, BounceHistoryCarriesItsHopCountsDownTheTrail) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteBounce, 200);
    m_stage.Run(23);
    const PrimLayer& layer = prim->m_layers[0];
    // 23 x 8 = 184: one hop made, 4 degrees into the next; entries 0 and 1 match after the move.
    EXPECT_EQ(layer.bytes[0], 1);
    EXPECT_EQ(layer.bytes[1], 1);
    // Entry 2 is one step older: 22 x 8 = 176, still short of the hop at 180, so its count is 0.
    // Count and angle must move down the trail together, or an old angle would be paired with the
    // wrong hop.
    EXPECT_EQ(layer.bytes[2], 0);
    EXPECT_FLOAT_EQ(layer.values[1], 4);
    EXPECT_FLOAT_EQ(layer.values[2], 176);
}

TEST_F(RaysBandsTrails, ArchTrailIsRebuiltAlongANewHeading) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteArchTrail, 250);
    PrimLayer& layer = prim->m_layers[0];
    layer.radius = 20;
    layer.size = 1;
    layer.corners[1] = {1, 20, 0};
    prim->m_layers[0].angle = 1;
    m_stage.Run(30);
    EXPECT_FLOAT_EQ(layer.values[0], 180);
    // Width of the drawn trail on screen. The limits start reversed so that the first vertex
    // replaces both.
    const auto screenSpread = [&] {
        float low = 1e9f, high = -1e9f;
        for (const RenderPrim* t : Drawn(prim))
            for (int k = 0; k < 3; ++k) {
                low = std::min(low, t->vertices[k].x);
                high = std::max(high, t->vertices[k].x);
            }
        return high - low;
    };
    const float across = screenSpread();
    // A sharp turn of the heading: the whole path lies along the view axis at the next draw.
    layer.angle3 = 90;
    // A single step has to be enough. If only the head followed the new heading, the older points
    // would keep the trail nearly as wide as before.
    m_stage.Run(1);
    const float along = screenSpread();
    EXPECT_LT(along * 4, across) << along << " " << across;
    m_stage.Run(30);
    // Thirty steps are more than the 21 entries, so each has been refilled since the turn and has
    // reached the 180 limit again.
    for (int i = 0; i <= 20; ++i) EXPECT_FLOAT_EQ(layer.values[i], 180) << i;
}

TEST_F(RaysBandsTrails, WaveIsBrightestInItsMiddle) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteWave);
    prim->m_layers[0].corners[1] = {1, 20, 0};
    m_stage.Run(1);
    // Set after the step, which changes the alpha itself, so that the draw works from exactly 200.
    prim->m_layers[0].alpha = 200;
    const std::vector<uint32_t> alphas = Alphas(prim);
    // Segments 1..18, three faces of two triangles each; below 1 they are left out.
    ASSERT_EQ(alphas.size(), 18u * 6);
    // Each segment away from the middle costs 15: segment 1 has 200 - 8 x 15 = 80, segments 9 and
    // 10 have the full 200, and segment 18 is back at 80.
    EXPECT_EQ(alphas[0], 80u);
    EXPECT_EQ(alphas[8 * 6], 200u);
    EXPECT_EQ(alphas[9 * 6], 200u);
    EXPECT_EQ(alphas.back(), 200u + 150 - 15 * 18);
}

TEST_F(RaysBandsTrails, VortexSquaresNarrowAndFadeByMode) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteVortex, 100);
    PrimLayer& layer = prim->m_layers[0];
    EXPECT_TRUE(Drawn(prim).empty());
    layer.flag() = 5;
    layer.size = 10;
    layer.radius = 1;
    EXPECT_EQ(Drawn(prim).size(), 10u);
    layer.kind() = 11;
    const std::vector<uint32_t> alphas = Alphas(prim);
    // Kind 11 doubles the 10 triangles: each pair of quads starts with one at a third of the
    // alpha, 100 / 3 cut to 33, followed by one at the full 100.
    ASSERT_EQ(alphas.size(), 20u);
    EXPECT_EQ(alphas[0], 33u);
    EXPECT_EQ(alphas[2], 100u);
    layer.kind() = 9;
    EXPECT_TRUE(Drawn(prim).empty());

    // Over 100 steps the modes listed gain 40; only mode 0 has lost the same 40 again by then.
    const std::pair<uint8_t, int16_t> fades[] = {{0, 100 + 40 - 40}, {1, 100 + 40}, {10, 100 + 40}};
    for (const auto& [mode, alpha] : fades) {
        CEffectPrim* vortex = LaunchLive(kRaysSuiteVortex, 100);
        vortex->m_layers[0].bytes[5] = mode;
        m_stage.Run(100);
        EXPECT_EQ(vortex->m_layers[0].alpha, alpha) << int(mode);
        EXPECT_LT(vortex->m_layers[0].turn, 360);
    }
}

TEST_F(RaysBandsTrails, LightRaysInModeSixLieInFront) {
    CEffectPrim* prim = LaunchLive(kRaysSuiteLightRays, 100);
    prim->m_layers[0].radius = 10;
    for (float mode : {6.0f, 2.0f}) {
        prim->m_layers[0].values[4] = mode;
        const std::vector<const RenderPrim*> drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 4u);
        // An rhw of exactly 1 marks vertices placed at a fixed depth instead of a projected one.
        // Both modes draw the same four triangles, so only the depth tells them apart.
        for (const RenderPrim* t : drawn) EXPECT_EQ(t->vertices[0].rhw == 1.0f, mode == 6) << mode;
    }
}
