// Billboard sprite layers: the camera-facing step, the draw's colour schemes, the dimmed map, the
// breathing and the side shift, and the steps of the motes, sprays and wisps.
#include <cmath>

#include "billboard_fixture.h"
#include "effect/framework/counting_allocator.h"

namespace {

constexpr int32_t kLayerMotes = 33, kLayerToward = 45, kLayerWisps = 49, kLayerPulse = 58, kLayerScatter = 59;

// Most tests here set up layer 0 by hand and then either run steps and read the layer back, or
// draw without a step and read the queued triangles.
class BillboardLayers : public BillboardStage {
protected:
    // A primitive of the id with layer 0 live at the origin, facing the view.
    CEffectPrim* LaunchLive(int32_t id, int16_t alpha = 200) {
        CEffectPrim* prim = Launch(id);
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.alpha = alpha;
        layer.radius = 2;
        // The facing belongs to the whole primitive but is stored in its layers: yaw in layer 0's
        // angle, pitch in layer 1's. A step would derive these same values from the fixture's
        // camera; setting them here lets a test draw before any step has run.
        prim->m_layers[0].angle = 360;
        prim->m_layers[1].angle = 90;
        return prim;
    }
};

}  // namespace

// Yaw is 360 minus the longitude and pitch is 90 minus the latitude, both cut to whole degrees:
// 360 - 90.7 = 269.3 gives 269, and 90 + 89.9 = 179.9 gives 179. A longitude of 0 stays at 360 and
// is not wrapped to 0.
TEST_F(BillboardLayers, EveryStepFacesTheCameraAndFollowsTheOwner) {
    struct Case {
        float longitude, latitude;
        int16_t yaw, pitch;
    };
    const Case cases[] = {
        {0, -45, 360, 135}, {90.7f, -45.2f, 269, 135}, {359.5f, -89.9f, 0, 179}, {10, 90, 350, 0}};
    for (const Case& c : cases) {
        m_host.longitude = c.longitude;
        m_host.latitude = c.latitude;
        CEffectPrim* prim = Launch(kLayerPulse);
        m_stage.effect.m_pos = {3, -4, 5};
        m_stage.Run(1);
        EXPECT_EQ(prim->m_layers[0].angle, c.yaw) << c.longitude;
        EXPECT_EQ(prim->m_layers[1].angle, c.pitch) << c.latitude;
        EXPECT_EQ(prim->m_pos.y, -4);
        // Duration 0 and one more step end this primitive before the next camera is set.
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}

TEST_F(BillboardLayers, SchemesGiveColourBlendAndCornerOrder) {
    struct Case {
        int8_t scheme;
        uint8_t sub;
        int16_t alpha;
        bool drawn;
        uint32_t colour;
        bool additive, mirrored;
        uint32_t drawnAlpha;
    };
    // The sub-scheme in bytes[3] matters to scheme 9, which draws for 1, 5 and 6 but not for 0 or
    // 7. Scheme 18 halves the alpha in whole numbers: 255 gives 127, and 1 gives 0 yet is still
    // queued, because the layer's own alpha passes the test for at least 1.
    const Case cases[] = {
        {0, 0, 200, true, 0xFFFFFF, false, false, 200},  {1, 0, 200, true, 0x9696FA, true, false, 200},
        {2, 0, 200, true, 0x8282FA, true, true, 200},    {4, 0, 200, true, 0xFFFFFF, false, true, 200},
        {9, 1, 200, true, 0xFF8787, false, true, 200},   {9, 5, 200, true, 0x8787FF, false, true, 200},
        {9, 6, 200, true, 0xFFFFFF, true, true, 200},    {9, 0, 200, false, 0, false, false, 0},
        {9, 7, 200, false, 0, false, false, 0},          {14, 0, 200, true, 0x5E0000, false, true, 200},
        {15, 0, 200, true, 0xFFC8FF, false, false, 200}, {16, 0, 200, true, 0x000000, false, true, 200},
        {18, 0, 255, true, 0xFFFFFF, true, true, 127},   {18, 0, 1, true, 0xFFFFFF, true, true, 0},
        {23, 0, 200, true, 0xFFFFFF, true, true, 200},   {5, 0, 200, false, 0, false, false, 0},
        {6, 0, 200, false, 0, false, false, 0},          {19, 0, 200, false, 0, false, false, 0},
        {22, 0, 200, false, 0, false, false, 0},         {24, 0, 200, false, 0, false, false, 0},
        {-1, 0, 200, false, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchLive(kLayerPulse, c.alpha);
        // Scheme -1 is stored as 255, so it checks a value far above the known schemes.
        prim->m_layers[0].scheme() = uint8_t(c.scheme);
        prim->m_layers[0].bytes[3] = c.sub;
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), c.drawn ? 2u : 0u) << int(c.scheme) << "/" << int(c.sub);
        if (!c.drawn) continue;
        EXPECT_EQ(ColourOf(drawn[0]), c.colour) << int(c.scheme);
        EXPECT_EQ(AlphaOf(drawn[0]), c.drawnAlpha) << int(c.scheme);
        EXPECT_EQ(drawn[0]->destBlend, c.additive ? kAdditiveDest : kBlendedDest) << int(c.scheme);
        // The direct order starts at the corner of angle 0, right of the centre; the mirrored one at 90.
        const bool direct = drawn[0]->vertices[0].x > drawn[0]->vertices[1].x;
        EXPECT_EQ(direct, !c.mirrored) << int(c.scheme);
    }
}

TEST_F(BillboardLayers, LayersNeedStateOneAndAlphaAtLeastOne) {
    CEffectPrim* prim = LaunchLive(kLayerPulse);
    // Copying layer 0 also puts 360 over the pitch kept in layer 1's angle. Only the number of
    // triangles is checked, so the changed facing does not matter.
    prim->m_layers[1] = prim->m_layers[0];
    prim->m_layers[1].alpha = 0;
    prim->m_layers[2] = prim->m_layers[0];
    prim->m_layers[2].state = 2;
    prim->m_layers[3] = prim->m_layers[0];
    EXPECT_EQ(Drawn(prim).size(), 4u) << "layers 0 and 3";
}

// The map name has to match in full and in case: a longer name or a capital letter leaves the
// alpha at 150. The draw writes the cap back into the layer, so the layer itself reads 100
// afterwards.
TEST_F(BillboardLayers, TheDimmedMapCapsAlphaAtOneHundredWithoutAllocating) {
    for (const char* map : {"lum_vale01", "lum_vale01x", "Lum_vale01"}) {
        SetMapName(map);
        CEffectPrim* prim = LaunchLive(kLayerPulse, 150);
        const bool dimmed = std::strcmp(map, "lum_vale01") == 0;
        auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(AlphaOf(drawn[0]), dimmed ? 100u : 150u) << map;
        EXPECT_EQ(prim->m_layers[0].alpha, dimmed ? 100 : 150) << map << ": the lowered alpha is kept";
    }
    CEffectPrim* prim = LaunchLive(kLayerPulse, 150);
    // This first draw lets the renderer's lists grow to the size they need, so that the counted
    // one does not have to. The counted draw calls Render directly, because Drawn returns a vector
    // and would add an allocation of its own.
    Drawn(prim);
    m_renderer.ClearLists();
    const effect_testing::AllocationCounter counter;
    prim->Render(m_view);
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(BillboardLayers, PhaseIsResetOutsideATurnAndBreathesTheRadius) {
    struct Case {
        float phase, sideShift;
        float keptPhase;
        float rightEdge;  // x of the corner at angle 0
    };
    // Radius 2: at phase 90 it breathes out by 5 %; 10.0 exactly moves the square 4 units along x.
    const Case cases[] = {{360.5f, 0, 0, 2},   {-2, 0, 0, 2},    {90, 0, 90, 2.1f},
                          {270, 0, 270, 1.9f}, {0, 10.0f, 0, 6}, {0, 9.99f, 0, 2}};
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchLive(kLayerPulse);
        prim->m_layers[0].depth() = c.phase;
        prim->m_layers[0].values[9] = c.sideShift;
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(prim->m_layers[0].depth(), c.keptPhase) << c.phase;
        EXPECT_NEAR(drawn[0]->vertices[0].x, Screen({c.rightEdge, 0, 0}).first, 1e-3f)
            << c.phase << " " << c.sideShift;
    }
}

// Up is negative y, so a mote height of -10 is above the owner. Each step then takes the alpha
// back to 0, sets the counter to 300 and keeps x within 150 of the origin; the place is random, so
// only its bound is checked.
TEST_F(BillboardLayers, MotesInModeZeroStayDarkWhileTheOwnerStandsLow) {
    CEffectPrim* prim = LaunchLive(kLayerMotes, 1);
    PrimLayer& mote = prim->m_layers[0];
    mote.values[6] = -10;  // above the owner at y 0
    for (int step = 0; step < 5; ++step) {
        m_stage.Run(1);
        EXPECT_EQ(mote.alpha, 0) << step;
        EXPECT_EQ(mote.counter, 300) << step;
        EXPECT_LE(std::abs(mote.corners[0].x), 150.f);
    }
}

TEST_F(BillboardLayers, MotesDriftByModeAndModeFourAlwaysTowardPlusX) {
    struct Case {
        float mode;
        float angle;  // both walking angles start here, heading down
        bool towardPlusX;
    };
    // The sines of 270 and 90 have opposite signs, so the two rows of mode 4 show that its drift
    // along x does not depend on that sign. Mode 99 is the frozen one: its phase still turns a
    // degree a step, but it neither moves toward plus x nor counts.
    const Case cases[] = {{4, 270, true}, {4, 90, true}, {1, 270, false}, {3, 270, false}, {99, 270, false}};
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchLive(kLayerMotes, 50);
        PrimLayer& mote = prim->m_layers[0];
        mote.values[7] = c.mode;
        mote.turn = 1000;
        mote.values[0] = mote.values[2] = c.angle;
        mote.values[1] = mote.values[3] = 0;
        m_stage.Run(20);
        if (c.towardPlusX)
            EXPECT_GT(mote.corners[0].x, 2.0f) << c.mode << " " << c.angle;
        else
            EXPECT_LE(mote.corners[0].x, 0.0f) << c.mode << " " << c.angle;
        EXPECT_EQ(mote.depth(), 20) << "every mode turns its phase";
        EXPECT_EQ(mote.counter, c.mode < 99 ? 20 : 0) << "a frozen mote does not count";
    }
}

// Scheme 23 keeps the texture index in flag(). The runs add up to 13 + 1 + 70 = 84 steps, which is
// six changes, so the index is back at 0.
TEST_F(BillboardLayers, FlipBookMotesTurnTheirTextureEveryFourteenSteps) {
    CEffectPrim* prim = LaunchLive(kLayerMotes, 50);
    PrimLayer& mote = prim->m_layers[0];
    mote.scheme() = 23;
    mote.turn = 1000;
    m_stage.Run(13);
    EXPECT_EQ(mote.flag(), 0);
    m_stage.Run(1);
    EXPECT_EQ(mote.flag(), 1);
    m_stage.Run(14 * 5);
    EXPECT_EQ(mote.flag(), 0) << "six textures, then the first again";
}

// The target lies along plus x, heading 0, so a fan of 30 degrees to either side gives 330 to 359
// or 0 to 29. The heading is chosen on step 6, once the counter has climbed from -5; the alpha
// starts one step later and gains 15 a step, 9 * 15 = 135. Alpha 0 ends the layer only after the
// fade, not during the delay.
TEST_F(BillboardLayers, SpraysWaitOutTheirDelayThenFanAroundTheTarget) {
    CEffectPrim* prim = LaunchLive(kLayerToward, 0);
    prim->m_offset = {100, 0, 0};
    PrimLayer& spark = prim->m_layers[0];
    spark.counter = -5;
    spark.values[1] = 1;
    spark.values[2] = 0.5f;
    m_stage.Run(5);
    EXPECT_EQ(spark.angle2, 0);
    EXPECT_EQ(spark.corners[0].x, 0);
    m_stage.Run(1);
    EXPECT_TRUE(spark.turn >= 330 || spark.turn < 30) << spark.turn;
    EXPECT_EQ(spark.alpha, 0) << "the heading's step keeps the alpha";
    EXPECT_EQ(spark.angle2, 355);
    EXPECT_FLOAT_EQ(spark.corners[0].y, 0.5f) << "toward the target sinks";
    m_stage.Run(9);
    EXPECT_EQ(spark.alpha, 135);
    m_stage.Run(45);
    EXPECT_EQ(spark.alpha, 0);
    EXPECT_EQ(spark.state, 1);
    m_stage.Run(1);
    EXPECT_EQ(spark.state, 0) << "a faded spray layer ends";
}

// flag() reads 1 during a blink. Comparing the whole list of steps proves there is a single blink
// of two steps within the forty, and layer 3 has it 21 steps before layer 0. The same values[2]
// that makes a spray toward the target sink makes a scattered one rise.
TEST_F(BillboardLayers, ScatteredSpraysBlinkOnceLaterLayersEarlier) {
    CEffectPrim* prim = Launch(kLayerScatter);
    for (PrimLayer& layer : prim->m_layers) {
        layer.state = 1;
        layer.alpha = 255;
        layer.bytes[1] = 1;
        layer.values[2] = 0.5f;
    }
    std::vector<int> blinks[4];
    for (int step = 1; step <= 40; ++step) {
        m_stage.Run(1);
        for (int k = 0; k < 4; ++k)
            if (prim->m_layers[k].flag() == 1) blinks[k].push_back(step);
    }
    EXPECT_EQ(blinks[0], (std::vector<int>{35, 36}));
    EXPECT_EQ(blinks[3], (std::vector<int>{14, 15}));
    EXPECT_LT(prim->m_layers[0].corners[0].y, 0) << "scattered sprays rise";
}

// The alpha is 250 at step 10 and then loses 5 a step: 250 - 49 * 5 = 5 at step 59. Step 60 brings
// it to 0 and restarts the wisp in the same step, so its height is already 0.2 above the restart
// point: 10 - 0.2, or 5 - 0.2 when bytes[1] is 1. Sixty steps of 5 degrees give the spin of 300.
TEST_F(BillboardLayers, WispsRiseFadeAndRestartHigherWhenAsked) {
    for (const uint8_t higher : {0, 1}) {
        CEffectPrim* prim = LaunchLive(kLayerWisps, 0);
        m_stage.effect.m_pos = {0, 10, 0};
        PrimLayer& wisp = prim->m_layers[0];
        wisp.bytes[1] = higher;
        m_stage.Run(10);
        EXPECT_EQ(wisp.alpha, 250);
        m_stage.Run(49);
        EXPECT_EQ(wisp.alpha, 5);
        EXPECT_NEAR(wisp.corners[0].y, -49 * 0.2f, 1e-3f);
        m_stage.Run(1);
        EXPECT_EQ(wisp.counter, 0);
        EXPECT_NEAR(wisp.corners[0].y, (higher ? 5.0f : 10.0f) - 0.2f, 1e-4f) << int(higher);
        EXPECT_EQ(wisp.angle2, higher ? 300 : 0) << "only bytes[1] 1 spins";
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}

// Twenty steps of 4 give the alpha of 80, which then holds to step 100. The phase turns 3 degrees
// a step, 300 by then, and by step 190 the fade has reached 0.
TEST_F(BillboardLayers, APulseBrightensTwentyStepsAndFadesFromTheHundredAndFirst) {
    CEffectPrim* prim = LaunchLive(kLayerPulse, 0);
    m_stage.Run(100);
    EXPECT_EQ(prim->m_layers[0].alpha, 80);
    EXPECT_EQ(prim->m_layers[0].depth(), 300);
    m_stage.Run(90);
    EXPECT_EQ(prim->m_layers[0].alpha, 0);
}
