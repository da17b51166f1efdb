// Building C3dGround15 from a ground file: cells, their top, front and right surfaces and normals.
#include <cmath>
#include <string>

#include "render/texture_cache.h"
#include "res/ground_res.h"
#include "res/model_texture.h"
#include "world/ground15.h"
#include "world/texture_scale.h"

namespace {

// Turns a ground resource into cells whose top, front and right pointers lead into one shared
// surface array, and gathers face normals for the lighting pass. The order matters: the cells must
// exist before the normals are sized, the lightmap slots before surfaces point at them, and the
// surface array must have its final size before cells point into it. Lighting comes last, once the
// normals are known.
Vector3d Point(float x, float y, float z) { return {x, y, z}; }

// normalise((c - b) x (c - a))
Vector3d FaceNormal(const Vector3d& a, const Vector3d& b, const Vector3d& c) {
    // For a flat cell with a = (0,0,0), b = (10,0,0), c = (0,0,10) this gives (0,1,0); swapping
    // two corners would flip the sign.
    Vector3d cb, ca, n;
    Vector3d::Subtract(cb, c, b);
    Vector3d::Subtract(ca, c, a);
    n.Cross(cb, ca);
    n.Normalize();
    return n;
}

// The texture stays referenced while a surface shows it, so a purge cannot take it away.
CTexture* AcquireSurfaceTexture(const CGndRes& res, int16_t index) {
    // The default texture gets a reference by hand, so that ReleaseSurfaceTexture can release it
    // like any other.
    if (index < 0 || index >= static_cast<int32_t>(res.m_textureNames.size())) {
        g_textureCache.DefaultTexture()->AddRef();
        return g_textureCache.DefaultTexture();
    }
    return AcquireModelTexture(std::string(res.m_textureNames[static_cast<size_t>(index)]));
}

}  // namespace

void C3dGround15::ReleaseSurfaceTexture(GroundSurface& s) {
    if (s.texture) ReleaseModelTexture(s.texture);
    s.texture = nullptr;
}

void C3dGround15::Build(const CGndRes& res, const Vector3d& lightDirection, const Vector3d& diffuse,
                        const Vector3d& ambient) {
    if (!std::isfinite(res.m_zoom) || res.m_zoom <= 0) {
        // Nothing can be placed on such a grid; every query then answers as outside it.
        Create(0, 0);
        m_lightmaps = LightmapAtlas{};
        return;
    }
    Create(res.m_width, res.m_height);
    std::vector<std::array<Vector3d, 4>> normals(m_cells.size());
    m_zoom = res.m_zoom;
    BuildLightmaps(res);
    // A negative count becomes 0. Resizing the array after BuildCells could leave the cells'
    // surface pointers dangling.
    m_surfaces.resize(static_cast<size_t>(std::max(res.m_surfaceCount, 0)));
    BuildCells(res, normals);
    LightCells(normals, lightDirection, diffuse, ambient);
}

// Fills surface index of the resource with the corners p, or answers null when the index names none.
GroundSurface* C3dGround15::FillSurface(const CGndRes& res, int32_t index, const Vector3d p[4]) {
    const GndSurface* source = res.GetSurface(index);
    // A negative index turns into a huge size_t and fails the bounds check too.
    if (!source || static_cast<size_t>(index) >= m_surfaces.size()) return nullptr;
    GroundSurface& s = m_surfaces[static_cast<size_t>(index)];
    // Cubes may name the same surface, so a texture from an earlier fill is released first; the
    // last fill's corners stand.
    ReleaseSurfaceTexture(s);
    // Byte 0 lands in the lowest bits: 0x10, 0x20, 0x30, 0xFF give 0xFF302010.
    s.colour = uint32_t{source->colour[0]} | uint32_t{source->colour[1]} << 8 |
               uint32_t{source->colour[2]} << 16 | uint32_t{source->colour[3]} << 24;
    s.texture = AcquireSurfaceTexture(res, source->texture);
    float su, sv;
    GetTextureScale(*s.texture, su, sv);
    // A lightmap index past the slots leaves slot and page null and the lightmap coordinates 0.
    s.slot = source->lightmap < m_lightmaps.slots.size() ? &m_lightmaps.slots[source->lightmap] : nullptr;
    s.lightmapPage = s.slot ? s.slot->page : nullptr;
    for (int k = 0; k < 4; ++k) {
        GroundVertex& v = s.v[k];
        v.x = p[k].x, v.y = p[k].y, v.z = p[k].z;
        v.u = source->u[k] * su;
        v.v = source->v[k] * sv;
        v.lu = s.slot ? s.slot->lu[k] : 0;
        v.lv = s.slot ? s.slot->lv[k] : 0;
    }
    return &s;
}

void C3dGround15::BuildCells(const CGndRes& res, std::vector<std::array<Vector3d, 4>>& normals) {
    // The grid is centred on the origin with an integer half: width 5 at zoom 10 runs from x = -20
    // to 30, width 4 from -20 to 20.
    const auto xAt = [&](int32_t i) { return static_cast<float>(i - m_width / 2) * m_zoom; };
    const auto zAt = [&](int32_t j) { return static_cast<float>(j - m_height / 2) * m_zoom; };
    for (int32_t j = 0; j < m_height; ++j) {
        for (int32_t i = 0; i < m_width; ++i) {
            const GndCube& cube = *res.GetCube(i, j);
            const size_t at = static_cast<size_t>(i) + static_cast<size_t>(j) * m_width;
            GroundCell& cell = m_cells[at];
            const float x0 = xAt(i), x1 = xAt(i + 1), z0 = zAt(j), z1 = zAt(j + 1);
            const float* h = cube.h;
            std::copy(h, h + 4, cell.h);
            cell.corner[0] = Point(x0, 0, z0), cell.corner[1] = Point(x1, 0, z0);
            cell.corner[2] = Point(x0, 0, z1), cell.corner[3] = Point(x1, 0, z1);

            const Vector3d top[4] = {Point(x0, h[0], z0), Point(x1, h[1], z0), Point(x0, h[2], z1),
                                     Point(x1, h[3], z1)};
            if ((cell.top = FillSurface(res, cube.top, top))) {
                // The centre light is doubled and capped, so 100 becomes 200 and 150 becomes 255.
                // Without a slot the cell keeps the colour it had.
                if (cell.top->slot) {
                    for (int c = 0; c < 3; ++c)
                        m_cellColours[at][c] =
                            static_cast<uint8_t>(std::min(255, 2 * cell.top->slot->centre[c]));
                }
                // The top is split along the diagonal between corners 1 and 2, with both triangles
                // wound alike so their normals agree.
                normals[at][0] = FaceNormal(top[0], top[1], top[2]);
                normals[at][1] = FaceNormal(top[2], top[1], top[3]);
            }
            // The wall joins this cell's edge at z1 to the next row's edge at the same z, so the
            // last row has none.
            if (j < m_height - 1) {
                const float* below = res.GetCube(i, j + 1)->h;
                const Vector3d wall[4] = {Point(x0, h[2], z1), Point(x1, h[3], z1), Point(x0, below[0], z1),
                                          Point(x1, below[1], z1)};
                // Only the first corner pair decides the direction: h[2] = 0 gives +1 for a
                // neighbour at -10 or 0, and -1 for one at 10.
                if ((cell.front = FillSurface(res, cube.front, wall)))
                    normals[at][2] = Point(0, 0, below[0] <= h[2] ? 1.0f : -1.0f);
            }
            // As for the front, but along x1 against the next column; the corners start at z1 and
            // go to z0.
            if (i < m_width - 1) {
                const float* right = res.GetCube(i + 1, j)->h;
                const Vector3d wall[4] = {Point(x1, h[3], z1), Point(x1, h[1], z0), Point(x1, right[2], z1),
                                          Point(x1, right[0], z0)};
                if ((cell.right = FillSurface(res, cube.side, wall)))
                    normals[at][3] = Point(right[2] <= h[3] ? 1.0f : -1.0f, 0, 0);
            }
        }
    }
}
