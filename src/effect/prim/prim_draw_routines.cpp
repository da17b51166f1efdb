// The draw routines the families share: quads into the renderer's triangle blocks, the strip-cell quad with
// its colour presets, the owner's tint, the whole-degree rotation and angle, the sprite row depth.
#include <algorithm>
#include <cmath>

#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

// Turns four corners into two textured triangles and hands them to the scene renderer. The three
// quad emitters settle colour, blend factors, texture coordinates and corner positions, then leave
// projection and submission to EmitTriangles. They share the caller's triangle counter and draw
// nothing once it reaches the limit or while there is no renderer. The owner's colour and
// destination blend overrides replace the caller's or the preset's choice, except that EmitQuad's
// opaque mode keeps its own blend. The rotation and angle helpers read whole-degree tables.
constexpr uint16_t kPrimOpaqueBlend = 10;
// Counted in triangles and tested once per quad, before two are added: from 0, the 255th quad
// brings the counter to 510 and the next is refused.
constexpr int32_t kPrimTriangleLimit = 510;
constexpr float kPrimOnTopDepth = 1e-9f;

struct StripPreset {
    uint8_t red, green, blue;
    uint32_t destBlend;
    int32_t alpha;  // -1: the caller's
    float top;
};

constexpr StripPreset kDefaultPreset = {255, 255, 255, kBlendOne, -1, 1.0f};

// Presets by the whole part of m_scale; those missing use the default.
constexpr std::pair<int, StripPreset> kStripPresetRows[] = {
    {0, {255, 255, 255, kBlendInvSrcAlpha, -1, 1.0f}},
    {1, {255, 175, 175, kBlendOne, -1, 1.0f}},
    {2, {195, 195, 255, kBlendInvSrcAlpha, -1, 1.0f}},
    {3, {255, 255, 255, kBlendInvSrcAlpha, 80, 1.0f}},
    {4, {100, 100, 255, kBlendOne, -1, 1.0f}},
    {6, {255, 100, 100, kBlendOne, -1, 1.0f}},
    {7, {100, 255, 100, kBlendOne, -1, 1.0f}},
    {8, {255, 255, 170, kBlendOne, -1, 1.0f}},
    {9, {140, 210, 140, kBlendOne, -1, 1.0f}},
    {10, {255, 89, 182, kBlendOne, -1, 1.0f}},
    {11, {170, 170, 255, kBlendOne, -1, 1.0f}},
    {12, {50, 50, 50, kBlendInvSrcAlpha, -1, 1.0f}},
    {13, {255, 50, 255, kBlendInvSrcAlpha, -1, 1.0f}},
    {14, {120, 120, 255, kBlendInvSrcAlpha, -1, 1.0f}},
    {15, {10, 255, 10, kBlendOne, -1, 1.0f}},
    {16, {20, 255, 20, kBlendOne, -1, 1.0f}},
    {17, {0, 0, 255, kBlendOne, -1, 1.0f}},
    {18, {255, 0, 0, kBlendOne, -1, 1.0f}},
    {19, {0, 255, 0, kBlendOne, -1, 1.0f}},
    {20, {255, 255, 0, kBlendOne, -1, 1.0f}},
    {21, {255, 0, 255, kBlendOne, -1, 1.0f}},
    {22, {0, 255, 255, kBlendOne, -1, 1.0f}},
    {23, {41, 94, 188, kBlendInvSrcAlpha, -1, 1.0f}},
    {40, {70, 70, 255, kBlendOne, -1, 1.0f}},
    {41, {30, 30, 255, kBlendOne, -1, 1.0f}},
    {100, {250, 250, 255, kBlendInvSrcAlpha, -1, 0.9f}},
};

// The range test comes before the cast because converting NaN or a huge float to int is undefined.
// The cast drops the fraction: 3.7 picks row 3, -0.5 picks row 0, and 5.0 has no row and gets the
// default.
const StripPreset& PresetOf(float scale) {
    if (!(scale > -1.0f && scale < 101.0f)) return kDefaultPreset;
    const int preset = int(scale);
    for (const auto& [number, row] : kStripPresetRows)
        if (number == preset) return row;
    return kDefaultPreset;
}

// Alpha goes in the top byte, so 128 with 255, 175, 175 gives 0x80FFAFAF. Bits of alpha above the
// low eight are shifted out, so callers keep it within 0 to 255.
uint32_t Packed(uint16_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

struct Corner {
    Vector3d p;
    float u, v;
};

// An on-top vertex keeps its projected x and y but takes a fixed depth near 0 and an rhw of 1, so
// its distance no longer affects either.
void Fill(TLVertex& out, const Corner& c, const float (&xyzw)[4], uint32_t colour, bool onTop) {
    out.x = xyzw[0];
    out.y = xyzw[1];
    out.z = onTop ? kPrimOnTopDepth : xyzw[2];
    out.rhw = onTop ? 1.0f : xyzw[3];
    out.diffuse = colour;
    out.specular = 0xFF000000;
    out.u = c.u;
    out.v = c.v;
}

// Clamps and does not wrap: -90 reads entry 0, not 270. Callers bring angles into the table's
// range first.
int Degree(int16_t angle) { return std::clamp<int>(angle, 0, kTrigTableSize - 1); }

}  // namespace

// Each channel is overridden on its own: overrides of 200, -1, -1 replace red and leave the
// caller's green and blue.
void CEffectPrim::ApplyOwnerTint(uint8_t* red, uint8_t* green, uint8_t* blue) const {
    if (!m_owner) return;
    uint8_t* parts[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        if (m_owner->m_colourOverride[i] != -1) *parts[i] = uint8_t(m_owner->m_colourOverride[i]);
}

// Two triangles P0 P1 P2 and P3 P2 P0, counted and submitted as they are filled; the corners they
// share are projected once.
static void EmitTriangles(CEffectPrim& prim, int32_t* counter, const Corner (&c)[4], const Matrix& view,
                          uint32_t colour, CTexture* texture, uint32_t srcBlend, uint32_t destBlend,
                          bool onTop) {
    // The triangles share the P0 P2 diagonal but wind in opposite directions, so back-face culling
    // would drop one of them.
    static constexpr int kOrder[2][3] = {{0, 1, 2}, {3, 2, 0}};
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    float projected[4][4];
    for (int k = 0; k < 4; ++k) renderer->ProjectPoint(c[k].p, view, projected[k]);
    for (const auto& order : kOrder) {
        RenderPrim* block = renderer->AllocTriangleBlock(texture, srcBlend, destBlend);
        for (int k = 0; k < 3; ++k) Fill(block->quad[k], c[order[k]], projected[order[k]], colour, onTop);
        renderer->AddPrim(block, uint32_t(prim.m_renderFlags));
        ++*counter;
    }
}

void CEffectPrim::EmitQuad(int32_t* counter, uint16_t alpha, Vector3d p0, Vector3d p1, Vector3d p2,
                           Vector3d p3, const Matrix& view, uint16_t blendMode, uint8_t slot,
                           uint8_t absolute, uint8_t red, uint8_t green, uint8_t blue, float vBottom,
                           float vTop, float uLeft, float uRight, uint8_t onTop) {
    ApplyOwnerTint(&red, &green, &blue);
    if (*counter >= kPrimTriangleLimit || !g_sceneRendererState.renderer) return;
    Corner c[4] = {{p0, uLeft, vTop}, {p1, uRight, vTop}, {p2, uRight, vBottom}, {p3, uLeft, vBottom}};
    // Corners are offsets from m_pos unless absolute is set, in which case they are already world
    // positions.
    if (!absolute)
        for (Corner& corner : c)
            corner.p = {corner.p.x + m_pos.x, corner.p.y + m_pos.y, corner.p.z + m_pos.z};
    // Mode 10 overwrites what is behind it and ignores the owner's blend override. Mode 0 adds
    // light, and other modes blend by alpha.
    uint32_t src = kBlendOne, dest = kBlendZero;
    if (blendMode != kPrimOpaqueBlend) {
        src = kBlendSrcAlpha;
        dest = blendMode ? kBlendInvSrcAlpha : kBlendOne;
        if (m_owner && m_owner->m_destBlendOverride != -1) dest = uint32_t(m_owner->m_destBlendOverride);
    }
    EmitTriangles(*this, counter, c, view, Packed(alpha, red, green, blue), TextureAt(slot), src, dest,
                  onTop == 1);
}

void CEffectPrim::EmitBandQuad(int32_t* counter, int32_t segment, uint16_t alpha, Vector3d p0, Vector3d p1,
                               Vector3d p2, Vector3d p3, const Matrix& view, uint8_t blend, uint8_t red,
                               uint8_t green, uint8_t blue) {
    ApplyOwnerTint(&red, &green, &blue);
    if (*counter >= kPrimTriangleLimit || !g_sceneRendererState.renderer) return;
    // The texture is cut into 21 bands along v: segment 0 covers 0 to 1/21 and segment 20 ends at
    // 1.
    const float vNear = float(segment) / 21, vFar = float(segment + 1) / 21;
    Corner c[4] = {{p0, 1, vNear}, {p1, 1, vFar}, {p2, 0, vFar}, {p3, 0, vNear}};
    for (Corner& corner : c) corner.p = {corner.p.x + m_pos.x, corner.p.y + m_pos.y, corner.p.z + m_pos.z};
    uint32_t dest = blend ? kBlendInvSrcAlpha : kBlendOne;
    if (m_owner && m_owner->m_destBlendOverride != -1) dest = uint32_t(m_owner->m_destBlendOverride);
    EmitTriangles(*this, counter, c, view, Packed(alpha, red, green, blue), TextureAt(0), kBlendSrcAlpha,
                  dest, false);
}

void CEffectPrim::EmitStripQuad(int32_t* counter, int32_t cell, uint16_t alpha, Vector3d p0, Vector3d p1,
                                Vector3d p2, Vector3d p3, const Matrix& view, uint8_t slot) {
    if (*counter >= kPrimTriangleLimit || !g_sceneRendererState.renderer) return;
    // m_scale serves here as a preset number, not as a size.
    const StripPreset& preset = PresetOf(m_scale);
    uint8_t red = preset.red, green = preset.green, blue = preset.blue;
    ApplyOwnerTint(&red, &green, &blue);
    uint32_t dest = preset.destBlend;
    if (m_owner && m_owner->m_destBlendOverride != -1) dest = uint32_t(m_owner->m_destBlendOverride);
    // A preset alpha beats the caller's: row 3 draws at 80 whatever was passed, while -1 keeps the
    // argument.
    if (preset.alpha >= 0) alpha = uint16_t(preset.alpha);
    // Cells below 100 are 1/21 wide, so cell 5 spans about 0.238 to 0.286. Cells 100 and 101 pick
    // fixed strips a tenth wide, and higher numbers keep the strip set here.
    float uLeft = 0.55f, uRight = 0.65f;
    if (cell < 100) {
        uLeft = float(cell) / 21;
        uRight = float(cell + 1) / 21;
    } else if (cell == 100) {
        uLeft = 0.35f, uRight = 0.45f;
    } else if (cell == 101) {
        uLeft = 0.45f, uRight = 0.55f;
    }
    Corner c[4] = {{p0, uLeft, preset.top}, {p1, uRight, preset.top}, {p2, uRight, 0}, {p3, uLeft, 0}};
    for (Corner& corner : c) corner.p = {corner.p.x + m_pos.x, corner.p.y + m_pos.y, corner.p.z + m_pos.z};
    EmitTriangles(*this, counter, c, view, Packed(alpha, red, green, blue), TextureAt(slot), kBlendSrcAlpha,
                  dest, false);
}

// Turns the corners in place about the origin, pitch before yaw; swapping the two gives another
// result. A corner at (1, 0, 0) with yaw 90 and pitch 0 ends at about (0, 0, 1).
void RotateQuadXY(Vector3d* p0, Vector3d* p1, Vector3d* p2, Vector3d* p3, int16_t yaw, int16_t pitch) {
    const float cp = g_trigTables.cos[Degree(pitch)], sp = g_trigTables.sin[Degree(pitch)];
    const float cy = g_trigTables.cos[Degree(yaw)], sy = g_trigTables.sin[Degree(yaw)];
    for (Vector3d* p : {p0, p1, p2, p3}) {
        // z1 and x hold new values aside, since the lines after them still need the old z and x.
        const float z1 = p->z * cp - p->y * sp;
        p->y = p->z * sp + p->y * cp;
        const float x = p->x * cy - z1 * sy;
        p->z = p->x * sy + z1 * cy;
        p->x = x;
    }
}

// Gives the whole degree of a direction, from 0 to 360 inclusive: a y barely below 0 beside a
// positive x yields 360, not 0. A zero-length or NaN vector leaves the 180 set first.
void AngleFromVector(float x, float y, int16_t* result) {
    *result = 180;
    const float length = std::sqrt(x * x + y * y);
    if (!(length > 0)) return;
    const float nx = x / length, ny = y / length;
    // The tables hold cos 90 as a hair above 0: a hair of slack keeps the axes on their degree.
    constexpr float kSlack = 1e-6f;
    // Cosine falls from 0 to 180, so the first entry not above nx is the angle, rounded up to a
    // whole degree. The sign of y picks the half: (0, -1) stops at 90 and becomes 270.
    for (int i = 0; i <= 180; ++i)
        if (g_trigTables.cos[i] <= nx + kSlack) {
            *result = int16_t(ny >= 0 ? i : 360 - i);
            return;
        }
}

// The depth w changes linearly with the distance from centreY, and its reciprocal is returned: at
// centreY itself, a w of 4 gives 0.25. The sum must not reach 0.
float DepthRhwAtY(float y, float centreY, float w) { return 1 / ((y - centreY) * g_spriteDepthSlope + w); }
