// Reading animated models ("rsx"): header, textures and nodes with per-frame vertices and normals.
#include "res/anim_model_res.h"

#include "core/byte_fields.h"
#include "core/error_box.h"
#include "core/file.h"
#include "res/model_texture.h"
#include "res/node_tree.h"

namespace {

constexpr const char* kCorrupt = "data corrupt";
constexpr size_t kAnimNameSize = 40;
// Markers, names and the five counts of a node without content.
constexpr uint64_t kAnimMinNodeSize = 4 + 2 * kAnimNameSize + 4 + 4 + 4 + 4 + 4 + 4;

bool ReadVectors(ByteReader& r, size_t count, std::vector<Vector3d>& out) {
    out.resize(count);
    for (Vector3d& v : out) {
        v.x = ReadF32(r);
        v.y = ReadF32(r);
        v.z = ReadF32(r);
    }
    return r.Ok();
}

// count sets of per records of 12 bytes can still follow (the product may not fit 32 bits).
bool SetsFit(const ByteReader& r, int32_t count, int32_t per) {
    return static_cast<uint64_t>(count) * static_cast<uint64_t>(per) * 12 <= r.Remaining();
}

// The per values of one frame out of frames stored one after another.
std::span<const Vector3d> FrameSlice(const std::vector<Vector3d>& all, int32_t per, int32_t frame) {
    const size_t count = static_cast<size_t>(per);
    if (frame < 0 || (static_cast<size_t>(frame) + 1) * count > all.size()) return {};
    return std::span(all).subspan(static_cast<size_t>(frame) * count, count);
}

}  // namespace

C3dAnimNode::~C3dAnimNode() {
    for (CTexture* texture : m_textures) ReleaseModelTexture(texture);
}

std::span<const Vector3d> C3dAnimNode::FrameVertices(int32_t frame) const {
    return FrameSlice(m_vertices, m_vertexCount, frame);
}

std::span<const Vector3d> C3dAnimNode::FrameNormals(int32_t frame) const {
    return FrameSlice(m_normals, m_normalCount, frame);
}

Vector3d C3dAnimNode::GetNormal(int32_t frame, uint16_t index) const {
    const std::span<const Vector3d> normals = FrameNormals(m_sharedNormals != 0 ? 0 : frame);
    return index < normals.size() ? normals[index] : Vector3d{0, 0, 0};
}

bool C3dAnimModelRes::Load(const char* path) {
    CFile file;
    return file.Open(path) && Parse(file.GetBuffer(), file.GetLength());
}

void C3dAnimModelRes::Reset() { m_nodes.clear(); }

bool C3dAnimModelRes::Parse(const uint8_t* data, size_t size) {
    Reset();
    ByteReader r(data, size);
    ReadHeader(r);
    int32_t textureCount = 0;
    bool ok = m_frameCount >= 0 && ReadCount(r, kAnimNameSize, textureCount);
    std::vector<std::string> textureNames;
    for (int32_t i = 0; ok && i < textureCount; ++i) {
        textureNames.push_back(ReadFixedText(r, kAnimNameSize));
        PreloadModelTexture(textureNames.back());
    }
    const std::string mainNodeName = ReadFixedText(r, kAnimNameSize);
    int32_t nodeCount = 0;
    ok = ok && ReadCount(r, kAnimMinNodeSize, nodeCount);
    for (int32_t i = 0; ok && i < nodeCount; ++i) ok = ReadNode(r, textureNames);
    ok = ok && LinkParents(m_nodes);
    m_mainNodeName = mainNodeName;
    if (!ok) ShowErrorBox(kCorrupt);
    return ok;
}

// The magic is not tested; the extra values come by version.
void C3dAnimModelRes::ReadHeader(ByteReader& r) {
    r.Take(4);
    const uint8_t major = r.U8();
    const uint8_t minor = r.U8();
    m_extraValue1 = 1.0f;
    m_extraValue2 = {};
    m_extraValue3 = 255;
    if (major == 1 && minor >= 2) {
        m_extraValue1 = ReadF32(r);
        for (uint32_t& v : m_extraValue2) v = r.U32();
    }
    if (major == 1 && minor == 3) m_extraValue3 = ReadI32(r);
    m_headerValue1 = ReadI32(r);
    m_frameCount = ReadI32(r);
    m_headerValue3 = ReadI32(r);
    r.Take(16);  // reserved
}

bool C3dAnimModelRes::ReadNode(ByteReader& r, const std::vector<std::string>& textureNames) {
    if (r.U32() != kNodeMarker) return false;
    auto node = std::make_unique<C3dAnimNode>(this);
    C3dAnimNode& n = *node;
    m_nodes.push_back(std::move(node));  // owned from here, so a failure below frees it with the rest
    n.m_name = ReadFixedText(r, kAnimNameSize);
    n.m_parentName = ReadFixedText(r, kAnimNameSize);
    if (!ReadNodeTextures(r, textureNames, n.m_textureNames, n.m_textures)) return false;
    return ReadFrames(r, n) && ReadFaces(r, n) && r.U32() == kNodeMarker && r.Ok();
}

// Vertices of every frame, then the normals: one set for all frames when shared, else one per frame.
bool C3dAnimModelRes::ReadFrames(ByteReader& r, C3dAnimNode& n) {
    n.m_vertexCount = ReadI32(r);
    if (!r.Ok() || n.m_vertexCount < 0 || !SetsFit(r, m_frameCount, n.m_vertexCount)) return false;
    ReadVectors(r, static_cast<size_t>(m_frameCount) * static_cast<size_t>(n.m_vertexCount), n.m_vertices);
    n.m_normalCount = ReadI32(r);
    n.m_sharedNormals = ReadI32(r);
    const int32_t sets = n.m_sharedNormals != 0 ? 1 : m_frameCount;
    if (!r.Ok() || n.m_normalCount < 0 || !SetsFit(r, sets, n.m_normalCount)) return false;
    return ReadVectors(r, static_cast<size_t>(sets) * static_cast<size_t>(n.m_normalCount), n.m_normals);
}

bool C3dAnimModelRes::ReadFaces(ByteReader& r, C3dAnimNode& n) {
    if (!ReadCount(r, 24, n.m_faceCount)) return false;
    n.m_faces.resize(static_cast<size_t>(n.m_faceCount));
    n.m_faceColours.assign(n.m_faces.size(), {});
    for (AnimFace& f : n.m_faces) {
        for (uint16_t& v : f.vertex) {
            v = ReadU16(r);
            if (v >= n.m_vertexCount) return false;
        }
        for (uint16_t& m : f.normal) m = ReadU16(r);  // one past the normals reads as zero
        const uint8_t* rest = r.Take(f.rest.size());
        if (!rest) return false;
        std::copy(rest, rest + f.rest.size(), f.rest.begin());
    }
    return true;
}
