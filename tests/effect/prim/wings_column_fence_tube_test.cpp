// Feather wings, the scrolling column, the light fence and the arch tube: their steps on the effect
// stage and the triangles their draws queue.
#include <vector>

#include "billboard_fixture.h"
#include "support/bare_actor.h"

namespace {

constexpr int32_t kWingsSuiteWings = 76, kWingsSuiteColumn = 79, kWingsSuiteFence = 90, kWingsSuiteTube = 135;

class WingsColumnFenceTube : public BillboardStage {
protected:
    // Only the first layers, as many as asked for, are switched on and given the alpha; the others
    // stay as the launch left them.
    CEffectPrim* LaunchLive(int32_t id, int16_t alpha, int live = 1) {
        CEffectPrim* prim = Launch(id);
        for (int k = 0; k < live; ++k) {
            prim->m_layers[k].state = 1;
            prim->m_layers[k].alpha = alpha;
        }
        return prim;
    }
};

}  // namespace

TEST_F(WingsColumnFenceTube, WingsFollowATurningPlayer) {
    testing_support::BareActor player;
    m_host.player = &player;
    CEffectPrim* prim = LaunchLive(kWingsSuiteWings, 100, 4);
    for (float facing : {10.0f, 200.0f, 300.5f}) {
        player.m_angle = facing;
        m_stage.Run(1);
        // The facing loses its fraction before the offset is added, and the sum is not wrapped at
        // 360: facing 300.5 gives 435 for the even layers and 345 for the odd ones.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(prim->m_layers[k].turn, int(facing) + (k % 2 == 0 ? 135 : 45)) << facing << " " << k;
    }
    // Without a player the wings keep their last direction.
    m_host.player = nullptr;
    m_stage.Run(1);
    EXPECT_EQ(prim->m_layers[1].turn, 345);
}

TEST_F(WingsColumnFenceTube, WingBladesFadeBySinglePrecisionSeventiesAndOnlyTwoLayersDraw) {
    CEffectPrim* prim = LaunchLive(kWingsSuiteWings, 100, 4);
    prim->m_layers[0].alpha = 255;
    prim->m_layers[0].size = prim->m_layers[1].size = 10;
    std::vector<uint32_t> alphas;
    for (const RenderPrim* t : Drawn(prim)) alphas.push_back(AlphaOf(t));
    ASSERT_EQ(alphas.size(), 40u);
    // Going back from the last entry, each alpha is 0.7 of its neighbour, cut to a whole number
    // every time: 255, 178, 124, 86, 60. As a float 0.7 is slightly too small, which is why 100 is
    // followed by 69 and not 70.
    const uint32_t fan255[] = {60, 86, 124, 178, 255}, fan100[] = {23, 33, 48, 69, 100};
    for (int j = 0; j < 10; ++j) {
        // Two triangles make a quad and only the first of each is looked at. Layer 0 fills records
        // 0 to 19, two fans of five quads, and layer 1 starts at record 20.
        EXPECT_EQ(alphas[2 * j], fan255[j % 5]) << j;
        EXPECT_EQ(alphas[20 + 2 * j], fan100[j % 5]) << j;
    }
}

TEST_F(WingsColumnFenceTube, ColumnOfAZeroCycleIsOneTileThatTheWhiteTintFlattens) {
    CEffectPrim* prim = LaunchLive(kWingsSuiteColumn, 200);
    prim->m_textures.assign(3, nullptr);
    PrimLayer& layer = prim->m_layers[0];
    layer.radius = 20;
    // Six levels from 0 to 200 bound five tiles, the number drawn at size 4 below.
    for (int i = 0; i <= 5; ++i) layer.values[i] = float(40 * i);
    layer.size = 0.5f;
    const auto heights = [&] {
        const std::vector<const RenderPrim*> drawn = Drawn(prim);
        std::vector<float> spans;
        // One height per tile, from the top edge in its first triangle to the bottom edge in its
        // second.
        for (size_t t = 0; t < drawn.size(); t += 2)
            spans.push_back(drawn[t + 1]->vertices[1].y - drawn[t]->vertices[0].y);
        return spans;
    };
    std::vector<float> spans = heights();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0], 0, 0.01f);
    // With this byte at 0 the single tile had no height; the same tile at 1 stands more than 10
    // pixels high.
    layer.bytes[1] = 1;
    spans = heights();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_GT(spans[0], 10);
    layer.size = 4;
    EXPECT_EQ(heights().size(), 5u);
}

TEST_F(WingsColumnFenceTube, FenceWallsRiseStandAndSinkByMode) {
    struct Case {
        float mode;
        int16_t sinkStep;
        int steps;
        float heightFactor;
    };
    // Mode 0 with sinking at step 0: no rise, full height until 2415, gone at 2505; mode 10 sinks over 90
    // steps after its step; mode 20 launched without a step never sinks while the owner stands.
    const Case cases[] = {{0, 0, 1, 1},
                          {0, 0, 2415, 1},
                          {0, 0, 2505, 0},
                          {0, 3000, 30, 0.5f},
                          {10, 100, 145, 0.70710677f},
                          {20, 30000, 2600, 1}};
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchLive(kWingsSuiteFence, 100);
        PrimLayer& layer = prim->m_layers[0];
        layer.size = 10;
        layer.values[4] = c.mode;
        layer.angle = c.sinkStep;
        m_stage.Run(c.steps);
        // The wall follows a sine over 90 steps: 30 steps into the rise, sin 30 = 0.5 of size 10
        // gives 5. In mode 10 step 145 is 45 steps into the sinking from 100, and cos 45 leaves
        // 7.07.
        EXPECT_NEAR(layer.values[2], 10 * c.heightFactor, 1e-4f) << c.mode << " " << c.steps;
    }
}

TEST_F(WingsColumnFenceTube, FenceBandAtTheFullPerimeterTurnsTheCornerWhole) {
    CEffectPrim* prim = Launch(kWingsSuiteFence);
    PrimLayer& band = prim->m_layers[2];
    band.state = 1;
    band.alpha = 100;
    band.values[0] = band.values[1] = 10;
    band.values[2] = 5;
    band.values[3] = 6;
    // Half-extents of 10 by 10 give sides of 20 and a perimeter of 80, so the band's start, kept
    // in the radius, sits exactly at the end of the last side.
    band.radius = 80;
    const std::vector<const RenderPrim*> drawn = Drawn(prim);
    ASSERT_EQ(drawn.size(), 4u);
    // A zero-length piece at corner N1, then the whole length down side N1-N2.
    EXPECT_EQ(drawn[0]->vertices[0].x, drawn[0]->vertices[1].x);
    // The band is 6 long, hence z 10 to z 4. Only the screen x is compared, and it changes along
    // this side because the depth does.
    const std::pair<float, float> start = Screen({10, -1, 10}), end = Screen({10, -1, 4});
    EXPECT_NEAR(drawn[2]->vertices[0].x, start.first, 0.01f);
    EXPECT_NEAR(drawn[2]->vertices[1].x, end.first, 0.01f);
    // The start moves half a unit a step and wraps only once it is past 80: 79.5 becomes 80, which
    // is kept, and then 80.5 becomes 0.5.
    band.radius = 79.5f;
    m_stage.Run(1);
    EXPECT_FLOAT_EQ(band.radius, 80);
    m_stage.Run(1);
    EXPECT_FLOAT_EQ(band.radius, 0.5f);
}

TEST_F(WingsColumnFenceTube, ArchProfileClimbsOverTheTopAndTooManyRingsAreHeldAtTwenty) {
    for (float rings : {20.0f, 25.0f}) {
        CEffectPrim* prim = LaunchLive(kWingsSuiteTube, 250);
        PrimLayer& layer = prim->m_layers[0];
        layer.corners[1] = {1, rings, 0};
        layer.radius = 10;
        layer.size = 1;
        std::fill(std::begin(layer.bytes), std::end(layer.bytes), uint8_t(7));
        m_stage.Run(1);
        // The profile has 21 angles. The first two are both 180, then each is 180 / 20 = 9 lower,
        // down to 9 at index 20. Asking for 25 rings must give the same numbers.
        EXPECT_FLOAT_EQ(layer.values[0], 180);
        EXPECT_FLOAT_EQ(layer.values[1], 180);
        EXPECT_FLOAT_EQ(layer.values[2], 171);
        EXPECT_FLOAT_EQ(layer.values[20], 9);
        // The bytes after the profile are left alone.
        EXPECT_EQ(layer.bytes[0], 7);
        // Rings 1..18, three faces each; ring 18 still at 250 - 90.
        const std::vector<const RenderPrim*> drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 18u * 3 * 2) << rings;
        EXPECT_EQ(AlphaOf(drawn.back()), 160u);
    }
}

TEST_F(WingsColumnFenceTube, ArchLayersStartTurningTenStepsApartAndRibbonsJoinLayerZero) {
    CEffectPrim* prim = LaunchLive(kWingsSuiteTube, 150, 4);
    for (PrimLayer& layer : prim->m_layers) {
        layer.corners[1] = {1, 20, 0};
        layer.radius = 10;
        layer.angle = 1;
    }
    m_stage.Run(25);
    // Layer k waits 10k steps and then turns 2 degrees a step. Of 25 steps layer 1 turns for 15,
    // which makes 30, and layer 3 has not started.
    EXPECT_EQ(prim->m_layers[0].angle3, 50);
    EXPECT_EQ(prim->m_layers[1].angle3, 30);
    EXPECT_EQ(prim->m_layers[2].angle3, 10);
    EXPECT_EQ(prim->m_layers[3].angle3, 0);
    const std::vector<const RenderPrim*> drawn = Drawn(prim);
    ASSERT_EQ(drawn.size(), (54u + 3 * 18) * 2);
    // The first 54 quads take 108 records, so this is the first record of the three ribbons.
    EXPECT_EQ(AlphaOf(drawn[108]), 50u);
    EXPECT_EQ(ColourOf(drawn[108]), 0xFF0000u);
}
