// Flat shapes as screen quads on the renderer's screen list.
#include "render/primitives_2d.h"

#include <bit>
#include <cmath>
#include <vector>

#include "math/vector3d.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/altitude_res.h"

namespace {

// Builds flat shapes from four-corner quads and queues them on the scene renderer's screen list.
// Rectangles go to QueueQuad through RectQuad; lines become bands, drawn as free quads through
// DrawQuad, and the ground grid is projected to screen points joined by such lines. Everything
// ends in QueueQuad, which does nothing while there is no renderer. Shapes are queued in call
// order, and nothing is kept between calls but the grid hook.
constexpr uint32_t kScreenFlags = 0x201;
constexpr float kRectZ = std::bit_cast<float>(0x358637BDu), kRectRhw = std::bit_cast<float>(0x3F7FFFEFu);
constexpr float kGridSpacing = 5.0f;
GroundGridHook g_groundGridHook = nullptr;

void QueueQuad(const Vector2d (&corners)[4], float z, float rhw, bool textured, CTexture* texture,
               uint32_t color) {
    if (!g_sceneRendererState.renderer) return;
    RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
    prim->texture = texture;
    for (int i = 0; i < 4; ++i) {
        TLVertex& v = prim->quad[i];
        v.x = corners[i].x, v.y = corners[i].y, v.z = z, v.rhw = rhw, v.diffuse = color;
        // Bit 0 of the corner index is u and bit 1 is v, so corners have to come as top left, top
        // right, bottom left, bottom right. Going around the outline instead would cross the quad.
        v.u = textured ? float(i & 1) : 0.0f, v.v = textured ? float(i >> 1) : 0.0f;
    }
    g_sceneRendererState.renderer->AddPrim(prim, kScreenFlags);
}

void RectQuad(int x, int y, int w, int h, bool textured, CTexture* texture, uint32_t color) {
    const float l = float(x), t = float(y), r = float(x + w), b = float(y + h);
    QueueQuad({{l, t}, {r, t}, {l, b}, {r, b}}, kRectZ, kRectRhw, textured, texture, color);
}

// The side offset of a line: width pixels to the line's left-hand normal; false for a zero length.
bool SideOffset(float x0, float y0, float x1, float y1, int width, float& length, Vector2d& unit,
                Vector2d& side) {
    length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // Start and end coincide, so there is no direction to divide out; callers then draw nothing.
    if (length == 0) return false;
    unit = {(x1 - x0) / length, (y1 - y0) / length};
    // Adds a quarter turn to the line's direction. From (0, 0) to (10, 0) with width 2, unit is
    // (1, 0) and side comes to about (0, 2), so the band lies toward larger y.
    const float angle = AngleFromCos(unit.x, unit.y) + 1.570796f;
    side = {std::cos(angle) * float(width), std::sin(angle) * float(width)};
    return true;
}

void Band(const Vector2d& a, const Vector2d& b, const Vector2d& side, CTexture* texture, uint32_t color) {
    // The corner order makes u run across the band's width and v along the line, from a to b.
    DrawQuad(a.x, a.y, a.x + side.x, a.y + side.y, b.x, b.y, b.x + side.x, b.y + side.y, texture, color);
}

}  // namespace

void Vector2d::Normalize() {
    const float inverse = 1 / Length();
    x *= inverse, y *= inverse;
}

float Vector2d::Length() const { return std::sqrt(x * x + y * y); }
void Vector2dAdd(Vector2d& out, const Vector2d& a, const Vector2d& b) { out = {a.x + b.x, a.y + b.y}; }
void Vector2dSubtract(Vector2d& out, const Vector2d& a, const Vector2d& b) { out = {a.x - b.x, a.y - b.y}; }

void DrawFilledRect(int x, int y, int w, int h, uint32_t color) {
    // Below this value the alpha byte is 0: 0x00FFFFFF returns here, 0x01FFFFFF is drawn.
    if (color < 0x01000000) return;
    RectQuad(x, y, w, h, false, g_textureCache.DefaultTexture(), color);
}

void DrawTexturedRect(int x, int y, int w, int h, uint32_t color, CTexture* texture) {
    RectQuad(x, y, w, h, true, texture ? texture : g_textureCache.DefaultTexture(), color);
}

void DrawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
              CTexture* texture, uint32_t color) {
    // A null texture is passed on as it is, where the rectangle functions put in the default
    // texture.
    QueueQuad({{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}, 0.8f, 1.0f, true, texture, color);
}

float AngleFromCos(float c, float s) {
    // acos covers only 0 to pi, so a negative s mirrors the angle into the other half: c = 0, s =
    // -1 gives 6.283184 - 1.570796 = 4.712388.
    const float a = std::acos(c);
    return s < 0 ? 6.283184f - a : a;
}

void DrawThickLine(float x0, float y0, float x1, float y1, int width, CTexture* texture, uint32_t color) {
    float length;
    Vector2d unit, side;
    if (!SideOffset(x0, y0, x1, y1, width, length, unit, side)) return;
    Band({x0, y0}, {x1, y1}, side, texture, color);
}

void DrawDashedLine(float x0, float y0, float x1, float y1, int dash, int width, CTexture* texture,
                    uint32_t color) {
    float length;
    Vector2d unit, side;
    if (!SideOffset(x0, y0, x1, y1, width, length, unit, side)) return;
    const Vector2d origin{x0, y0}, step{unit.x * float(dash), unit.y * float(dash)};
    Vector2d start = origin, end;
    Vector2dAdd(end, start, step);
    auto distance = [&](const Vector2d& p) {
        Vector2d d;
        Vector2dSubtract(d, p, origin);
        return d.Length();
    };
    Vector2d gap;
    step.Scale(gap, 0.5f);
    // Only whole dashes that end before the line does are drawn. With length 20 and dash 4, the
    // gap is 2 and the dashes are 0-4, 6-10 and 12-16; the next would end at 22. dash must not be
    // 0, since end would then never move.
    while (distance(end) < length) {
        Band(start, end, side, texture, color);
        Vector2dAdd(start, end, gap);
        Vector2dAdd(end, start, step);
    }
}

void DrawGroundGridOn(const C3dAttr& altitude, const Matrix& view, float x, float z, int columns, int rows,
                      uint32_t color) {
    if (!g_sceneRendererState.renderer || columns < 0 || rows < 0) return;
    std::vector<Vector2d> points;
    const int firstColumn = -(columns / 2), firstRow = -(rows / 2);
    for (int row = firstRow; row <= firstRow + rows; ++row)
        for (int column = firstColumn; column <= firstColumn + columns; ++column) {
            const float wx = x + kGridSpacing * float(column), wz = z + kGridSpacing * float(row);
            const Vector3d p{wx - 2.5f, altitude.GetHeight(wx, wz), wz - 2.5f};
            float sx, sy, rhw;
            g_sceneRendererState.renderer->ProjectVertex(p, view, sx, sy, rhw);
            points.push_back({sx, sy});
        }
    const size_t across = size_t(columns) + 1, down = size_t(rows) + 1;
    for (size_t c = 0; c < across; ++c) {
        // Points lie row by row, across to a row. With 4 columns and 2 rows there are 15, and
        // column 1 runs from point 1 to 2 * 5 + 1 = 11.
        const size_t last = rows * across + c;
        if (last < points.size())
            DrawThickLine(points[c].x, points[c].y, points[last].x, points[last].y, 2, nullptr, color);
    }
    for (size_t r = 0; r < down; ++r) {
        // In the same grid, row 2 runs from point 10 to point 14.
        const size_t first = r * across, last = first + columns;
        if (last < points.size())
            DrawThickLine(points[first].x, points[first].y, points[last].x, points[last].y, 2, nullptr,
                          color);
    }
}

void SetGroundGridHook(GroundGridHook hook) { g_groundGridHook = hook; }

void DrawGroundGrid(float x, float, float z, int columns, int rows, uint32_t color) {
    if (g_groundGridHook) g_groundGridHook(x, z, columns, rows, color);
}
