// Ray fans, curved arms, scrolling bands and homing streaks: their steps on the effect stage and the
// triangles their draws fill.
#include <cmath>
#include <vector>

#include "solid_prims_stage.h"

namespace {

// Poses layers of effect primitives by hand, steps them with m_stage.Run and compares their
// fields, and the triangles Drawn returns, with values worked out here. Stepping and drawing are
// separate: a test can write a field and draw at once to see that state, or run and read what the
// step changed, so the order of writes, runs and draws matters. Expected corners are mostly built
// from Spoke, which measures from the owner's position set by the fixture, and ExpectAt holds the
// drawn vertices to them.
constexpr int32_t kFanWedges = 162, kFanBeams = 163, kFanMarch = 164, kCurvedArms = 165, kScrollBands = 166,
                  kHomingStreaks = 159;

class FansArmsStreaks : public SolidPrims {
protected:
    // The owner stands off the origin in x and z, so a corner worked out without its position
    // misses the expected point.
    FansArmsStreaks() { m_stage.effect.m_pos = {5, 0, 60}; }

    // Four distinct textures the slots can be told apart by.
    static std::vector<CTexture*> FourTextures() {
        std::vector<CTexture*> textures;
        // The addresses 0x100 to 0x400 point at no real texture. The tests only compare them, so
        // nothing on the way to a drawn triangle may dereference them.
        for (uintptr_t i = 1; i <= 4; ++i) textures.push_back(reinterpret_cast<CTexture*>(i * 0x100));
        return textures;
    }
    // The ray plane's point at heading b and length l, tilt t and lift h, from the owner.
    Vector3d Spoke(int b, float l, int t, float h) const {
        const Vector3d& o = m_stage.effect.m_pos;
        // The tilt shares out just the cos(b) part between x and y; the z part is untouched.
        // Heading 0, length 7 and tilt 30 give 6.06 in x, 3.5 in y and 0 in z from the owner.
        const float across = CosDeg(b) * l;
        return {o.x + across * CosDeg(t), o.y + across * SinDeg(t) + h, o.z + SinDeg(b) * l};
    }
};

}  // namespace

TEST_F(FansArmsStreaks, AMarchingRayShowsTheQuadsWithinReachAndWrapsWithinOneSpacing) {
    CEffectPrim* prim = Launch(kFanMarch);
    PrimLayer& ray = Live(prim, 0, 255);
    ray.size = 15;
    // The counts fit six quads 15 apart from the distance on, shown when above 0 and no farther
    // than 100: 25 gives 25, 40, 55, 70, 85 and 100, while 26 loses its last at 101. From 0 the
    // first quad drops out, and from -20 the first two do.
    const struct {
        float distance;
        size_t quads;
    } cases[] = {{100, 1}, {86, 1}, {85, 2}, {26, 5}, {25, 6}, {0, 5}, {-20, 4}};
    for (const auto& c : cases) {
        ray.radius = c.distance;
        EXPECT_EQ(Drawn(prim).size(), 2 * c.quads) << c.distance;
    }

    ray.radius = 0;
    m_stage.Run(1);
    EXPECT_EQ(ray.radius, 14) << "from 0 down by one, then up by a spacing";
    const std::vector<RenderTriangle> drawn = Drawn(prim);
    // From 14 the quads lie at 14, 29, 44, 59, 74 and 89, two triangles each, so the last quad
    // starts at index 10.
    ASSERT_EQ(drawn.size(), 12u);
    // Heading 0 and no tilt: the last quad's first corner lies 89 along x, 15 at -160 degrees from it.
    ExpectAt(drawn[10].vertices[0], Plus(Spoke(-160, 15, 0, 0), {89, 0, 0}), "quad at 89");
}

TEST_F(FansArmsStreaks, FramesKeptAsFloatsAreDrawnTruncatedAndStartOverAtTheCount) {
    for (const int32_t id : {kFanBeams, kFanMarch}) {
        CEffectPrim* prim = Launch(id);
        prim->m_textures = FourTextures();
        prim->m_motionCount = 4;
        PrimLayer& ray = Live(prim, 0, 255);
        ray.size = 15;
        ray.radius = 50;
        // Truncation picks slot 2 where rounding would pick 3. The wrap below gives exactly 0, not
        // the 0.7 left over from 4.7 - 4.
        ray.values[1] = 2.7f;
        EXPECT_EQ(Drawn(prim).front().texture, prim->m_textures[2]) << id;
        m_stage.Run(1);
        EXPECT_FLOAT_EQ(ray.values[1], 3.7f) << id;
        m_stage.Run(1);
        EXPECT_EQ(ray.values[1], 0) << id << ": 4.7 has reached the count";
        EXPECT_EQ(Drawn(prim).front().texture, prim->m_textures[0]) << id;
    }
}

TEST_F(FansArmsStreaks, WedgesAndBeamsSpanTheirAnglesFromTheRaysAxis) {
    CEffectPrim* wedges = Launch(kFanWedges);
    PrimLayer& wedge = Live(wedges, 0, 200);
    wedge.radius = 100;
    wedge.values[0] = -5;
    const std::vector<RenderTriangle> w = Drawn(wedges);
    ASSERT_EQ(w.size(), 2u);
    ExpectAt(w[0].vertices[0], Spoke(355, 100, 0, -5), "heading 0 takes 355");
    ExpectAt(w[0].vertices[1], Spoke(5, 100, 0, -5), "and 5");
    ExpectAt(w[0].vertices[2], Spoke(0, 0, 0, -5), "the axis point");
    EXPECT_EQ(w[0].vertices[0].z, 1e-9f) << "in front of the scene";
    EXPECT_EQ(RgbOf(w[0]), 0x0000FFu);

    CEffectPrim* beams = Launch(kFanBeams);
    PrimLayer& beam = Live(beams, 1, 255);
    beam.radius = 50;
    // At heading 90 the near corner lies 7 out along heading 0, a right angle off the axis, and
    // the far corner 7 degrees past the axis at 97. The turn of 30 is the tilt passed to Spoke.
    beam.angle3 = 90;
    beam.turn = 30;
    const std::vector<RenderTriangle> b = Drawn(beams);
    ASSERT_EQ(b.size(), 2u);
    ExpectAt(b[0].vertices[0], Spoke(0, 7, 30, 0), "7 across the axis");
    ExpectAt(b[0].vertices[2], Spoke(97, 50, 30, 0), "14 degrees wide at its end");
    EXPECT_EQ(RgbOf(b[0]), 0x6969FFu);

    beam.alpha = 0;
    m_stage.Run(1);
    EXPECT_EQ(beam.counter, 1) << "stepped";
    EXPECT_TRUE(Drawn(beams).empty()) << "but not drawn";
}

TEST_F(FansArmsStreaks, CurvedArmsBendByFiveDegreesPastEachBreakPoint) {
    CEffectPrim* prim = Launch(kCurvedArms);
    PrimLayer& arm = Live(prim, 0, 100);
    arm.size = 15;
    arm.values[10] = 200;  // the second row out of reach
    const auto along = [](int b, float l) { return Vector3d{CosDeg(b) * l, 0, SinDeg(b) * l}; };
    // The path bends at lengths 20, 33, 46, 59, 71 and 84, five degrees more each time; the fourth
    // bent piece is 12 long, not 13. So 90 is 20 + 13 + 13 + 13 + 12 + 13 + 6 and ends at 30
    // degrees, and exactly 20 still counts as straight.
    const struct {
        float d;
        Vector3d at;
        int turn;
    } cases[] = {
        {20, along(0, 20), 0},
        {20.5f, Plus(along(0, 20), along(5, 0.5f)), 5},
        {40, Plus(Plus(along(0, 20), along(5, 13)), along(10, 7)), 10},
        {90,
         Plus(Plus(Plus(Plus(Plus(Plus(along(0, 20), along(5, 13)), along(10, 13)), along(15, 13)),
                        along(20, 12)),
                   along(25, 13)),
              along(30, 6)),
         30},
    };
    for (const auto& c : cases) {
        arm.radius = c.d;
        const std::vector<RenderTriangle> drawn = Drawn(prim);
        ASSERT_FALSE(drawn.empty()) << c.d;
        // The quad turns with the path: its first corner stays 165 degrees behind the local
        // heading, -165 on the straight part and -135 after 30 degrees of bend.
        const Vector3d corner = Spoke(c.turn - 165, 15, 0, 0);
        ExpectAt(drawn[0].vertices[0], Plus(corner, c.at), "first corner");
        EXPECT_EQ(RgbOf(drawn[0]), 0x4141FFu);
    }
}

TEST_F(FansArmsStreaks, CurvedArmRowsHoldSevenQuadsWithinReach) {
    CEffectPrim* prim = Launch(kCurvedArms);
    PrimLayer& arm = Live(prim, 0, 100);
    arm.size = 15;
    // Each row has seven quads 15 apart, shown above 0 and up to 100. A start of 5 shows 5 to 95
    // and 10 shows 10 to 100, seven each; 0 loses its first quad and 11 its last, at 101.
    const struct {
        float first, second;
        size_t quads;
    } cases[] = {{5, 10, 14}, {0, 5, 13}, {11, 0, 12}, {200, 200, 0}};
    for (const auto& c : cases) {
        arm.radius = c.first;
        arm.values[10] = c.second;
        EXPECT_EQ(Drawn(prim).size(), 2 * c.quads) << c.first << ", " << c.second;
    }

    arm.alpha = 254;
    // Both rows pass 0 in one step and wrap by 15, but at different speeds: 0.5 - 0.66 + 15 =
    // 14.84 and 0.5 - 1 + 15 = 14.5.
    arm.radius = 0.5f;
    arm.values[10] = 0.5f;
    m_stage.Run(1);
    EXPECT_EQ(arm.alpha, 255) << "capped";
    EXPECT_FLOAT_EQ(arm.radius, 14.84f);
    EXPECT_FLOAT_EQ(arm.values[10], 14.5f);
}

TEST_F(FansArmsStreaks, ScrollBandsSplitEachPieceAtTheScrollPhase) {
    CEffectPrim* prim = Launch(kScrollBands);
    PrimLayer& band = Live(prim, 0, 255);
    band.radius = 6;
    band.values[2] = 0.01f;
    band.values[9] = 0.995f;
    band.values[3] = 1.0f;
    m_stage.Run(1);
    EXPECT_NEAR(band.values[9], 0.005f, 1e-6f) << "past 1: back by one";

    // A phase of 0.25 puts the seam 0.75 along the first piece, at 18 of its 24 length. The
    // texture runs from 0.25 to 1 before the seam and starts again from 0 to 0.25 after it, so no
    // quad crosses the texture's edge.
    band.values[9] = 0.25f;
    const std::vector<RenderTriangle> drawn = Drawn(prim);
    ASSERT_EQ(drawn.size(), 12u) << "three pieces of two quads";
    EXPECT_EQ(RgbOf(drawn[0]), 0x1E1EFFu);
    // Heading 0: the band starts across x and runs along z; its seam lies three quarters along.
    const Vector3d o = m_stage.effect.m_pos;
    ExpectAt(drawn[0].vertices[0], Plus(o, {6, 0, 0}), "start");
    ExpectAt(drawn[0].vertices[1], Plus(o, {6, 0, 18}), "seam");
    EXPECT_FLOAT_EQ(drawn[0].vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(drawn[0].vertices[1].u, 1);
    EXPECT_FLOAT_EQ(drawn[2].vertices[0].u, 0);
    EXPECT_FLOAT_EQ(drawn[2].vertices[1].u, 0.25f);
    // The -w side of the second piece is 40 long, turned 20 degrees off the band's heading.
    const Vector3d end2{-6 + 40 * CosDeg(70), 0, 24 + 40 * SinDeg(70)};
    // The second piece's triangles are 4 to 7, and 6 opens its quad past the seam.
    ExpectAt(drawn[6].vertices[2], Plus(o, end2), "second piece's far -w corner");

    band.values[3] = 0.5f;
    EXPECT_EQ(RgbOf(Drawn(prim)[0]), 0x9B9BFFu);
}

TEST_F(FansArmsStreaks, AStreakWaitsFliesInSwirlsAndCircles) {
    CEffectPrim* prim = Launch(kHomingStreaks);
    PrimLayer& streak = Live(prim, 0, 0);
    // A negative counter is a delay: fifty steps bring it to 0 with nothing moved, and the
    // fifty-first is the first to fly.
    streak.counter = -50;
    streak.radius = 4;
    streak.values[0] = -5;
    streak.values[1] = 0.5f;
    streak.corners[0] = {70, -5, 0};  // 70 out along heading 0, lifted by the height

    m_stage.Run(50);
    EXPECT_EQ(streak.alpha, 0);
    EXPECT_EQ(streak.corners[0].x, 70) << "still waiting";
    m_stage.Run(1);
    EXPECT_EQ(streak.alpha, 5);
    EXPECT_EQ(streak.corners[0].x, 69.5f);

    // 119 moves leave it at 10.5, under 12 from the origin (not from the lifted point): the next step
    // starts the swirl, turning before it moves.
    m_stage.Run(118);
    // The height counts in the distance: at x = 11 with y = -5 it is 12.08, still outside, and at
    // 10.5 it is 11.63.
    EXPECT_EQ(streak.flag(), 0);
    m_stage.Run(1);
    EXPECT_EQ(streak.flag(), 1);
    EXPECT_EQ(streak.angle3, 9);
    EXPECT_EQ(streak.bytes[1], 1);
    m_stage.Run(9);
    EXPECT_EQ(streak.flag(), 2);
    // Ten swirl steps of 9 degrees make 90, and the circling that starts within the tenth takes 3
    // back.
    EXPECT_EQ(streak.angle3, 87) << "the tenth swirl step also circles";
    EXPECT_EQ(streak.turn, 1);
    EXPECT_EQ(streak.alpha, 95 - 20);
    EXPECT_NEAR(streak.radius, 4 * std::pow(0.99f, 10), 1e-5f);

    // Past step 300 it shrinks and fades by one a step.
    m_stage.Run(300 - 129);
    // After the 50 waiting steps, 1 + 118 + 1 + 9 = 129 steps were flown, so the flight now stands
    // at step 300 and the next three fade.
    const int16_t before = streak.alpha;
    m_stage.Run(3);
    EXPECT_EQ(streak.alpha, before - 3);
    streak.alpha = 0;
    m_stage.Run(1);
    EXPECT_EQ(streak.alpha, 0);
    EXPECT_TRUE(Drawn(prim).empty()) << "faded, still live";
}

TEST_F(FansArmsStreaks, StreakColoursFollowTheScheme) {
    CEffectPrim* prim = Launch(kHomingStreaks);
    PrimLayer& streak = Live(prim, 0, 100);
    streak.radius = 4;
    streak.corners[0] = {20, 0, 0};
    // Triangles 0 and 1 are the core and 2 and 3 the sheath. The zeros of scheme 4 are never
    // compared, since it must draw nothing.
    const struct {
        uint8_t scheme;
        uint32_t core, sheath;
    } cases[] = {{0, 0x00FAFA, 0xFA0000}, {2, 0xFA6464, 0xFFA6D2}, {3, 0xC8C8FF, 0x0505FF}, {4, 0, 0}};
    for (const auto& c : cases) {
        streak.scheme() = c.scheme;
        const std::vector<RenderTriangle> drawn = Drawn(prim);
        if (c.scheme > 3) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(RgbOf(drawn[0]), c.core) << int(c.scheme);
        EXPECT_EQ(RgbOf(drawn[2]), c.sheath) << int(c.scheme);
        // The core runs 4 ahead of the point, 2 degrees to a side.
        ExpectAt(drawn[0].vertices[0], Plus(Spoke(358, 4, 0, 0), streak.corners[0]), "core's first corner");
    }
}
