// Pyramid primitives: the rows of their ids and their step and draw routines.
#include <cstdlib>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

constexpr uint32_t kPyramidStops = 0x1, kPyramidLateSpeed = 0x4;
constexpr int32_t kPyramidLateSteps = 30, kPulseSteps = 550, kPulsePeriod = 6;
constexpr float kPulseSpeed = 1.18f, kPulseAccel = 0.01f;
constexpr uint8_t kPyramidFlicker = 3;
constexpr uint32_t kPyramidFlickerFlags = 5, kPyramidPlainFlags = 1;

// Flight along the local z axis of m_matrix.
void PyramidFly(CEffectPrim& p) {
    p.m_speed += p.m_speedAccel;
    p.m_velocity.Transform({0, 0, p.m_speed}, p.m_matrix);
    p.m_offset.Add(p.m_velocity);
    p.m_pos = p.m_anchor;
    p.m_pos.Add(p.m_offset);
}

}  // namespace

bool CEffectPrim::StepPyramid() {
    m_anchor = PrimOwnerAnchor(*this);
    if (m_frame == m_changeFrame) {
        m_speed = m_nextSpeed;
        m_speedAccel = m_nextSpeedAccel;
    }
    PyramidFly(*this);
    if ((m_flags & kPyramidStops) && m_frame == m_period) m_speedAccel = m_speed = 0;
    // A pyramid that speeds up late keeps the colour it was launched with.
    if (m_flags & kPyramidLateSpeed) {
        if (m_frame == m_duration - kPyramidLateSteps) {
            m_speed = m_nextVelocity.y;
            m_speedAccel = m_nextAccel.y;
        }
        return true;
    }
    AlphaStep();
    return true;
}

// Every three steps the speed swaps between the launcher's and a fixed pulse, for its first 550 steps.
bool CEffectPrim::StepPulsedPyramid() {
    m_anchor = PrimOwnerAnchor(*this);
    if (m_frame < kPulseSteps) {
        if (m_frame % kPulsePeriod == 2) {
            m_speed = m_nextSpeed;
            m_speedAccel = m_nextSpeedAccel;
        } else if (m_frame % kPulsePeriod == 5) {
            m_speed = kPulseSpeed;
            m_speedAccel = kPulseAccel;
        }
    } else if (m_frame == kPulseSteps) {
        m_speed = m_nextSpeed;
        m_speedAccel = m_nextSpeedAccel;
    }
    PyramidFly(*this);
    AlphaStep();
    return true;
}

void CEffectPrim::DrawPyramid(const Matrix& view) {
    const float s = m_scale, h = m_height;
    const Vector3d corners[4][2] = {{{-s, -s, 0}, {s, -s, 0}},
                                    {{-s, -s, 0}, {-s, s, 0}},
                                    {{-s, s, 0}, {s, s, 0}},
                                    {{s, s, 0}, {s, -s, 0}}};
    const bool flicker = m_layers[0].flag() == kPyramidFlicker;
    if (flicker) {
        const uint32_t red = 40 + uint32_t(std::rand() % 11);
        const uint32_t green = 40 + uint32_t(std::rand() % 11);
        m_argb = 0xFF0000FFu | red << 16 | green << 8;
    }
    const Vector3d apex = PrimLocalPoint(0, 0, h, m_matrix2, m_pos);
    CTexture* texture = TextureAt(0);
    for (int k = 0; k < 4; ++k) {
        const Vector3d& a = corners[k][0];
        const Vector3d& b = corners[k][1];
        RenderTriangle& t = m_triangles[k];
        if (flicker) {
            t.srcBlend = kBlendSrcAlpha;
            t.destBlend = kBlendOne;
        }
        const float u = 0.2f * float(k), u2 = 0.2f * float(k + 1);
        SubmitWorldTriangle(t,
                            {{PrimLocalPoint(a.x, a.y, a.z, m_matrix2, m_pos), u, 1},
                             {apex, u, 0},
                             {PrimLocalPoint(b.x, b.y, b.z, m_matrix2, m_pos), u2, 1}},
                            view, m_argb, texture, flicker ? kPyramidFlickerFlags : kPyramidPlainFlags);
    }
}

std::span<const PrimRow> PyramidPrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {9, &CEffectPrim::StepPyramid, &CEffectPrim::DrawPyramid},
        {117, &CEffectPrim::StepPulsedPyramid, &CEffectPrim::DrawPyramid},
    };
    return kRows;
}
