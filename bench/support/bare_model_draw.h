// The textbook draw of a placed model's nodes, shared by the scene benchmarks' baselines: each node's
// vertices through its matrix to the world and the camera's, faces off the screen (when clipped) or
// turned away dropped, the rest lit by the scene's factor and queued one block per texture run.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "math/matrix.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/model_res.h"
#include "world/model_node.h"

// A model node with its matrix to the world, read once from the placed instance.
struct BareNode {
    Matrix toWorld;
    const C3dNode* node;
};
inline void AddNodes(const C3dNode& node, const Matrix& parent, std::vector<BareNode>& out) {
    Matrix toWorld;
    MatrixMultiply(toWorld, node.m_local, parent);
    out.push_back({toWorld, &node});
    for (const auto& child : node.m_children) AddNodes(*child, toWorld, out);
}

// The textbook transform: a world point through a 4 x 3 matrix to the screen, with one reciprocal.
struct Projector {
    float halfWidth, halfHeight, scaleX, scaleY;
    void operator()(const Vector3d& p, const Matrix& m, float out[4]) const {
        const float* M = m.m;
        const float vx = p.x * M[0] + p.y * M[3] + p.z * M[6] + M[9];
        const float vy = p.x * M[1] + p.y * M[4] + p.z * M[7] + M[10];
        const float w = p.x * M[2] + p.y * M[5] + p.z * M[8] + M[11];
        const float rhw = 1 / w;
        out[0] = vx * rhw * scaleX + halfWidth;
        out[1] = vy * rhw * scaleY + halfHeight;
        out[2] = (w - 10) * float(1500.0 / 1490.0) * rhw;
        out[3] = rhw;
    }
    bool OffScreen(std::initializer_list<const float*> points) const {
        bool left = true, right = true, above = true, below = true;
        for (const float* p : points) {
            left = left && p[0] < 0, right = right && p[0] >= 2 * halfWidth;
            above = above && p[1] < 0, below = below && p[1] >= 2 * halfHeight;
        }
        return left || right || above || below;
    }
};

// Light: each channel times the scene's factor, held at 255.
inline uint32_t Lit(uint32_t colour, const Vector3d& factor, uint32_t alpha) {
    const auto channel = [&](int shift, float f) {
        return static_cast<uint32_t>(std::min(static_cast<float>(colour >> shift & 0xFF) * f, 255.0f));
    };
    return alpha << 24 | channel(16, factor.x) << 16 | channel(8, factor.y) << 8 | channel(0, factor.z);
}

inline Projector ScreenProjector(const CSceneRenderer& renderer) {
    return {float(renderer.GetWidth() / 2), float(renderer.GetHeight() / 2), renderer.XScale(),
            renderer.YScale()};
}

// What a baseline frame draws with: the renderer, the camera, the projection, the scene's light factor
// and a buffer of projected points.
struct BareFrameState {
    CSceneRenderer& renderer;
    const Matrix& view;
    Projector project;
    Vector3d light;
    std::vector<float> points;
};

// A model node: its vertices projected, faces off the screen (when clipped) or turned away dropped,
// the rest lit and queued one block per texture run.
inline void DrawBareNode(BareFrameState& f, const BareNode& bare, bool clip) {
    const C3dNode& node = *bare.node;
    if (node.m_textureCount <= 0 || node.m_faceRecords.empty()) return;
    Matrix m;
    MatrixMultiply(m, bare.toWorld, f.view);
    const std::vector<Vector3d>& vertices = node.m_mesh->m_vertices;
    f.points.resize(4 * vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) f.project(vertices[i], m, &f.points[4 * i]);
    const auto& faces = node.m_mesh->m_faces;
    TLVertex* out = f.renderer.AllocVertices(static_cast<int>(3 * faces.size()));
    size_t used = 0;
    for (size_t run = 0; run < faces.size();) {
        const size_t runStart = used;
        size_t i = run;
        for (; i < faces.size() && faces[i].textureIndex == faces[run].textureIndex; ++i) {
            const float* p[3] = {&f.points[4 * faces[i].vertex[0]], &f.points[4 * faces[i].vertex[1]],
                                 &f.points[4 * faces[i].vertex[2]]};
            if (clip && f.project.OffScreen({p[0], p[1], p[2]})) continue;
            if (!faces[i].twoSided &&
                (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]) <= (p[2][1] - p[0][1]) * (p[1][0] - p[0][0]))
                continue;
            for (int k = 0; k < 3; ++k)
                out[used++] = {p[k][0],
                               p[k][1],
                               p[k][2],
                               p[k][3],
                               Lit(node.m_faceRecords[i].colour[k], f.light, 255),
                               0,
                               node.m_faceRecords[i].uv[k][0],
                               node.m_faceRecords[i].uv[k][1]};
        }
        if (used > runStart) {
            CTexture* texture = node.m_textures[faces[run].textureIndex % node.m_textureCount];
            RenderPrim* block = f.renderer.AllocPrimBlock();
            block->vertices = out + runStart;
            block->vertexCount = static_cast<uint32_t>(used - runStart);
            block->texture = texture;
            f.renderer.AddPrim(block, texture->Kind() == 1 ? kPrimBlended : 0);
        }
        run = i;
    }
}
