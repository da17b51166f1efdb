// C3dModelRes: a scene model (".rsm"), a tree of mesh nodes with textures, meshes and key-frame tracks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/key_tracks.h"
#include "math/mesh_normals.h"
#include "math/vector3d.h"
#include "res/res.h"

class ByteReader;
class C3dModelRes;
class CTexture;

class C3dMeshNode {
public:
    C3dMeshNode(C3dModelRes* model, uint8_t alpha) : m_model(model), m_alpha(alpha) {}
    // Gives back every texture it holds.
    ~C3dMeshNode();
    C3dMeshNode(const C3dMeshNode&) = delete;
    C3dMeshNode& operator=(const C3dMeshNode&) = delete;

    // The texture a face is drawn with, or null (no texture loaded, or an index past the node's list).
    CTexture* GetFaceTexture(const MeshFace& face) const;

    std::string m_name;
    std::string m_parentName;
    C3dModelRes* m_model;
    C3dMeshNode* m_parent = nullptr;
    std::vector<C3dMeshNode*> m_children;     // in file order; the model owns them
    C3dMesh m_mesh;                           // vertices already moved into the node's frame
    std::vector<std::string> m_textureNames;  // one per texture index of the node
    std::vector<CTexture*> m_textures;        // parallel to the names; each holds one reference
    Vector3d m_position;
    Vector3d m_rotAxis;
    Vector3d m_scale;
    float m_rotAngle = 0;  // radians
    uint8_t m_alpha;
    RotKeyTrack m_rotKeyTrack;
    PosKeyTrack m_posKeyTrack;
};

struct ModelBox {
    Vector3d size;
    Vector3d position;
    Vector3d rotation;
    int32_t flag = 0;
};

class C3dModelRes : public CRes {
public:
    static constexpr uint8_t kMajorVersion = 1;
    static constexpr uint8_t kMaxMinorVersion = 5;

    CRes* Clone() override { return new C3dModelRes; }
    bool Load(const char* path) override;
    void Reset() override;

    // The content of a whole ".rsm" file; a bad one gets an error box and false.
    bool Parse(const uint8_t* data, size_t size);
    // The first node in file order with exactly this name, or null.
    C3dMeshNode* FindNode(const std::string& name) const;

    std::vector<std::unique_ptr<C3dMeshNode>> m_nodes;  // the first is the root of the scene tree
    std::string m_mainNodeName;
    int32_t m_shadeType = 0;
    int32_t m_animLen = 0;
    std::vector<ModelBox> m_boxes;
    uint8_t m_alpha = 255;
    std::string m_path;

private:
    bool ReadHeader(ByteReader& r, uint8_t& minor, std::vector<std::string>& textureNames);
    bool ReadNode(ByteReader& r, uint8_t minor, const std::vector<std::string>& textureNames);
    bool ReadBoxes(ByteReader& r, uint8_t minor);
};
