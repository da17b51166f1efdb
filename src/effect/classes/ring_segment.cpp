// The ring segments' upright and tilted corner construction.
#include "effect/classes/ring_segment.h"

#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Turns a particle's index, span, angle, tilt and radius into the corners of one quad in a ring. A
// builder works out the segment's own base and far points, takes the trailing corners from the
// chain and the leading ones from its own points, then stores those points for the next segment.
// The chain moves on even when no corners are written, which is how index 0 seeds a ring. Corners
// that are not written keep their earlier values.
void SetRingCorner(CParticle& p, int corner, const Vector3d& v) {
    p.m_corners[corner].x = v.x;
    p.m_corners[corner].y = v.y;
    p.m_corners[corner].z = v.z;
}

void JoinRingSegment(CParticle& p, const RingChain& chain, const Vector3d& base, const Vector3d& far,
                     bool trailing, bool leading) {
    if (trailing) {
        SetRingCorner(p, 0, chain.far);
        SetRingCorner(p, 2, chain.base);
    }
    if (leading) {
        SetRingCorner(p, 1, far);
        SetRingCorner(p, 3, base);
    }
}

}  // namespace

int32_t RingSegmentAngle(const CParticle& p, bool angleAtTwenty, int32_t stepDivisor) {
    // Truncated steps can fall short of the span: a span of 350 steps 17 degrees and would leave
    // index 20 at 340 instead of closing the ring.
    if (angleAtTwenty && p.m_index == 20) return TruncClamped(p.m_angle, -360000, 360000) % 360;
    const int32_t step = TruncClamped(p.m_data[1], -360000, 360000) / stepDivisor;
    // The modulo keeps the sign, so the result lies between -359 and 359. For example, index 5
    // with step 18 and angle 300 gives 390, hence 30.
    return TruncClamped(float(p.m_index * step) + p.m_angle, -3600000, 3600000) % 360;
}

Vector3d RingFarPoint(const Vector3d& base, int32_t theta, int32_t tilt, float length) {
    // At tilt 90 the reach is 0 and the far point stands straight above base; at tilt 0 it lies
    // flat outward. Height is subtracted from y, so up is negative y.
    const float reach = length * CosDeg(tilt);
    return {base.x + reach * CosDeg(theta), base.y - length * SinDeg(tilt), base.z + reach * SinDeg(theta)};
}

void JoinRibbonSegment(CParticle& p, RingChain& chain, const Vector3d& base, const Vector3d& far) {
    JoinRingSegment(p, chain, base, far, p.m_index != 0, true);
    chain.base = base;
    chain.far = far;
}

void BuildUprightSegment(CParticle& p, RingChain& chain, const UprightRingForm& form) {
    const int32_t theta = RingSegmentAngle(p, form.angleAtTwenty, form.stepDivisor);
    const int32_t phi = TruncClamped(p.m_data[0], -360000, 360000);
    const Vector3d base{p.m_scale * CosDeg(theta), form.y0, p.m_scale * SinDeg(theta)};
    Vector3d far = RingFarPoint(base, theta, phi, form.length);
    // Because up is negative y, a positive farLift lowers the far edge.
    far.y += form.farLift;
    const bool drawn = p.m_index >= form.firstDrawn && p.m_index <= form.lastDrawn;
    JoinRingSegment(p, chain, base, far, drawn, drawn || form.leadAlways);
    chain.base = base;
    chain.far = far;
}

void BuildTiltedSegment(CParticle& p, RingChain& chain) {
    const int32_t theta = RingSegmentAngle(p, false);
    const int32_t phi = TruncClamped(p.m_data[0], -360000, 360000);
    const float s = p.m_scale, r = p.m_speed, h = p.m_data[2];
    const float sinPhi = SinDeg(phi), cosPhi = CosDeg(phi);
    // The centre line is a vertical circle, and the band widens along the normal of its plane. At
    // tilt 0 the circle lies in the y-z plane and the two edges sit m_speed to either side along
    // x.
    const float across = s * sinPhi * CosDeg(theta), deep = s * cosPhi * CosDeg(theta);
    const float y = s * SinDeg(theta) + h;
    const Vector3d far{across - r * cosPhi, y, deep + r * sinPhi};
    const Vector3d base{across + r * cosPhi, y, deep - r * sinPhi};
    const bool joined = p.m_index != 0;
    JoinRingSegment(p, chain, base, far, joined, joined);
    chain.base = base;
    chain.far = far;
}

void RenderRingSegment(CParticle& p, uint8_t primFlag) {
    p.Render(false, 0, 1, float(p.m_index - 1) / 21, float(p.m_index) / 21, primFlag, true);
}
