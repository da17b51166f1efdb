// What the camera-facing glow families share: the camera's yaw and pitch kept in layers 0 and 1, the
// one-degree wander of an angle between random targets, turned squares and whole-texture quads.
#pragma once
#include <cstdint>

#include "effect/prim/effect_prim.h"

// Stores the running camera's yaw and pitch in m_layers[0].angle and m_layers[1].angle, both whole
// degrees 0..359; stores nothing and answers false while no game runs.
bool FacePrimToCamera(CEffectPrim& prim);
// These families run only inside the game: without it they draw nothing.
bool PrimGameRuns();
// Walks angle one degree toward target; on arrival a new random target lies behind it, low on the
// way up and high on the way down, so the angle bounces between random turning points.
void WanderDegree(float& angle, float& target);
// Whole degrees brought into 0..359 from either side.
int FoldDegrees(int degrees);
// The point r from the centre at the whole degrees in the x-z plane.
Vector3d OnFlatCircle(float r, int degrees, float y = 0);
// The corners of a square standing on its point, at 45, 135, 225 and 315 degrees.
inline constexpr int kDiagonalSquareDegrees[4] = {45, 135, 225, 315};
// Four points of radius r at the whole degrees, turned by the stored pitch and yaw to face the camera.
void CameraSquare(const CEffectPrim& prim, float r, const int (&degrees)[4], Vector3d (&out)[4]);
// The same, placed at the point.
void CameraSquareAt(const CEffectPrim& prim, float r, const int (&degrees)[4], const Vector3d& at,
                    Vector3d (&out)[4]);

struct QuadLook {
    uint16_t blend;  // 0 additive, 1 alpha-blended
    uint8_t slot;
    bool absolute;
    uint8_t red, green, blue;
    bool onTop;
};

// The four points in order over the whole texture (u 0 to 1, v 1 to 0); an alpha outside 0..255 is
// brought into it, so that it cannot spill over the packed colour.
void EmitWholeQuad(CEffectPrim& prim, int32_t* counter, int alpha, const Vector3d (&p)[4], const Matrix& view,
                   const QuadLook& look);
