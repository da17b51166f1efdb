// The rotating line: each kind's look, the values carried along a ribbon in its first frame, the
// alpha held from frame 13 to 50 and falling after, the span's cap, and a chain that skips a
// segment the pool did not give.
#include <gtest/gtest.h>

#include <algorithm>

#include "../framework/effect_fixture.h"
#include "effect/classes/rotate_line_effect.h"
#include "effect/framework/effect_memory_mgr.h"
#include "frames_until_gone.h"
#include "math/trig_tables.h"

using effect_testing::EffectMgrTest;

namespace {

// Both kinds share one effect class, so the kind passed to Make is what selects the look.
class RotateLine : public EffectMgrTest {
protected:
    RotateLine() {
        for (int32_t kind : {CRotateLineEffect::kDarkKind, CRotateLineEffect::kBlueKind})
            m_mgr->Register(kind, std::make_unique<CEffectAllocator<CRotateLineEffect>>());
    }
    // Runs before the base fixture's members are destroyed, so the effects are cleared while those
    // still exist.
    ~RotateLine() override { m_mgr->Clear(); }
    // The cast is unchecked and holds only for the two kinds registered above. Callers test the
    // result for null before using it.
    CRotateLineEffect* Make(int32_t kind) {
        return static_cast<CRotateLineEffect*>(m_mgr->CreateEffect(0, kind, 0, 0, 0, 0));
    }
};

// Particles lie ribbon by ribbon, 21 to a ribbon, so ribbon 2, segment 20 is index 62. This holds
// only while no segment is missing from the list.
const CParticle& Segment(const CRotateLineEffect& line, int32_t ribbon, int32_t i) {
    return *line.m_particles[size_t(ribbon * CRotateLineEffect::kSegments + i)];
}

void ExpectCornerAt(const CParticle& p, int corner, float x, float y, float z) {
    EXPECT_NEAR(p.m_corners[corner].x, x, 1e-4f) << "segment " << p.m_index << " corner " << corner;
    EXPECT_NEAR(p.m_corners[corner].y, y, 1e-4f) << "segment " << p.m_index << " corner " << corner;
    EXPECT_NEAR(p.m_corners[corner].z, z, 1e-4f) << "segment " << p.m_index << " corner " << corner;
}

}  // namespace

TEST_F(RotateLine, EachKindHasItsColourBlendAndRadiusAndLivesSixtyFrames) {
    struct Case {
        int32_t kind;
        int16_t red, green, blue;
        int32_t destBlend;
        float firstRadius;
    };
    // Each further ribbon is 1 narrower and 5 lower: the dark kind has radii 7, 6, 5, 4 at heights
    // 28, 23, 18, 13. The tilt in m_data[0] varies, so only its range of 80 to 100 is checked.
    const Case cases[] = {{986, 50, 50, 50, 6, 7}, {1000, 100, 100, 255, 2, 10}};
    for (const Case& c : cases) {
        CRotateLineEffect* line = Make(c.kind);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->m_particles.size(), 84u);
        for (int32_t r = 0; r < CRotateLineEffect::kRibbons; ++r) {
            const CParticle& p = Segment(*line, r, 7);
            EXPECT_EQ(p.m_red, c.red);
            EXPECT_EQ(p.m_green, c.green);
            EXPECT_EQ(p.m_blue, c.blue);
            EXPECT_EQ(p.m_destBlend, c.destBlend);
            EXPECT_FLOAT_EQ(p.m_scale, c.firstRadius - float(r)) << c.kind;
            EXPECT_FLOAT_EQ(p.m_data[2], float(28 - 5 * r));
            EXPECT_GE(p.m_data[0], 80);
            EXPECT_LE(p.m_data[0], 100);
        }
        // Sixty frames leave the effect alive and the 61st removes it. The call comes last because
        // line is no longer valid afterwards.
        EXPECT_EQ(effect_testing::FramesUntilGone(*m_mgr, 0, c.kind), 61) << c.kind;
    }
}

// Angle, span and alpha are handed from segment to segment, each adding 5, 3 and 1 to what the one
// before it ended with. Segment 0 starts from the ribbon's own 90 * ribbon, 30 and 50.
TEST_F(RotateLine, InFrameZeroEachSegmentEndsOneStepBeyondTheOneBeforeIt) {
    CRotateLineEffect* line = Make(CRotateLineEffect::kBlueKind);
    ASSERT_NE(line, nullptr);
    m_mgr->Process();
    struct Case {
        int32_t ribbon, i;
    };
    for (const Case c : {Case{0, 0}, Case{0, 4}, Case{1, 13}, Case{3, 20}}) {
        const CParticle& p = Segment(*line, c.ribbon, c.i);
        // For ribbon 3, segment 20 this is 270 + 105 = 375, wrapped to 15; its span is 30 + 63 =
        // 93, its step 93 / 21 = 4, and so theta is 4 * 20 + 15 = 95.
        const int32_t angle = (90 * c.ribbon + 5 * (c.i + 1)) % 360;
        const int32_t span = 30 + 3 * (c.i + 1);
        EXPECT_EQ(p.m_angle, float(angle)) << c.ribbon << "/" << c.i;
        EXPECT_EQ(p.m_data[1], float(span)) << c.ribbon << "/" << c.i;
        EXPECT_EQ(p.m_alpha, 51 + c.i) << c.ribbon << "/" << c.i;
        // The step is trunc(S / 21.0): 1 for segment 0 (S 33), 2 at segment 4 (S 45), 3 from S 63.
        const int32_t theta = (span / 21 * c.i + angle) % 360;
        const float radius = float(10 - c.ribbon), drop = float(28 - 5 * c.ribbon);
        // The tilt is read back from the particle because it differs between runs of the effect;
        // the corners are then checked against that value.
        const int32_t tilt = int32_t(p.m_data[0]);
        const float x = radius * CosDeg(theta), z = radius * SinDeg(theta);
        ExpectCornerAt(p, 3, x, -drop, z);
        // The far corner lies one unit out along the tilt and 3 lower. At tilt 90 on ribbon 0 it
        // stays above the same ground point, at y -28 + 3 - 1 = -26.
        ExpectCornerAt(p, 1, x + CosDeg(tilt) * CosDeg(theta), -drop + 3 - SinDeg(tilt),
                       z + CosDeg(tilt) * SinDeg(theta));
    }
}

TEST_F(RotateLine, AlphaHoldsFromFrame13To50ThenFallsOneStepASegment) {
    CRotateLineEffect* line = Make(CRotateLineEffect::kDarkKind);
    ASSERT_NE(line, nullptr);
    struct Case {
        int32_t frame, firstAlpha;
        float firstRadius;
    };
    // Thirteen brightening frames take segment 0 from 50 to 63; it widens 0.1 a frame after.
    const Case cases[] = {{12, 63, 7.0f}, {13, 63, 7.1f}, {50, 63, 10.8f}, {51, 62, 10.9f}, {52, 61, 11.0f}};
    int32_t done = 0;
    for (const Case& c : cases) {
        // Frames count from 0, so reaching frame 12 takes thirteen Process calls. done carries
        // over between cases, which therefore have to be in rising order.
        for (; done <= c.frame; ++done) m_mgr->Process();
        for (int32_t i : {0, 1, 20}) {
            const CParticle& p = Segment(*line, 2, i);
            // While alpha rises or holds, each segment is one above the one before it; once it
            // falls, each is one below. Segment 20 has 63 + 20 = 83 at frame 50 and 62 - 20 = 42
            // at frame 51.
            const int32_t alpha = c.frame <= 50 ? c.firstAlpha + i : c.firstAlpha - i;
            EXPECT_EQ(p.m_alpha, alpha) << "frame " << c.frame << " segment " << i;
        }
        EXPECT_NEAR(Segment(*line, 0, 0).m_scale, c.firstRadius, 1e-4f) << c.frame;
    }
}

TEST_F(RotateLine, TheSpanStopsAt180SoTheStepNeverPassesEight) {
    CRotateLineEffect* line = Make(CRotateLineEffect::kDarkKind);
    ASSERT_NE(line, nullptr);
    float widest = 0;
    // Sixty frames is the most the effect survives, and line is still read after the loop.
    for (int frame = 0; frame < 60; ++frame) {
        m_mgr->Process();
        for (const CParticle* p : line->m_particles) widest = std::max(widest, p->m_data[1]);
    }
    // Equality with the maximum shows both that the cap is reached and that it is not passed; 180
    // / 21 then cuts to a step of 8.
    EXPECT_EQ(widest, 180);
    // Segment 20 of ribbon 0 in frame 59: S 180, so theta = 8 * 20 + its angle.
    const CParticle& last = Segment(*line, 0, 20);
    const int32_t theta = (8 * 20 + int32_t(last.m_angle)) % 360;
    EXPECT_NEAR(last.m_corners[3].x, last.m_scale * CosDeg(theta), 1e-4f);
}

TEST_F(RotateLine, ASegmentThePoolDidNotGiveIsSkippedByTheChain) {
    CRotateLineEffect* line = Make(CRotateLineEffect::kDarkKind);
    ASSERT_NE(line, nullptr);
    // As if the pool had given nothing for segment 5 of ribbon 0.
    CParticle* missing = line->m_particles[5];
    // The particle leaves the list before it goes back to the pool, so the effect no longer
    // updates or frees it. From here on Segment() would be one off for the later segments, hence
    // the direct indexes below.
    line->m_particles.erase(line->m_particles.begin() + 5);
    CEffectMemoryMgr::GetInstance()->GiveBackParticle(missing);
    m_mgr->Process();
    const CParticle& before = *line->m_particles[4];
    const CParticle& after = *line->m_particles[5];
    ASSERT_EQ(after.m_index, 6);
    for (int axis = 0; axis < 3; ++axis) {
        const auto at = [axis](const TLVertex& v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
        // Exact equality, with no tolerance, because segment 6 takes over the leading corners of
        // segment 4 as its own trailing ones. The ribbon therefore stays joined across the gap.
        EXPECT_EQ(at(after.m_corners[0]), at(before.m_corners[1])) << axis;
        EXPECT_EQ(at(after.m_corners[2]), at(before.m_corners[3])) << axis;
    }
    // The carried values skip it too: segment 6 takes the step segment 5 would have taken.
    EXPECT_EQ(after.m_alpha, 51 + 5);
}
