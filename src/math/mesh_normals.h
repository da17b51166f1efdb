// The triangle mesh of a scene-model node and its normals by smoothing group.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "math/vector3d.h"

// One texture coordinate as a model file stores it.
struct MeshTexCoord {
    uint32_t colour = 0xFFFFFFFF;
    float u = 0, v = 0;
};

// One triangle as a model file stores it (24 bytes there).
struct MeshFace {
    uint16_t vertex[3] = {0, 0, 0};
    uint16_t texCoord[3] = {0, 0, 0};
    uint16_t textureIndex = 0;
    int32_t twoSided = 0;
    int32_t smoothGroup = 0;  // 0 .. 31
};

class C3dMesh {
public:
    static constexpr int kSmoothGroupCount = 32;

    // One normal per face, and per face one normal for each of its three vertices: smooth across faces of
    // the same smoothing group, hard across groups.
    void ComputeNormals();
    void Release();

    // Filled by the model reader; their sizes are the vertex, texture-coordinate and face counts.
    std::vector<Vector3d> m_vertices;
    std::vector<MeshTexCoord> m_texCoords;
    std::vector<MeshFace> m_faces;

    std::vector<Vector3d> m_faceNormals;        // one per face
    std::vector<Vector3d> m_faceVertexNormals;  // three per face, in the face's vertex order
    std::array<std::vector<int>, kSmoothGroupCount> m_smoothGroups;  // face indices by group, ascending

private:
    bool UsesOnlyKnownVertices(const MeshFace& face) const;
    void ComputeFaceNormals();
    void SmoothGroup(const std::vector<int>& faces, std::vector<Vector3d>& vertexNormals);
};
