// Ring, cone-wall and sphere primitives: the rows of their ids and their step and draw routines.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// The second triangle of quad k goes to record k + 81, so no draw may hold more quads.
constexpr int kRingQuadLimit = 81;
// Each quad takes two triangles, so half the triangle count is the most a cone wall can hold.
constexpr int kConeSegmentLimit = kPrimTriangleCount / 2;
constexpr float kRingUStep = 0.25f, kSphereSeam = 0.25f;

struct RingArcSegment {
    float c1, s1, c2, s2;
};

RingArcSegment RingSegmentAt(float e, float step) {
    // Angles are cut to whole degrees for the table lookup. With a step of 22.5 the segments run 0
    // to 22, 22 to 45 and so on; both ends are cut alike, so neighbours still meet without a gap.
    const int a = int(e), b = int(e + step);
    return {CosDeg(a), SinDeg(a), CosDeg(b), SinDeg(b)};
}

// The texture repeats every four segments.
void NextRingU(float& u) {
    // The start of u runs 0, 0.25, 0.5, 0.75 and back to 0. Callers take the far edge as u plus
    // the step before calling this, so the fourth segment still ends at 1.
    u += kRingUStep;
    if (u >= 1) u = 0;
}

Matrix RingPitchThenYaw(float pitch, float yaw) {
    Matrix m;
    // The order matters: pitch about x comes first and yaw then swings the tilted shape about y.
    // Fractions of a degree are dropped.
    m.MakeXRotation(DegToRad(int(pitch)));
    m.AppendYRotation(DegToRad(int(yaw)));
    return m;
}

bool StepRing(CEffectPrim& p) {
    p.m_anchor = PrimOwnerAnchor(p);
    // The swap comes before the speeds are added up, so the new radius speed and acceleration
    // already count in the change frame.
    if (p.m_frame == p.m_changeFrame) {
        p.m_radiusAccel = p.m_nextSpeedAccel;
        p.m_radiusSpeed = p.m_nextSpeed;
    }
    // Accelerations go into the speeds before the speeds go into the values, so each step moves by
    // its new speed.
    p.m_speed += p.m_speedAccel;
    p.m_angleYSpeed += p.m_angleYAccel;
    p.m_radiusSpeed += p.m_radiusAccel;
    p.m_sizeASpeed += p.m_sizeAAccel;
    p.m_angleY += p.m_angleYSpeed;
    p.m_radius += p.m_radiusSpeed;
    p.m_sizeA += p.m_sizeASpeed;
    p.m_matrix = RingPitchThenYaw(p.m_angleX, p.m_angleY);
    // The ring travels along its own z axis, so the matrix must be rebuilt from this step's angles
    // first.
    p.m_velocity.Transform({0, 0, p.m_speed}, p.m_matrix);
    p.m_offset.Add(p.m_velocity);
    // Position is the owner's anchor plus the travel gathered in m_offset, so the ring follows its
    // owner without losing its own motion.
    p.m_pos = p.m_anchor;
    p.m_pos.Add(p.m_offset);
    // This is the width of the band. Radius 10 with size 4 leaves a hole of radius 6; a radius
    // below the size, or flag 1, closes the hole, because the width is then the whole radius.
    p.m_scale = ((p.m_flags & 1) || p.m_radius < p.m_sizeA) ? p.m_radius : p.m_sizeA;
    p.AlphaStep();
    p.ShiftTrail();
    return true;
}

void DrawRing(CEffectPrim& p, const Matrix& view) {
    const float step = p.m_arcHalfAngle;
    const int segments = PrimSegmentCount(step, kRingQuadLimit);
    CTexture* texture = p.TextureAt(0);
    float u = 0;
    // Both u and k run on across the elements, since the quad limit holds for the whole draw. At
    // 20 segments a ring, four elements fit and a fifth gets a single quad.
    int k = 0;
    for (int i = 0; i < p.ElementCount() && k < kRingQuadLimit; ++i) {
        const PrimElement& el = p.m_elements[i];
        // Elements have their own radius, position and colour, but the band width and the matrix
        // are the primitive's current ones.
        const float outer = el.radius, inner = el.radius - p.m_scale;
        float e = 0;
        for (int j = 0; j < segments && k < kRingQuadLimit; ++j, e += step) {
            const RingArcSegment g = RingSegmentAt(e, step);
            const Vector3d inner1 = PrimLocalPoint(inner * g.c1, inner * g.s1, 0, p.m_matrix, el.pos);
            const Vector3d inner2 = PrimLocalPoint(inner * g.c2, inner * g.s2, 0, p.m_matrix, el.pos);
            const Vector3d outer1 = PrimLocalPoint(outer * g.c1, outer * g.s1, 0, p.m_matrix, el.pos);
            const Vector3d outer2 = PrimLocalPoint(outer * g.c2, outer * g.s2, 0, p.m_matrix, el.pos);
            const float u2 = u + kRingUStep;
            SubmitWorldQuad({{inner1, u, 1}, {inner2, u2, 1}, {outer1, u, 0}, {outer2, u2, 0}}, view, el.argb,
                            texture, uint32_t(p.m_renderFlags));
            NextRingU(u);
            ++k;
        }
    }
}

bool StepConeWall(CEffectPrim& p) {
    p.m_anchor = PrimOwnerAnchor(p);
    p.m_speed += p.m_speedAccel;
    p.m_heightSpeed += p.m_heightAccel;
    p.m_sizeBSpeed += p.m_sizeBAccel;
    p.m_sizeASpeed += p.m_sizeAAccel;
    p.m_angleYSpeed += p.m_angleYAccel;
    p.m_angleXSpeed += p.m_angleXAccel;
    p.m_angleY += p.m_angleYSpeed;
    p.m_angleX += p.m_angleXSpeed;
    p.m_matrix = RingPitchThenYaw(p.m_angleX, p.m_angleY);
    // The wall moves along its own negative y axis, which is up until the pitch tilts it.
    p.m_velocity.Transform({0, -p.m_speed, 0}, p.m_matrix);
    p.m_offset.Add(p.m_velocity);
    p.m_pos = p.m_anchor;
    p.m_pos.Add(p.m_offset);
    // The yaw speed counts twice a step; the matrix took the first.
    p.m_angleY += p.m_angleYSpeed;
    p.m_sizeB += p.m_sizeBSpeed;
    p.m_sizeA += p.m_sizeASpeed;
    p.m_height = std::min(p.m_height + p.m_heightSpeed, p.m_heightMax);
    // With flag 1 the top radius starts to close at this frame. At frame 40 of 50 with a top
    // radius of 22 the divisor is 11, so the speed becomes -2. The radius has already moved this
    // step, so the change shows from the next one.
    if ((p.m_flags & 1) && p.m_frame == p.m_fadeOutFrame)
        p.m_sizeBSpeed = -p.m_sizeB / p.Divisor(float(p.m_duration - p.m_frame + 1));
    p.AlphaStep();
    return PrimTextureFrameStep(p);
}

void DrawConeWall(CEffectPrim& p, const Matrix& view) {
    const float step = p.m_arcHalfAngle;
    const int segments = PrimSegmentCount(step, kConeSegmentLimit);
    CTexture* texture = p.TextureAt(p.m_curMotion);
    const float a = p.m_sizeA, b = p.m_sizeB, h = p.m_height;
    float u = 0, e = 0;
    for (int j = 0; j < segments; ++j, e += step) {
        const RingArcSegment g = RingSegmentAt(e, step);
        const Vector3d base1 = PrimLocalPoint(a * g.c1, 0, a * g.s1, p.m_matrix, p.m_pos);
        const Vector3d base2 = PrimLocalPoint(a * g.c2, 0, a * g.s2, p.m_matrix, p.m_pos);
        // The top ring lies at -h with radius b and the base ring at 0 with radius a, so unequal
        // sizes give a cone and equal ones a cylinder.
        const Vector3d top1 = PrimLocalPoint(b * g.c1, -h, b * g.s1, p.m_matrix, p.m_pos);
        const Vector3d top2 = PrimLocalPoint(b * g.c2, -h, b * g.s2, p.m_matrix, p.m_pos);
        const float u2 = u + kRingUStep;
        // Corners are passed as base, top, base, top, so the second triangle is base2, top1, top2
        // and shares the diagonal from top1 to base2.
        static constexpr int kConeSecond[3] = {2, 1, 3};
        SubmitWorldQuad({{base1, u, 1}, {top1, u, 0}, {base2, u2, 1}, {top2, u2, 0}}, view, p.m_argb, texture,
                        1, kConeSecond);
        NextRingU(u);
    }
}

bool StepSphere(CEffectPrim& p) {
    p.m_anchor = PrimOwnerAnchor(p);
    p.m_pos = p.m_anchor;
    p.m_radiusSpeed += p.m_radiusAccel;
    p.m_radius += p.m_radiusSpeed;
    p.m_angleY += p.m_angleYSpeed;
    p.AlphaStep();
    return true;
}

void DrawSphere(CEffectPrim& p, const Matrix& view) {
    const float s = p.m_arcHalfAngle;
    // Written as a negation, the first test also turns away NaN. The second turns away a step
    // above 180, which leaves no room for even one band.
    if (!(s > 0) || 90 - s < -90) return;
    const float du = 1 / (360 / s), dv = 1 / (180 / s), radius = p.m_radius;
    // A corner starts at the radius along z, is pitched to its latitude and then yawed to its
    // longitude.
    const auto corner = [&](float lat, float lon) {
        Matrix m;
        m.MakeXRotation(DegToRad(int(lat)));
        m.AppendYRotation(DegToRad(int(lon)));
        return PrimLocalPoint(0, 0, radius, m, p.m_pos);
    };
    CTexture* texture = p.TextureAt(0);
    int k = 0;
    float v = 0;
    // A step of 30 gives 6 bands of 12 quads, 72 in all. A step of 20 would need 162, so the limit
    // ends the sphere after four and a half bands, counted from latitude -90.
    for (float lat = -90; lat <= 90 - s && k < kRingQuadLimit; lat += s, v += dv) {
        float u = 0;
        for (float lon = 0; lon <= 360 - s && k < kRingQuadLimit; lon += s, u += du) {
            const Vector3d p1 = corner(lat, lon + p.m_angleY), p2 = corner(lat + s, lon + p.m_angleY);
            // The added quarter degree covers the seam only when it carries into the next whole
            // degree: an edge at 20.8 becomes 21.05 and is cut to 21, while the next quad starts
            // at 20. An edge at 20.5 is cut to 20 on both sides.
            const Vector3d p3 = corner(lat, lon + s + kSphereSeam + p.m_angleY);
            const Vector3d p4 = corner(lat + s, lon + s + kSphereSeam + p.m_angleY);
            SubmitWorldQuad({{p1, u, v}, {p2, u, v + dv}, {p3, u + du, v}, {p4, u + du, v + dv}}, view,
                            p.m_argb, texture, 1);
            ++k;
        }
    }
}

}  // namespace

std::span<const PrimRow> RingConeWallAndSpherePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {12, StepRing, DrawRing},
        {13, StepConeWall, DrawConeWall},
        {14, StepSphere, DrawSphere},
    };
    return kRows;
}
