// What several primitive families share: the owner's anchor, the texture frame cycle, the camera-facing
// angles, and triangle blocks filled from world or screen corners and handed to the renderer.
#pragma once
#include <cstdint>

#include "effect/prim/effect_prim.h"

// A corner of a triangle with its texture coordinates.
struct PrimCorner {
    Vector3d p;
    float u, v;
};

// The owner's position plus the offset from it; the primitive's own position without an owner.
Vector3d PrimOwnerAnchor(const CEffectPrim& prim);
// Advances m_curMotion every m_frameDelay steps over m_motionCount textures; false when a
// non-looping cycle runs out, which then holds the last texture rather than reading past the array.
bool PrimTextureFrameStep(CEffectPrim& prim);
// A pending value replaces its current one unless it is exactly the unset marker.
inline void PrimApplyPending(float pending, float& current) {
    if (pending != kPrimUnset) current = pending;
}
// The pending width, height and forward speeds and their accelerations, each one set replacing its own.
inline void PrimApplyPendingSpeeds(CEffectPrim& prim) {
    PrimApplyPending(prim.m_nextWidthSpeed, prim.m_widthSpeed);
    PrimApplyPending(prim.m_nextHeightSpeed, prim.m_heightSpeed);
    PrimApplyPending(prim.m_nextSpeed, prim.m_speed);
    PrimApplyPending(prim.m_nextWidthAccel, prim.m_widthAccel);
    PrimApplyPending(prim.m_nextHeightAccel, prim.m_heightAccel);
    PrimApplyPending(prim.m_nextSpeedAccel, prim.m_speedAccel);
}
// Each colour channel moves by its speed; red wraps past 0 and 255, green and blue stop there.
void PrimShiftColour(CEffectPrim& prim);
// The blend factors of a triangle; those drawn without their own carry none (0), which the own-blend
// list reads as they are.
struct PrimBlends {
    uint32_t src = 0, dest = 0;
};
// Projects three world corners into a triangle block (specular opaque black) and submits it.
void SubmitWorldTriangle(const PrimCorner (&c)[3], const Matrix& view, uint32_t colour, CTexture* texture,
                         uint32_t flags, PrimBlends blends = {});
// The quad's two triangles, corners 0 1 2 first and then the corners second names, each corner
// projected once.
inline constexpr int kPrimQuadSecond[3] = {3, 2, 1};
void SubmitWorldQuad(const PrimCorner (&c)[4], const Matrix& view, uint32_t colour, CTexture* texture,
                     uint32_t flags, const int (&secondOrder)[3] = kPrimQuadSecond);
// Screen shapes lie in front of the scene unless told otherwise.
inline constexpr float kPrimScreenFrontDepth = 0.000001f, kPrimScreenFrontRhw = 0.999999f;
// Three screen corners (x, y of each point) at one depth and rhw, submitted with the flags.
void SubmitScreenTriangle(const PrimCorner (&c)[3], const uint32_t (&colours)[3], CTexture* texture,
                          float depth = kPrimScreenFrontDepth, float rhw = kPrimScreenFrontRhw,
                          uint32_t flags = 1);
// The segment count of an arc step over a full turn: e = 0, s, 2s ... while e <= 360 - s, at most limit;
// none for a step that is not positive.
int PrimSegmentCount(float step, int limit);
// The world point of local (x, y, z) through the matrix, moved by base. Inline: rings and walls
// place every corner with it.
inline Vector3d PrimLocalPoint(float x, float y, float z, const Matrix& m, const Vector3d& base) {
    Vector3d p;
    p.Transform({x, y, z}, m);
    return {p.x + base.x, p.y + base.y, p.z + base.z};
}
// Whole degrees brought into 0..359, and the degree tables read there.
int PrimWrapDegree(int degrees);
float PrimSin(int degrees);
float PrimCos(int degrees);
// (cos d, 0, sin d) times length: a direction in the horizontal plane.
Vector3d PrimAlongXZ(int degrees, float length);
// (cos d L cos t, cos d L sin t + lift, sin d L): the point at heading d and length L in the horizontal
// plane tilted by t about the z axis and moved by lift.
Vector3d PrimTiltedSpoke(int degrees, float length, int tilt, float lift);
// A texture frame kept as a float moves on by one and starts over once it reaches the count.
void PrimAdvanceFloatFrame(float& frame, int32_t count);
// The texture slot of a float frame: truncated toward zero, 0..255.
uint8_t PrimFloatFrameSlot(float frame);
// The distances j * spacing + first of a row of count quads marching inward, in order: a row ends
// past 100 units and skips the distances of 0 or less.
template <typename Visit>
void PrimForMarchRow(int count, float spacing, float first, Visit visit) {
    for (int j = 0; j < count; ++j) {
        const float d = float(j) * spacing + first;
        if (d > 100) return;
        if (d > 0) visit(d);
    }
}
// An alpha as the triangle records hold it: below 0 as 0, above 255 as 255.
uint16_t PrimRecordAlpha(int alpha);
// The side angle of a tube segment from a to b: the direction of a - b in x-z plus 90, 0..359.
int16_t PrimTubeSide(const Vector3d& a, const Vector3d& b);
// The four cross-section offsets of a three-sided tube at 0, 120, 240 and 360 degrees around an end,
// radius size, turned to the side angle and lifted by lift.
void PrimTubeOffsets(float size, int16_t side, float lift, Vector3d (&out)[4]);

// The primitive moves to its owner's position; without an owner it stays.
void PrimFollowOwner(CEffectPrim& prim);
// The camera-facing turn of the billboard families, whole degrees: yaw = 360 - longitude and
// pitch = 450 - latitude (less 360 from 360 on), each truncated toward zero.
struct PrimFacing {
    int16_t yaw, pitch;
};
PrimFacing PrimCameraFacing(float longitude, float latitude);
// Stores the running camera's facing turn in m_layers[0].angle (yaw) and m_layers[1].angle (pitch);
// without a running game the last turn stays.
void PrimFaceCamera(CEffectPrim& prim);
// The running camera's facing turn (that of a camera at longitude and latitude 0 without a game).
PrimFacing CameraFacingAngles();
// Yaw into layer 0's angle and pitch into layer 1's, then the owner's position into m_pos: how
// every billboard step begins.
void PrimFaceCameraAndFollow(CEffectPrim& prim);
// The corner angles of the upright square that most billboards draw.
inline constexpr int kPrimSquareAngles[4] = {45, 135, 225, 315};
// Corners (r cos a, 0, r sin a) at the angles, moved by (dx, 0, dz) in their plane, then turned by
// the primitive's facing yaw and pitch.
void PrimFacingCorners(const CEffectPrim& prim, float r, const int (&angles)[4], float dx, float dz,
                       Vector3d (&out)[4]);
// The four corner angles of a camera-facing shape: the first at start, each next one lower by the
// steps of the spacing (0 square, 1 and 2 rectangles), below 0 taken round once; any other spacing
// puts all four at start.
void PrimSpacedCornerAngles(int start, float spacing, int (&out)[4]);
// A float angle truncated to whole degrees; a wild or NaN value stays in range for the tables' folding.
int PrimDegrees(float angle);
// A wandering angle and its turning point: up by 3 (at most 359), down by 2 (at least 0), with a new
// random turning point on the far side each time it is passed.
void PrimSwayAngle(float& angle, float& target);
