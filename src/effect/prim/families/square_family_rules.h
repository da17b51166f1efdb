// What the square families share: the camera-facing angles, the wandering angles, whole-degree wraps,
// the owner's position and the flat corner ring of a ground square.
#pragma once
#include <cstdint>

#include "effect/prim/effect_prim.h"

// Layer 0's angle becomes the camera yaw (360 - longitude) and layer 1's its pitch (450 - latitude,
// less 360 at 360 or more), both from whole degrees.
void SquareFaceCamera(CEffectPrim& prim);
// m_pos takes the owner's position; a primitive without an owner stays.
void SquareFollowOwner(CEffectPrim& prim);
// A wandering angle climbs by up to its target (at most 359), or sinks by down (at least 0); passing
// the target draws a new one on the far side.
void SquareWander(float& angle, float& target, float up, float down);
// Less 360 once when at 360 or more.
inline int SquareWrapOnce(int degrees) { return degrees >= 360 ? degrees - 360 : degrees; }
// Brought into 0..359 from either side.
inline int16_t SquareFold(int degrees) {
    degrees %= 360;
    return int16_t(degrees < 0 ? degrees + 360 : degrees);
}
// An alpha for the packed colour: past 255 it would spill into the red byte.
inline uint16_t SquareDrawnAlpha(int alpha) { return uint16_t(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha); }
// Four corners at start, start + 90, + 180 and + 270 degrees (each wrapped once), at distance size
// around centre in the flat plane of its height.
void SquareFlatCorners(Vector3d (&out)[4], int start, float size, const Vector3d& centre);
