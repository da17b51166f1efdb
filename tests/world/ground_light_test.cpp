// C3dNode::ApplyGroundLight: each corner's colour plus the light of the ground cell under it.
#include <gtest/gtest.h>

#include <vector>

#include "math/mesh_normals.h"
#include "world/ground15.h"
#include "world/model_node.h"

namespace {

// A 5 x 5 ground of 10-unit cells (half width 2): cell (c, r) lit (10 c, 10 r, 100), but for
// (2, 2), the cell at the origin, and (3, 2).
class GroundLight : public testing::Test {
protected:
    GroundLight() {
        m_ground.Create(5, 5);
        for (int32_t r = 0; r < 5; ++r)
            for (int32_t c = 0; c < 5; ++c) SetCell(c, r, uint8_t(10 * c), uint8_t(10 * r), 100);
        SetCell(2, 2, 250, 0, 5);
        SetCell(3, 2, 0, 0, 0);
    }

    void SetCell(int32_t c, int32_t r, uint8_t red, uint8_t green, uint8_t blue) {
        m_ground.m_cellColours[static_cast<size_t>(c + 5 * r)] = {red, green, blue};
    }

    C3dGround15 m_ground;
};

struct Corner {
    const char* what;
    Vector3d point;  // where the corner lands in the world
    uint32_t colour;
    int32_t red, green, blue;
};

TEST_F(GroundLight, EachCornerTakesTheCellUnderIt) {
    const Corner corners[] = {
        {"clamped at 255", {0, 0, 0}, 0xFF0A141E, 255, 20, 35},
        {"y plays no part", {0, -300, 0}, 0xFF0A141E, 255, 20, 35},
        {"a border takes the positive side", {10, 0, 0}, 0x000A141E, 10, 20, 30},
        {"minus half a cell is the lower cell", {-5, 0, 0}, 0xFF010203, 11, 22, 103},
        {"z picks the row", {0, 0, -5}, 0xFF010203, 21, 12, 103},
        {"white stays white", {-5, 0, 0}, 0xFFFFFFFF, 255, 255, 255},
        {"beyond the right edge", {30, 0, 0}, 0xFF0A141E, 255, 255, 255},
        {"before the first row", {0, 0, -30}, 0xFF0A141E, 255, 255, 255},
        {"far out on a diagonal", {-1e9f, 0, 1e9f}, 0xFF000000, 255, 255, 255},
    };
    constexpr size_t kCorners = std::size(corners), kFaces = kCorners / 3;
    // Vertices in reverse order and shifted back by the world matrix's translation, so that the
    // lookup goes through the face's indices and the transform.
    C3dMesh mesh;
    for (size_t i = 0; i < kCorners; ++i) {
        const Vector3d& p = corners[kCorners - 1 - i].point;
        mesh.m_vertices.push_back({p.x - 7, p.y, p.z});
    }
    C3dNode node;
    node.m_mesh = &mesh;
    node.m_faceRecords.resize(kFaces);
    for (size_t f = 0; f < kFaces; ++f) {
        MeshFace face;
        for (int k = 0; k < 3; ++k) {
            face.vertex[k] = uint16_t(kCorners - 1 - (3 * f + k));
            node.m_faceRecords[f].colour[k] = corners[3 * f + k].colour;
        }
        mesh.m_faces.push_back(face);
    }
    node.m_groundLight.assign(9 * kFaces + 1, -1);  // one entry past the faces, left alone
    Matrix world;
    world.MakeTranslation(7, 0, 0);
    node.ApplyGroundLight(world, &m_ground);
    for (size_t i = 0; i < kCorners; ++i) {
        const int32_t* entry = &node.m_groundLight[3 * i];
        EXPECT_EQ(entry[0], corners[i].red) << corners[i].what;
        EXPECT_EQ(entry[1], corners[i].green) << corners[i].what;
        EXPECT_EQ(entry[2], corners[i].blue) << corners[i].what;
    }
    EXPECT_EQ(node.m_groundLight.back(), -1);
}

// A ground emptied by a reset keeps its size but has no cells to look in.
TEST_F(GroundLight, AGroundWithoutCellsReadsAsWhite) {
    m_ground.Reset();
    C3dMesh mesh;
    mesh.m_vertices = {{0, 0, 0}, {5, 0, 5}, {-5, 0, -5}};
    mesh.m_faces.resize(1);
    for (int k = 0; k < 3; ++k) mesh.m_faces[0].vertex[k] = uint16_t(k);
    C3dNode node;
    node.m_mesh = &mesh;
    node.m_faceRecords.resize(1);
    node.m_faceRecords[0].colour[0] = 0xFF000000;
    node.m_groundLight.assign(9, 0);
    node.ApplyGroundLight(IdentityMatrix, &m_ground);
    EXPECT_EQ(node.m_groundLight, std::vector<int32_t>(9, 255));
}

TEST_F(GroundLight, AMeshWithoutFacesLeavesTheTable) {
    C3dMesh mesh;
    mesh.m_vertices.push_back({0, 0, 0});
    C3dNode node;
    node.m_mesh = &mesh;
    node.m_groundLight.assign(9, 7);
    node.ApplyGroundLight(IdentityMatrix, &m_ground);
    EXPECT_EQ(node.m_groundLight, std::vector<int32_t>(9, 7));
}

}  // namespace
