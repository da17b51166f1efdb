// The triangle mesh of a scene-model node and its normals by smoothing group.
#include "math/mesh_normals.h"

#include <cstddef>

bool C3dMesh::UsesOnlyKnownVertices(const MeshFace& face) const {
    for (uint16_t index : face.vertex) {
        if (index >= m_vertices.size()) return false;
    }
    return true;
}

// A face with collinear vertices, or with a vertex index past the vertex array, gets a zero normal.
void C3dMesh::ComputeFaceNormals() {
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        Vector3d& n = m_faceNormals[f];
        n.Set(0, 0, 0);
        const MeshFace& face = m_faces[f];
        if (!UsesOnlyKnownVertices(face)) continue;
        const Vector3d& pa = m_vertices[face.vertex[0]];
        const Vector3d& pb = m_vertices[face.vertex[1]];
        const Vector3d& pc = m_vertices[face.vertex[2]];
        Vector3d cb, ca;
        Vector3d::Subtract(cb, pc, pb);
        Vector3d::Subtract(ca, pc, pa);
        n.Cross(cb, ca);
        n.Normalize();
    }
}

// Sums the face normals of one group per vertex in face order (a face counts once per vertex it uses), so the
// result equals scanning the whole face array for every vertex, without the cost of that scan.
void C3dMesh::SmoothGroup(const std::vector<int>& faces, std::vector<Vector3d>& vertexNormals) {
    for (Vector3d& n : vertexNormals) n.Set(0, 0, 0);
    for (int f : faces) {
        if (!UsesOnlyKnownVertices(m_faces[f])) continue;
        const uint16_t* v = m_faces[f].vertex;
        vertexNormals[v[0]].Add(m_faceNormals[f]);
        if (v[1] != v[0]) vertexNormals[v[1]].Add(m_faceNormals[f]);
        if (v[2] != v[0] && v[2] != v[1]) vertexNormals[v[2]].Add(m_faceNormals[f]);
    }
    for (Vector3d& n : vertexNormals) n.Normalize();
    for (int f : faces) {
        const MeshFace& face = m_faces[f];
        for (int i = 0; i < 3; ++i) {
            m_faceVertexNormals[f * 3 + i] =
                UsesOnlyKnownVertices(face) ? vertexNormals[face.vertex[i]] : m_faceNormals[f];
        }
    }
}

void C3dMesh::ComputeNormals() {
    m_faceNormals.assign(m_faces.size(), Vector3d{});
    m_faceVertexNormals.assign(m_faces.size() * 3, Vector3d{});
    ComputeFaceNormals();

    for (auto& list : m_smoothGroups) list.clear();
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const int32_t group = m_faces[f].smoothGroup;
        if (group >= 0 && group < kSmoothGroupCount) {
            m_smoothGroups[group].push_back(static_cast<int>(f));
        } else {
            // A group with no list shades its face flat.
            for (int i = 0; i < 3; ++i) m_faceVertexNormals[f * 3 + i] = m_faceNormals[f];
        }
    }

    std::vector<Vector3d> vertexNormals(m_vertices.size());
    for (const auto& list : m_smoothGroups) {
        if (!list.empty()) SmoothGroup(list, vertexNormals);
    }
}

void C3dMesh::Release() {
    m_faces = {};
    m_vertices = {};
    m_texCoords = {};
    m_faceNormals = {};
    m_faceVertexNormals = {};
}
