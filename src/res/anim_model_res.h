// C3dAnimModelRes: an animated model ("rsx"), a node tree whose vertices are stored once per frame.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "math/vector3d.h"
#include "res/res.h"

class ByteReader;
class C3dAnimModelRes;
class CTexture;

struct AnimFace {
    uint16_t vertex[3] = {0, 0, 0};
    uint16_t normal[3] = {0, 0, 0};
    std::array<uint8_t, 12> rest{};  // held as read
};

class C3dAnimNode {
public:
    explicit C3dAnimNode(C3dAnimModelRes* model) : m_model(model) {}
    // Gives back every texture it holds.
    ~C3dAnimNode();
    C3dAnimNode(const C3dAnimNode&) = delete;
    C3dAnimNode& operator=(const C3dAnimNode&) = delete;

    std::string m_name;
    std::string m_parentName;
    C3dAnimModelRes* m_model;
    C3dAnimNode* m_parent = nullptr;
    std::vector<C3dAnimNode*> m_children;     // in file order; the model owns them
    std::vector<std::string> m_textureNames;  // one per texture index of the node
    std::vector<CTexture*> m_textures;        // parallel to the names; each holds one reference
    int32_t m_vertexCount = 0;
    int32_t m_normalCount = 0;
    int32_t m_faceCount = 0;
    int32_t m_sharedNormals = 0;

    // The vertex positions of one frame (empty for a frame outside the model's frame count).
    std::span<const Vector3d> FrameVertices(int32_t frame) const;
    // The normals of one frame; with shared normals only frame 0 has them.
    std::span<const Vector3d> FrameNormals(int32_t frame) const;
    // A face's normal by its index, in a frame (any frame when shared); zero for an index past the
    // normals, which a face may hold.
    Vector3d GetNormal(int32_t frame, uint16_t index) const;

    // Frame after frame, as the file holds them, so a frame count costs no memory the file does not hold.
    std::vector<Vector3d> m_vertices;
    std::vector<Vector3d> m_normals;
    std::vector<AnimFace> m_faces;
    std::vector<std::array<uint32_t, 3>> m_faceColours;  // three per face; nothing sets them at load
};

class C3dAnimModelRes : public CRes {
public:
    static constexpr uint32_t kNodeMarker = 0x12345678;

    CRes* Clone() override { return new C3dAnimModelRes; }
    bool Load(const char* path) override;
    void Reset() override;

    // The content of a whole "rsx" file; a damaged one gets an error box and false.
    bool Parse(const uint8_t* data, size_t size);

    std::vector<std::unique_ptr<C3dAnimNode>> m_nodes;
    std::string m_mainNodeName;
    int32_t m_headerValue1 = 2;
    int32_t m_frameCount = 0;
    int32_t m_headerValue3 = 0;
    float m_extraValue1 = 1.0f;               // versions 1.2 and later
    std::array<uint32_t, 3> m_extraValue2{};  // versions 1.2 and later
    int32_t m_extraValue3 = 255;              // version 1.3

private:
    void ReadHeader(ByteReader& r);
    bool ReadNode(ByteReader& r, const std::vector<std::string>& textureNames);
    bool ReadFrames(ByteReader& r, C3dAnimNode& node);
    bool ReadFaces(ByteReader& r, C3dAnimNode& node);
};
