// C3dGround: the empty operations of the base ground and the attribute-cell heights.
#include "world/ground.h"

#include "render/texture.h"
#include "res/altitude_res.h"

// Gives every terrain operation a body that does nothing, so a plain ground can be called like a
// built one and a derived ground overrides what it supports. Only the corner height query does
// work here, reading the attribute grid.
C3dGround::~C3dGround() = default;

void C3dGround::Create(int32_t, int32_t) {}
void C3dGround::Build(const CGndRes&, const Vector3d&, const Vector3d&, const Vector3d&) {}
void C3dGround::Reset() {}
void C3dGround::EndFrame(const Matrix&) {}
void C3dGround::RenderCells(const Matrix&, int32_t, int32_t, int32_t, int32_t, bool) {}
void C3dGround::RenderWater(const Matrix&, int32_t, int32_t, int32_t, int32_t, bool) {}
// The outputs keep what the caller put in them, so they need starting values.
void C3dGround::GetCellHeightRange(int32_t, int32_t, float&, float&) const {}
void C3dGround::GetRectHeightRange(int32_t, int32_t, int32_t, int32_t, float&, float&) const {}
void C3dGround::PickRay(const Ray&, int32_t, int32_t, float) {}
bool C3dGround::NeedsPostBuild() const { return false; }
void C3dGround::PostBuild() {}
// Returns 0 and leaves the three colours unwritten.
int32_t C3dGround::GetHalfCellValue(int32_t, int32_t, float&, float&, float&) const { return 0; }
void C3dGround::DrawGrid(const Matrix&, int32_t, int32_t, uint32_t) {}
void C3dGround::Deform(float, int32_t, int32_t) {}
void C3dGround::DrawCellSprite(const Matrix&, int32_t, int32_t, uint32_t, CTexture*, const float*) {}

// Writes only the y values; x and z stay as passed. Without attributes, or outside their grid,
// corners is untouched.
bool C3dGround::GetCellHeights(Vector3d corners[4], int32_t a, int32_t b) const {
    const CAttrCell* cell = m_attributes ? m_attributes->GetCell(a, b) : nullptr;
    if (!cell) return false;
    for (int k = 0; k < 4; ++k) corners[k].y = cell->h[k];
    return true;
}
