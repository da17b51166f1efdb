// The ring segments' upright and tilted corner construction.
#include "effect/classes/ring_segment.h"

#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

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

int32_t RingSegmentAngle(const CParticle& p, bool angleAtTwenty) {
    if (angleAtTwenty && p.m_index == 20) return TruncClamped(p.m_angle, -360000, 360000) % 360;
    const int32_t step = TruncClamped(p.m_data[1], -360000, 360000) / 20;
    return TruncClamped(float(p.m_index * step) + p.m_angle, -3600000, 3600000) % 360;
}

void BuildUprightSegment(CParticle& p, RingChain& chain, const UprightRingForm& form) {
    const int32_t theta = RingSegmentAngle(p, form.angleAtTwenty);
    const int32_t phi = TruncClamped(p.m_data[0], -360000, 360000);
    const float cosTheta = CosDeg(theta), sinTheta = SinDeg(theta);
    const float reach = form.length * CosDeg(phi);
    const Vector3d base{p.m_scale * cosTheta, form.y0, p.m_scale * sinTheta};
    const Vector3d far{base.x + reach * cosTheta, form.y0 - form.length * SinDeg(phi),
                       base.z + reach * sinTheta};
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
