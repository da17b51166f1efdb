// Pyramid primitives: the rows of their ids and their step and draw routines.
#include <cstdlib>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

// Four-sided pyramids that fly along their own axis while staying attached to their owner. Each
// step refreshes the anchor, picks the speed for the current frame, and lets PyramidFly add the
// movement to an offset kept apart from the anchor. Both step routines share one draw, which
// places the shape with m_matrix2, while the flight direction comes from m_matrix.
constexpr uint32_t kPyramidStops = 0x1, kPyramidLateSpeed = 0x4;
constexpr int32_t kPyramidLateSteps = 30, kPulseSteps = 550, kPulsePeriod = 6;
constexpr float kPulseSpeed = 1.18f, kPulseAccel = 0.01f;
constexpr uint8_t kPyramidFlicker = 3;
constexpr uint32_t kPyramidFlickerFlags = 5, kPyramidPlainFlags = 1;

// Flight along the local z axis of m_matrix.
void PyramidFly(CEffectPrim& p) {
    // The acceleration counts before the move: speed 1 with acceleration 0.1 covers 1.1, then 1.2.
    // The position is rebuilt from anchor plus offset, so an owner's movement carries the pyramid
    // along without losing the distance flown.
    p.m_speed += p.m_speedAccel;
    p.m_velocity.Transform({0, 0, p.m_speed}, p.m_matrix);
    p.m_offset.Add(p.m_velocity);
    p.m_pos = p.m_anchor;
    p.m_pos.Add(p.m_offset);
}

bool StepPyramid(CEffectPrim& p) {
    p.m_anchor = PrimOwnerAnchor(p);
    if (p.m_frame == p.m_changeFrame) {
        p.m_speed = p.m_nextSpeed;
        p.m_speedAccel = p.m_nextSpeedAccel;
    }
    PyramidFly(p);
    // Tested after the flight, so the stopping frame still moves and the standstill begins with
    // the next one.
    if ((p.m_flags & kPyramidStops) && p.m_frame == p.m_period) p.m_speedAccel = p.m_speed = 0;
    // A pyramid that speeds up late keeps the colour it was launched with.
    if (p.m_flags & kPyramidLateSpeed) {
        if (p.m_frame == p.m_duration - kPyramidLateSteps) {
            p.m_speed = p.m_nextVelocity.y;
            p.m_speedAccel = p.m_nextAccel.y;
        }
        return true;
    }
    p.AlphaStep();
    return true;
}

// Every three steps the speed swaps between the launcher's and a fixed pulse, for its first 550 steps.
bool StepPulsedPyramid(CEffectPrim& p) {
    p.m_anchor = PrimOwnerAnchor(p);
    if (p.m_frame < kPulseSteps) {
        // The pulse set at frame 5 flies at 1.19, 1.20 and 1.21 before frame 8 restores the
        // launcher's speed.
        if (p.m_frame % kPulsePeriod == 2) {
            p.m_speed = p.m_nextSpeed;
            p.m_speedAccel = p.m_nextSpeedAccel;
        } else if (p.m_frame % kPulsePeriod == 5) {
            p.m_speed = kPulseSpeed;
            p.m_speedAccel = kPulseAccel;
        }
    } else if (p.m_frame == kPulseSteps) {
        // Starts the launcher's speed afresh, dropping the acceleration gathered since frame 548;
        // from here on it builds up undisturbed.
        p.m_speed = p.m_nextSpeed;
        p.m_speedAccel = p.m_nextSpeedAccel;
    }
    PyramidFly(p);
    p.AlphaStep();
    return true;
}

void DrawPyramid(CEffectPrim& p, const Matrix& view) {
    const float s = p.m_scale, h = p.m_height;
    const Vector3d corners[4][2] = {{{-s, -s, 0}, {s, -s, 0}},
                                    {{-s, -s, 0}, {-s, s, 0}},
                                    {{-s, s, 0}, {s, s, 0}},
                                    {{s, s, 0}, {s, -s, 0}}};
    const bool flicker = p.m_layers[0].flag() == kPyramidFlicker;
    if (flicker) {
        const uint32_t red = 40 + uint32_t(std::rand() % 11);
        const uint32_t green = 40 + uint32_t(std::rand() % 11);
        // Replaces the stored colour on each flickering draw, alpha 255 included: red 45 and green
        // 40 give 0xFF2D28FF.
        p.m_argb = 0xFF0000FFu | red << 16 | green << 8;
    }
    const Vector3d apex = PrimLocalPoint(0, 0, h, p.m_matrix2, p.m_pos);
    CTexture* texture = p.TextureAt(0);
    for (int k = 0; k < 4; ++k) {
        const Vector3d& a = corners[k][0];
        const Vector3d& b = corners[k][1];
        // The four sides take neighbouring fifths of the texture, 0 to 0.8 across, with v 1 at the
        // base and 0 at the apex.
        const float u = 0.2f * float(k), u2 = 0.2f * float(k + 1);
        SubmitWorldTriangle({{PrimLocalPoint(a.x, a.y, a.z, p.m_matrix2, p.m_pos), u, 1},
                             {apex, u, 0},
                             {PrimLocalPoint(b.x, b.y, b.z, p.m_matrix2, p.m_pos), u2, 1}},
                            view, p.m_argb, texture, flicker ? kPyramidFlickerFlags : kPyramidPlainFlags,
                            flicker ? PrimBlends{kBlendSrcAlpha, kBlendOne} : PrimBlends{});
    }
}

}  // namespace

std::span<const PrimRow> PyramidPrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {9, StepPyramid, DrawPyramid},
        {117, StepPulsedPyramid, DrawPyramid},
    };
    return kRows;
}
