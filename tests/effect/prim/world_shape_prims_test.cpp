// The ring, cone wall, sphere, plane, pyramid, ribbon and carrier primitives: their steps on the
// effect stage and the triangle records their draws queue.
#include <gtest/gtest.h>

#include <cmath>

#include "effect/prim/effect_prim.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"

using testing_support::EffectStage;

namespace {

// The list that Drawn reads. The flickering pyramid is queued under 5 instead, so its test renders
// and asks for that list itself.
constexpr uint32_t kPlainFlags = 1;
constexpr int32_t kRing = 12, kConeWall = 13, kSphere = 14, kPlane = 15, kScreenQuad = 22;

class WorldShapes : public testing::Test {
protected:
    WorldShapes() {
        // The expected corners below come from the same tables as the steps and draws, so the
        // tables are built before either is used.
        BuildTrigTables();
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    // The global points at a member of this fixture and would dangle once the fixture is gone.
    ~WorldShapes() override { g_sceneRendererState.renderer = nullptr; }

    CEffectPrim* Launch(int32_t id, Vector3d offset = {}) {
        CEffectPrim* prim = m_stage.Launch(id, offset);
        prim->m_textures = {nullptr};
        return prim;
    }
    std::vector<const RenderPrim*> Drawn(CEffectPrim* prim) {
        // Emptying the lists first makes every count below the count of one draw alone.
        m_renderer.ClearLists();
        prim->Render(m_view);
        return m_renderer.Queued(kPlainFlags);
    }
    // The screen x and y where the view puts a world point.
    std::pair<float, float> Screen(Vector3d p) const {
        float out[4];
        m_renderer.ProjectPoint(p, m_view, out);
        return {out[0], out[1]};
    }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    testing_support::RecordingActorHost m_host;
    EffectStage m_stage{m_host};
};

// Screen x and y must agree to a thousandth of a pixel; depth is not compared.
void ExpectAt(const TLVertex& v, std::pair<float, float> at, const char* what) {
    EXPECT_NEAR(v.x, at.first, 1e-3f) << what;
    EXPECT_NEAR(v.y, at.second, 1e-3f) << what;
}

}  // namespace

TEST_F(WorldShapes, RingSegmentsReadTheTablesAtTruncatedAngles) {
    CEffectPrim* ring = Launch(kRing);
    // A segment spans 22.5 degrees, so 360 / 22.5 = 16 segments of two triangles each. The band of
    // 4 inside radius 10 puts the inner edge at radius 6.
    ring->m_arcHalfAngle = 22.5f;
    ring->m_radius = 10;
    ring->m_sizeA = 4;
    m_stage.Run(1);
    EXPECT_EQ(ring->m_scale, 4) << "the band is narrower than the radius";
    const auto drawn = Drawn(ring);
    ASSERT_EQ(drawn.size(), 32u) << "16 segments, 0 .. 337.5";
    // Segment 1 spans 22.5 .. 45: its outer corner is at the table's 22 degrees, not 22.5.
    ExpectAt(drawn[2]->vertices[2], Screen({10 * CosDeg(22), 10 * SinDeg(22), 0}), "outer1");
    ExpectAt(drawn[2]->vertices[1], Screen({6 * CosDeg(45), 6 * SinDeg(45), 0}), "inner2");
    ExpectAt(drawn[31]->vertices[0], Screen({10 * CosDeg(360), 10 * SinDeg(360), 0}), "closed");
}

TEST_F(WorldShapes, RingTexturesAndRecordsRunOnAcrossTheTrailUpToEightyOneQuads) {
    CEffectPrim* ring = Launch(kRing);
    ring->m_radius = 10;
    ring->m_flags = 1;
    ring->m_elementCount = 2;
    m_stage.Run(2);
    EXPECT_EQ(ring->m_scale, 10) << "bit 0 makes a disc";
    auto drawn = Drawn(ring);
    ASSERT_EQ(drawn.size(), 40u);
    // Ten segments use u 0 .. 0.25 .. 0.75 twice and then 0, 0.25: the second ring starts at 0.5.
    EXPECT_EQ(drawn[18]->vertices[0].u, 0.25f);
    EXPECT_EQ(drawn[20]->vertices[0].u, 0.5f);
    EXPECT_EQ(drawn[21]->vertices[0].u, 0.75f);

    // At ten segments a ring the nine elements ask for 90 quads. The draw stops at 81, which is
    // 162 triangles.
    ring->m_elementCount = 9;  // 90 quads asked for
    drawn = Drawn(ring);
    EXPECT_EQ(drawn.size(), 162u) << "the quads past 81 are not drawn";
}

TEST_F(WorldShapes, RingTakesItsNewRadiusSpeedAtTheChangeStep) {
    CEffectPrim* ring = Launch(kRing);
    ring->m_radiusSpeed = 1;
    ring->m_changeFrame = 2;
    ring->m_nextSpeed = 5;
    ring->m_nextSpeedAccel = -1;
    ring->m_sizeA = 100;
    m_stage.Run(4);
    // Steps 0 and 1 add the old speed of 1. Step 2 takes over speed 5 and at once its acceleration
    // of -1, so it adds 4, and step 3 adds 3: the radius is 9.
    EXPECT_EQ(ring->m_radius, 1 + 1 + 4 + 3);
    EXPECT_EQ(ring->m_scale, ring->m_radius) << "a disc while the radius is below the band";
}

TEST_F(WorldShapes, ConeWallHeightCapsAndTopClosesFromTheFadeFrame) {
    CEffectPrim* cone = Launch(kConeWall);
    cone->m_heightSpeed = 30;
    cone->m_sizeB = 51;
    cone->m_flags = 1;
    cone->m_fadeOutFrame = 50;
    cone->m_duration = 100;
    cone->m_angleYSpeed = 1;
    m_stage.Run(5);
    // Five steps of 30 would make 150; the height is held at 100.
    EXPECT_EQ(cone->m_height, 100);
    EXPECT_EQ(cone->m_heightSpeed, 30) << "the speed is not reset";
    EXPECT_EQ(cone->m_angleY, 10) << "the yaw speed counts twice";
    m_stage.Run(95);
    // Starting from a width of 51, one fifty-first is exactly 1 a step. Steps 51 to 99 take 49 off
    // and leave 2.
    EXPECT_FLOAT_EQ(cone->m_sizeB, 2) << "one fifty-first a step from step 51";
    // Step 100 is made by calling the row's step function directly; it takes one more unit off.
    FindPrimRow(kConeWall)->step(*cone);
    EXPECT_NEAR(cone->m_sizeB, 1, 1e-4f) << "1/51 of its width at step 50";
    EXPECT_EQ(Drawn(cone).size(), 20u) << "two records a segment";
}

TEST_F(WorldShapes, ConeWallTextureCycleHoldsTheLastTextureOfANonLoopingRun) {
    CEffectPrim* cone = Launch(kConeWall);
    cone->m_textures = {nullptr, nullptr};
    cone->m_motionCount = 2;
    cone->m_frameDelay = 1;
    cone->m_loop = 0;
    EXPECT_TRUE(FindPrimRow(kConeWall)->step(*cone));
    EXPECT_EQ(cone->m_curMotion, 1);
    // The step function is called here without the stage, so the test moves the frame on by hand.
    cone->m_frame = 1;
    // The next index would be 2, outside the two textures. The step reports the end and leaves the
    // index at 1.
    EXPECT_FALSE(FindPrimRow(kConeWall)->step(*cone)) << "the run is over";
    EXPECT_EQ(cone->m_curMotion, 1) << "never past the array";
}

TEST_F(WorldShapes, SphereBandsCoverTheTextureOnceWithinEightyOneQuads) {
    CEffectPrim* sphere = Launch(kSphere);
    sphere->m_radiusSpeed = 5;
    m_stage.Run(2);
    EXPECT_EQ(sphere->m_radius, 10);
    auto drawn = Drawn(sphere);
    // The launch default gives 5 x 10 = 50 quads, two triangles each.
    ASSERT_EQ(drawn.size(), 100u) << "5 bands of 10 segments";
    EXPECT_EQ(drawn[0]->vertices[0].v, 0.0f);
    EXPECT_NEAR(drawn[99]->vertices[0].u, 1.0f, 1e-5f);
    EXPECT_NEAR(drawn[99]->vertices[0].v, 1.0f, 1e-5f);
    // 10 x 20 = 200 quads are asked for, and the same limit of 81 quads as for the ring applies.
    sphere->m_arcHalfAngle = 18;  // 10 bands of 20 segments
    EXPECT_EQ(Drawn(sphere).size(), 162u);
    // An angle wider than the 180 degrees from pole to pole leaves no band, and nothing is queued.
    sphere->m_arcHalfAngle = 200;
    EXPECT_TRUE(Drawn(sphere).empty());
}

TEST_F(WorldShapes, PlanePendingValuesApplyUnlessExactlyTheMarker) {
    for (const int32_t id : {kPlane, kScreenQuad}) {
        CEffectPrim* plane = Launch(id);
        plane->m_changeFrame = 0;
        plane->m_speed = 2;
        plane->m_widthSpeed = 3;
        plane->m_heightSpeed = 4;
        plane->m_nextSpeed = kPrimUnset;
        plane->m_nextWidthSpeed = 0;
        // The float right next to the marker. It has to count as a real speed, so after one step
        // the height, starting from 0, equals it; a comparison with a tolerance would drop it.
        plane->m_nextHeightSpeed = std::nextafter(kPrimUnset, 1.0f);
        plane->m_accel = {1, 1, 1};
        m_stage.Run(1);
        EXPECT_EQ(plane->m_speed, 2) << id;
        EXPECT_EQ(plane->m_width, 0) << id << ": 0 is a value";
        EXPECT_EQ(plane->m_height, std::nextafter(kPrimUnset, 1.0f)) << id;
        if (id == kPlane) {
            EXPECT_EQ(plane->m_changeApplied, 1);
            EXPECT_EQ(plane->m_nextWidthSpeed, kPrimUnset) << "every pending value reset";
            EXPECT_EQ(plane->m_nextAccel.y, kPrimUnset);
            EXPECT_EQ(plane->m_accel.x, 1) << "the moving planes leave the acceleration";
        } else {
            EXPECT_EQ(plane->m_changeApplied, 0);
            EXPECT_EQ(plane->m_nextWidthSpeed, 0) << "the screen quad keeps its pending values";
            EXPECT_EQ(plane->m_accel.x, 0) << "the constructor's zero replaced it";
        }
    }
}

TEST_F(WorldShapes, PlaneMovingByVelocityLosesItAtTheChangeStepUnlessGiven) {
    for (const bool given : {false, true}) {
        CEffectPrim* plane = Launch(kPlane);
        plane->m_flags = 0x100;
        plane->m_velocity = {1, 0, 0};
        plane->m_changeFrame = 3;
        if (given) plane->m_nextVelocity = {2, 0, 0};
        m_stage.Run(5);
        // Steps 0 to 2 move 1 each and reach 3. From step 3 on the old velocity is gone: the two
        // remaining steps add nothing, or 2 each when a new one was given, which makes 7.
        EXPECT_EQ(plane->m_pos.x, given ? 3 + 2 * 2 : 3) << given;
    }
}

TEST_F(WorldShapes, PlaneScrollsItsTextureATenthAStep) {
    CEffectPrim* plane = Launch(kPlane);
    plane->m_flags = 0x2;
    for (int step = 0; step < 12; ++step) {
        m_stage.Run(1);
        // The offset goes from 0 at the first step to 0.9 at the tenth and starts again at 0,
        // while the bottom stays one whole texture below the top.
        EXPECT_FLOAT_EQ(plane->m_texVTop, float(step % 10) / 10) << step;
        EXPECT_FLOAT_EQ(plane->m_texVBottom, plane->m_texVTop + 1) << step;
    }
}

TEST_F(WorldShapes, PlaneBelowTheGroundTellsTheOwnerOnceAndLivesTwentyFiveSteps) {
    m_host.groundHeight = 0;
    // Positive y is down, so a height of 5 is already under the ground at 0 on the first step.
    CEffectPrim* plane = Launch(kPlane, {0, 5, 0});
    plane->m_flags = 0x4;
    plane->m_speed = 1;
    plane->m_duration = 100;
    m_stage.Run(1);
    EXPECT_EQ(m_stage.effect.m_scriptInt1, 1);
    EXPECT_EQ(plane->m_speed, 0);
    EXPECT_EQ(plane->m_flags & 0x4, 0u);
    // Cleared by hand so that a second signal in the following steps would show.
    m_stage.effect.m_scriptInt1 = 0;
    // With the first step this makes 25, and the plane is still alive; the 26th step removes it,
    // long before its duration of 100.
    m_stage.Run(24);
    EXPECT_EQ(m_stage.Live().size(), 1u);
    EXPECT_EQ(m_stage.effect.m_scriptInt1, 0) << "raised once";
    m_stage.Run(1);
    EXPECT_TRUE(m_stage.Live().empty());
}

TEST_F(WorldShapes, PlaneHomingStopsAtTheOwnersTarget) {
    m_stage.effect.m_targetX = 2;
    CEffectPrim* plane = Launch(kPlane);
    CEffectPrim* quad = Launch(kScreenQuad);
    for (CEffectPrim* p : {plane, quad}) {
        p->m_flags = 0x400;
        p->m_angle = 90;
    }
    m_stage.Run(1);
    EXPECT_EQ(plane->m_reachedTarget, 1);
    EXPECT_EQ(plane->m_angleY, 0) << "the step stopped before the heading";
    // The quad has left the stage here, so only the plane is used from this point on.
    EXPECT_EQ(m_stage.Live(), std::vector<CEffectPrim*>{plane}) << "only the screen quad ends there";
    // With the target out of reach and the mark cleared, the step runs on to the heading that it
    // skipped before.
    m_stage.effect.m_targetX = 50;
    plane->m_reachedTarget = 0;
    m_stage.Run(1);
    EXPECT_EQ(plane->m_angleY, 90);
}

TEST_F(WorldShapes, PlaneColoursWrapOrHold) {
    const struct {
        uint32_t flags;
        int32_t holdSteps, red, green, blue;
        int32_t redAfter[3], greenAfter[3];
    } cases[] = {
        {0, 0, 250, 250, 0, {0, 10, 20}, {255, 255, 255}},
        {0x800, 0, 250, 250, 0, {0, 10, 20}, {0, 10, 20}},
        // A channel at 254 rests two steps at the peak before moving on.
        {0x800, 2, 244, 100, 254, {244, 254, 254}, {100, 110, 110}},
    };
    // Red and green differ at the top: 250 + 10 takes red back to 0, while green is held at 255
    // unless flag 0x800 lets it wrap too.
    for (const auto& c : cases) {
        CEffectPrim* plane = Launch(kPlane);
        plane->m_flags = c.flags;
        plane->m_colourHoldSteps = c.holdSteps;
        plane->m_red = c.red;
        plane->m_green = c.green;
        plane->m_blue = c.blue;
        // In the held case one channel at 254 stops the others as well. Blue is there from the
        // start, so the first step leaves red 244 and green 100, the second moves them to 254 and
        // 110, and the third holds again.
        plane->m_redSpeed = plane->m_greenSpeed = 10;
        for (int step = 0; step < 3; ++step) {
            m_stage.Run(1);
            EXPECT_EQ(plane->m_red, c.redAfter[step]) << c.flags << " " << step;
            EXPECT_EQ(plane->m_green, c.greenAfter[step]) << c.flags << " " << step;
        }
    }
}

TEST_F(WorldShapes, PlaneRectangleHangsStandsOrCentres) {
    const struct {
        uint32_t flags;
        float top, bottom;
    } cases[] = {{0, -3, 3}, {0x8, -3, 0}, {0x80, -6, 0}};
    // Width and height are half-extents. A height of 3 spans -3 to 3 when centred, only the upper
    // half with 0x8, and with 0x80 the full 6 standing on the position. The width runs along z.
    for (const auto& c : cases) {
        CEffectPrim* plane = Launch(kPlane);
        plane->m_flags = c.flags;
        plane->m_width = 2;
        plane->m_height = 3;
        m_stage.Run(1);
        const auto drawn = Drawn(plane);
        ASSERT_EQ(drawn.size(), 2u);
        ExpectAt(drawn[0]->vertices[0], Screen({0, c.top, 2}), "top +w");
        ExpectAt(drawn[0]->vertices[2], Screen({0, c.bottom, 2}), "bottom +w");
        ExpectAt(drawn[1]->vertices[0], Screen({0, c.bottom, -2}), "bottom -w");
    }
}

TEST_F(WorldShapes, ScreenQuadKeepsOneDepthAndGrowsRightAndUp) {
    CEffectPrim* quad = Launch(kScreenQuad, {0, 0, 10});
    quad->m_width = 7;
    quad->m_height = 14;
    m_stage.Run(1);
    const auto drawn = Drawn(quad);
    ASSERT_EQ(drawn.size(), 2u);
    float x = 0, y = 0, rhw = 0;
    m_renderer.ProjectVertex(quad->m_pos, m_view, x, y, rhw);
    // Turns a world length at the quad's depth into pixels, so 7 wide is 7 * s to the right.
    // Screen y grows downwards, hence the minus for the height.
    const float s = m_renderer.ScaleToScreen(rhw);
    const TLVertex* t = drawn[1]->vertices;
    EXPECT_FLOAT_EQ(t[2].x, x + 7 * s);
    EXPECT_FLOAT_EQ(t[2].y, y - 14 * s);
    for (const auto* prim : drawn)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(prim->vertices[k].z, 0.8f);
            EXPECT_EQ(prim->vertices[k].rhw, 1.0f);
        }
}

TEST_F(WorldShapes, PyramidsStopFlyLateOrPulse) {
    CEffectPrim* stops = Launch(9);
    stops->m_flags = 0x1;
    stops->m_period = 20;
    stops->m_speed = 1;
    stops->m_speedAccel = 0.5f;
    CEffectPrim* late = Launch(9);
    late->m_flags = 0x4;
    late->m_duration = 60;
    late->m_fadeOutFrame = 5;
    late->m_nextVelocity.y = 3;
    late->m_argb = 0x80102030;
    m_stage.Run(21);
    const float stoppedAt = stops->m_pos.z;
    EXPECT_EQ(late->m_pos.z, 0) << "no speed until 30 steps before the end";
    m_stage.Run(14);
    // The speed has an acceleration that would go on moving it, so equality over 14 more steps
    // shows that the stop holds.
    EXPECT_EQ(stops->m_pos.z, stoppedAt) << "stays put from step 20 despite its acceleration";
    // Of the 35 steps run so far the last four moved it, 3 each, with the speed taken from the
    // pending velocity's y.
    EXPECT_EQ(late->m_pos.z, 3 * 4);
    // The fade-out frame of 5 is long past, yet the alpha of 0x80 is untouched.
    EXPECT_EQ(late->m_argb, 0x80102030u) << "never fades";
    // Steps 2 .. 4 of every six fly at the launcher's speed, 5 .. 7 at 1.18 and growing.
    CEffectPrim* pulsed = Launch(117);
    pulsed->m_nextSpeed = 4;
    pulsed->m_nextSpeedAccel = 0;
    // The index is the step. Steps 0 and 1 come before the cycle, the slow part adds 0.01 to 1.18
    // before its first move, and step 8 opens the next round at 4.
    const float speeds[] = {0, 0, 4, 4, 4, 1.19f, 1.20f, 1.21f, 4};
    for (const float speed : speeds) {
        m_stage.Run(1);
        EXPECT_FLOAT_EQ(pulsed->m_speed, speed) << pulsed->m_frame;
    }
}

TEST_F(WorldShapes, FlickeringPyramidAddsLightAndChangesColourEveryDraw) {
    CEffectPrim* pyramid = Launch(9);
    pyramid->m_scale = 2;
    pyramid->m_height = 5;
    pyramid->m_pos = {0, 0, 10};
    auto drawn = Drawn(pyramid);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_FLOAT_EQ(drawn[3]->vertices[2].u, 0.8f);
    // This value in the first layer turns the flicker on: the triangles move to another list and
    // are blended additively.
    pyramid->m_layers[0].flag() = 3;
    m_renderer.ClearLists();
    pyramid->Render(m_view);
    const auto flickers = m_renderer.Queued(5);
    ASSERT_EQ(flickers.size(), 4u);
    for (const auto* t : flickers) {
        EXPECT_EQ(t->srcBlend, kBlendSrcAlpha);
        EXPECT_EQ(t->destBlend, kBlendOne);
    }
    // The colour is drawn at random, so only ranges can be checked: alpha and blue are full, red
    // lies within 40 to 50 and green is at most 50.
    const uint32_t argb = pyramid->m_argb;
    EXPECT_EQ(argb & 0xFF0000FFu, 0xFF0000FFu);
    EXPECT_GE((argb >> 16) & 0xFF, 40u);
    EXPECT_LE((argb >> 16) & 0xFF, 50u);
    EXPECT_LE((argb >> 8) & 0xFF, 50u);
}

TEST_F(WorldShapes, RibbonPanelsMeetAndClimb) {
    CEffectPrim* ribbon = Launch(10);
    ribbon->m_radius = 10;
    ribbon->m_angleYSpeed = 30;
    ribbon->m_heightSpeed = -2;
    ribbon->m_scale = 4;
    ribbon->m_elementCount = 3;
    m_stage.Run(2);
    // The newest panel is element 0. Its corners 0 and 2 form the edge it shares with the panel
    // before it, whose corners 1 and 3 lie there.
    const PrimElement* e = &ribbon->m_elements[0];
    for (const int axis : {0, 1, 2}) {
        const auto at = [axis](const Vector3d& v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
        EXPECT_NEAR(at(e[0].corners[0]), at(e[1].corners[1]), 1e-5f) << "lower edges meet " << axis;
        EXPECT_NEAR(at(e[0].corners[2]), at(e[1].corners[3]), 1e-5f) << "upper edges meet " << axis;
    }
    EXPECT_FLOAT_EQ(e[0].corners[0].y, -2) << "the second panel starts one climb higher";
    EXPECT_FLOAT_EQ(e[0].corners[2].y, -6);
    // All three elements are drawn, two triangles each, although only two steps have been made.
    EXPECT_EQ(Drawn(ribbon).size(), 6u);
}

TEST_F(WorldShapes, CarrierMovesAlongItsUpAxisAndDrawsNothing) {
    CEffectPrim* carrier = Launch(18);
    carrier->m_speed = 1;
    carrier->m_heightSpeed = 60;
    m_stage.Run(3);
    // Up is negative y, so three steps at speed 1 give -3.
    EXPECT_FLOAT_EQ(carrier->m_pos.y, -3);
    EXPECT_EQ(carrier->m_pos.x, 0);
    // Three steps of 60 would make 180; the height is held at 100, as for the cone wall.
    EXPECT_EQ(carrier->m_height, 100);
    EXPECT_TRUE(Drawn(carrier).empty());
}
