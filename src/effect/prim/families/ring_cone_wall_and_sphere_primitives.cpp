// Ring, cone-wall and sphere primitives: the rows of their ids and their step and draw routines.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// The second triangle of quad k goes to record k + 81, so no draw may hold more quads.
constexpr int kRingQuadLimit = 81;
constexpr int kConeSegmentLimit = kPrimTriangleCount / 2;
constexpr float kRingUStep = 0.25f, kSphereSeam = 0.25f;

struct RingArcSegment {
    float c1, s1, c2, s2;
};

RingArcSegment RingSegmentAt(float e, float step) {
    const int a = int(e), b = int(e + step);
    return {CosDeg(a), SinDeg(a), CosDeg(b), SinDeg(b)};
}

// The texture repeats every four segments.
void NextRingU(float& u) {
    u += kRingUStep;
    if (u >= 1) u = 0;
}

Matrix RingPitchThenYaw(float pitch, float yaw) {
    Matrix m;
    m.MakeXRotation(DegToRad(int(pitch)));
    m.AppendYRotation(DegToRad(int(yaw)));
    return m;
}

}  // namespace

bool CEffectPrim::StepRing() {
    m_anchor = PrimOwnerAnchor(*this);
    if (m_frame == m_changeFrame) {
        m_radiusAccel = m_nextSpeedAccel;
        m_radiusSpeed = m_nextSpeed;
    }
    m_speed += m_speedAccel;
    m_angleYSpeed += m_angleYAccel;
    m_radiusSpeed += m_radiusAccel;
    m_sizeASpeed += m_sizeAAccel;
    m_angleY += m_angleYSpeed;
    m_radius += m_radiusSpeed;
    m_sizeA += m_sizeASpeed;
    m_matrix = RingPitchThenYaw(m_angleX, m_angleY);
    m_velocity.Transform({0, 0, m_speed}, m_matrix);
    m_offset.Add(m_velocity);
    m_pos = m_anchor;
    m_pos.Add(m_offset);
    m_scale = ((m_flags & 1) || m_radius < m_sizeA) ? m_radius : m_sizeA;
    AlphaStep();
    ShiftTrail();
    return true;
}

void CEffectPrim::DrawRing(const Matrix& view) {
    const float step = m_arcHalfAngle;
    const int segments = PrimSegmentCount(step, kRingQuadLimit);
    CTexture* texture = TextureAt(0);
    float u = 0;
    int k = 0;
    for (int i = 0; i < ElementCount() && k < kRingQuadLimit; ++i) {
        const PrimElement& el = m_elements[i];
        const float outer = el.radius, inner = el.radius - m_scale;
        float e = 0;
        for (int j = 0; j < segments && k < kRingQuadLimit; ++j, e += step) {
            const RingArcSegment g = RingSegmentAt(e, step);
            const Vector3d inner1 = PrimLocalPoint(inner * g.c1, inner * g.s1, 0, m_matrix, el.pos);
            const Vector3d inner2 = PrimLocalPoint(inner * g.c2, inner * g.s2, 0, m_matrix, el.pos);
            const Vector3d outer1 = PrimLocalPoint(outer * g.c1, outer * g.s1, 0, m_matrix, el.pos);
            const Vector3d outer2 = PrimLocalPoint(outer * g.c2, outer * g.s2, 0, m_matrix, el.pos);
            const float u2 = u + kRingUStep;
            SubmitWorldTriangle(m_triangles[k], {{inner1, u, 1}, {inner2, u2, 1}, {outer1, u, 0}}, view,
                                el.argb, texture, uint32_t(m_renderFlags));
            SubmitWorldTriangle(m_triangles[k + kRingQuadLimit],
                                {{outer2, u2, 0}, {outer1, u, 0}, {inner2, u2, 1}}, view, el.argb, texture,
                                uint32_t(m_renderFlags));
            NextRingU(u);
            ++k;
        }
    }
}

bool CEffectPrim::StepConeWall() {
    m_anchor = PrimOwnerAnchor(*this);
    m_speed += m_speedAccel;
    m_heightSpeed += m_heightAccel;
    m_sizeBSpeed += m_sizeBAccel;
    m_sizeASpeed += m_sizeAAccel;
    m_angleYSpeed += m_angleYAccel;
    m_angleXSpeed += m_angleXAccel;
    m_angleY += m_angleYSpeed;
    m_angleX += m_angleXSpeed;
    m_matrix = RingPitchThenYaw(m_angleX, m_angleY);
    m_velocity.Transform({0, -m_speed, 0}, m_matrix);
    m_offset.Add(m_velocity);
    m_pos = m_anchor;
    m_pos.Add(m_offset);
    // The yaw speed counts twice a step; the matrix took the first.
    m_angleY += m_angleYSpeed;
    m_sizeB += m_sizeBSpeed;
    m_sizeA += m_sizeASpeed;
    m_height = std::min(m_height + m_heightSpeed, m_heightMax);
    if ((m_flags & 1) && m_frame == m_fadeOutFrame)
        m_sizeBSpeed = -m_sizeB / Divisor(float(m_duration - m_frame + 1));
    AlphaStep();
    return PrimTextureFrameStep(*this);
}

void CEffectPrim::DrawConeWall(const Matrix& view) {
    const float step = m_arcHalfAngle;
    const int segments = PrimSegmentCount(step, kConeSegmentLimit);
    CTexture* texture = TextureAt(m_curMotion);
    const float a = m_sizeA, b = m_sizeB, h = m_height;
    float u = 0, e = 0;
    for (int j = 0; j < segments; ++j, e += step) {
        const RingArcSegment g = RingSegmentAt(e, step);
        const Vector3d base1 = PrimLocalPoint(a * g.c1, 0, a * g.s1, m_matrix, m_pos);
        const Vector3d base2 = PrimLocalPoint(a * g.c2, 0, a * g.s2, m_matrix, m_pos);
        const Vector3d top1 = PrimLocalPoint(b * g.c1, -h, b * g.s1, m_matrix, m_pos);
        const Vector3d top2 = PrimLocalPoint(b * g.c2, -h, b * g.s2, m_matrix, m_pos);
        const float u2 = u + kRingUStep;
        SubmitWorldTriangle(m_triangles[2 * j], {{base1, u, 1}, {top1, u, 0}, {base2, u2, 1}}, view, m_argb,
                            texture, 1);
        SubmitWorldTriangle(m_triangles[2 * j + 1], {{base2, u2, 1}, {top1, u, 0}, {top2, u2, 0}}, view,
                            m_argb, texture, 1);
        NextRingU(u);
    }
}

bool CEffectPrim::StepSphere() {
    m_anchor = PrimOwnerAnchor(*this);
    m_pos = m_anchor;
    m_radiusSpeed += m_radiusAccel;
    m_radius += m_radiusSpeed;
    m_angleY += m_angleYSpeed;
    AlphaStep();
    return true;
}

void CEffectPrim::DrawSphere(const Matrix& view) {
    const float s = m_arcHalfAngle;
    if (!(s > 0) || 90 - s < -90) return;
    const float du = 1 / (360 / s), dv = 1 / (180 / s), radius = m_radius;
    const auto corner = [&](float lat, float lon) {
        Matrix m;
        m.MakeXRotation(DegToRad(int(lat)));
        m.AppendYRotation(DegToRad(int(lon)));
        return PrimLocalPoint(0, 0, radius, m, m_pos);
    };
    CTexture* texture = TextureAt(0);
    int k = 0;
    float v = 0;
    for (float lat = -90; lat <= 90 - s && k < kRingQuadLimit; lat += s, v += dv) {
        float u = 0;
        for (float lon = 0; lon <= 360 - s && k < kRingQuadLimit; lon += s, u += du) {
            const Vector3d p1 = corner(lat, lon + m_angleY), p2 = corner(lat + s, lon + m_angleY);
            const Vector3d p3 = corner(lat, lon + s + kSphereSeam + m_angleY);
            const Vector3d p4 = corner(lat + s, lon + s + kSphereSeam + m_angleY);
            SubmitWorldTriangle(m_triangles[k], {{p1, u, v}, {p2, u, v + dv}, {p3, u + du, v}}, view, m_argb,
                                texture, 1);
            SubmitWorldTriangle(m_triangles[k + kRingQuadLimit],
                                {{p4, u + du, v + dv}, {p3, u + du, v}, {p2, u, v + dv}}, view, m_argb,
                                texture, 1);
            ++k;
        }
    }
}

std::span<const PrimRow> RingConeWallAndSpherePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {12, &CEffectPrim::StepRing, &CEffectPrim::DrawRing},
        {13, &CEffectPrim::StepConeWall, &CEffectPrim::DrawConeWall},
        {14, &CEffectPrim::StepSphere, &CEffectPrim::DrawSphere},
    };
    return kRows;
}
