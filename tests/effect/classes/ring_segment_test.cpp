// The ring segments: the corners of the first, second and last segment in the upright and tilted
// forms, the closing angle at index 20, and a chain that a skipped particle breaks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effect/classes/ring_segment.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

struct Ring {
    std::vector<std::unique_ptr<CParticle>> segments;
    RingChain chain;
};

// 21 segments of a ring of radius 3 (upright: far length 10) at the tilt, span and start angle.
Ring MakeRing(int32_t tilt, int32_t span, float angle) {
    Ring ring;
    for (int32_t i = 0; i <= 20; ++i) {
        auto p = std::make_unique<CParticle>(0, 0, 0, 5);
        p->m_index = i;
        p->m_data[0] = float(tilt);
        p->m_data[1] = float(span);
        p->m_angle = angle;
        p->m_scale = 3;
        p->m_speed = 4;
        p->m_data[2] = -2;
        ring.segments.push_back(std::move(p));
    }
    return ring;
}

void ExpectCorner(const CParticle& p, int corner, float x, float y, float z) {
    EXPECT_NEAR(p.m_corners[corner].x, x, 1e-4f) << "segment " << p.m_index << " corner " << corner;
    EXPECT_NEAR(p.m_corners[corner].y, y, 1e-4f) << "segment " << p.m_index << " corner " << corner;
    EXPECT_NEAR(p.m_corners[corner].z, z, 1e-4f) << "segment " << p.m_index << " corner " << corner;
}

}  // namespace

TEST(RingSegment, UprightSegmentsJoinTheirPredecessorAndTheLastMayCloseTheRing) {
    struct Case {
        bool angleAtTwenty;
        int32_t lastTheta;
    };
    // Span 300: 15 degrees a segment from 10, so index 20 lands on 310 unless it takes the angle.
    for (const Case c : {Case{false, 310}, Case{true, 10}}) {
        Ring ring = MakeRing(90, 300, 10);
        UprightRingForm form;
        form.y0 = 5;
        form.length = 10;
        form.angleAtTwenty = c.angleAtTwenty;
        for (auto& p : ring.segments) BuildUprightSegment(*p, ring.chain, form);
        const auto x = [](int32_t theta) { return 3 * CosDeg(theta); };
        const auto z = [](int32_t theta) { return 3 * SinDeg(theta); };
        // Segment 0 is never drawn and keeps the unit square.
        ExpectCorner(*ring.segments[0], 0, -1, 1, 1);
        ExpectCorner(*ring.segments[0], 3, 1, -1, 1);
        const CParticle& first = *ring.segments[1];
        ExpectCorner(first, 0, x(10), -5, z(10));
        ExpectCorner(first, 1, x(25), -5, z(25));
        ExpectCorner(first, 2, x(10), 5, z(10));
        ExpectCorner(first, 3, x(25), 5, z(25));
        const CParticle& last = *ring.segments[20];
        ExpectCorner(last, 0, x(295), -5, z(295));
        ExpectCorner(last, 3, x(c.lastTheta), 5, z(c.lastTheta));
        EXPECT_EQ(RingSegmentAngle(last, c.angleAtTwenty), c.lastTheta);
    }
}

TEST(RingSegment, TheRibbonFormGivesEverySegmentItsLeadingCorners) {
    Ring ring = MakeRing(0, 360, 0);
    UprightRingForm form;
    form.length = 10;
    form.leadAlways = true;
    BuildUprightSegment(*ring.segments[0], ring.chain, form);
    // Flat (tilt 0): the far point lies 10 further out on the ground plane.
    ExpectCorner(*ring.segments[0], 1, 13, 0, 0);
    ExpectCorner(*ring.segments[0], 3, 3, 0, 0);
    ExpectCorner(*ring.segments[0], 0, -1, 1, 1);
}

TEST(RingSegment, TiltedSegmentsFormABandAboutTheLiftedCentre) {
    // Tilt 90: the circle stands in the x-y plane and the band spans z -4 .. 4; span 60 is 3 degrees
    // a segment.
    Ring ring = MakeRing(90, 60, 0);
    for (auto& p : ring.segments) BuildTiltedSegment(*p, ring.chain);
    ExpectCorner(*ring.segments[0], 1, 1, 1, 1);
    const CParticle& first = *ring.segments[1];
    ExpectCorner(first, 0, 3, -2, 4);
    ExpectCorner(first, 2, 3, -2, -4);
    ExpectCorner(first, 1, 3 * CosDeg(3), 3 * SinDeg(3) - 2, 4);
    ExpectCorner(first, 3, 3 * CosDeg(3), 3 * SinDeg(3) - 2, -4);
    ExpectCorner(*ring.segments[20], 1, 1.5f, 3 * SinDeg(60) - 2, 4);
}

TEST(RingSegment, ASkippedParticleJoinsTheNextSegmentToTheOneBefore) {
    // As when the pool gives no particle for index 1: segment 2 then spans 0 to 36 degrees.
    Ring ring = MakeRing(90, 360, 0);
    UprightRingForm form;
    form.length = 10;
    BuildUprightSegment(*ring.segments[0], ring.chain, form);
    BuildUprightSegment(*ring.segments[2], ring.chain, form);
    ExpectCorner(*ring.segments[2], 2, 3, 0, 0);
    ExpectCorner(*ring.segments[2], 3, 3 * CosDeg(36), 0, 3 * SinDeg(36));
}
