// C3dNode drawing: projection, culling, colour choice and one renderer entry per texture run.
#include <algorithm>
#include <vector>

#include "actor/darkness_flag.h"
#include "effect/screen_tint.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/model_res.h"
#include "world/model_instance.h"
#include "world/model_node.h"

namespace {

// Fetched once per node before the face loop, so every vertex of one draw uses the same factors.
// alpha is the instance's, or 255 for a node without one, and also helps decide whether a run is
// blended.
struct DrawColours {
    Vector3d sceneFactor;
    Vector3d ambient;
    uint32_t alpha;
};

// Drops the colour's own alpha byte and truncates each product: 200 at 0.5 gives 100. Nothing is
// clamped here, so the factors must keep a channel within 0..255, or its bits would run into the
// channel above.
uint32_t Scaled(uint32_t colour, const Vector3d& f, uint32_t alpha) {
    const auto channel = [&](int shift, float k) {
        return static_cast<uint32_t>(static_cast<float>(colour >> shift & 0xFF) * k);
    };
    return alpha << 24 | channel(16, f.x) << 16 | channel(8, f.y) << 8 | channel(0, f.z);
}

// A face plus ground channel reaches 510; the product is held at 255.
uint32_t FromGroundLight(const int32_t* sums, const Vector3d& f, uint32_t alpha) {
    // The clamp comes before the cast, so a factor above 1 cannot spill into the next channel: 255
    // at 1.2 is 306 and is stored as 255.
    const auto channel = [](int32_t sum, float k) {
        return static_cast<uint32_t>(std::clamp(static_cast<float>(sum) * k, 0.0f, 255.0f));
    };
    return alpha << 24 | channel(sums[0], f.x) << 16 | channel(sums[1], f.y) << 8 | channel(sums[2], f.z);
}

bool OffScreen(const float* p[3], const CSceneRenderer& r) {
    const float minX = std::min({p[0][0], p[1][0], p[2][0]}), maxX = std::max({p[0][0], p[1][0], p[2][0]});
    const float minY = std::min({p[0][1], p[1][1], p[2][1]}), maxY = std::max({p[0][1], p[1][1], p[2][1]});
    if (minX >= static_cast<float>(r.GetWidth()) || maxX < 0 || minY >= static_cast<float>(r.GetHeight()) ||
        maxY < 0)
        return true;
    // In this mode the face's bounding rectangle must lie strictly within the clip bounds; a face
    // that touches or crosses an edge is dropped whole, not cut.
    return g_displaySettings.legacyBoard != 0 &&
           !(minX > static_cast<float>(r.m_clipLeft) && maxX < static_cast<float>(r.m_clipRight) &&
             minY > static_cast<float>(r.m_clipTop) && maxY < static_cast<float>(r.m_clipBottom));
}

}  // namespace

void C3dNode::Render(const Matrix& parent, bool mirrored, bool clip) {
    Matrix view;
    MatrixMultiply(view, m_local, parent);
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (renderer && m_textureCount > 0 && !m_faceRecords.empty()) {
        std::vector<float> projected(4 * m_mesh->m_vertices.size());
        renderer->ProjectPoints(m_mesh->m_vertices, view, projected.data());
        const DrawColours colours{CScreenTint::GetColourFactor(), CScreenTint::GetAmbient(),
                                  m_instance ? m_instance->m_alpha : 255u};
        // Sized as if no face were culled; used counts the vertices really written, so the kept
        // faces stay packed from the front.
        TLVertex* out = renderer->AllocVertices(static_cast<int>(3 * m_faceRecords.size()));
        size_t used = 0;
        // Faces are grouped only while neighbours share a texture index, so indices 0, 0, 1, 0
        // make three runs.
        for (size_t run = 0; run < m_faceRecords.size();) {
            const uint16_t textureIndex = m_mesh->m_faces[run].textureIndex;
            const size_t runStart = used;
            size_t f = run;
            for (; f < m_faceRecords.size() && m_mesh->m_faces[f].textureIndex == textureIndex; ++f) {
                const MeshFace& face = m_mesh->m_faces[f];
                const float* p[3] = {&projected[4 * face.vertex[0]], &projected[4 * face.vertex[1]],
                                     &projected[4 * face.vertex[2]]};
                if (clip && OffScreen(p, *renderer)) continue;
                // w is the winding of the projected triangle: (0,0), (0,10), (10,0) gives 100 > 0,
                // so true. Mirroring turns the winding round, so a one-sided face is skipped when
                // w equals mirrored.
                const bool w =
                    (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]) > (p[2][1] - p[0][1]) * (p[1][0] - p[0][0]);
                if (!face.twoSided && w == mirrored) continue;
                for (int k = 0; k < 3; ++k) {
                    TLVertex& v = out[used++];
                    v = TLVertex{p[k][0], p[k][1], p[k][2], p[k][3]};
                    v.u = m_faceRecords[f].uv[k][0];
                    v.v = m_faceRecords[f].uv[k][1];
                    const uint32_t colour = m_faceRecords[f].colour[k];
                    // The first match wins: darkness overrides see-through, which fixes alpha at
                    // 0x80 and ignores the scene factor. The ground light holds nine values a
                    // face, so face 2, corner 1 starts at 21.
                    if (DarknessFlag)
                        v.diffuse = Scaled(colour, colours.ambient, colours.alpha);
                    else if (m_seeThrough)
                        v.diffuse = (colour & 0xFFFFFF) | 0x80000000u;
                    else if (!g_sceneRendererState.lightMapOn)
                        v.diffuse = FromGroundLight(&m_groundLight[9 * f + 3 * k], colours.sceneFactor,
                                                    colours.alpha);
                    else
                        v.diffuse = Scaled(colour, colours.sceneFactor, colours.alpha);
                }
            }
            // A run whose faces were all culled adds no entry.
            if (used > runStart) {
                CTexture* texture = TextureOf(textureIndex);
                RenderPrim* block = renderer->AllocPrimBlock();
                block->vertices = out + runStart;
                block->vertexCount = static_cast<uint32_t>(used - runStart);
                block->texture = texture;
                renderer->AddPrim(block, colours.alpha < 255 || texture->Kind() == 1 ? kPrimBlended : 0);
            }
            run = f;
        }
    }
    // Cleared even when the node drew nothing, so a mark must be set again before each draw that
    // needs it.
    m_seeThrough = 0;
    for (auto& child : m_children) child->Render(view, mirrored, clip);
}
