// C3dNode: one node of a placed scene model: its frame, lit face colours, ground light and bounds.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/key_tracks.h"
#include "math/matrix.h"

// A bounding box that holds nothing yet: its low corner above and its high corner below any point.
inline constexpr float kBoxOpen = 100000.0f;

class C3dGround15;
class C3dMesh;
class C3dMeshNode;
class C3dModelInstance;
class CTexture;
struct Ray;

// The lit colours (ARGB) and texture coordinates of one face's three vertices.
struct NodeFaceRecord {
    uint32_t colour[3] = {0, 0, 0};
    float uv[3][2] = {{0, 0}, {0, 0}, {0, 0}};
};

class C3dNode {
public:
    C3dNode() = default;
    virtual ~C3dNode();
    C3dNode(const C3dNode&) = delete;
    C3dNode& operator=(const C3dNode&) = delete;

    // Copies what a placement needs from the resource node and builds the children alike.
    virtual void SetMeshNode(const C3dMeshNode& source);
    // Lights the node and its descendants once for a placement; ground is the one the world
    // hands over (null reads as white).
    virtual void UpdateVertices(const Matrix& parent, const Vector3d& lightDirection, const Vector3d& diffuse,
                                const Vector3d& ambient, int32_t shadeType, const C3dGround15* ground);
    // parent is the instance's world matrix times the view matrix.
    virtual void Render(const Matrix& parent, bool mirrored, bool clip);

    void SetFrame(int32_t frame);
    // Whether a frame moves this node or a descendant: a position or rotation track of several keys.
    bool IsAnimated() const;
    // Widens box (min x, y, z, max x, y, z) by every vertex of the subtree.
    void GetBoundingBox(float box[6], const Matrix& parent) const;
    void ComputeWorldBoxes(const Matrix& parent, const Matrix& world);
    void MarkSeeThroughByRay(const Ray& ray);
    void MarkAllSeeThrough();
    // Pre-order, exact and case-sensitive; null when none.
    C3dNode* FindByName(const std::string& name);
    // Each face corner's lit colour plus the ground light of the cell under it, clamped to 255, into
    // m_groundLight; a null ground reads as white. Called by UpdateVertices after the colours.
    void ApplyGroundLight(const Matrix& m, const C3dGround15* ground);

    C3dModelInstance* m_instance = nullptr;
    const C3dMesh* m_mesh = nullptr;  // the model resource's
    std::string m_name;
    int32_t m_textureCount = 0;
    std::vector<CTexture*> m_textures;  // the texture cache's
    float m_alpha = 1.0f;
    C3dNode* m_parent = nullptr;
    std::vector<std::unique_ptr<C3dNode>> m_children;
    Matrix m_local = IdentityMatrix;
    PosKeyTrack m_posTrack;
    RotKeyTrack m_rotTrack;
    ScaleKeyTrack m_scaleTrack;
    std::vector<NodeFaceRecord> m_faceRecords;
    std::vector<int32_t> m_groundLight;  // per face and corner: red, green, blue of face plus ground, 0..255
    int32_t m_seeThrough = 0;            // for the next draw only
    float m_worldBox[6] = {0, 0, 0, 0, 0, 0};

private:
    void ShadeFaces(const Matrix& m, const Vector3d& lightDirection, const Vector3d& diffuse,
                    const Vector3d& ambient, int32_t shadeType);
    // The texture of a texture index, or null for a node without textures.
    CTexture* TextureOf(uint16_t textureIndex) const;
};
