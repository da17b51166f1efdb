// The ring segments: a ring drawn as a chain of quads, each joined to the one built before it.
#pragma once
#include <cstdint>

#include "math/vector3d.h"

class CParticle;

// The last segment's two points, shared by every segment of one chain: segments must be built in
// array order, index 0 of a ring first, or the next segment joins the wrong corners.
struct RingChain {
    Vector3d base;
    Vector3d far;
};

// The usual segment step: trunc(span / 20) degrees.
inline constexpr int32_t kRingStepDivisor = 20;

// How one class builds an upright segment: base height y0, far length, which indices get corners.
struct UprightRingForm {
    float y0 = 0;
    float length = 0;
    // Added to the far point's height alone.
    float farLift = 0;
    // Each segment turns trunc(span / stepDivisor) degrees beyond the one before.
    int32_t stepDivisor = kRingStepDivisor;
    // Index 20 takes the particle's angle itself, closing the ring where it began.
    bool angleAtTwenty = false;
    int32_t firstDrawn = 1;
    int32_t lastDrawn = INT32_MAX;
    // The ribbon form: every segment takes its leading corners, only the trailing ones wait for
    // index 1.
    bool leadAlways = false;
};

// The whole-degree angle of segment i: trunc(i * trunc(span / divisor) + angle) mod 360.
int32_t RingSegmentAngle(const CParticle& p, bool angleAtTwenty, int32_t stepDivisor = kRingStepDivisor);
// The point length beyond base along the wall tilted by tilt from the ground, at the angle theta.
Vector3d RingFarPoint(const Vector3d& base, int32_t theta, int32_t tilt, float length);
// The ribbon chaining: corners 1 and 3 take far and base, corners 0 and 2 the chain's points unless
// the index is 0; the chain then holds base and far.
void JoinRibbonSegment(CParticle& p, RingChain& chain, const Vector3d& base, const Vector3d& far);
// A ring standing on the vertical axis; tilt m_data[0], span m_data[1], radius m_scale.
void BuildUprightSegment(CParticle& p, RingChain& chain, const UprightRingForm& form);
// A band of width 2 * m_speed along a circle of radius m_scale standing in a plane turned by the
// tilt m_data[0] about the vertical axis, its centre m_data[2] from the effect on that axis.
void BuildTiltedSegment(CParticle& p, RingChain& chain);

// Draws segment i over the texture's u range (i - 1) / 21 .. i / 21, facing the camera's turn.
void RenderRingSegment(CParticle& p, uint8_t primFlag);
