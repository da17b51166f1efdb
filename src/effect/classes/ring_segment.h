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

// How one class builds an upright segment: base height y0, far length, which indices get corners.
struct UprightRingForm {
    float y0 = 0;
    float length = 0;
    // Index 20 takes the particle's angle itself, closing the ring where it began.
    bool angleAtTwenty = false;
    int32_t firstDrawn = 1;
    int32_t lastDrawn = INT32_MAX;
    // The ribbon form: every segment takes its leading corners, only the trailing ones wait for
    // index 1.
    bool leadAlways = false;
};

// The whole-degree angle of segment i: trunc(i * trunc(span / 20) + angle) mod 360.
int32_t RingSegmentAngle(const CParticle& p, bool angleAtTwenty);
// A ring standing on the vertical axis; tilt m_data[0], span m_data[1], radius m_scale.
void BuildUprightSegment(CParticle& p, RingChain& chain, const UprightRingForm& form);
// A band of width 2 * m_speed along a circle of radius m_scale standing in a plane turned by the
// tilt m_data[0] about the vertical axis, its centre m_data[2] from the effect on that axis.
void BuildTiltedSegment(CParticle& p, RingChain& chain);

// Draws segment i over the texture's u range (i - 1) / 21 .. i / 21, facing the camera's turn.
void RenderRingSegment(CParticle& p, uint8_t primFlag);
