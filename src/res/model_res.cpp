// Reading scene models (".rsm"): header, textures, mesh nodes with their tracks, and boxes.
#include "res/model_res.h"

#include <algorithm>
#include <cstring>

#include "core/byte_fields.h"
#include "core/error_box.h"
#include "core/file.h"
#include "math/matrix.h"
#include "res/model_texture.h"
#include "res/node_tree.h"

namespace {

// Turns the bytes of a scene model into nodes and boxes. Parse reads strictly forward: the header,
// the main node's name, the nodes through ReadNode, one shared rotation track for minor versions
// below 5, and last the boxes. The minor version is handed down because it decides record sizes
// and which fields exist. A failure in a later step travels up as false and ends in one error box
// in Parse, while ReadHeader shows its own.
constexpr const char* kBadFormat = "잘못된 포맷의 모델파일임.";
constexpr const char* kBadVersion = "지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다";
constexpr size_t kNameSize = 40;
// Names, texture count, matrix, transform and the five counts of a node without content.
constexpr uint64_t kMinNodeSize = 2 * kNameSize + 4 + 48 + 12 + 4 + 12 + 12 + 4 * 4;

// One statement per field keeps the reads in file order; as arguments of a single call their order
// would be unspecified.
Vector3d ReadVector(ByteReader& r) {
    Vector3d v;
    v.x = ReadF32(r);
    v.y = ReadF32(r);
    v.z = ReadF32(r);
    return v;
}

// Vertices are moved into the node's frame by the offset matrix, which is not kept.
bool ReadVertices(ByteReader& r, const Matrix& offset, C3dMesh& mesh) {
    int32_t count = 0;
    if (!ReadCount(r, 12, count)) return false;
    mesh.m_vertices.resize(static_cast<size_t>(count));
    for (Vector3d& v : mesh.m_vertices) v.Transform(ReadVector(r), offset);
    return true;
}

// Minor version 1 stores u and v only.
bool ReadTexCoords(ByteReader& r, uint8_t minor, C3dMesh& mesh) {
    const bool withColour = minor != 1;
    int32_t count = 0;
    if (!ReadCount(r, withColour ? 12 : 8, count)) return false;
    mesh.m_texCoords.resize(static_cast<size_t>(count));
    for (MeshTexCoord& t : mesh.m_texCoords) {
        t.colour = withColour ? r.U32() : 0xFFFFFFFF;
        t.u = ReadF32(r);
        t.v = ReadF32(r);
    }
    return true;
}

// The texture index is not tested here; GetFaceTexture answers null for one beyond the node's
// textures.
bool FaceIndicesFit(const MeshFace& face, const C3dMesh& mesh) {
    for (int i = 0; i < 3; ++i) {
        if (face.vertex[i] >= mesh.m_vertices.size() || face.texCoord[i] >= mesh.m_texCoords.size())
            return false;
    }
    return true;
}

// Minor version 1 stores 20 bytes a face, without the smoothing group.
bool ReadFaces(ByteReader& r, uint8_t minor, C3dMesh& mesh) {
    const bool withGroup = minor != 1;
    int32_t count = 0;
    // Six indices, the texture index and the padding take 16 bytes, the two-sided field 4 more,
    // and the group another 4.
    if (!ReadCount(r, withGroup ? 24 : 20, count)) return false;
    mesh.m_faces.resize(static_cast<size_t>(count));
    for (MeshFace& f : mesh.m_faces) {
        for (uint16_t& v : f.vertex) v = ReadU16(r);
        for (uint16_t& t : f.texCoord) t = ReadU16(r);
        f.textureIndex = ReadU16(r);
        ReadU16(r);  // padding
        f.twoSided = ReadI32(r);
        f.smoothGroup = withGroup ? ReadI32(r) : 0;
        // The check compares with the array sizes, so vertices and texture coordinates must be
        // read before the faces.
        if (!FaceIndicesFit(f, mesh)) return false;
    }
    // A node draws its faces texture by texture.
    std::stable_sort(mesh.m_faces.begin(), mesh.m_faces.end(),
                     [](const MeshFace& a, const MeshFace& b) { return a.textureIndex < b.textureIndex; });
    return true;
}

}  // namespace

C3dMeshNode::~C3dMeshNode() {
    // Clearing a model's m_nodes ends up here, so a node that failed halfway also releases the
    // textures it holds.
    for (CTexture* texture : m_textures) ReleaseModelTexture(texture);
}

CTexture* C3dMeshNode::GetFaceTexture(const MeshFace& face) const {
    return face.textureIndex < m_textures.size() ? m_textures[face.textureIndex] : nullptr;
}

bool C3dModelRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) return false;
    if (!Parse(file.GetBuffer(), file.GetLength())) return false;
    m_path = path;
    return true;
}

void C3dModelRes::Reset() {
    m_nodes.clear();
    m_mainNodeName.clear();
    m_boxes.clear();
}

C3dMeshNode* C3dModelRes::FindNode(const std::string& name) const {
    // Names must match exactly, and the first of several equal names wins.
    for (const auto& node : m_nodes) {
        if (node->m_name == name) return node.get();
    }
    return nullptr;
}

bool C3dModelRes::Parse(const uint8_t* data, size_t size) {
    Reset();
    ByteReader r(data, size);
    uint8_t minor = 0;
    std::vector<std::string> textureNames;
    // ReadHeader has already shown its box, so this return bypasses the one at the end.
    if (!ReadHeader(r, minor, textureNames)) return false;

    const std::string mainNodeName = ReadFixedText(r, kNameSize);
    int32_t nodeCount = 0;
    // Once ok is false the remaining reads are skipped, as the reader no longer stands at a known
    // place.
    bool ok = ReadCount(r, kMinNodeSize, nodeCount);
    for (int32_t i = 0; ok && i < nodeCount; ++i) ok = ReadNode(r, minor, textureNames);
    if (ok && minor < 5) {
        // Older files carry one rotation track, the main node's; without such a node it is dropped.
        C3dMeshNode* main = FindNode(mainNodeName);
        RotKeyTrack dropped;
        // The track is read even when no node keeps it, because the boxes follow it in the file.
        ok = (main ? main->m_rotKeyTrack : dropped).Load(r);
    }
    // A node gives its parent by name, so linking waits until the whole list is there.
    ok = ok && LinkParents(m_nodes);
    m_mainNodeName = mainNodeName;
    // Single reads are not checked one by one; a reader that ran out of bytes is caught by this
    // last test.
    ok = ok && ReadBoxes(r, minor) && r.Ok();
    if (!ok) ShowErrorBox(kBadFormat);
    return ok;
}

bool C3dModelRes::ReadHeader(ByteReader& r, uint8_t& minor, std::vector<std::string>& textureNames) {
    const uint8_t* magic = r.Take(4);
    if (!magic || std::memcmp(magic, "DPSM", 4) != 0) {
        ShowErrorBox(kBadFormat);
        return false;
    }
    const uint8_t major = r.U8();
    minor = r.U8();
    if (!r.Ok() || major != kMajorVersion || minor > kMaxMinorVersion) {
        ShowErrorBox(kBadVersion);
        return false;
    }
    m_animLen = ReadI32(r);
    m_shadeType = ReadI32(r);
    // Read before the nodes because each one is constructed with it; versions that do not store
    // the byte use 255.
    m_alpha = minor == 4 || minor == 5 ? r.U8() : 255;
    r.Take(16);  // reserved
    int32_t textureCount = 0;
    if (!ReadCount(r, kNameSize, textureCount)) {
        ShowErrorBox(kBadFormat);
        return false;
    }
    for (int32_t i = 0; i < textureCount; ++i) textureNames.push_back(ReadFixedText(r, kNameSize));
    return true;
}

bool C3dModelRes::ReadNode(ByteReader& r, uint8_t minor, const std::vector<std::string>& textureNames) {
    auto node = std::make_unique<C3dMeshNode>(this, m_alpha);
    // The reference survives the move below: only the pointer changes hands, and growth of m_nodes
    // moves pointers, not nodes.
    C3dMeshNode& n = *node;
    m_nodes.push_back(std::move(node));  // owned from here, so a failure below frees it with the rest
    n.m_name = ReadFixedText(r, kNameSize);
    n.m_parentName = ReadFixedText(r, kNameSize);

    if (!ReadNodeTextures(r, textureNames, n.m_textureNames, n.m_textures)) return false;

    Matrix offset;
    for (float& m : offset.m) m = ReadF32(r);
    n.m_position = ReadVector(r);
    n.m_rotAngle = ReadF32(r);
    n.m_rotAxis = ReadVector(r);
    n.m_scale = ReadVector(r);
    if (!ReadVertices(r, offset, n.m_mesh) || !ReadTexCoords(r, minor, n.m_mesh) ||
        !ReadFaces(r, minor, n.m_mesh))
        return false;
    // Comes after the offset matrix has been applied to the vertices and the faces have their
    // final order.
    n.m_mesh.ComputeNormals();

    if (!n.m_posKeyTrack.Load(r)) return false;
    // Minor version 5 stores a rotation track per node; for earlier ones Parse fills the main
    // node's after the loop.
    return minor != 5 || n.m_rotKeyTrack.Load(r);
}

// Minor version 2 boxes have no flag and stay as read; later ones with flag 0 grow by 3 in x and z.
bool C3dModelRes::ReadBoxes(ByteReader& r, uint8_t minor) {
    if (minor < 2) {
        ReadI32(r);  // the count, without boxes
        return r.Ok();
    }
    const bool withFlag = minor >= 3;
    int32_t count = 0;
    if (!ReadCount(r, withFlag ? 40 : 36, count, true)) return false;
    m_boxes.resize(static_cast<size_t>(count));
    for (ModelBox& box : m_boxes) {
        box.size = ReadVector(r);
        box.position = ReadVector(r);
        box.rotation = ReadVector(r);
        box.flag = withFlag ? ReadI32(r) : 0;
        // withFlag is tested too, because minor version 2 boxes also hold flag 0 by now and must
        // not grow. A later box of size (10, 5, 8) with flag 0 becomes (13, 5, 11).
        if (withFlag && box.flag == 0) {
            box.size.x += 3.0f;
            box.size.z += 3.0f;
        }
    }
    return true;
}
