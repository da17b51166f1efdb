// Fog puffs, marching shapes and the bubble cone: their steps on the effect stage, seeded, and the
// triangles their draws fill.
#include <vector>

#include "effect/framework/effect_math.h"
#include "solid_prims_stage.h"

namespace {

constexpr int32_t kFogPuffs = 130, kShapeRow = 133, kShapeShot = 134, kBubbleCone = 158;

// The tests lean on the base fixture for the work: Launch makes a primitive, Live switches one
// layer on with a given alpha, m_stage.Run steps it and Drawn returns the triangles of one draw.
// State is set straight into a layer's fields between those calls, so each test can begin in the
// middle of an animation.
class FogShapesCone : public SolidPrims {
protected:
    FogShapesCone() {
        // A fixed seed makes the random picks of the steps repeat from run to run.
        SeedEffectRand(1301);
        // The effect stands 80 out along z, which is why expected points below carry 80 in z.
        m_stage.effect.m_pos = {0, 0, 80};
        // A camera looking straight down leaves the facing shapes flat in x-z as built.
        m_host.longitude = 0;
        m_host.latitude = 90;
    }
    // The half alpha of fog puff 1..4.
    static int HalfAlpha(const PrimLayer& layer, int puff) { return int8_t(layer.bytes[10 + puff]); }
    static std::vector<CTexture*> Textures(int n) {
        std::vector<CTexture*> textures;
        // Counting from 1 keeps null out of the list. The addresses 0x100, 0x200 and so on point
        // at nothing, so they may be compared and passed along but not dereferenced.
        for (uintptr_t i = 1; i <= uintptr_t(n); ++i)
            textures.push_back(reinterpret_cast<CTexture*>(i * 0x100));
        return textures;
    }
    // A fog layer whose swinging angles all rest at 0, so that its puffs hold still for a step.
    static PrimLayer& StillFog(CEffectPrim* prim, int halfAlpha) {
        PrimLayer& layer = Live(prim, 0, 0);
        // Bytes 11 to 14 are the same ones HalfAlpha reads as 10 + puff.
        for (int i = 11; i <= 14; ++i) layer.bytes[i] = uint8_t(halfAlpha);
        return layer;
    }
};

}  // namespace

TEST_F(FogShapesCone, FogPuffsFadeOutsideTheirBoxAndReappearNearTheCentre) {
    // Puffs 1 and 2 are out from a whole 30 on; puffs 3 and 4 only beyond it. Truncated toward zero.
    const struct {
        // With 30.5 the truncated distance is 30: that puts puff 1 outside, while puff 3 needs 31
        // and still counts as inside. On the negative side -30.9 becomes -30 and stays inside for
        // puff 4, and -31.0 is out.
        int puff;
        float x;
        bool outside;
    } cases[] = {{1, 29.9f, false}, {1, 30.5f, true},   {2, -30.0f, true}, {3, 30.5f, false},
                 {3, 31.2f, true},  {4, -30.9f, false}, {4, -31.0f, true}};
    // Maps a puff number to the corner that holds its place: puff 1 is in corner 2, puff 2 in
    // corner 0, puff 3 in corner 3 and puff 4 in corner 1. Entry 0 is a filler, because puffs
    // count from 1.
    static constexpr int kCorner[5] = {0, 2, 0, 3, 1};
    for (const auto& c : cases) {
        CEffectPrim* prim = Launch(kFogPuffs);
        PrimLayer& layer = StillFog(prim, 50);
        layer.corners[kCorner[c.puff]].x = c.x;
        m_stage.Run(1);
        // Starting from 50, one step inside the box adds 1 and one step outside takes 1 off on
        // balance.
        EXPECT_EQ(HalfAlpha(layer, c.puff), c.outside ? 49 : 51) << "puff " << c.puff << " at " << c.x;
    }

    // Second half: a puff that is nearly dark when it is found outside. One step takes its half
    // alpha from 2 to 1 and in the same step moves it back to within 15 of the centre in x and z.
    CEffectPrim* prim = Launch(kFogPuffs);
    PrimLayer& layer = StillFog(prim, 2);
    // Corner 2 is puff 1. Both x and z lie outside the box, and the height -7 is there to show
    // that the move leaves y alone.
    layer.corners[2] = {40, -7, 40};
    m_stage.Run(1);
    const Vector3d& back = layer.corners[2];
    EXPECT_EQ(HalfAlpha(layer, 1), 1);
    EXPECT_TRUE(back.x >= -15 && back.x <= 15 && back.z >= -15 && back.z <= 15) << back.x << ", " << back.z;
    EXPECT_EQ(back.y, -7) << "height kept";
}

TEST_F(FogShapesCone, ABobbingPuffRestartsAtTheCentreAndHoldsTheLaterLayers) {
    CEffectPrim* prim = Launch(kFogPuffs);
    PrimLayer& layer = StillFog(prim, 2);
    layer.flag() = 1;
    // Set right at the limit, so that the single step below carries the counter past 3000.
    layer.counter = 3000;
    layer.corners[2] = {0, -9, 0};
    // A second live layer whose counter would move if the step reached it; staying at 0 shows that
    // the bobbing layer ends the pass.
    PrimLayer& later = Live(prim, 1, 0);
    m_stage.Run(1);
    EXPECT_EQ(layer.counter, 0) << "past 3000: faded out and started over";
    EXPECT_EQ(layer.corners[2].y, 0);
    EXPECT_EQ(later.counter, 0) << "not stepped after a bobbing layer";
    EXPECT_EQ(HalfAlpha(layer, 2), 2) << "only puff 1 fades in";
    m_stage.Run(1);
    EXPECT_EQ(later.counter, 0);
    EXPECT_EQ(HalfAlpha(layer, 1), 2);
}

TEST_F(FogShapesCone, ABlinkingPuffGoesDarkAndComesBackToFull) {
    CEffectPrim* prim = Launch(kFogPuffs);
    PrimLayer& layer = StillFog(prim, 120);
    // Phase 1 starts the blink, and the first step already moves it on to 2. A phase of 0 means
    // that no blink is running.
    layer.bytes[7] = 1;
    // Phases 2..90 take 6 against the fade-in's 1, 91..119 give 4 with it, and 120 ends the blink.
    const struct {
        // Traced: step 1 takes 120 to 114, step 2 gives 114 + 1 - 6 = 109, and the fall of 5 a
        // step then reaches 0 long before phase 90. From step 90 each step adds 5, so 24 of them
        // bring back 120 at step 113, where it holds.
        int steps, phase, half;
    } checkpoints[] = {{1, 2, 114}, {2, 3, 109}, {89, 90, 0}, {90, 91, 5}, {113, 114, 120}, {119, 0, 120}};
    // Counts the steps already run. Run takes a further number of steps, so the checkpoints must
    // be listed in rising order.
    int done = 0;
    for (const auto& c : checkpoints) {
        m_stage.Run(c.steps - done);
        done = c.steps;
        EXPECT_EQ(int8_t(layer.bytes[7]), c.phase) << "after " << c.steps;
        EXPECT_EQ(HalfAlpha(layer, 1), c.half) << "after " << c.steps;
    }
}

TEST_F(FogShapesCone, FogPuffsDrawFourSquaresAtTwiceTheirHalfAlphaInTheKindsColour) {
    CEffectPrim* prim = Launch(kFogPuffs);
    PrimLayer& layer = StillFog(prim, 0);
    layer.radius = 3;
    layer.bytes[11] = 60;
    // The byte holds 254 but is read as signed, so it means -2. Each square gives two triangles,
    // which makes drawn[0] puff 1 and drawn[2] this puff.
    layer.bytes[12] = uint8_t(-2);
    const struct {
        uint8_t kind;
        uint32_t rgb;
    } kinds[] = {{7, 0xFA4664}, {8, 0xFAFA0A}, {10, 0xFAFAFA}, {9, 0x467864}};
    for (const auto& k : kinds) {
        layer.bytes[5] = k.kind;
        const std::vector<RenderTriangle> drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 8u);
        EXPECT_EQ(RgbOf(drawn[0]), k.rgb) << int(k.kind);
        EXPECT_EQ(AlphaOf(drawn[0]), 120u);
        EXPECT_EQ(AlphaOf(drawn[2]), 0u) << "a negative half alpha draws as 0";
    }
}

TEST_F(FogShapesCone, AShotOfNoFlightTimeFliesAsOneOfOneStep) {
    // Flight times 0 and 1 must give the same picture; a time of 0 may not leave the travelled
    // share undefined.
    for (const uint8_t flight : {0, 1}) {
        CEffectPrim* prim = Launch(kShapeShot);
        PrimLayer& shot = Live(prim, 0, 125);
        shot.bytes[5] = flight;
        shot.radius = 2;
        // The legs are 30 in x and 120 - 80 = 40 in z, which makes 50. The height difference of 12
        // does not count.
        shot.corners[0] = {30, 0, 120};  // 50 from the base, which lies 12 above the primitive
        m_stage.Run(1);
        // One step adds 25 to the launch alpha of 125. The alphas of the copies below start from
        // this 150, so the test stops here if it is wrong.
        ASSERT_EQ(shot.alpha, 150);
        const std::vector<RenderTriangle> drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 10u) << int(flight);
        // Square corners from the spin angle 1 down by 90s, mirrored: the first drawn is at -89.
        for (int j = 0; j < 5; ++j) {
            // The copies trail the head by 2 each, at 50, 48, 46, 44 and 42 from the base.
            const float along = 50.0f - float(2 * j);
            ExpectAt(drawn[2 * j].vertices[0], {along + 2 * CosDeg(-89), -12, 80 + 2 * SinDeg(-89)}, "copy");
        }
        // The head has the full alpha and the copies behind it are paler. The last two are at 0
        // but still queued, hence ten triangles.
        const uint32_t alphas[] = {150, 30, 10, 0, 0};
        for (int j = 0; j < 5; ++j) EXPECT_EQ(AlphaOf(drawn[2 * j]), alphas[j]) << j;
        EXPECT_EQ(RgbOf(drawn[0]), 0x3737FFu);
    }
}

TEST_F(FogShapesCone, AShotAtItsStartDrawsEveryCopyAtTheBase) {
    CEffectPrim* prim = Launch(kShapeShot);
    PrimLayer& shot = Live(prim, 0, 200);
    shot.bytes[5] = 10;
    shot.radius = 2;
    shot.angle2 = 90;
    shot.corners[0] = {100, 0, 80};
    // Drawn before any step, so nothing of the distance of 100 has been flown. The copies do not
    // trail out behind the base: all five first corners lie at x = 2, which is the base plus the
    // radius.
    const std::vector<RenderTriangle> drawn = Drawn(prim);
    ASSERT_EQ(drawn.size(), 10u);
    for (int j = 0; j < 5; ++j) ExpectAt(drawn[2 * j].vertices[0], {2, -12, 80}, "at the base");

    shot.values[10] = 3;  // no known spacing: all corners meet
    const std::vector<RenderTriangle> flat = Drawn(prim);
    ASSERT_EQ(flat.size(), 10u);
    // Corners that meet make squares without area; they are still queued, so the count of ten
    // stays.
    EXPECT_EQ(flat[0].vertices[0].x, flat[0].vertices[1].x);
    EXPECT_EQ(flat[0].vertices[0].y, flat[0].vertices[2].y);
}

TEST_F(FogShapesCone, ARowsLookFollowsItsScheme) {
    CEffectPrim* prim = Launch(kShapeRow);
    prim->m_textures = Textures(3);
    prim->m_motionCount = 3;
    PrimLayer& row = Live(prim, 0, 100);
    row.radius = 10;
    row.corners[0] = {120, 0, 80};
    row.bytes[0] = 1;
    const struct {
        uint8_t scheme;
        size_t triangles;
        // Schemes 0 and 3 look the same, scheme 4 adds a tint and adds its colour to the picture,
        // and the remaining schemes listed draw nothing. The 28 triangles are the 14 shapes
        // numbered 4 to 17 in the loop below.
        uint32_t rgb, destBlend;
    } cases[] = {{0, 28, 0xFFFFFF, kBlendInvSrcAlpha},
                 {3, 28, 0xFFFFFF, kBlendInvSrcAlpha},
                 {4, 28, 0xFF9696, kBlendOne},
                 {1, 0, 0, 0},
                 {2, 0, 0, 0},
                 {5, 0, 0, 0}};
    for (const auto& c : cases) {
        row.scheme() = c.scheme;
        const std::vector<RenderTriangle> drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), c.triangles) << int(c.scheme);
        if (drawn.empty()) continue;
        EXPECT_EQ(RgbOf(drawn[0]), c.rgb);
        EXPECT_EQ(drawn[0].destBlend, c.destBlend);
        for (int k = 4; k <= 17; ++k) {
            // Scheme 4 gives neighbouring shapes successive frames, counted on from the row's
            // frame 1: shape 4 gets 5 % 3 = 2 and shape 5 gets 0. In the other drawn schemes the
            // whole row shares frame 1.
            const size_t frame = c.scheme == 4 ? size_t(1 + k) % 3 : 1;
            EXPECT_EQ(drawn[size_t(2 * (k - 4))].texture, prim->m_textures[frame])
                << int(c.scheme) << ", " << k;
        }
    }
}

TEST_F(FogShapesCone, ARowsFrameMovesEveryFourthStepAndItsAlphaRisesAndFalls) {
    CEffectPrim* prim = Launch(kShapeRow);
    prim->m_motionCount = 3;
    PrimLayer& row = Live(prim, 0, 0);
    const struct {
        // The frame is steps / 4 taken modulo the 3 motions: step 12 gives 3 % 3 = 0 and step 80
        // gives 20 % 3 = 2. Alpha gains 10 a step up to 255, holds through step 80 and then loses
        // 3 a step, 249 at step 82.
        int steps, flag, alpha;
    } checkpoints[] = {{3, 0, 30}, {4, 1, 40}, {12, 0, 120}, {29, 1, 255}, {80, 2, 255}, {82, 2, 249}};
    int done = 0;
    for (const auto& c : checkpoints) {
        m_stage.Run(c.steps - done);
        done = c.steps;
        EXPECT_EQ(row.flag(), c.flag) << "after " << c.steps;
        EXPECT_EQ(row.alpha, c.alpha) << "after " << c.steps;
    }
}

TEST_F(FogShapesCone, AConesArcSetsItsPointsAndQuads) {
    CEffectPrim* prim = Launch(kBubbleCone);
    PrimLayer& cone = Live(prim, 0, 200);
    cone.counter = 1;
    cone.radius = 3.5f;
    cone.angle3 = 45;
    for (float& wall : cone.values) wall = 10;
    // Arcs below 20 would walk in steps of 0: nothing is drawn. 359 holds its last two points on
    // profile entry 20 and strip cell 19.
    const struct {
        // The step is arc / 20 in whole degrees and the quad count is arc divided by that step,
        // again in whole numbers. For 355 the step is 17 and 355 / 17 gives 20; for 359 it is also
        // 17 but gives 21, one quad more than the profile provides for.
        int16_t arc;
        size_t quads;
    } cases[] = {{19, 0}, {-1, 0}, {20, 20}, {180, 20}, {355, 20}, {359, 21}, {360, 20}};
    for (const auto& c : cases) {
        cone.angle2 = c.arc;
        const std::vector<RenderTriangle> drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 2 * c.quads) << c.arc;
        if (c.arc == 359) {
            // Triangles 38 and 40 open quads 19 and 20, which must share a strip cell.
            EXPECT_FLOAT_EQ(drawn[38].vertices[0].u, 19.0f / 21) << "cell 19";
            EXPECT_FLOAT_EQ(drawn[40].vertices[0].u, 19.0f / 21) << "cell 19 again";
        }
        if (c.arc == 360) {
            // The ring closes where it began: the last quad ends on the first point.
            const Vector3d start{3.5f, 5, 80};
            ExpectAt(drawn[0].vertices[0], start, "first point");
            ExpectAt(drawn[38].vertices[1], start, "closing point");
        }
    }
}

TEST_F(FogShapesCone, AConesPulseRunsThirtyNineSteps) {
    CEffectPrim* prim = Launch(kBubbleCone);
    PrimLayer& cone = Live(prim, 0, 0);
    cone.radius = 2.87f;
    cone.angle3 = 74;
    cone.size = 30;
    const struct {
        // Alpha gains 10 a step to 90 at step 9, then loses 3 a step: 90 - 29 * 3 = 3 at step 38.
        // The elevation sinks a degree a step from 74. Step 39 reaches alpha 0 and restarts at 74,
        // so step 48 repeats step 9.
        int steps, alpha, elevation;
    } checkpoints[] = {{9, 90, 65}, {10, 87, 64}, {38, 3, 36}, {39, 0, 74}, {48, 90, 65}};
    int done = 0;
    for (const auto& c : checkpoints) {
        m_stage.Run(c.steps - done);
        done = c.steps;
        EXPECT_EQ(cone.alpha, c.alpha) << "after " << c.steps;
        EXPECT_EQ(cone.angle3, c.elevation) << "after " << c.steps;
    }
    EXPECT_FLOAT_EQ(cone.values[0], 30) << "still at the profile's ends";
    EXPECT_NE(cone.values[10], 30) << "rippling at its middle";

    // A layer launched as the last one is, alpha 0 at radius 3.5, restarts on its first step; one whose
    // elevation sinks below 10 goes dark and holds there.
    PrimLayer& last = Live(prim, 3, 0);
    last.radius = 3.5f;
    last.angle3 = 80;
    PrimLayer& low = Live(prim, 2, 50);
    low.radius = 1;
    low.angle3 = 10;
    m_stage.Run(1);
    EXPECT_EQ(last.radius, 2.87f);
    EXPECT_EQ(last.angle3, 74);
    EXPECT_EQ(low.angle3, 10);
    EXPECT_EQ(low.alpha, 10);
}
