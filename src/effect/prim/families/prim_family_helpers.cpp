// What several primitive families share: anchor, texture frame cycle, triangle blocks, facing.
#include "effect/prim/families/prim_family_helpers.h"

#include <algorithm>

#include "actor/camera_port.h"
#include "effect/framework/effect_math.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

// Gives the primitive families their common arithmetic and triangle submission. Facing is passed
// through the layers: a facing call stores the camera yaw in layer 0's angle and the pitch in
// layer 1's, and PrimFacingCorners later reads both, so a primitive needs those two layers and a
// facing call before its corners are built. The Submit routines fetch the renderer from the global
// state and do nothing without one.
constexpr uint32_t kPrimSpecular = 0xFF000000;

}  // namespace

Vector3d PrimOwnerAnchor(const CEffectPrim& prim) {
    const Vector3d base = prim.m_owner ? prim.m_owner->m_pos : prim.m_anchor;
    const Vector3d& o = prim.m_ownerOffset;
    return {base.x + o.x, base.y + o.y, base.z + o.z};
}

// Returns false only on a step that pushes an unlooped cycle past its end: with 4 frames, 3
// becomes 4, is put back to 3 and false is returned. Steps between two frame changes return true
// again, so false does not last.
bool PrimTextureFrameStep(CEffectPrim& prim) {
    if (prim.m_frame % CEffectPrim::Divisor(prim.m_frameDelay) == 0) ++prim.m_curMotion;
    if (prim.m_loop) {
        prim.m_curMotion %= CEffectPrim::Divisor(prim.m_motionCount);
        return true;
    }
    if (prim.m_curMotion < prim.m_motionCount) return true;
    prim.m_curMotion = prim.m_motionCount > 0 ? prim.m_motionCount - 1 : 0;
    return false;
}

// Red wraps round and drops the excess (260 becomes 0, -5 becomes 255), while green and blue stop
// at the ends.
void PrimShiftColour(CEffectPrim& prim) {
    prim.m_red += prim.m_redSpeed;
    prim.m_green += prim.m_greenSpeed;
    prim.m_blue += prim.m_blueSpeed;
    if (prim.m_red > 255) prim.m_red = 0;
    if (prim.m_red < 0) prim.m_red = 255;
    prim.m_green = std::clamp(prim.m_green, 0, 255);
    prim.m_blue = std::clamp(prim.m_blue, 0, 255);
}

void SubmitWorldTriangle(const PrimCorner (&c)[3], const Matrix& view, uint32_t colour, CTexture* texture,
                         uint32_t flags, PrimBlends blends) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    RenderPrim* block = renderer->AllocTriangleBlock(texture, blends.src, blends.dest);
    for (int k = 0; k < 3; ++k) {
        float xyzw[4];
        renderer->ProjectPoint(c[k].p, view, xyzw);
        block->quad[k] = TLVertex{xyzw[0], xyzw[1], xyzw[2], xyzw[3], colour, kPrimSpecular, c[k].u, c[k].v};
    }
    renderer->AddPrim(block, flags);
}

// Projects the four corners once and cuts the quad into 0, 1, 2 and the caller's secondOrder, for
// example 0, 2, 3 when the corners run round the edge.
void SubmitWorldQuad(const PrimCorner (&c)[4], const Matrix& view, uint32_t colour, CTexture* texture,
                     uint32_t flags, const int (&secondOrder)[3]) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    float xyzw[4][4];
    for (int k = 0; k < 4; ++k) renderer->ProjectPoint(c[k].p, view, xyzw[k]);
    const auto submit = [&](const int(&order)[3]) {
        RenderPrim* block = renderer->AllocTriangleBlock(texture, 0, 0);
        for (int k = 0; k < 3; ++k) {
            const float(&p)[4] = xyzw[order[k]];
            block->quad[k] =
                TLVertex{p[0], p[1], p[2], p[3], colour, kPrimSpecular, c[order[k]].u, c[order[k]].v};
        }
        renderer->AddPrim(block, flags);
    };
    static constexpr int kFirst[3] = {0, 1, 2};
    submit(kFirst);
    submit(secondOrder);
}

// Takes corners already in screen coordinates: p.z is ignored, and one depth and rhw serve all
// three.
void SubmitScreenTriangle(const PrimCorner (&c)[3], const uint32_t (&colours)[3], CTexture* texture,
                          float depth, float rhw, uint32_t flags) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    RenderPrim* block = renderer->AllocTriangleBlock(texture, 0, 0);
    for (int k = 0; k < 3; ++k)
        block->quad[k] = TLVertex{c[k].p.x, c[k].p.y, depth, rhw, colours[k], kPrimSpecular, c[k].u, c[k].v};
    renderer->AddPrim(block, flags);
}

// Counts the whole steps that fit in a circle, up to limit: 30 gives 12, 100 gives 3 with 60
// degrees left over. A step of 0, below 0 or NaN gives 0, as it could not walk the circle.
int PrimSegmentCount(float step, int limit) {
    if (!(step > 0)) return 0;
    int count = 0;
    for (float e = 0; e <= 360 - step && count < limit; e += step) ++count;
    return count;
}

// Without a camera this still returns angles, yaw 360 and pitch 90, whereas PrimFaceCamera leaves
// the stored ones alone.
PrimFacing CameraFacingAngles() {
    const CCameraPort* host = GetCameraPort();
    return host ? PrimCameraFacing(host->GetCameraLongitude(), host->GetCameraLatitude())
                : PrimCameraFacing(0, 0);
}

void PrimFaceCameraAndFollow(CEffectPrim& prim) {
    const PrimFacing facing = CameraFacingAngles();
    prim.m_layers[0].angle = facing.yaw;
    prim.m_layers[1].angle = facing.pitch;
    PrimFollowOwner(prim);
}

// The second remainder is needed because % keeps the sign: -90 becomes 270, so the result can
// index the trig tables.
int PrimWrapDegree(int degrees) { return (degrees % 360 + 360) % 360; }

float PrimSin(int degrees) { return g_trigTables.sin[PrimWrapDegree(degrees)]; }

float PrimCos(int degrees) { return g_trigTables.cos[PrimWrapDegree(degrees)]; }

Vector3d PrimAlongXZ(int degrees, float length) {
    return {length * PrimCos(degrees), 0, length * PrimSin(degrees)};
}

Vector3d PrimTiltedSpoke(int degrees, float length, int tilt, float lift) {
    const float across = PrimCos(degrees) * length;
    return {across * PrimCos(tilt), across * PrimSin(tilt) + lift, PrimSin(degrees) * length};
}

void PrimAdvanceFloatFrame(float& frame, int32_t count) {
    frame += 1;
    if (frame >= float(count)) frame = 0;
}

uint8_t PrimFloatFrameSlot(float frame) { return uint8_t(TruncClamped(frame, 0, 255)); }

uint16_t PrimRecordAlpha(int alpha) { return uint16_t(std::clamp(alpha, 0, 255)); }

int16_t PrimTubeSide(const Vector3d& a, const Vector3d& b) {
    int16_t angle = 0;
    AngleFromVector(a.x - b.x, a.z - b.z, &angle);
    return int16_t(PrimWrapDegree(angle + 90));
}

// phi runs 0, 120, 240, 360, so the fourth point closes the triangle on the first. The sine table
// is read at 360 directly and must have that entry.
void PrimTubeOffsets(float size, int16_t side, float lift, Vector3d (&out)[4]) {
    for (int k = 0; k < 4; ++k) {
        const int phi = 120 * k;
        const float across = size * PrimCos(phi);
        out[k] = {across * PrimCos(side), size * g_trigTables.sin[phi] + lift, across * PrimSin(side)};
    }
}

void PrimFollowOwner(CEffectPrim& prim) {
    if (prim.m_owner) prim.m_pos = prim.m_owner->m_pos;
}

PrimFacing PrimCameraFacing(float longitude, float latitude) {
    const int yaw = TruncClamped(360 - longitude, -32000, 32000);
    // Latitude 30 gives 420, which wraps to 60. The clamp keeps the value within int16_t.
    int pitch = TruncClamped(450 - latitude, -32000, 32000);
    if (pitch >= 360) pitch -= 360;
    return {int16_t(yaw), int16_t(pitch)};
}

void PrimFaceCamera(CEffectPrim& prim) {
    const CCameraPort* host = GetCameraPort();
    if (!host) return;
    const PrimFacing facing = PrimCameraFacing(host->GetCameraLongitude(), host->GetCameraLatitude());
    prim.m_layers[0].angle = facing.yaw;
    prim.m_layers[1].angle = facing.pitch;
}

void PrimFacingCorners(const CEffectPrim& prim, float r, const int (&angles)[4], float dx, float dz,
                       Vector3d (&out)[4]) {
    for (int i = 0; i < 4; ++i) out[i] = {r * CosDeg(angles[i]) + dx, 0, r * SinDeg(angles[i]) + dz};
    RotateQuadXY(&out[0], &out[1], &out[2], &out[3], prim.m_layers[0].angle, prim.m_layers[1].angle);
}

void PrimSpacedCornerAngles(int start, float spacing, int (&out)[4]) {
    static constexpr int kSteps[3][3] = {{90, 90, 90}, {60, 120, 60}, {130, 50, 130}};
    out[0] = out[1] = out[2] = out[3] = start;
    for (int s = 0; s < 3; ++s) {
        // Spacing 0 with start 45 gives 45, 315, 225, 135. A value other than exactly 0, 1 or 2
        // matches nothing and leaves all four corners at start.
        if (spacing != float(s)) continue;
        for (int i = 1; i < 4; ++i) {
            out[i] = out[i - 1] - kSteps[s][i - 1];
            if (out[i] < 0) out[i] += 360;
        }
    }
}

int PrimDegrees(float angle) { return TruncClamped(angle, -1000000, 1000000); }

// Rises by 3 or falls by 2 toward target and picks a new target on getting past it. Rising to 101
// picks one of at most 100; falling to 48 picks one of at least 312. The tests on whole avoid a
// remainder by zero when the angle is below 1.
void PrimSwayAngle(float& angle, float& target) {
    if (angle < target) {
        angle = std::min(angle + 3, 359.0f);
        if (target < angle) {
            const int whole = PrimDegrees(angle);
            target = whole > 0 ? float(EffectRand() % whole) : 0;
        }
    } else {
        angle = std::max(angle - 2, 0.0f);
        if (target >= angle) {
            const int whole = PrimDegrees(angle);
            target = float(359 - (whole > 0 ? EffectRand() % whole : 0));
        }
    }
}
