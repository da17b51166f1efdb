// C3dGround15's cell walk: each visible cell once per frame, its water and its surfaces in the plain or
// the lit style.
#include <algorithm>

#include "actor/darkness_flag.h"
#include "effect/screen_tint.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "world/ground15.h"

namespace {

// Draws the ground cells of a rectangle, each at most once per frame, in a plain or a lit style.
// The walk stamps a cell with the frame number before handing it to the style's callback, and both
// styles share that stamp, so the first call to reach a cell in a frame decides how it looks. Each
// surface is then projected, dropped if clipping finds it off the viewport, coloured, and queued
// with the renderer as one or two quads.
constexpr uint32_t kCellSeeThroughAlpha = 0x80000000;

// Replaces the alpha rather than scaling it: 0xFF336699 becomes 0x80336699.
uint32_t HalfAlpha(uint32_t colour) { return (colour & 0xFFFFFF) | kCellSeeThroughAlpha; }

// Scales red by x, green by y and blue by z, keeping alpha. The clamp stops a channel from
// spilling into its neighbour: 200 at a factor of 1.5 is 300 and becomes 255.
uint32_t Tinted(uint32_t colour, const Vector3d& factor) {
    const auto channel = [&](int shift, float f) {
        return static_cast<uint32_t>(
            std::clamp(static_cast<float>(colour >> shift & 0xFF) * f, 0.0f, 255.0f));
    };
    return (colour & 0xFF000000) | channel(16, factor.x) << 16 | channel(8, factor.y) << 8 |
           channel(0, factor.z);
}

// The surface's four projected vertices; false when clip is set and they lie wholly off the viewport.
bool ProjectCellSurface(const CSceneRenderer& renderer, const GroundSurface& surface, const Matrix& view,
                        bool clip, float xyzw[4][4]) {
    for (int k = 0; k < 4; ++k)
        renderer.ProjectPoint({surface.v[k].x, surface.v[k].y, surface.v[k].z}, view, xyzw[k]);
    if (!clip) return true;
    // The braces choose the std::minmax overload that returns values, so nothing refers to
    // temporaries that have ended.
    const auto [minX, maxX] = std::minmax({xyzw[0][0], xyzw[1][0], xyzw[2][0], xyzw[3][0]});
    const auto [minY, maxY] = std::minmax({xyzw[0][1], xyzw[1][1], xyzw[2][1], xyzw[3][1]});
    // Tests the bounding box of the four points: on a viewport 800 wide, a least x of 800 is off
    // and 799.5 is kept. A surface that only partly overlaps is submitted whole.
    return !(minX >= static_cast<float>(renderer.GetWidth()) || maxX < 0 ||
             minY >= static_cast<float>(renderer.GetHeight()) || maxY < 0);
}

// One quad of the surface with the given colours, texture coordinates and texture.
void SubmitCellQuad(CSceneRenderer& renderer, const float xyzw[4][4], const uint32_t colours[4],
                    const GroundSurface& surface, bool lightmap, uint32_t flags) {
    RenderPrim* quad = renderer.AllocPrim();
    for (int k = 0; k < 4; ++k) {
        quad->SetVertexXYZW(k, xyzw[k]);
        quad->quad[k].diffuse = colours[k];
        quad->quad[k].specular = 0xFF000000;
        quad->quad[k].u = lightmap ? surface.v[k].lu : surface.v[k].u;
        quad->quad[k].v = lightmap ? surface.v[k].lv : surface.v[k].v;
    }
    quad->texture = lightmap ? surface.lightmapPage : surface.texture;
    renderer.AddPrim(quad, flags);
}

void DrawPlainSurface(CSceneRenderer& renderer, const GroundSurface& surface, const Matrix& view, bool clip) {
    float xyzw[4][4];
    if (!ProjectCellSurface(renderer, surface, view, clip, xyzw)) return;
    uint32_t colours[4];
    for (int k = 0; k < 4; ++k) colours[k] = HalfAlpha(surface.v[k].colour);
    SubmitCellQuad(renderer, xyzw, colours, surface, false, kPrimGround);
}

void DrawLitSurface(CSceneRenderer& renderer, const GroundSurface& surface, const Matrix& view, bool clip) {
    float xyzw[4][4];
    if (!ProjectCellSurface(renderer, surface, view, clip, xyzw)) return;
    const Vector3d factor = CScreenTint::GetColourFactor();
    // DarknessFlag turns see-through off. A see-through surface takes half alpha instead of the
    // screen tint, not on top of it.
    const bool seeThrough = !DarknessFlag && surface.seeThrough;
    uint32_t colours[4];
    for (int k = 0; k < 4; ++k)
        colours[k] = seeThrough ? HalfAlpha(surface.v[k].colour) : Tinted(surface.v[k].colour, factor);
    // With both settings on, one primitive carries both textures and both coordinate sets, so the
    // two separate quads below must be skipped.
    if (g_displaySettings.multiTexture && g_sceneRendererState.lightMapOn) {
        RenderPrim2Tex* quad = renderer.AllocPrim2Tex();
        for (int k = 0; k < 4; ++k) {
            TLVertex2& v = quad->quad[k];
            v = {xyzw[k][0], xyzw[k][1],     xyzw[k][2],     xyzw[k][3],      colours[k],
                 0xFF000000, surface.v[k].u, surface.v[k].v, surface.v[k].lu, surface.v[k].lv};
        }
        quad->texture0 = surface.texture;
        quad->texture1 = surface.lightmapPage;
        renderer.AddPrim2Tex(quad);
        return;
    }
    // Without multitexturing the lightmap goes in as its own quad at the same positions and
    // colours. With lightmaps off only the texture quad is left.
    if (g_sceneRendererState.lightMapOn)
        SubmitCellQuad(renderer, xyzw, colours, surface, true, kPrimLightMap);
    SubmitCellQuad(renderer, xyzw, colours, surface, false, kPrimGround);
}

}  // namespace

// Right and bottom are inclusive. An empty grid or a missing renderer draws nothing.
template <typename DrawCell>
void C3dGround15::WalkCells(int32_t left, int32_t top, int32_t right, int32_t bottom, DrawCell draw) {
    if (!g_sceneRendererState.renderer || m_cells.empty()) return;
    const int32_t frame = g_sceneRendererState.renderer->TotalFrames();
    // The rectangle comes from the quadtree; kept to the grid all the same.
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, m_width - 1), bottom = std::min(bottom, m_height - 1);
    for (int32_t j = top; j <= bottom; ++j)
        for (int32_t i = left; i <= right; ++i) {
            GroundCell& cell = m_cells[static_cast<size_t>(i) + static_cast<size_t>(j) * m_width];
            // Rectangles may overlap, and a second visit would blend see-through surfaces twice.
            // The stamp is set even when clipping then drops all of the cell's surfaces, so a
            // later call in the same frame does not try again.
            if (cell.lastDrawnFrame == frame) continue;
            cell.lastDrawnFrame = frame;
            draw(i, j, cell);
        }
}

void C3dGround15::RenderCells(const Matrix& view, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              bool clip) {
    WalkCells(left, top, right, bottom, [&](int32_t, int32_t, GroundCell& cell) {
        // Any of the three can be null, as when the cube names no surface or the cell is at the
        // grid's edge.
        for (const GroundSurface* surface : {cell.top, cell.front, cell.right})
            if (surface) DrawPlainSurface(*g_sceneRendererState.renderer, *surface, view, clip);
    });
}

void C3dGround15::RenderWater(const Matrix& view, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              bool clip) {
    WalkCells(left, top, right, bottom, [&](int32_t i, int32_t j, GroundCell& cell) {
        // Shares the walk's single visit with the surfaces, so the water too is handled at most
        // once per cell and frame.
        DrawWater(view, i, j, cell);
        for (const GroundSurface* surface : {cell.top, cell.front, cell.right})
            if (surface) DrawLitSurface(*g_sceneRendererState.renderer, *surface, view, clip);
    });
}
