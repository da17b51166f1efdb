// C3dNode lighting: face colours by shade type, texture coordinates and the ground light under
// each vertex.
#include <algorithm>

#include "res/model_res.h"
#include "world/ground15.h"
#include "world/model_node.h"
#include "world/shading.h"
#include "world/texture_scale.h"

namespace {

// v turned by the rotation part of m, as a unit vector.
Vector3d Rotate(const Vector3d& v, const Matrix& m) {
    // Vectors are rows here, and the translation in m[9] to m[11] is left out because a direction
    // has no position. Normalising removes any uniform scale that m carries.
    Vector3d r{v.x * m.m[0] + v.y * m.m[3] + v.z * m.m[6], v.x * m.m[1] + v.y * m.m[4] + v.z * m.m[7],
               v.x * m.m[2] + v.y * m.m[5] + v.z * m.m[8]};
    r.Normalize();
    return r;
}

}  // namespace

// Type 0 gives plain white, type 1 lights a face by its one normal and type 2 lights each corner
// by its own. Only the colours of the face records change.
void C3dNode::ShadeFaces(const Matrix& m, const Vector3d& lightDirection, const Vector3d& diffuse,
                         const Vector3d& ambient, int32_t shadeType) {
    if (shadeType < 0 || shadeType > 2) return;  // the colours stay as they were
    const MapLight light{lightDirection, diffuse, ambient};
    // The cast truncates: an m_alpha of 0.5 gives 127.
    const auto alpha = static_cast<uint32_t>(255 * m_alpha) & 0xFF;
    for (size_t f = 0; f < m_faceRecords.size(); ++f) {
        const MeshFace& face = m_mesh->m_faces[f];
        // Worked out once per face, as its three corners share it under type 1; the other types
        // never read the vector of ones.
        const Vector3d faceFactors =
            shadeType == 1 ? LightFactors(Rotate(m_mesh->m_faceNormals[f], m), light) : Vector3d{1, 1, 1};
        for (int k = 0; k < 3; ++k) {
            if (shadeType == 0) {
                m_faceRecords[f].colour[k] = alpha << 24 | 0xFFFFFF;
                continue;
            }
            const Vector3d factors =
                shadeType == 2 ? LightFactors(Rotate(m_mesh->m_faceVertexNormals[3 * f + k], m), light)
                               : faceFactors;
            // A texture coordinate with a non-zero colour starts from 128 rather than 255, about
            // half as bright, before the factors apply.
            const float level = m_mesh->m_texCoords[face.texCoord[k]].colour ? 128.0f : 255.0f;
            m_faceRecords[f].colour[k] = ShadeColour(alpha, level, level, level, factors);
        }
    }
}

void C3dNode::UpdateVertices(const Matrix& parent, const Vector3d& lightDirection, const Vector3d& diffuse,
                             const Vector3d& ambient, int32_t shadeType, const C3dGround15* ground) {
    Matrix m;
    MatrixMultiply(m, m_local, parent);
    ShadeFaces(m, lightDirection, diffuse, ambient, shadeType);
    for (size_t f = 0; f < m_faceRecords.size(); ++f) {
        const MeshFace& face = m_mesh->m_faces[f];
        // The scale stays 1 when the face has no texture, so its coordinates pass through
        // unchanged.
        float su = 1, sv = 1;
        if (const CTexture* texture = TextureOf(face.textureIndex)) GetTextureScale(*texture, su, sv);
        for (int k = 0; k < 3; ++k) {
            const MeshTexCoord& t = m_mesh->m_texCoords[face.texCoord[k]];
            m_faceRecords[f].uv[k][0] = t.u * su;
            m_faceRecords[f].uv[k][1] = t.v * sv;
        }
    }
    // Must come after ShadeFaces, since it adds the ground to the colours just stored; run
    // earlier, it would use the previous ones.
    ApplyGroundLight(m, ground);
    for (auto& child : m_children)
        child->UpdateVertices(m, lightDirection, diffuse, ambient, shadeType, ground);
}

// Needs one face record and nine m_groundLight entries for each mesh face, sized beforehand, as
// out advances by three per corner with no bounds check.
void C3dNode::ApplyGroundLight(const Matrix& m, const C3dGround15* ground) {
    const CellColourGrid grid = ground ? ground->CellColours() : CellColourGrid{};
    const size_t faces = m_mesh ? m_mesh->m_faces.size() : 0;
    int32_t* out = m_groundLight.data();
    for (size_t f = 0; f < faces; ++f) {
        const MeshFace& face = m_mesh->m_faces[f];
        for (int k = 0; k < 3; ++k, out += 3) {
            // Only x and z choose the cell.
            const Vector3d& v = m_mesh->m_vertices[face.vertex[k]];
            const float x = v.x * m.m[0] + v.y * m.m[3] + v.z * m.m[6] + m.m[9];
            const float z = v.x * m.m[2] + v.y * m.m[5] + v.z * m.m[8] + m.m[11];
            const uint8_t* under = grid.At(x, z);
            // Red is in bits 16 to 23. For 0x804020 over a ground of 150 in each channel the sums
            // are 278, 214 and 182, stored as 255, 214 and 182.
            const uint32_t colour = m_faceRecords[f].colour[k];
            // Both terms lie in 0..255, so only the top needs the clamp.
            out[0] = std::min(static_cast<int32_t>(colour >> 16 & 0xFF) + under[0], 255);
            out[1] = std::min(static_cast<int32_t>(colour >> 8 & 0xFF) + under[1], 255);
            out[2] = std::min(static_cast<int32_t>(colour & 0xFF) + under[2], 255);
        }
    }
}
