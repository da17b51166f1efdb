// Textured plane primitives and the screen quad: the rows of their ids and their step and draw routines.
#include "actor/camera_port.h"
#include "actor/ground_port.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

// Moves and draws textured quads under ids 15, 16 and 22. PlaneStep serves all three: it applies
// pending values, adds velocity into m_offset, rebuilds m_pos from a base point, orients the
// plane, then handles scrolling, ground contact, colour and frames. The draws only read what it
// leaves. World planes turn local corners through a matrix, while the screen quad projects one
// point and lays its corners out in pixels.
constexpr uint32_t kPlaneScroll = 0x2, kPlaneGroundHit = 0x4, kPlaneStands = 0x8, kPlaneReport = 0x10,
                   kPlaneFlip = 0x20, kPlaneFacesCamera = 0x40, kPlaneOnBase = 0x80, kPlaneByVelocity = 0x100,
                   kPlaneUpright = 0x200, kPlaneHoming = 0x400, kPlaneColourWraps = 0x800;
constexpr float kPlaneReach = 3, kScreenQuadDepth = 0.8f;
constexpr int32_t kPlaneStepsAfterHit = 25, kPlaneScrollSteps = 10, kWrapPeak = 254;

void ApplyPlaneChanges(CEffectPrim& p, bool fixed) {
    PrimApplyPendingSpeeds(p);
    PrimApplyPending(p.m_nextVelocity.x, p.m_velocity.x);
    PrimApplyPending(p.m_nextVelocity.y, p.m_velocity.y);
    PrimApplyPending(p.m_nextVelocity.z, p.m_velocity.z);
    if (fixed) {
        PrimApplyPending(p.m_nextAccel.x, p.m_accel.x);
        PrimApplyPending(p.m_nextAccel.y, p.m_accel.y);
        PrimApplyPending(p.m_nextAccel.z, p.m_accel.z);
        return;
    }
    p.m_changeApplied = 1;
    // Resetting these marks them as used up, so no old value is left pending after the change.
    for (float* pending :
         {&p.m_nextWidthSpeed, &p.m_nextHeightSpeed, &p.m_nextSpeed, &p.m_nextWidthAccel,
          &p.m_nextHeightAccel, &p.m_nextSpeedAccel, &p.m_nextVelocity.x, &p.m_nextVelocity.y,
          &p.m_nextVelocity.z, &p.m_nextAccel.x, &p.m_nextAccel.y, &p.m_nextAccel.z})
        *pending = kPrimUnset;
}

// Angles are cut to whole degrees, so 45.9 turns as 45 and a slow spin shows in one-degree steps.
float PlaneRad(float degrees) { return DegToRad(int(degrees)); }

void OrientPlane(CEffectPrim& p) {
    const CCameraPort* host = GetCameraPort();
    const float longitude = host ? host->GetCameraLongitude() : 0;
    const float latitude = host ? host->GetCameraLatitude() : 0;
    Matrix& m = p.m_matrix2;
    // Upright wins over facing the camera: the tilt follows the latitude, the heading stays at
    // m_angle, and the stored x, y and z angles are not used.
    if (p.m_flags & kPlaneUpright) {
        m.MakeZRotation(PlaneRad(latitude));
        m.AppendYRotation(PlaneRad(p.m_angle));
        return;
    }
    if (p.m_flags & kPlaneFacesCamera) {
        // Both angles are replaced at each step, so y spin added by PlaneStep is lost; x spin
        // still counts.
        p.m_angleY = longitude + 90;
        p.m_angleZ = latitude;
        // DrawPlane's quad lies in the local x = 0 plane, so turning about x first only spins it
        // within itself before the tilt and heading are applied.
        m.MakeXRotation(PlaneRad(p.m_angleX));
        m.AppendZRotation(PlaneRad(p.m_angleZ));
        m.AppendYRotation(PlaneRad(p.m_angleY));
        return;
    }
    m.MakeZRotation(PlaneRad(p.m_angleZ));
    m.AppendXRotation(PlaneRad(p.m_angleX));
    m.AppendYRotation(PlaneRad(p.m_angleY));
}

// With bit 0x800 every channel wraps at 254 and the colour may rest at a peak.
void CyclePlaneColour(CEffectPrim& p) {
    if (!(p.m_flags & kPlaneColourWraps)) {
        PrimShiftColour(p);
        return;
    }
    int32_t* channels[3] = {&p.m_red, &p.m_green, &p.m_blue};
    const int32_t speeds[3] = {p.m_redSpeed, p.m_greenSpeed, p.m_blueSpeed};
    bool move = true;
    // The hold needs a channel at exactly 254. With 3 hold steps the colour rests for two steps
    // and moves on the third; with 0 hold steps and a zero count it moves at once.
    if (p.m_red == kWrapPeak || p.m_green == kWrapPeak || p.m_blue == kWrapPeak) {
        if (p.m_colourHoldSteps != 0) ++p.m_colourHoldCount;
        move = p.m_colourHoldCount == p.m_colourHoldSteps;
        if (move) p.m_colourHoldCount = 0;
    }
    for (int i = 0; i < 3; ++i) {
        if (move) *channels[i] += speeds[i];
        // Wrapping restarts at the far end and drops the excess: 250 + 10 becomes 0, and 5 - 10
        // becomes 254, where the hold can begin.
        if (*channels[i] > kWrapPeak) *channels[i] = 0;
        if (*channels[i] < 0) *channels[i] = kWrapPeak;
    }
}

// The step of the world planes (15, 16) and, fixed, of the screen quad (22), which stays where it
// was launched and keeps its pending values.
bool PlaneStep(CEffectPrim& p, bool fixed) {
    const Vector3d base = fixed ? Vector3d{p.m_anchor.x + p.m_ownerOffset.x, p.m_anchor.y + p.m_ownerOffset.y,
                                           p.m_anchor.z + p.m_ownerOffset.z}
                                : PrimOwnerAnchor(p);
    // The fixed form must not store its base, because the owner offset is already in it and would
    // be added again at each step.
    if (!fixed) p.m_anchor = base;
    if (p.m_frame == p.m_changeFrame) ApplyPlaneChanges(p, fixed);
    // Accelerations go in before the speeds are used, so a speed of 0 with acceleration 1 gives 1,
    // 2, then 3.
    p.m_velocity.Add(p.m_accel);
    p.m_widthSpeed += p.m_widthAccel;
    p.m_heightSpeed += p.m_heightAccel;
    p.m_angleYSpeed += p.m_angleYAccel;
    p.m_angleXSpeed += p.m_angleXAccel;
    p.m_speed += p.m_speedAccel;
    // Homing overrides the velocity flag. The heading comes from m_matrix, not the m_matrix2 that
    // OrientPlane rebuilds, so turning to the camera does not bend the path.
    if (!(p.m_flags & kPlaneByVelocity) || (p.m_flags & kPlaneHoming))
        p.m_velocity.Transform({0, 0, p.m_speed}, p.m_matrix);
    p.m_offset.Add(p.m_velocity);
    if (p.m_flags & kPlaneHoming) {
        if (p.m_owner && p.DistanceTo(p.m_owner->m_targetX, p.m_owner->m_targetZ) <= kPlaneReach) {
            // Ending here leaves position, size and orientation as the previous step set them.
            p.m_reachedTarget = 1;
            return false;
        }
        // Yaw restarts from m_angle at each step, so a homing plane's y spin never builds up.
        p.m_angleY = p.m_angle;
    }
    p.m_pos = base;
    p.m_pos.Add(p.m_offset);
    p.m_width += p.m_widthSpeed;
    p.m_height += p.m_heightSpeed;
    p.m_angleY += p.m_angleYSpeed;
    p.m_angleX += p.m_angleXSpeed;
    // Growth stops but the height is not cut back: with maximum 10, height 9 and speed 2 it rests
    // at 11.
    if (p.m_height > p.m_heightMax) {
        p.m_heightAccel = 0;
        p.m_heightSpeed = 0;
    }
    OrientPlane(p);
    if (p.m_flags & kPlaneScroll) {
        // The window slides by a tenth of the texture per step, from 0 to 0.9, and then starts
        // over. Its lower edge passes 1, so the scroll relies on a repeating texture.
        p.m_texVTop = float(p.m_period) / kPlaneScrollSteps;
        p.m_texVBottom = p.m_texVTop + 1;
        if (++p.m_period >= kPlaneScrollSteps) p.m_period = 0;
    }
    if ((p.m_flags & kPlaneReport) && p.m_owner) {
        // The owner receives the owner offset plus the distance flown, not m_pos, and the height
        // goes into m_launchParam.
        p.m_owner->m_targetX = p.m_ownerOffset.x + p.m_offset.x;
        p.m_owner->m_launchParam = p.m_ownerOffset.y + p.m_offset.y;
        p.m_owner->m_targetZ = p.m_ownerOffset.z + p.m_offset.z;
    }
    if (p.m_flags & kPlaneGroundHit) {
        const CGroundPort* host = GetGroundPort();
        const float ground = host ? host->GetGroundHeight(p.m_pos.x, p.m_pos.z) : 0;
        // Heights grow downward, as DrawPlane's negative top shows, so a larger y than the
        // ground's means the plane has gone through it.
        if (ground < p.m_pos.y) {
            // Clearing the bit lets the hit count only once. The frame then jumps to 25 before the
            // duration, forward or back: a duration of 100 gives frame 75.
            p.m_flags &= ~kPlaneGroundHit;
            p.m_speed = 0;
            p.m_frame = p.m_duration - kPlaneStepsAfterHit;
            if (p.m_owner) p.m_owner->m_scriptInt1 = 1;
        }
    }
    // Reversing the growth at regular frames makes the height swell and shrink in turn.
    if ((p.m_flags & kPlaneFlip) && p.m_frame % CEffectPrim::Divisor(p.m_flipPeriod) == 0)
        p.m_heightSpeed = -p.m_heightSpeed;
    CyclePlaneColour(p);
    p.AlphaStep();
    return PrimTextureFrameStep(p);
}

bool StepPlane(CEffectPrim& p) { return PlaneStep(p, false); }
bool StepFixedPlane(CEffectPrim& p) { return PlaneStep(p, true); }

void DrawPlane(CEffectPrim& p, const Matrix& view) {
    const float w = p.m_width, h = p.m_height;
    // For h = 5 the quad spans -5 to 5 by default, -10 to 0 with the base flag and -5 to 0 when
    // only standing; the base flag wins if both are set.
    const float top = (p.m_flags & kPlaneOnBase) ? -2 * h : -h;
    const float bottom = (p.m_flags & (kPlaneOnBase | kPlaneStands)) ? 0 : h;
    const Vector3d q1 = PrimLocalPoint(0, top, w, p.m_matrix2, p.m_pos),
                   q2 = PrimLocalPoint(0, top, -w, p.m_matrix2, p.m_pos);
    const Vector3d q3 = PrimLocalPoint(0, bottom, w, p.m_matrix2, p.m_pos);
    const Vector3d q4 = PrimLocalPoint(0, bottom, -w, p.m_matrix2, p.m_pos);
    CTexture* texture = p.TextureAt(p.m_curMotion);
    const auto flags = uint32_t(p.m_renderFlags);
    SubmitWorldQuad(
        {{q1, 0, p.m_texVTop}, {q2, 1, p.m_texVTop}, {q3, 0, p.m_texVBottom}, {q4, 1, p.m_texVBottom}}, view,
        p.m_argb, texture, flags);
}

void DrawCrossedPlanes(CEffectPrim& prim, const Matrix& view) {
    const float w = prim.m_width, h = prim.m_height;
    CTexture* texture = prim.TextureAt(prim.m_curMotion);
    // One rectangle lies flat and the other upright, crossing along local z. That is the axis
    // PlaneStep sends speed along through m_matrix, so both run lengthwise along such a flight.
    const Vector3d rects[2][4] = {{{-h, 0, w}, {-h, 0, -w}, {h, 0, w}, {h, 0, -w}},
                                  {{0, -h, w}, {0, -h, -w}, {0, h, w}, {0, h, -w}}};
    for (int r = 0; r < 2; ++r) {
        Vector3d p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = PrimLocalPoint(rects[r][i].x, rects[r][i].y, rects[r][i].z, prim.m_matrix, prim.m_pos);
        SubmitWorldQuad({{p[0], 0, 1}, {p[1], 1, 1}, {p[2], 0, 0}, {p[3], 1, 0}}, view, prim.m_argb, texture,
                        1);
    }
}

// Extends right and up from the projected position, at one depth whatever its distance.
void DrawScreenQuad(CEffectPrim& p, const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    float x = 0, y = 0, rhw = 0;
    renderer->ProjectVertex(p.m_pos, view, x, y, rhw);
    // The size still follows the projected point, although the depth passed below is constant.
    const float s = renderer->ScaleToScreen(rhw), ws = p.m_width * s, hs = p.m_height * s;
    const Vector3d a{x, y, 0}, b{x + ws, y, 0}, c{x, y - hs, 0}, d{x + ws, y - hs, 0};
    const uint32_t colours[3] = {p.m_argb, p.m_argb, p.m_argb};
    CTexture* texture = p.TextureAt(p.m_curMotion);
    const auto flags = uint32_t(p.m_renderFlags);
    // The triangles share the edge from b to c. Screen rows count downward, so y - hs is the upper
    // edge, and v runs from 0 at the bottom to 1 at the top.
    SubmitScreenTriangle({{a, 0, 0}, {b, 1, 0}, {c, 0, 1}}, colours, texture, kScreenQuadDepth, 1, flags);
    SubmitScreenTriangle({{b, 1, 0}, {c, 0, 1}, {d, 1, 1}}, colours, texture, kScreenQuadDepth, 1, flags);
}

}  // namespace

std::span<const PrimRow> TexturedPlanePrimitivesAndTheScreenQuadRows() {
    static constexpr PrimRow kRows[] = {
        {15, StepPlane, DrawPlane},
        {16, StepPlane, DrawCrossedPlanes},
        {22, StepFixedPlane, DrawScreenQuad},
    };
    return kRows;
}
