// The water: settings from the world file, the texture and wave animation, and the water quad.
#include <cmath>
#include <cstring>
#include <limits>

#include "render/texture.h"
#include "support/display_fixture.h"
#include "world/ground_draw_fixture.h"

namespace {

// The frame number is padded to two digits straight after the type: type 7, frame 1 ends in
// water701.jpg.
std::string WaterName(int type, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "워터\\water%d%02d.jpg", type, frame);
    return name;
}

using Water = GroundDraw;

class WaterTextures : public DisplayTest {
protected:
    // The device is opened after the base's own set-up, because the texture names checked below
    // need one that can make textures.
    void SetUp() override {
        DisplayTest::SetUp();
        Open();
    }
};

}  // namespace

TEST_F(Water, SettingsKeepTheAnimationSound) {
    struct Case {
        int32_t frames, speed;
        int32_t storedFrames, storedSpeed;
    };
    // Frame counts below 1 are stored as 1. Speeds keep their remainder after whole turns, sign
    // included: 725 - 720 = 5 and -725 + 720 = -5.
    const Case cases[] = {{3, 2, 3, 2}, {0, 725, 1, 5}, {-4, -725, 1, -5}, {7, 359, 7, 359}};
    for (const Case& c : cases) {
        m_ground.SetWater(1.5f, 2, c.frames, 50, c.speed, 1.0f);
        EXPECT_EQ(m_ground.m_animFrames, c.storedFrames) << c.frames;
        EXPECT_EQ(m_ground.m_waveSpeed, c.storedSpeed) << c.speed;
    }
}

// Missing images are cached under their own names once a device can make textures.
TEST_F(WaterTextures, FrameEveryThirdTickWrappingAfter96) {
    C3dGround15 ground;
    ground.SetWater(0, 7, 3, 50, 0, 1.0f);
    EXPECT_STREQ(ground.GetWaterTexture()->Name(), WaterName(7, 0).c_str());  // first use animates
    const std::pair<int, int> tickFrames[] = {{2, 0}, {3, 1}, {5, 1}, {6, 2}, {95, 31}, {96, 0}, {99, 1}};
    // The count starts at 1 because the first GetWaterTexture call has already run one tick. The
    // frame is tick / 3 modulo 32: tick 95 gives 31, and tick 96 = 3 * 32 starts again at 0. Ticks
    // only go forward, so the table must stay in ascending order.
    int ticks = 1;
    for (auto [tick, frame] : tickFrames) {
        for (; ticks < tick; ++ticks) ground.UpdateWater();
        EXPECT_STREQ(ground.m_waterTexture->Name(), WaterName(7, frame).c_str()) << tick;
    }
    // A stored frame count of 0 would divide by zero here.
    ground.SetWater(0, 2, 0, 50, 0, 1.0f);
    // From 0, a single tick with the count held at 1 must land on frame 1.
    ground.m_waterCounter = 0;
    ground.UpdateWater();
    EXPECT_STREQ(ground.m_waterTexture->Name(), WaterName(2, 1).c_str());
}

TEST_F(Water, PhaseStaysWithinAHalfTurn) {
    struct Case {
        int32_t speed, start;
        std::vector<int32_t> phases;
    };
    // 180 itself is allowed, while 182 becomes 182 - 360 = -178. With the phase within 180 and the
    // speed below 360, one correction of 360 is enough: the largest sum, 539, comes back as 179.
    const Case cases[] = {{2, 176, {178, 180, -178}}, {-2, -176, {-178, -180, 178}}, {359, 0, {-1, -2}}};
    for (const Case& c : cases) {
        m_ground.SetWater(0, 0, 3, 50, c.speed, 1.0f);
        m_ground.m_wavePhase = c.start;
        for (int32_t phase : c.phases) {
            m_ground.UpdateWater();
            EXPECT_EQ(m_ground.m_wavePhase, phase) << c.speed;
        }
    }
}

TEST_F(Water, FlatPlaneCoversCellsReachingAboveTheLevel) {
    TestGround source(4, 1);
    // Heights grow downward, so one corner at 6 lies below a water level of 5 and is enough to
    // give the whole cell its quad. Cell 3 is just as deep but has no top surface, so it gets
    // none.
    source.SetHeights(1, 0, 0, 0, 6, 0);
    source.SetHeights(2, 0, 10, 10, 10, 10);
    source.SetHeights(3, 0, 10, 10, 10, 10);
    source.Cube(3, 0).top = -1;
    Build(source);
    // A wave height of 0 makes the plane flat: all corners take the level, whatever the phase.
    m_ground.SetWater(5, 0, 3, 50, 2, 0);
    m_ground.RenderWater(m_view, 0, 0, 3, 0, false);
    const auto quads = m_renderer.Queued(kPrimBlended);
    ASSERT_EQ(quads.size(), 2u);  // cells 1 and 2
    for (int c = 0; c < 4; ++c) EXPECT_EQ(m_ground.m_cells[1].corner[c].y, 5.0f);
    const RenderPrim& quad = *quads[0];
    // A cell spans a quarter of the image each way, so column 1 runs from u 0.25 to 0.5 and row 0
    // from v 0 to 0.25.
    const float uv[4][2] = {{0.25f, 0}, {0.5f, 0}, {0.25f, 0.25f}, {0.5f, 0.25f}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(quad.quad[c].diffuse, 0x90FFFFFFu);
        EXPECT_EQ(quad.quad[c].u, uv[c][0]);
        EXPECT_EQ(quad.quad[c].v, uv[c][1]);
    }
    EXPECT_EQ(quad.texture, m_ground.m_waterTexture);
    float projected[4];
    // Column 1 of four starts at (1 - 2) * 10 = -10; the single row starts at z 0.
    m_renderer.ProjectPoint({-10, 5, 0}, m_view, projected);
    EXPECT_EQ(quad.quad[0].x, projected[0]);
    EXPECT_EQ(quad.quad[0].rhw, projected[3]);
}

TEST_F(Water, WaveHeightsFollowTheCellDiagonal) {
    TestGround source(3, 3, 0x00C86432);
    // The waves reach at most 1 + 2 = 3, so ground at 50 lies below them everywhere and all nine
    // cells get water.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) source.SetHeights(i, j, 50, 50, 50, 50);
    Build(source);
    // Speed 0 keeps the phase set next at 30 through any tick.
    m_ground.SetWater(1, 0, 3, 90, 0, 2);
    m_ground.m_wavePhase = 30;
    m_ground.RenderWater(m_view, 0, 0, 2, 2, false);
    for (auto [i, j] : {std::pair{0, 0}, {2, 1}, {1, 2}}) {
        // Corner 0 uses step k - 1, corners 1 and 2 use k, and corner 3 uses k + 1, so
        // neighbouring cells agree on shared corners. Cell (0, 0) has angles -60, 30, 30 and 120,
        // which puts corners 1 and 2 at 1 + 2 * 0.5 = 2.
        const int k = i + j;
        const float expected[4] = {1 + 2 * SinDeg(90 * (k - 1) + 30), 1 + 2 * SinDeg(90 * k + 30),
                                   1 + 2 * SinDeg(90 * k + 30), 1 + 2 * SinDeg(90 * (k + 1) + 30)};
        for (int c = 0; c < 4; ++c) EXPECT_EQ(m_ground.m_cells[i + 3 * j].corner[c].y, expected[c]) << i << j;
    }
    // A pitch straight from the file must not overflow the angle.
    NextFrame();
    // Already twice this pitch exceeds int32_t, and signed overflow is undefined behaviour; the
    // last cell's far corner multiplies it by 5.
    m_ground.m_wavePitch = std::numeric_limits<int32_t>::max();
    m_ground.RenderWater(m_view, 0, 0, 2, 2, false);
    EXPECT_EQ(Count(kPrimBlended), 9u);
}

TEST_F(Water, SkippedWhenFacingAwayOrNotFinite) {
    TestGround source(2, 2);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) source.SetHeights(i, j, 10, 10, 10, 10);
    Build(source);
    struct Case {
        const char* what;
        float level, height;
        bool flipped;
        size_t drawn;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{"plain", 1, 1, false, 4},
                          {"wound the other way", 1, 1, true, 0},
                          {"level NaN", nan, 1, false, 0},
                          {"height infinite", 1, inf, false, 0}};
    for (const Case& c : cases) {
        // Without emptying the lists, the counts would add up from case to case.
        NextFrame();
        m_ground.SetWater(c.level, 0, 3, 50, 2, c.height);
        m_ground.RenderWater(c.flipped ? m_flipped : m_view, 0, 0, 1, 1, false);
        EXPECT_EQ(Count(kPrimBlended), c.drawn) << c.what;
        EXPECT_EQ(Count(kPrimGround), 4u) << c.what;  // the ground itself is drawn either way
    }
}

TEST_F(Water, TypeFourIsOpaqueInTheAmbientColourOutsideDarkness) {
    TestGround source(1, 1);
    source.SetHeights(0, 0, 10, 10, 10, 10);
    Build(source);
    // Each factor is scaled by 255 and cut to a whole number: 0.5 gives 127 (7F) and 0.25 gives 63
    // (3F). The fixture puts the weather manager back afterwards.
    g_weatherMgr.m_ambient = {1.0f, 0.5f, 0.25f};
    struct Case {
        int32_t type;
        bool darkness;
        uint32_t colour;
    };
    // Only type 4 outside darkness uses the ambient colour with full alpha; darkness or another
    // type gives white at alpha 0x90.
    const Case cases[] = {{4, false, 0xFFFF7F3F}, {4, true, 0x90FFFFFF}, {3, false, 0x90FFFFFF}};
    for (const Case& c : cases) {
        NextFrame();
        DarknessFlag = c.darkness;
        m_ground.SetWater(1, c.type, 3, 50, 2, 0);
        m_ground.RenderWater(m_view, 0, 0, 0, 0, false);
        const auto quads = m_renderer.Queued(kPrimBlended);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0]->quad[3].diffuse, c.colour) << c.type << c.darkness;
    }
}
