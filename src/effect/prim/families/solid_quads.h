// What the prism, beam, card, shell, box and band families share: a quad painted over the whole
// texture of slot 0, safe whole degrees and colour bytes from launcher floats, and the arc guard.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "effect/prim/effect_prim.h"

// Blend modes of CEffectPrim::EmitQuad: added onto the scene, or blended over it.
inline constexpr uint16_t kQuadAdditive = 0, kQuadBlended = 1;

struct QuadPaint {
    int32_t alpha;
    uint16_t blend;
    uint8_t red, green, blue;
    bool absolute;
    bool onTop = false;
};

// The quad with u 0 to 1 and v from 1 at p0, p1 to 0 at p2, p3, from texture slot 0.
void EmitFullQuad(CEffectPrim& prim, int32_t* counter, const QuadPaint& paint, const Vector3d& p0,
                  const Vector3d& p1, const Vector3d& p2, const Vector3d& p3, const Matrix& view);
// A launcher's float truncated toward zero; NaN gives 0 and the far ends stay within int16.
int32_t SolidWholeDegree(float angle);
// A launcher's colour float as a byte: truncated, 0..255.
uint8_t SolidColourByte(float value);
// An angle of 360 or more brought back once.
inline int32_t SolidWrap360(int32_t angle) { return angle >= 360 ? angle - 360 : angle; }
inline Vector3d SolidPlus(const Vector3d& a, const Vector3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
// Whether an arc of sweep degrees walked in steps of sweep / divisions from the start angles stays
// within the degree tables; an arc that cannot be walked counts as a step of 0 for the shared guard.
// A negative sweep is no arc, and no mistake.
bool SolidArcWalkable(int32_t sweep, int32_t divisions, std::initializer_list<int32_t> starts);
// Layer 0's angle = 360 - the camera's longitude, layer 1's = 450 - its latitude (less 360 at 360).
void SolidFaceCamera(CEffectPrim& prim);
// m_pos = the owner effect's position, when there is an owner.
void SolidFollowOwner(CEffectPrim& prim);
// The actor the owner effect is attached to; null once it has left (or without an owner).
const CRenderObject* SolidSourceActor(const CEffectPrim& prim);
// The layer's flag byte, read from a const layer.
inline uint8_t SolidFlag(const PrimLayer& layer) { return layer.bytes[0]; }
// Visits (point index, angle) along an arc walked from start in steps of sweep / divisions while
// within the sweep; a full turn closes exactly on start. Only for arcs SolidArcWalkable allowed.
template <typename Visit>
void SolidWalkArc(int32_t sweep, int32_t divisions, int32_t start, Visit visit) {
    const int32_t step = sweep / divisions;
    for (int32_t s = 0, j = 0; s <= sweep; s += step, ++j)
        visit(j, sweep == 360 && s == 360 ? start : SolidWrap360(start + s));
}
