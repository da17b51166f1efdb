// The spinning box, the blades, the crescent bands and the funnels: their cycles, colours and the
// quads their draws queue, and the arcs they refuse.
#include <cstdlib>

#include "solid_prims_stage.h"

namespace {

// Lights layers of one primitive through Live(), sets their fields by hand, then either steps the
// stage with Run() and reads the layers back, or takes the triangles from Drawn(). The drawing
// checks mostly set what a step would have left, so the geometry can be worked out on paper. Two
// triangles make a quad, so quad n starts at drawn[2 * n]. Upwards is negative y: a corner 10
// higher has y -10.
constexpr int32_t kSpinBox = 114, kBlades = 132, kCrescent = 121, kFunnel = 129;

}  // namespace

TEST_F(SolidPrims, SpinBoxBreathesAndBobsWithLayerZeroTurning) {
    CEffectPrim* box = Launch(kSpinBox);
    PrimLayer& first = Live(box, 0, 136);
    first.angle3 = 269;
    // Three steps from 359 must wrap at 360: 0, 1, then 2.
    first.turn = 359;
    first.radius = 10;
    first.flag() = 40;
    PrimLayer& second = Live(box, 1, 50);
    second.turn = 90;
    second.radius = 10;
    m_stage.Run(3);
    EXPECT_EQ(first.alpha, 140);
    EXPECT_EQ(first.turn, 2);
    EXPECT_EQ(second.turn, 90) << "only layer 0 is stepped";
    first.angle3 = 270;  // sin -1: the narrowest breath, 0.8 R
    first.turn = 0;
    // Two layers of six faces with two triangles each make 24, so layer 1 starts at triangle 12.
    // Its angle3 was not set, which gives 0.9 R = 9, while sine -1 gives layer 0 only 8.
    const auto drawn = Drawn(box);
    ASSERT_EQ(drawn.size(), 24u);
    ExpectAt(drawn[0].vertices[0], {8, 0, 0}, "lower corner 2 at the heading");
    ExpectAt(drawn[2].vertices[2], {CosDeg(90) * 8, -10, 8}, "upper corner 0, R higher");
    EXPECT_EQ(first.corners[1].x, 8 * CosDeg(180)) << "the draw keeps the lower face";
    const uint32_t blues[6] = {250, 220, 190, 130, 160, 250};
    for (int face = 0; face < 6; ++face) EXPECT_EQ(RgbOf(drawn[2 * face]), 0x282800u | blues[face]) << face;
    ExpectAt(drawn[12].vertices[0], {9 * CosDeg(90), 2, 9 * SinDeg(90)},
             "layer 1 at 0.9 R bobs 2 lower at turn 90");
}

TEST_F(SolidPrims, BladeGrowsFadesAndComesBackAtARandomHeading) {
    CEffectPrim* blades = Launch(kBlades);
    PrimLayer& looping = Live(blades, 0, 200);
    looping.size = 10;
    PrimLayer& late = Live(blades, 1, 100);
    late.size = 10;
    // A negative counter delays the blade: 35 steps bring -40 to -5, so it has not grown yet, but
    // after all 102 steps it stands at 62.
    late.counter = -40;
    late.values[5] = 3;
    PrimLayer& last = Live(blades, 2, 100);
    last.size = 10;
    last.counter = 250;
    last.values[5] = 3;
    m_stage.Run(35);
    EXPECT_EQ(looping.alpha, 200);
    EXPECT_EQ(late.size, 10) << "still waiting";
    m_stage.Run(1);
    EXPECT_EQ(looping.alpha, 197) << "past 20 on its 36th step";
    m_stage.Run(65);
    // Steps 36 to 101 are 66 fades of 3, so 200 - 198 = 2. One more would pass below zero, and the
    // blade starts over instead.
    EXPECT_EQ(looping.alpha, 2);
    std::srand(11);
    const int heading = std::rand() % 360;
    // Seeding again rewinds std::rand, so the restart draws the number just taken. This holds only
    // while that draw is the first one in the step.
    std::srand(11);
    m_stage.Run(1);
    EXPECT_EQ(looping.alpha, 200);
    EXPECT_EQ(looping.size, 10);
    EXPECT_EQ(looping.turn, heading);
    EXPECT_EQ(last.state, 0) << "a set of 2 or more stops after step 300";
    EXPECT_EQ(last.alpha, 0);
    EXPECT_GT(late.size, 10);
    EXPECT_EQ(late.state, 1);
}

TEST_F(SolidPrims, BladeColoursBySetAndShadeWithAnUnknownShadeOnRowZero) {
    struct Case {
        float set, shade;
        uint32_t rgb;
        bool onTop;
    };
    // In the coloured sets, shades 0 to 3 give the weaker channels 0x69, 0x05, 0x37 and 0x9B; 7
    // and -1 both end up at 0x69.
    const Case cases[] = {
        {2, 0, 0x69FF69, true}, {3, 1, 0x0505FF, true}, {4, 7, 0xFFFF69, true},  {5, -1, 0xFF6969, true},
        {8, 3, 0xFFFFFF, true}, {8, 2, 0x373737, true}, {9, 3, 0x9B9BFF, false}, {1, 2, 0x3737FF, false},
    };
    for (const Case& c : cases) {
        CEffectPrim* blades = Launch(kBlades);
        PrimLayer& layer = Live(blades, 0, 90);
        layer.counter = 1;
        layer.values[2] = 4;
        layer.values[3] = c.shade;
        layer.values[4] = 10;
        layer.values[5] = c.set;
        const auto drawn = Drawn(blades);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(RgbOf(drawn[0]), c.rgb) << c.set << " " << c.shade;
        EXPECT_EQ(drawn[0].vertices[0].z == 1e-9f, c.onTop) << c.set;
        ExpectAt(drawn[0].vertices[0], {2, -8, 0}, "upper edge, through the axis");
        ExpectAt(drawn[0].vertices[2], {-2, -12, 0}, "a square standing upright");
    }
}

TEST_F(SolidPrims, CrescentOpensIntoAHalfSineAndFreezesWhatAShrinkingWidthCuts) {
    CEffectPrim* crescent = Launch(kCrescent);
    PrimLayer& layer = Live(crescent, 0, 0);
    layer.size = 10;
    m_stage.Run(45);
    // Point i stands at size * sin(step) * sin(9 * i), so point 5 at step 45 is 10 * 0.707 * 0.707
    // = 5, and points 0 and 20 close the ends.
    EXPECT_FLOAT_EQ(layer.values[5], 10 * SinDeg(45) * SinDeg(45));
    m_stage.Run(45);
    EXPECT_FLOAT_EQ(layer.values[10], 10);
    EXPECT_EQ(layer.values[0], 0);
    EXPECT_NEAR(layer.values[20], 0, 1e-5f) << "closed at both ends";
    layer.size = 5;
    m_stage.Run(1);
    EXPECT_FLOAT_EQ(layer.values[10], 5);
    EXPECT_EQ(layer.bytes[10], 1);
    layer.size = 10;
    m_stage.Run(1);
    EXPECT_FLOAT_EQ(layer.values[10], 5) << "frozen";
}

TEST_F(SolidPrims, CrescentAlphaRisesSpinsByLayerAndIsHeldUnderTheFadeLimit) {
    struct Case {
        float limitParameter;
        int steps;
        int16_t alpha;
    };
    // Alpha climbs 5 a step to 180, still holds at step 59 and has lost 5 at step 60 of 100. A
    // larger parameter lowers the limit sooner: 60 leaves 150 where 180 was due, and 90 leaves 0
    // where ten steps would give 50.
    for (const Case& c :
         {Case{0, 36, 180}, Case{0, 59, 180}, Case{0, 60, 175}, Case{60, 36, 150}, Case{90, 10, 0}}) {
        CEffectPrim* crescent = Launch(kCrescent);
        crescent->m_duration = 100;
        crescent->m_ownerOffset.x = c.limitParameter;
        Live(crescent, 0, 0);
        Live(crescent, 2, 0);
        m_stage.Run(c.steps);
        EXPECT_EQ(crescent->m_layers[0].alpha, c.alpha) << c.limitParameter << " at " << c.steps;
        EXPECT_EQ(crescent->m_layers[2].turn, 5 * c.steps % 360) << "layer 2 turns 5 a step";
    }
}

TEST_F(SolidPrims, CrescentWalksItsArcAndRefusesOnesOutsideTheTables) {
    CEffectPrim* crescent = Launch(kCrescent);
    PrimLayer& layer = Live(crescent, 0, 100);
    layer.radius = 10;
    layer.angle3 = 30;
    layer.values[10] = 4;
    layer.angle2 = 200;
    auto drawn = Drawn(crescent);
    ASSERT_EQ(drawn.size(), 40u);
    // Triangle 18 opens quad 9, whose far edge is point 10 of a sweep cut into 10-degree steps,
    // hence 100 degrees. The lean splits the width of 4 into 3.46 outwards and 2 upwards.
    const float out = 10 + 4 * CosDeg(30);
    ExpectAt(drawn[18].vertices[2], {out * CosDeg(100), -4 * SinDeg(30), out * SinDeg(100)},
             "leaning out and up");
    EXPECT_EQ(RgbOf(drawn[0]), 0x5A5AFFu);

    layer.angle2 = 315;  // steps of 15: 22 points
    drawn = Drawn(crescent);
    ASSERT_EQ(drawn.size(), 42u);
    EXPECT_FLOAT_EQ(drawn[36].vertices[0].u, 18 / 21.0f);
    EXPECT_FLOAT_EQ(drawn[38].vertices[0].u, 19 / 21.0f);
    EXPECT_FLOAT_EQ(drawn[40].vertices[0].u, 19 / 21.0f) << "the last cell again";

    struct Refused {
        int16_t sweep, turn, lean;
    };
    // A sweep of 19 over 20 segments is a step of 0 whole degrees. For turn and lean, 360 is
    // already one past the last accepted degree.
    for (const Refused& r : {Refused{0, 0, 30}, Refused{19, 0, 30}, Refused{361, 0, 30},
                             Refused{200, 360, 30}, Refused{200, 0, 360}}) {
        layer.angle2 = r.sweep;
        layer.turn = r.turn;
        layer.angle3 = r.lean;
        EXPECT_TRUE(Drawn(crescent).empty()) << r.sweep << " " << r.turn << " " << r.lean;
    }
}

TEST_F(SolidPrims, FunnelFadesByItsFlagAndJoinsItsCircles) {
    CEffectPrim* funnel = Launch(kFunnel);
    PrimLayer& fading = Live(funnel, 0, 0);
    fading.flag() = 11;
    fading.values[0] = 2;
    fading.corners[3] = {0, -40, 0};
    PrimLayer& hidden = Live(funnel, 1, 50);
    hidden.state = 2;
    m_stage.Run(40);
    EXPECT_EQ(fading.alpha, 40);
    m_stage.Run(110);
    EXPECT_EQ(fading.alpha, 30);
    EXPECT_EQ(hidden.counter, 150) << "stepped";
    EXPECT_EQ(hidden.alpha, 50);
    EXPECT_FLOAT_EQ(fading.size, 2 + 0.1f * SinDeg(150));
    // The steps left 2.05 here; a round 2 gives circles of radius 2 and 8, joined by ten segments
    // of 36 degrees.
    fading.size = 2;
    const auto drawn = Drawn(funnel);
    ASSERT_EQ(drawn.size(), 20u) << "state 2 is not drawn";
    ExpectAt(drawn[0].vertices[0], {8, 0, 0}, "wide circle, four times the small");
    ExpectAt(drawn[0].vertices[2], {2 * CosDeg(36), -40, 2 * SinDeg(36)}, "small circle");
    ExpectAt(drawn[18].vertices[1], {8, 0, 0}, "the last segment closes on the first point");
    fading.turn = 360;
    EXPECT_TRUE(Drawn(funnel).empty());
}
