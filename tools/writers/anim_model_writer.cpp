// Writer of animated model files.
#include "writers/anim_model_writer.h"

#include "writers/byte_writer.h"

namespace {

// Serialises an animated model in one pass: signature and version, the fields that depend on the
// version, the texture names, the main node's name and then the nodes. Texture, node and face
// counts come from the vectors, but vertex and normal counts are the caller's numbers and are not
// checked against the data. Names take fixed 40-byte fields, so longer ones are cut.
constexpr size_t kNameSize = 40;

void Vectors(ByteWriter& w, const std::vector<std::array<float, 3>>& vectors) {
    for (const auto& v : vectors) {
        for (float f : v) w.F32(f);
    }
}

void Node(ByteWriter& w, const AnimModelFileNode& n) {
    w.U32(n.openMarker);
    w.FixedText(n.name, kNameSize);
    w.FixedText(n.parent, kNameSize);
    w.I32(static_cast<int32_t>(n.textureIndices.size()));
    for (int32_t index : n.textureIndices) w.I32(index);
    w.I32(n.vertexCount);
    Vectors(w, n.vertices);
    w.I32(n.normalCount);
    w.I32(n.sharedNormals);
    Vectors(w, n.normals);
    w.I32(static_cast<int32_t>(n.faces.size()));
    for (const AnimModelFileFace& f : n.faces) {
        for (uint16_t v : f.vertex) w.U16(v);
        for (uint16_t m : f.normal) w.U16(m);
        // A face is 24 bytes: three vertex and three normal indices of 16 bits, then 12 bytes
        // copied as they are.
        for (uint8_t b : f.rest) w.U8(b);
    }
    w.U32(n.closeMarker);
}

}  // namespace

std::string WriteAnimModel(const AnimModelFile& model) {
    ByteWriter w;
    w.Bytes("GRSX");
    w.U8(model.major);
    w.U8(model.minor);
    // Version 1.2 gets these 16 bytes, and 1.3 gets them and the 4 of extraValue3.
    if (model.major == 1 && model.minor >= 2) {
        w.F32(model.extraValue1);
        for (uint32_t v : model.extraValue2) w.U32(v);
    }
    if (model.major == 1 && model.minor == 3) w.I32(model.extraValue3);
    w.I32(model.headerValue1);
    w.I32(model.frameCount);
    w.I32(model.headerValue3);
    w.FixedText("", 16);
    w.I32(static_cast<int32_t>(model.textures.size()));
    for (const std::string& t : model.textures) w.FixedText(t, kNameSize);
    w.FixedText(model.mainNode, kNameSize);
    w.I32(static_cast<int32_t>(model.nodes.size()));
    for (const AnimModelFileNode& n : model.nodes) Node(w, n);
    return w.Str();
}
