// Writer of scene model files.
#include "writers/model_writer.h"

#include <utility>

#include "math/vector3d.h"
#include "writers/byte_writer.h"

namespace {

// Width of every node, parent, main node and texture name on disk, so changing it shifts all the
// fields that follow.
constexpr size_t kNodeNameSize = 40;

// Writes the key count first, then the keys, so a node without keys still writes a zero count.
void PosTrack(ByteWriter& w, const std::vector<PosKey>& keys) {
    w.I32(static_cast<int32_t>(keys.size()));
    for (const PosKey& k : keys) {
        w.I32(k.frame);
        w.F32(k.x);
        w.F32(k.y);
        w.F32(k.z);
        w.F32(0);  // unused fifth field
    }
}

void RotTrack(ByteWriter& w, const std::vector<RotKey>& keys) {
    w.I32(static_cast<int32_t>(keys.size()));
    for (const RotKey& k : keys) {
        w.I32(k.frame);
        w.F32(k.q.x);
        w.F32(k.q.y);
        w.F32(k.q.z);
        w.F32(k.q.w);
    }
}

// Minor 1 has no smoothing group, so its face records are one 32-bit field shorter.
void Face(ByteWriter& w, const MeshFace& f, uint8_t minor) {
    for (uint16_t v : f.vertex) w.U16(v);
    for (uint16_t t : f.texCoord) w.U16(t);
    w.U16(f.textureIndex);
    w.U16(0);
    w.I32(f.twoSided);
    if (minor != 1) w.I32(f.smoothGroup);
}

// Each list is preceded by its count, and nothing marks where a field begins, so the order of
// writes is the format. Rotation keys go out here for minor 5 alone; below 5, WriteModel writes
// one track for the whole model after the nodes, and the node's own keys are dropped.
void Node(ByteWriter& w, const ModelFileNode& n, uint8_t minor) {
    w.FixedText(n.name, kNodeNameSize);
    w.FixedText(n.parent, kNodeNameSize);
    w.I32(static_cast<int32_t>(n.textureIndices.size()));
    for (int32_t index : n.textureIndices) w.I32(index);
    w.Floats(n.offset.data(), 12);
    w.Floats(n.position.data(), 3);
    w.F32(n.rotAngle);
    w.Floats(n.rotAxis.data(), 3);
    w.Floats(n.scale.data(), 3);
    w.I32(static_cast<int32_t>(n.vertices.size()));
    for (const auto& v : n.vertices) w.Floats(v.data(), 3);
    w.I32(static_cast<int32_t>(n.texCoords.size()));
    for (const MeshTexCoord& t : n.texCoords) {
        // Minor 1 stores just u and v for each texture coordinate.
        if (minor != 1) w.U32(t.colour);
        w.F32(t.u);
        w.F32(t.v);
    }
    w.I32(static_cast<int32_t>(n.faces.size()));
    for (const MeshFace& f : n.faces) Face(w, f, minor);
    PosTrack(w, n.posKeys);
    if (minor == 5) RotTrack(w, n.rotKeys);
}

void Boxes(ByteWriter& w, const std::vector<ModelFileBox>& boxes, uint8_t minor) {
    w.I32(static_cast<int32_t>(boxes.size()));
    if (minor < 2) return;
    for (const ModelFileBox& b : boxes) {
        w.Floats(b.size.data(), 3);
        w.Floats(b.position.data(), 3);
        w.Floats(b.rotation.data(), 3);
        if (minor >= 3) w.I32(b.flag);
    }
}

// The index must lie within the node's vertices, since it is not checked.
Vector3d At(const ModelFileNode& node, int index) {
    const auto& v = node.vertices[static_cast<size_t>(index)];
    return {v[0], v[1], v[2]};
}

// Orders a, b, c so that the face normal (Pc - Pb) x (Pc - Pa) points along outward.
void AddOutwardFace(ModelFileNode& node, int a, int b, int c, const Vector3d& outward, int32_t group) {
    Vector3d cb, ca, n;
    Vector3d::Subtract(cb, At(node, c), At(node, b));
    Vector3d::Subtract(ca, At(node, c), At(node, a));
    n.Cross(cb, ca);
    // Swapping two corners reverses the normal and leaves a in place; a dot product of zero keeps
    // the given order.
    if (Dot(n, outward) < 0) std::swap(b, c);
    MeshFace f;
    const int corners[3] = {a, b, c};
    // One index serves both lists, so the node needs a texture coordinate for each vertex, in the
    // same order.
    for (int i = 0; i < 3; ++i) f.vertex[i] = f.texCoord[i] = static_cast<uint16_t>(corners[i]);
    f.smoothGroup = group;
    node.faces.push_back(f);
}

}  // namespace

ModelFileNode MakeBoxNode(const std::string& name, const std::array<float, 3>& half, bool groupPerSide) {
    ModelFileNode node;
    node.name = name;
    // The bits of i choose the signs: 1 for x, 2 for y, 4 for z. Corner 5 is thus (+x, -y, +z),
    // with u 1 and v 0.
    for (int i = 0; i < 8; ++i) {
        node.vertices.push_back(
            {i & 1 ? half[0] : -half[0], i & 2 ? half[1] : -half[1], i & 4 ? half[2] : -half[2]});
        node.texCoords.push_back({0xFFFFFFFF, static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (int positive = 0; positive < 2; ++positive) {
            // Bits of the two axes that span the side; flipping them never leaves it.
            const int u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3);
            const int diagonal = positive ? 7 : 0;  // the side's corner on the main diagonal
            // Walks around the side one bit at a time. For +x, u is 2 and v is 4, giving corners
            // 7, 5, 1, 3, all with bit 1 set.
            const int quad[4] = {diagonal, diagonal ^ u, diagonal ^ u ^ v, diagonal ^ v};
            Vector3d outward;
            (&outward.x)[axis] = positive ? 1.0f : -1.0f;
            // Groups run from 0 to 5, +y being 3; otherwise all sides share group 0.
            const int32_t group = groupPerSide ? axis * 2 + positive : 0;
            AddOutwardFace(node, quad[0], quad[1], quad[2], outward, group);
            AddOutwardFace(node, quad[0], quad[2], quad[3], outward, group);
        }
    }
    return node;
}

std::string WriteModel(const ModelFile& model) {
    ByteWriter w;
    w.Bytes("DPSM");
    w.U8(model.major);
    w.U8(model.minor);
    w.I32(model.animLen);
    w.I32(model.shadeType);
    // This byte exists in minors 4 and 5 alone and moves everything after it.
    if (model.minor == 4 || model.minor == 5) w.U8(model.alpha);
    w.FixedText("", 16);
    w.I32(static_cast<int32_t>(model.textures.size()));
    for (const std::string& t : model.textures) w.FixedText(t, kNodeNameSize);
    w.FixedText(model.mainNode, kNodeNameSize);
    w.I32(static_cast<int32_t>(model.nodes.size()));
    for (const ModelFileNode& n : model.nodes) Node(w, n, model.minor);
    if (model.minor < 5) RotTrack(w, model.mainRotKeys);
    Boxes(w, model.boxes, model.minor);
    return w.Str();
}

// Builds a bumpy sheet of cells by cells squares, two triangles each; cells must be at least 1, as
// the texture coordinates divide by it.
ModelFile MakeGridModel(int cells) {
    ModelFile model;
    model.textures = {"grid.bmp"};
    model.mainNode = "grid";
    ModelFileNode node;
    node.name = "grid";
    node.textureIndices = {0};
    const int side = cells + 1;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            node.vertices.push_back(
                {static_cast<float>(x), static_cast<float>((x * z) % 7), static_cast<float>(z)});
            node.texCoords.push_back(
                {0xFFFFFFFF, static_cast<float>(x) / cells, static_cast<float>(z) / cells});
        }
    }
    // Indices are 16-bit, so 255 cells is the limit: 256 x 256 vertices end at index 65535.
    auto at = [side](int x, int z) { return static_cast<uint16_t>(z * side + x); };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Both triangles wind the same way and share the diagonal. With 2 cells, the square at
            // x 1, z 0 gives 1, 2, 4 and 2, 5, 4.
            for (auto [a, b, c] : {std::array{at(x, z), at(x + 1, z), at(x, z + 1)},
                                   std::array{at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)}}) {
                MeshFace f;
                f.vertex[0] = f.texCoord[0] = a;
                f.vertex[1] = f.texCoord[1] = b;
                f.vertex[2] = f.texCoord[2] = c;
                node.faces.push_back(f);
            }
        }
    }
    node.posKeys = {{0, 0, 0, 0}};
    model.nodes.push_back(std::move(node));
    return model;
}
