// The breathing box, pentagonal band, beam tube, radial spikes, falling squares, needles and the
// upright diamond: how their steps grow and fade them and the quads their draws queue.
#include <cstdlib>

#include "solid_prims_stage.h"

namespace {

constexpr int32_t kBox = 64, kPenta = 66, kBeamTube = 69, kSpikes = 75, kSquares = 78, kNeedles = 81,
                  kDiamond = 98;
// Destination blend factors that tell the two looks apart: with one, a quad adds its light to the
// background; with inverse source alpha, it covers the background in proportion to its alpha.
constexpr uint32_t kAdditiveDest = kBlendOne, kBlendedDest = kBlendInvSrcAlpha;

}  // namespace

TEST_F(SolidPrims, BoxWaitsRisesAndFadesAfterItsHoldStep) {
    CEffectPrim* box = Launch(kBox);
    PrimLayer& held = Live(box, 0, 100);
    held.angle = 50;
    held.size = 10;
    PrimLayer& late = Live(box, 1, 100);
    late.counter = -2;
    m_stage.Run(50);
    EXPECT_EQ(held.alpha, 100);
    // The height is the size times a breathing factor times a rising factor, both from the step
    // number in degrees: 10 x 0.918 x 0.766, about 7.03. By step 100 the rising factor has dropped
    // out and about 9.95 is left.
    EXPECT_FLOAT_EQ(held.values[2], 10 * (0.65f + 0.35f * SinDeg(50)) * SinDeg(50)) << "still rising";
    EXPECT_EQ(late.angle2, 48) << "two steps of waiting";
    m_stage.Run(50);
    // The angle of 50 is the hold step: from there the alpha loses 2 a step, so 50 more steps use
    // up the 100 exactly.
    EXPECT_EQ(held.alpha, 100 - 2 * 50);
    EXPECT_FLOAT_EQ(held.values[2], 10 * (0.65f + 0.35f * SinDeg(100))) << "breathing only";
}

TEST_F(SolidPrims, BoxWallsTakeColourByModeAndAnUnknownModeKeepsTheLayerBefore) {
    CEffectPrim* box = Launch(kBox);
    PrimLayer& grey = Live(box, 0, 200);
    grey.turn = 90;
    grey.values[0] = 3;
    grey.values[1] = 2;
    grey.values[2] = 4;
    grey.values[3] = 2;
    Live(box, 1, 50).values[3] = 7;
    const auto drawn = Drawn(box);
    // Layer 0 gives six quads, its four walls first and then the two diagonals, so triangles 0 to
    // 7 are walls and 8 to 11 diagonals. Layer 1 follows with four walls, ending at triangle 19.
    ASSERT_EQ(drawn.size(), 12u + 8u) << "mode 2 adds two walls across the diagonals";
    ExpectAt(drawn[0].vertices[0], {-2, -1, 3}, "top corner (3, 2) turned by 90");
    ExpectAt(drawn[0].vertices[2], {2, -5, 3}, "bottom corner (3, -2)");
    EXPECT_EQ(AlphaOf(drawn[7]), 200u);
    EXPECT_EQ(AlphaOf(drawn[8]), 255u) << "double alpha, capped";
    // Triangle 19 belongs to layer 1, whose mode 7 sets no colour or blend. It takes both from
    // layer 0 drawn just before, while its alpha of 50 stays its own.
    for (const auto& t : {drawn[0], drawn[19]}) {
        EXPECT_EQ(RgbOf(t), 0x505050u);
        EXPECT_EQ(t.destBlend, kBlendedDest);
    }
    EXPECT_EQ(AlphaOf(drawn[19]), 50u);

    CEffectPrim* lone = Launch(kBox);
    Live(lone, 0, 90).values[3] = 7;
    const auto black = Drawn(lone);
    ASSERT_EQ(black.size(), 8u);
    EXPECT_EQ(RgbOf(black[0]), 0u) << "nothing before it: black";
    EXPECT_EQ(black[0].destBlend, kAdditiveDest);
}

TEST_F(SolidPrims, PentaBandAlphaByFlagAndTheSwellOfLayersOneAndThree) {
    struct Case {
        uint8_t flag;
        int16_t start;
        int steps;
        int16_t alpha;
    };
    // Flag 5 leaves the starting alpha alone and flag 13 climbs from 0 to 40. Flag 20 holds 40 up
    // to step 140, has lost 10 by step 150 and stops at 0 instead of going negative.
    for (const Case& c : {Case{5, 30, 200, 30}, Case{13, 0, 200, 40}, Case{20, 0, 140, 40},
                          Case{20, 0, 150, 30}, Case{20, 0, 200, 0}}) {
        CEffectPrim* band = Launch(kPenta);
        Live(band, 0, c.start).flag() = c.flag;
        band->m_layers[2].state = 2;  // stepped, not drawn
        m_stage.Run(c.steps);
        EXPECT_EQ(band->m_layers[0].alpha, c.alpha) << int(c.flag) << " after " << c.steps;
        EXPECT_EQ(band->m_layers[2].counter, c.steps);
    }
    CEffectPrim* band = Launch(kPenta);
    Live(band, 1, 10).values[0] = 5;
    m_stage.Run(180);
    // The phase advances half a degree a step, so step 180 is the peak of the sine, where the
    // radius stands a tenth above its base of 5.
    EXPECT_FLOAT_EQ(band->m_layers[1].size, 5.5f) << "sin 90 at step 180";
    EXPECT_EQ(band->m_layers[0].size, 0) << "layer 0 keeps its radius";
}

TEST_F(SolidPrims, PentaBandJoinsItsTwoRings) {
    CEffectPrim* band = Launch(kPenta);
    PrimLayer& layer = Live(band, 0, 80);
    layer.size = 4;
    layer.turn = 0;
    // Corners 1 and 3 act as the centres of the two rings. Five sides of two triangles make the 10
    // drawn, with corners 360 / 5 = 72 degrees apart.
    layer.corners[1] = {10, 0, 0};
    layer.corners[3] = {10, -20, 0};
    auto drawn = Drawn(band);
    ASSERT_EQ(drawn.size(), 10u);
    ExpectAt(drawn[0].vertices[0], {14, 0, 0}, "lower ring, first corner");
    ExpectAt(drawn[0].vertices[2], {10 + 4 * CosDeg(72), -20, 4 * SinDeg(72)}, "upper ring, second corner");
    EXPECT_EQ(RgbOf(drawn[0]), 0xE6FFE6u);
    layer.flag() = 13;
    EXPECT_EQ(RgbOf(Drawn(band)[9]), 0x5050FFu);
}

TEST_F(SolidPrims, BeamTubeSheathColoursAndAlphaByMode) {
    struct Case {
        float mode;
        float sheath;
        uint32_t core, outer;
        bool onTop;
        int16_t alphaAt5, alphaAt25;
    };
    // With a size of 1 the sheath factor reads directly as a distance. Mode 2 gains 2 alpha a step
    // where the others gain 8, hence 10 against 40 after five steps, and only mode 5 is still
    // visible at step 25.
    const Case cases[] = {
        {2, 1.25f, 0xFFFFFF, 0xFFFFFF, false, 10, 0}, {3, 2.0f, 0xFF59B6, 0xFF59B6, false, 40, 0},
        {4, 1.25f, 0x3737FF, 0x3737FF, true, 40, 0},  {5, 1.25f, 0x373737, 0x373737, true, 40, 150},
        {0, 1.25f, 0xFFFF37, 0xFFFFC8, false, 40, 0},
    };
    for (const Case& c : cases) {
        CEffectPrim* tube = Launch(kBeamTube);
        PrimLayer& layer = Live(tube, 0, 0);
        layer.size = 1;
        layer.values[4] = c.mode;
        layer.radius = 10;
        layer.corners[1].y = -3;
        m_stage.Run(5);
        EXPECT_EQ(layer.alpha, c.alphaAt5) << c.mode;
        const auto drawn = Drawn(tube);
        ASSERT_EQ(drawn.size(), 20u);
        // Triangles 0 to 9 are the core and 10 to 19 the sheath, which is why the colour checks
        // take the first and the last triangle.
        ExpectAt(drawn[10].vertices[0], {0, 0, c.sheath}, "sheath at heading 0 lies across z");
        ExpectAt(drawn[11].vertices[0], {10, -3, c.sheath}, "the end follows the start, its y as launched");
        EXPECT_EQ(RgbOf(drawn[0]), c.core) << c.mode;
        EXPECT_EQ(RgbOf(drawn[19]), c.outer) << c.mode;
        EXPECT_EQ(drawn[0].destBlend, kBlendedDest);
        EXPECT_EQ(drawn[19].destBlend, kAdditiveDest);
        // An exact float comparison works here because the modes drawn on top carry this constant
        // as their depth rather than a projected one.
        EXPECT_EQ(drawn[0].vertices[0].z == 1e-9f, c.onTop) << c.mode;
        m_stage.Run(20);
        EXPECT_EQ(layer.alpha, c.alphaAt25) << c.mode;
    }
}

TEST_F(SolidPrims, SpikesFadeFromStepElevenAndSwitchOffWhenGone) {
    CEffectPrim* spikes = Launch(kSpikes);
    PrimLayer& layer = Live(spikes, 0, 0);
    m_stage.Run(7);
    EXPECT_EQ(layer.alpha, 35);
    EXPECT_EQ(layer.radius, 14);
    const auto drawn = Drawn(spikes);
    ASSERT_EQ(drawn.size(), 6u);
    // 35 / 3 is cut to 11. The middle spike runs from half the radius of 14 to one and a half
    // times it, 7 to 21.
    EXPECT_EQ(AlphaOf(drawn[0]), 11u) << "the side spikes take a third";
    EXPECT_EQ(AlphaOf(drawn[2]), 35u);
    ExpectAt(drawn[2].vertices[0], {7, 0, 0}, "the middle spike starts at the inner radius");
    ExpectAt(drawn[2].vertices[2], {21, -layer.size, 0}, "and rises to its full height outside");
    m_stage.Run(3);
    EXPECT_EQ(layer.alpha, 35);
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 33);
    // Step 28 in all: 33 - 17 x 2 would be -1, so the alpha stops at 0 and the layer's state is
    // cleared.
    m_stage.Run(17);
    EXPECT_EQ(layer.state, 0);
    EXPECT_EQ(layer.alpha, 0);
}

TEST_F(SolidPrims, FallingSquareStartsAgainTwiceAndStaysFadedAfterTheThirdLanding) {
    CEffectPrim* squares = Launch(kSquares);
    PrimLayer& layer = Live(squares, 0, 0);
    layer.size = 5;
    layer.radius = 20;
    layer.corners[0] = {0, -25, 0};
    std::srand(3);
    // Predicts the new start by drawing from the same seed in the order x, z, y; the step must
    // call rand in that order for the values to match. The ranges are -50 to 50 for x and z, and
    // -110 down to -159 for y. Reseeding below rewinds the sequence for the step itself.
    const int x = std::rand() % 101 - 50, z = std::rand() % 101 - 50, y = -110 - std::rand() % 50;
    std::srand(3);
    m_stage.Run(1);
    EXPECT_EQ(layer.angle2, 1);
    EXPECT_EQ(layer.corners[0].x, float(x));
    EXPECT_EQ(layer.corners[0].z, float(z));
    EXPECT_EQ(layer.corners[0].y, float(y));
    EXPECT_EQ(layer.alpha, 5) << "fading in again";
    m_stage.Run(40);
    EXPECT_EQ(layer.angle2, 3);
    m_stage.Run(5);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_GT(layer.corners[0].y, 0) << "it keeps falling";
    EXPECT_EQ(Drawn(squares).size(), 2u) << "drawn at alpha 0";
}

TEST_F(SolidPrims, NeedleLengthPulsesAndCollapsesAtPhaseTwoSeventy) {
    CEffectPrim* needles = Launch(kNeedles);
    PrimLayer& layer = Live(needles, 0, 100);
    layer.radius = 4;
    layer.values[3] = 2;
    // The length is radius x (1 + sin phase): 4 x (1 - 1) = 0 at 270 and 4 x (1 + 1) = 8 at 90.
    layer.angle2 = 270;
    auto drawn = Drawn(needles);
    ASSERT_EQ(drawn.size(), 4u);
    ExpectAt(drawn[0].vertices[1], {0, -2, 0}, "tip on the base");
    layer.angle2 = 90;
    drawn = Drawn(needles);
    ExpectAt(drawn[0].vertices[1], {8, -2, 0}, "twice the length at phase 90");
    layer.size = 100;
    layer.angle2 = 300;
    m_stage.Run(1);
    // The size serves as the phase speed: 300 + 100 wraps past 360 to 40.
    EXPECT_EQ(layer.angle2, 40);
    EXPECT_FLOAT_EQ(layer.radius, 4 * 1.02f);
}

TEST_F(SolidPrims, DiamondFlashesToTwoFiftyAndFadesByStepEightyNine) {
    CEffectPrim* diamond = Launch(kDiamond);
    PrimLayer& layer = Live(diamond, 0, 0);
    layer.corners[0] = {5, -10, 0};
    m_stage.Run(5);
    EXPECT_EQ(layer.alpha, 250);
    // After gaining 50 a step the flash loses 3 a step: 250 - 83 x 3 = 1, and the next step stops
    // at 0.
    m_stage.Run(83);
    EXPECT_EQ(layer.alpha, 1);
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_NEAR(layer.radius, 4.9f, 1e-4f) << "grows for 49 steps";
    layer.alpha = 10;
    const auto drawn = Drawn(diamond);
    ASSERT_EQ(drawn.size(), 2u);
    ExpectAt(drawn[0].vertices[0], {5, -10 + layer.radius, 0}, "first corner at 90 degrees");
    EXPECT_EQ(RgbOf(drawn[0]), 0x3C3CFFu);
}
