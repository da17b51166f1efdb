// The ring walls: their columns as drawn, and how their step rules grow, turn, fade and end layers.
#include <gtest/gtest.h>

#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"

using testing_support::EffectStage;

namespace {

// Steps ring-wall primitives with a renderer of their own and checks both the layer state that the
// steps leave behind and the triangles that rendering queues. A test launches a primitive with
// layer 0 filled in, overrides the fields it is about, runs steps through the stage, then renders
// and reads the queue. Stepping and rendering are separate, so some tests draw a ring that has
// never been stepped. Expected points go through the same projection and view as the drawn
// vertices, so they are written as world positions. The renderer is reached through a global
// pointer that has to be set before anything is drawn.
constexpr uint32_t kRingFlags = 5;

// Members are built in the order they are declared, so m_host has to stay above m_stage, which is
// constructed from it.
class RingWalls : public testing::Test {
protected:
    RingWalls() {
        // The expected positions use CosDeg and SinDeg as well, so the tables must be filled
        // before a test computes its first point.
        BuildTrigTables();
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    // The pointer is cleared while m_renderer still exists, since members are destroyed after this
    // body; otherwise the global would outlive the renderer it points to.
    ~RingWalls() override { g_sceneRendererState.renderer = nullptr; }

    // A primitive with one live layer 0: radius 5, upright columns of height 4, the given span.
    CEffectPrim* LaunchRing(int32_t id, int16_t span) {
        CEffectPrim* prim = m_stage.Launch(id);
        // Drawn reads the queue with this same value, so the two must agree for the triangles to
        // be found.
        prim->m_renderFlags = int32_t(kRingFlags);
        // Far above the 300 steps of the longest run here, so layers end by their own rules.
        prim->m_duration = 10000;
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.alpha = 200;
        layer.angle2 = span;
        layer.size = 4;
        // 90 stands the columns upright; 0 lays them flat in the plane of the ring.
        layer.angle3 = 90;
        layer.radius = 5;
        // Gives every column a height at once, so a ring can be drawn without a step. Step rules
        // that compute heights overwrite these.
        for (float& h : layer.values) h = 4;
        return prim;
    }
    // Clearing first leaves only this primitive's triangles in the queue. The pointers should be
    // read before the next call, which clears the lists again.
    std::vector<const RenderPrim*> Drawn(CEffectPrim* prim) {
        m_renderer.ClearLists();
        prim->Render(m_view);
        return m_renderer.Queued(kRingFlags);
    }
    // The point as a drawn vertex shows it.
    void ExpectAt(const TLVertex& v, Vector3d world, const char* what) {
        // ProjectPoint fills four floats; x, y and the last one, rhw, are compared, and out[2] is
        // not.
        float out[4];
        m_renderer.ProjectPoint(world, m_view, out);
        EXPECT_NEAR(v.x, out[0], 1e-3f) << what;
        EXPECT_NEAR(v.y, out[1], 1e-3f) << what;
        EXPECT_NEAR(v.rhw, out[3], 1e-6f) << what;
    }
    // Degrees run from the x axis towards the z axis, and a negative radius gives the point on the
    // opposite side. Up is negative y, so a wall's top has a smaller y than its base.
    static Vector3d OnCircle(float radius, int degrees, float y = 0) {
        return {radius * CosDeg(degrees), y, radius * SinDeg(degrees)};
    }

    CSceneRenderer m_renderer{0, nullptr};
    // No rotation, only a shift of 60 along z, so a ring of radius 5 about the origin lies between
    // depths 55 and 65.
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    testing_support::RecordingActorHost m_host;
    EffectStage m_stage{m_host};
};

}  // namespace

// The step between columns is the span divided by 20 in whole degrees. 300 gives 15 and 20 quads;
// 315 also gives 15, because 15.75 is cut, and so fits 21 quads or 42 triangles. A negative span
// or a state other than 1 draws nothing.
TEST_F(RingWalls, ColumnsOfTheFullWallBySpan) {
    const struct {
        int16_t span;
        uint8_t state;
        size_t triangles;
        // A strip has 21 cells, so u is cell / 21. The extra quad of span 315 repeats cell 19
        // instead of moving on to cell 20.
        int lastCells[2];  // of the last two quads
    } cases[] = {
        {300, 1, 40, {18, 19}},  // 21 columns
        {315, 1, 42, {19, 19}},  // step 15: 22 columns, the last two quads in cell 19
        {360, 1, 40, {18, 19}}, {20, 1, 40, {18, 19}}, {-1, 1, 0, {}}, {300, 2, 0, {}},
    };
    for (const auto& c : cases) {
        CEffectPrim* prim = LaunchRing(23, c.span);
        prim->m_layers[0].turn = 30;
        prim->m_layers[0].state = c.state;
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), c.triangles) << c.span;
        // Without this, size() - 3 would wrap around on an empty list.
        if (drawn.empty()) continue;
        // The second triangle of a quad ends on its left edge.
        EXPECT_FLOAT_EQ(drawn[drawn.size() - 3]->vertices[2].u, float(c.lastCells[0]) / 21) << c.span;
        EXPECT_FLOAT_EQ(drawn.back()->vertices[2].u, float(c.lastCells[1]) / 21) << c.span;
        // The layer's alpha of 200 ends up in the top byte of the colour.
        EXPECT_EQ(drawn[0]->vertices[0].diffuse >> 24, 200u);
        ExpectAt(drawn[0]->vertices[0], OnCircle(5, 30), "the first column stands at the turn");
    }
    // The 360 ring closes on its first column; 340 stops 20 degrees short.
    for (const int16_t span : {360, 340}) {
        // The first triangle of the last quad holds the base of the last column in vertex 1. For
        // 340 the step is 17, and 20 steps of it reach 340.
        const auto drawn = Drawn(LaunchRing(23, span));
        ExpectAt(drawn[drawn.size() - 2]->vertices[1], OnCircle(5, span % 360), "the last column");
    }
}

// Each limit is the smallest span that still gives a step of one whole degree, 20 for a wall that
// divides its span by 20. Below it the step is 0, and a loop that advanced by it would never reach
// the end of the span.
TEST_F(RingWalls, SpansTooSmallForAStepDrawNothingAndReturn) {
    const struct {
        int32_t id;
        int16_t below;
    } walls[] = {{23, 20}, {144, 20}, {149, 20}, {146, 20}, {36, 10}, {110, 10}, {34, 9}, {137, 4}};
    for (const auto& wall : walls)
        for (int16_t span = 1; span < wall.below; ++span) {
            CEffectPrim* prim = LaunchRing(wall.id, span);
            // A positive count rules out the delay during which 144 and 146 are not drawn, so an
            // empty list can only come from the span.
            prim->m_layers[0].counter = 5;
            EXPECT_TRUE(Drawn(prim).empty()) << wall.id << " span " << span;
        }
}

// Only the sizes with the extra thousandth lift the wall; 6.0 and 24.0 leave it on the ground. The
// top sits 4 above the base because the height comes from values, not from size, and it is checked
// on the second column, 18 degrees on.
TEST_F(RingWalls, ExactLauncherSizesLiftTheBase) {
    const struct { float size, lift; } cases[] = {{6.001f, 2}, {24.001f, 1}, {6.0f, 0}, {24.0f, 0}};
    for (const auto& c : cases) {
        CEffectPrim* prim = LaunchRing(23, 360);
        prim->m_layers[0].size = c.size;
        const auto drawn = Drawn(prim);
        ExpectAt(drawn[0]->vertices[0], OnCircle(5, 0, -c.lift), "base");
        ExpectAt(drawn[0]->vertices[2], OnCircle(5, 18, -c.lift - 4), "top, lifted alike");
    }
}

TEST_F(RingWalls, ScaleThreeStepsOnlyLayerThreeAndDrawsFaintWhite) {
    for (const int32_t id : {23, 25}) {
        CEffectPrim* prim = LaunchRing(id, 360);
        // The copy makes layer 3 live beside layer 0. Both are drawn, 40 triangles each, though
        // only layer 3 is stepped.
        prim->m_layers[3] = prim->m_layers[0];
        prim->m_scale = 3.0f;
        m_stage.Run(10);
        EXPECT_EQ(prim->m_layers[0].counter, 0) << id;
        EXPECT_EQ(prim->m_layers[0].turn, 0) << id;
        EXPECT_EQ(prim->m_layers[0].values[10], 4) << id;
        EXPECT_EQ(prim->m_layers[3].counter, 10) << id;
        EXPECT_NEAR(prim->m_layers[3].values[10], 4 * SinDeg(10), 1e-5f) << id;
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 80u) << id;
        // The alpha is a fixed 0x50 here, not the layer's own 200.
        EXPECT_EQ(drawn[0]->vertices[0].diffuse, 0x50FFFFFFu) << id;
        EXPECT_EQ(drawn[0]->destBlend, kBlendInvSrcAlpha) << id;
    }
}

// The 21 columns follow half a sine wave, 9 degrees apart: column 10 has the full height and
// column 5 the factor sin 45. After 45 steps that makes 4 * 0.707 = 2.83 in the middle and 2.83 *
// 0.707 = 2 at column 5. The turn grows by 3 a step.
TEST_F(RingWalls, RisingAndLateRisingHeights) {
    CEffectPrim* rise = LaunchRing(23, 360);
    CEffectPrim* late = LaunchRing(41, 360);
    late->m_layers[0].size = 8;
    m_stage.Run(45);
    EXPECT_NEAR(rise->m_layers[0].values[10], 4 * SinDeg(45), 1e-5f) << "the middle column";
    EXPECT_NEAR(rise->m_layers[0].values[5], 4 * SinDeg(45) * SinDeg(45), 1e-5f) << "the profile";
    EXPECT_EQ(rise->m_layers[0].values[0], 0) << "the ends stay down";
    EXPECT_EQ(rise->m_layers[0].turn, 135);
    // Both rings share the stage, so the late one is now at step 199. Its rise counts from 200,
    // which makes the angle 30 at step 230.
    m_stage.Run(154);
    for (const float h : late->m_layers[0].values) ASSERT_EQ(h, 0) << "dark for 199 steps";
    m_stage.Run(31);
    EXPECT_NEAR(late->m_layers[0].values[0], 8 * SinDeg(30), 1e-5f) << "then every column alike";
    EXPECT_NEAR(late->m_layers[0].values[20], 8 * SinDeg(30), 1e-5f);
}

TEST_F(RingWalls, LayersEndOrStartOver) {
    // Ripple: layer 3 holds the variant and counts the steps; variants 1 and 4 end after 120.
    for (const int16_t variant : {1, 2}) {
        CEffectPrim* prim = LaunchRing(63, 360);
        prim->m_layers[0].radius = 0;
        prim->m_layers[0].alpha = 0;
        prim->m_layers[3].angle = variant;
        int restarts = 0, endedAt = 0;
        for (int step = 1; step <= 300 && !endedAt; ++step) {
            m_stage.Run(1);
            // Layer 3's count is read because layer 0's goes back to zero with every restart.
            if (prim->m_layers[0].state == 0) endedAt = prim->m_layers[3].counter;
            if (prim->m_layers[0].counter == 0) ++restarts;
        }
        if (variant == 1) {
            EXPECT_GT(endedAt, 120);
            EXPECT_LE(endedAt, 150) << "at the first fade-out after step 120";
            EXPECT_GE(restarts, 3);
        } else {
            EXPECT_EQ(endedAt, 0) << "variant 2 goes on until step 1400";
        }
    }
    // Shockwave: passing radius 13 restarts at 3 before step 50 and ends the layer after it.
    const struct {
        int32_t counter;
        uint8_t state;
    } shocks[] = {{10, 1}, {60, 0}};
    for (const auto& c : shocks) {
        CEffectPrim* prim = LaunchRing(107, 360);
        // One step carries this radius past 13. The radius goes back to 3 in both cases, even when
        // the layer ends.
        prim->m_layers[0].radius = 12.95f;
        prim->m_layers[0].counter = c.counter;
        m_stage.Run(1);
        EXPECT_EQ(prim->m_layers[0].state, c.state) << c.counter;
        EXPECT_FLOAT_EQ(prim->m_layers[0].radius, 3) << c.counter;
    }
}

// The radius loses 0.2 a step and is not held at zero, so 10 steps take it from 1 to -1. The first
// column, turned 4 degrees a step to 40, is then drawn at 220.
TEST_F(RingWalls, AShrinkingRingPassesItsCentreAndOpensMirrored) {
    CEffectPrim* prim = LaunchRing(113, 360);
    prim->m_layers[0].radius = 1;
    m_stage.Run(10);
    EXPECT_NEAR(prim->m_layers[0].radius, -1, 1e-5f);
    const auto drawn = Drawn(prim);
    ExpectAt(drawn[0]->vertices[0], OnCircle(-1, 40), "turned 40, on the far side");
}

TEST_F(RingWalls, WaveColumnsByTheirModes) {
    CEffectPrim* prim = LaunchRing(60, 360);
    PrimLayer& layer = prim->m_layers[0];
    layer.angle = -1;
    // Each byte is the mode of one column. Mode 2 advances 4 degrees a step, so it reaches 88 at
    // step 22 and 180 at step 45; mode 1 advances one degree a step and peaks at step 90.
    for (int j = 0; j < 21; ++j) layer.bytes[j] = j == 5 ? 2 : 1;
    m_stage.Run(22);
    EXPECT_NEAR(layer.values[5], 4 * SinDeg(88), 1e-5f) << "the hump near its top";
    m_stage.Run(23);
    EXPECT_NEAR(layer.values[5], 0, 1e-5f) << "and back down by step 45";
    EXPECT_NEAR(layer.values[4], 4 * SinDeg(45), 1e-5f) << "while its neighbours rise on";
    m_stage.Run(45);
    EXPECT_NEAR(layer.values[6], 4, 1e-5f);
    EXPECT_EQ(layer.values[5], 0);
    // 90 steps of 8 make 720, two whole turns, so the expected value is 0.
    EXPECT_EQ(layer.turn, (90 * 8) % 360) << "mode 1 turns layer 0 by 8";
}

// The shift is given relative to the camera and turned by its longitude, so 10 along x becomes -10
// along z at 90 degrees. The corner's y does not move the base, which stays at 0.
TEST_F(RingWalls, ShortWallShiftTurnsWithTheCamera) {
    const struct {
        float longitude;
        Vector3d shift;
    } cases[] = {{0, {10, 0, 0}}, {90, {0, 0, -10}}};
    for (const auto& c : cases) {
        m_host.longitude = c.longitude;
        CEffectPrim* prim = LaunchRing(110, 360);
        prim->m_layers[0].bytes[0] = '!';
        prim->m_layers[0].corners[0] = {10, 1234.5f, 0};
        m_stage.Run(1);
        const auto drawn = Drawn(prim);
        // Ten quads instead of 20, yet each cell is still 1/21 of the strip wide, so only the
        // first part of the texture shows.
        ASSERT_EQ(drawn.size(), 20u) << "11 columns";
        const Vector3d first = OnCircle(5, 0);
        ExpectAt(drawn[0]->vertices[0], {first.x + c.shift.x, 0, first.z + c.shift.z}, "shifted base");
        EXPECT_FLOAT_EQ(drawn.back()->vertices[0].u, 9 / 21.0f) << "cells 0 to 9";
    }
}

TEST_F(RingWalls, TwistedRingLeavesItsLastFortyDegreesOpen) {
    for (const int16_t turn : {0, 130}) {
        CEffectPrim* prim = LaunchRing(34, 360);
        prim->m_layers[0].turn = turn;
        prim->m_layers[0].angle3 = 0;  // lying flat, so the lean shows in x and z
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 16u) << "9 columns";
        // % keeps the sign in C++, hence the second round: for turn 0 the last column is at 320,
        // and 90 - 320 = -230 becomes 130. For turn 130 it is at 90 and the lean is 0.
        const int last = (turn + 320) % 360, lean = ((90 - last) % 360 + 360) % 360;
        const Vector3d base = OnCircle(5, last);
        ExpectAt(drawn[14]->vertices[1], base, "the ninth column");
        ExpectAt(drawn[14]->vertices[2], {base.x + 4 * CosDeg(lean), 0, base.z + 4 * SinDeg(lean)},
                 "its top leans against the column angle");
    }
}

// Alpha gains 10 a step at first. The runs add up to 9 + 89 = 98 steps with the layer still live,
// and one more ends it.
TEST_F(RingWalls, TwistedRingFlaresOnceAndEnds) {
    CEffectPrim* prim = LaunchRing(34, 360);
    prim->m_layers[0].alpha = 0;
    m_stage.Run(9);
    EXPECT_EQ(prim->m_layers[0].alpha, 90);
    EXPECT_NEAR(prim->m_layers[0].values[3], 4 * SinDeg(9), 1e-5f);
    m_stage.Run(89);
    EXPECT_EQ(prim->m_layers[0].state, 1);
    m_stage.Run(1);
    EXPECT_EQ(prim->m_layers[0].alpha, 0);
    EXPECT_EQ(prim->m_layers[0].state, 0) << "ended at step 99";
    EXPECT_EQ(prim->m_layers[0].radius, 20);
}

// Where both passes are drawn there are 80 triangles, and the first glow triangle follows the
// first quad's two plain ones, at index 2. Variant 10 draws the glow alone. Its alpha is a
// multiple of the layer's: 60 becomes 0x78 = 120 in variant 4 and 0xB4 = 180 in variant 10.
TEST_F(RingWalls, WaveRingGlowPassesByVariant) {
    const struct {
        int16_t variant, alpha;
        size_t triangles;
        uint32_t glow;  // the glow pass's first vertex colour
    } cases[] = {
        {4, 60, 80, 0x7800FF00u}, {10, 60, 40, 0xB4FF6464u}, {2, 100, 80, 0xFF0000FFu},
        {9, 60, 80, 0x78FFFFFFu}, {11, 60, 80, 0x78FFFFFFu},
    };
    for (const auto& c : cases) {
        CEffectPrim* prim = LaunchRing(149, 360);
        prim->m_layers[0].angle = c.variant;
        prim->m_layers[0].alpha = c.alpha;
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), c.triangles) << c.variant;
        const bool plain = c.triangles == 80;
        if (plain) {
            EXPECT_EQ(drawn[0]->vertices[0].diffuse, uint32_t(c.alpha) << 24 | 0xFFFFFFu) << c.variant;
        }
        EXPECT_EQ(drawn[plain ? 2 : 0]->vertices[0].diffuse, c.glow) << c.variant;
    }
}

TEST_F(RingWalls, TexturedRingsStepRules) {
    // Rising rings: dark until step 100 of their count, full 15 steps later.
    CEffectPrim* rising = LaunchRing(137, 360);
    rising->m_layers[0].size = 120;
    rising->m_layers[0].counter = 60;
    // 60 + 39 = 99, the last dark count; the next run brings it to 115.
    m_stage.Run(39);
    EXPECT_EQ(rising->m_layers[0].values[2], 0);
    m_stage.Run(16);
    EXPECT_NEAR(rising->m_layers[0].values[2], 120, 1e-3f);

    // Hill rings: tilt 55 runs one cycle, 70 two, each 0.4 narrower; a delayed layer waits.
    const struct {
        int16_t tilt;
        int32_t counter;
        int cycles;
    } hills[] = {{55, 0, 1}, {70, 0, 2}, {70, -16, 2}};
    for (const auto& c : hills) {
        CEffectPrim* prim = LaunchRing(146, 315);
        PrimLayer& layer = prim->m_layers[0];
        layer.angle3 = c.tilt;
        layer.counter = c.counter;
        layer.alpha = 0;
        if (c.counter < 0) {
            // The count climbs by one a step, so 16 steps use up the delay exactly.
            m_stage.Run(16);
            EXPECT_TRUE(Drawn(prim).empty()) << "not drawn while delayed";
            EXPECT_EQ(layer.corners[1].x, 0) << "and not drifting";
        }
        int steps = 0;
        // The bound turns a layer that never ends into a failed check instead of an endless loop.
        while (layer.state == 1 && steps < 200) {
            m_stage.Run(1);
            ++steps;
        }
        EXPECT_EQ(layer.state, 0) << c.tilt;
        EXPECT_NEAR(layer.radius, 5 - 0.4f * float(c.cycles), 1e-4f) << c.tilt;
    }
}

TEST_F(RingWalls, BubbleRingsAnimateTheirTextureAndWaitWhileDelayed) {
    CEffectPrim* prim = LaunchRing(144, 360);
    prim->m_layers[1] = prim->m_layers[0];
    // Each layer picks its texture by its own count, so after 30 steps this one is at 25.
    prim->m_layers[1].counter = -5;
    prim->m_motionCount = 27;
    // Made-up addresses, distinct and not null. They are only compared, and must never be
    // dereferenced.
    for (uintptr_t t = 1; t <= 27; ++t) prim->m_textures.push_back(reinterpret_cast<CTexture*>(t * 0x40));
    m_stage.Run(30);
    const auto drawn = Drawn(prim);
    ASSERT_EQ(drawn.size(), 80u) << "both layers";
    EXPECT_EQ(drawn[0]->texture, prim->m_textures[3]) << "30 steps: texture 30 mod 27";
    EXPECT_EQ(drawn[40]->texture, prim->m_textures[25]) << "25 steps counted";
    prim->m_layers[1].counter = -1;
    EXPECT_EQ(Drawn(prim).size(), 40u) << "a delayed layer is not drawn";
}
