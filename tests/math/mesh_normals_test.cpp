// Face normals and per-face vertex normals smoothed within smoothing groups.
#include "math/mesh_normals.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace {

// The group number picks the list in m_smoothGroups that the face's index goes into. Smoothing
// happens only between faces of the same group.
MeshFace Face(uint16_t a, uint16_t b, uint16_t c, int32_t group) {
    MeshFace face;
    face.vertex[0] = a;
    face.vertex[1] = b;
    face.vertex[2] = c;
    face.smoothGroup = group;
    return face;
}

// Two faces at right angles sharing the edge from vertex 0 to vertex 1: the first in the xy plane with
// normal (0, 0, -1), the second in the xz plane with normal (0, -1, 0).
C3dMesh Hinge(int32_t groupA, int32_t groupB) {
    C3dMesh mesh;
    mesh.m_vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The second face walks the shared edge backwards, as 1, 0. The winding sets the sign: for
    // corners 1, 0, 3 the cross product of the edges leaving the first corner is (0, 1, 0), and
    // the stored normal is its opposite.
    mesh.m_faces = {Face(0, 1, 2, groupA), Face(1, 0, 3, groupB)};
    mesh.ComputeNormals();
    return mesh;
}

void ExpectVertexNormals(const C3dMesh& mesh, int face, const Vector3d (&expected)[3]) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "face " << face << " vertex " << i);
        // Normals are kept per face corner, not per mesh vertex, so face 1 owns entries 3 to 5.
        // This lets one vertex carry different normals in two faces.
        ExpectNear(mesh.m_faceVertexNormals[face * 3 + i], expected[i]);
    }
}

const Vector3d kDown{0, 0, -1}, kBack{0, -1, 0};
// One over the square root of two: (0, 0, -1) and (0, -1, 0) add up to (0, -1, -1), whose length
// is 1.41421356.
const float kR = 0.70710678f;

}  // namespace

TEST(C3dMesh, SingleFace) {
    C3dMesh mesh;
    mesh.m_vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.m_faces = {Face(0, 1, 2, 0)};
    mesh.ComputeNormals();
    ASSERT_EQ(mesh.m_faceNormals.size(), 1u);
    ExpectNear(mesh.m_faceNormals[0], kDown);
    ExpectVertexNormals(mesh, 0, {kDown, kDown, kDown});
}

TEST(C3dMesh, SmoothWithinAGroupHardAcrossGroups) {
    const C3dMesh same = Hinge(0, 0);
    ExpectNear(same.m_faceNormals[0], kDown);
    ExpectNear(same.m_faceNormals[1], kBack);
    const Vector3d shared{0, -kR, -kR};
    // Corners 0 and 1 lie on both faces and take the blended normal. The third corner belongs to
    // one face alone and keeps that face's normal.
    ExpectVertexNormals(same, 0, {shared, shared, kDown});
    ExpectVertexNormals(same, 1, {shared, shared, kBack});

    const C3dMesh split = Hinge(0, 1);
    ExpectVertexNormals(split, 0, {kDown, kDown, kDown});
    ExpectVertexNormals(split, 1, {kBack, kBack, kBack});
    EXPECT_EQ(split.m_smoothGroups[0], std::vector<int>{0});
    EXPECT_EQ(split.m_smoothGroups[1], std::vector<int>{1});
}

TEST(C3dMesh, NoFacesGiveEmptyNormals) {
    C3dMesh mesh;
    mesh.m_vertices = {{0, 0, 0}, {1, 0, 0}};
    mesh.ComputeNormals();
    EXPECT_TRUE(mesh.m_faceNormals.empty());
    EXPECT_TRUE(mesh.m_faceVertexNormals.empty());
}

TEST(C3dMesh, RecomputingRebuildsTheListsAndFollowsNewFaces) {
    C3dMesh mesh = Hinge(0, 0);
    const std::vector<Vector3d> first = mesh.m_faceVertexNormals;
    mesh.ComputeNormals();
    ASSERT_EQ(mesh.m_faceVertexNormals.size(), first.size());
    // The tolerance is 0, so a second run must repeat the first exactly.
    for (std::size_t i = 0; i < first.size(); ++i) ExpectNear(mesh.m_faceVertexNormals[i], first[i], 0);
    // Lists that were not cleared before refilling would read 0, 1, 0, 1 here.
    EXPECT_EQ(mesh.m_smoothGroups[0], (std::vector<int>{0, 1}));

    mesh.m_faces.push_back(Face(0, 2, 3, 2));
    mesh.ComputeNormals();
    EXPECT_EQ(mesh.m_faceNormals.size(), 3u);
    EXPECT_EQ(mesh.m_faceVertexNormals.size(), 9u);
    EXPECT_EQ(mesh.m_smoothGroups[0], (std::vector<int>{0, 1}));
    EXPECT_EQ(mesh.m_smoothGroups[2], std::vector<int>{2});
}

TEST(C3dMesh, BadFacesDoNotDisturbTheirNeighbours) {
    C3dMesh mesh;
    mesh.m_vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}};
    mesh.m_faces = {
        Face(0, 1, 2, 0),  Face(0, 1, 3, 0),  // collinear: no normal, adds nothing to the group
        Face(0, 1, 9, 0),   // a vertex past the array: no normal, nothing read out of bounds
        Face(1, 2, 0, 32),  // a group with no list: shaded flat
        Face(2, 1, 0, -1),
    };
    mesh.ComputeNormals();
    const Vector3d zero{0, 0, 0}, up{0, 0, 1};
    ExpectVertexNormals(mesh, 0, {kDown, kDown, kDown});
    // The collinear face still takes face 0's normal at the two corners they share. Vertex 3 is
    // used by no other face, so its normal stays zero.
    ExpectVertexNormals(mesh, 1, {kDown, kDown, zero});
    ExpectVertexNormals(mesh, 2, {zero, zero, zero});
    // Faces 3 and 4 use the same three vertices as face 0, yet each shows only its own normal.
    // Face 4 is wound the other way and so points up.
    ExpectVertexNormals(mesh, 3, {kDown, kDown, kDown});
    ExpectVertexNormals(mesh, 4, {up, up, up});
}

TEST(C3dMesh, ReleaseEmptiesTheMesh) {
    C3dMesh mesh = Hinge(0, 0);
    mesh.m_texCoords.resize(3);
    mesh.Release();
    EXPECT_TRUE(mesh.m_vertices.empty());
    EXPECT_TRUE(mesh.m_texCoords.empty());
    EXPECT_TRUE(mesh.m_faces.empty());
    EXPECT_TRUE(mesh.m_faceNormals.empty());
    EXPECT_TRUE(mesh.m_faceVertexNormals.empty());
}
