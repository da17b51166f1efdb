// Writer of skinned glTF 2.0 binaries and of the PNG pictures they embed.
#include "writers/gltf_writer.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "writers/byte_writer.h"

namespace {

// Composes a glTF 2.0 binary by writing JSON text by hand while a Builder gathers the bytes that
// text points to. WriteGltfBinary walks the model and hands the numbers of meshes, animations,
// bind matrices and pictures to the Builder, which answers the index the JSON then quotes. Indices
// follow the order of adding, so Builder::Json and Builder::Bin may run only after the last
// addition. WritePng and WriteGlb share no state with the Builder: one turns pixels into picture
// bytes, the other wraps the finished text and bytes in the container.
constexpr int kFloat = 5126, kUByte = 5121, kUShort = 5123;

// Nine significant digits are enough to read the same float back. The value must be finite, since
// JSON has no form for infinity or NaN.
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

// Adds no escapes, so the text must not hold quotes, backslashes or control characters.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Row-vector 4 x 4 matrices, stored the way glTF stores its column-major ones.
using Mat = std::vector<float>;

// Expects a unit quaternion. A quarter turn about z (z = w = 0.7071) gives the first row 0, 1, 0,
// so x turns into y; the move sits in the last row.
Mat BoneMatrix(const GltfBone& b) {
    const float x = b.rotation[0], y = b.rotation[1], z = b.rotation[2], w = b.rotation[3];
    return {1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (x * z - y * w),     0,
            2 * (x * y - z * w),     1 - 2 * (x * x + z * z), 2 * (y * z + x * w),     0,
            2 * (x * z + y * w),     2 * (y * z - x * w),     1 - 2 * (x * x + y * y), 0,
            b.translation[0],        b.translation[1],        b.translation[2],        1};
}

// With row vectors the product applies a first and b second, so a bone's own matrix goes left of
// its parent's.
Mat Multiply(const Mat& a, const Mat& b) {
    Mat r(16, 0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r[i * 4 + j] += a[i * 4 + k] * b[k * 4 + j];
    return r;
}

// Bones only rotate and move, so the inverse is the transposed rotation and the moved-back origin.
Mat InvertRigid(const Mat& m) {
    Mat r(16, 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i * 4 + j] = m[j * 4 + i];
    // Uses the transposed rotation already in r, so it must follow the loops above. A bone that is
    // only moved by (0, 0, 10) gets (0, 0, -10).
    for (int j = 0; j < 3; ++j) r[12 + j] = -(m[12] * r[j] + m[13] * r[4 + j] + m[14] * r[8 + j]);
    r[15] = 1;
    return r;
}

// Owns the binary chunk and the JSON entries that describe it. Both adding methods leave the chunk
// at a multiple of four, so the next offset is aligned without a check.
class Builder {
public:
    // One buffer view per accessor, 4-byte aligned, never empty.
    int Accessor(const ByteWriter& data, int componentType, size_t count, const char* type) {
        const size_t offset = m_bin.Size();
        m_bin.Bytes(data.Data());
        while (m_bin.Size() % 4 || m_bin.Size() == offset) m_bin.U8(0);
        // The length is taken after padding: 6 bytes of data give a view of 8, and no data gives
        // one of 4 zero bytes.
        m_views.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
                          ",\"byteLength\":" + std::to_string(m_bin.Size() - offset) + "}");
        m_accessors.push_back("{\"bufferView\":" + std::to_string(m_views.size() - 1) +
                              ",\"componentType\":" + std::to_string(componentType) +
                              ",\"count\":" + std::to_string(count) + ",\"type\":\"" + type + "\"}");
        return int(m_accessors.size() - 1);
    }
    int Floats(const std::vector<float>& values, size_t count, const char* type) {
        ByteWriter w;
        for (float v : values) w.F32(v);
        return Accessor(w, kFloat, count, type);
    }
    // Unlike Accessor, records the length without the padding, so a reader gets exactly the bytes
    // of the embedded file.
    int BufferView(const std::string& bytes) {
        const size_t offset = m_bin.Size();
        m_bin.Bytes(bytes);
        while (m_bin.Size() % 4) m_bin.U8(0);
        m_views.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
                          ",\"byteLength\":" + std::to_string(bytes.size()) + "}");
        return int(m_views.size() - 1);
    }
    // The body is the inside of the top-level object without braces and must not be empty, as a
    // comma follows it. The buffer's length is the chunk's size at this moment, so later additions
    // would not be covered.
    std::string Json(const std::string& body) const {
        return "{\"asset\":{\"version\":\"2.0\",\"generator\":\"quarnell gltf_writer\"}," + body +
               ",\"accessors\":" + Join(m_accessors) + ",\"bufferViews\":" + Join(m_views) +
               ",\"buffers\":[{\"byteLength\":" + std::to_string(m_bin.Size()) + "}]}";
    }
    std::string Bin() const { return m_bin.Str(); }

    static std::string Join(const std::vector<std::string>& parts) {
        std::string out = "[";
        for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
        return out + "]";
    }

private:
    ByteWriter m_bin;
    std::vector<std::string> m_views, m_accessors;
};

// Spreads the vertices into one array per attribute, because each accessor gets a view of its own.
std::string MeshJson(Builder& b, const GltfMesh& mesh) {
    std::vector<float> pos, normal, uv, weights;
    ByteWriter joints, indices;
    for (const GltfVertex& v : mesh.vertices) {
        pos.insert(pos.end(), v.position, v.position + 3);
        normal.insert(normal.end(), v.normal, v.normal + 3);
        uv.insert(uv.end(), v.uv, v.uv + 2);
        weights.insert(weights.end(), v.weights, v.weights + 4);
        for (uint8_t j : v.joints) joints.U8(j);
    }
    for (uint16_t i : mesh.indices) indices.U16(i);
    const size_t n = mesh.vertices.size();
    // The calls within this expression may run in any order. That does no harm, as each index
    // lands beside its own attribute name.
    std::string attributes = "\"POSITION\":" + std::to_string(b.Floats(pos, n, "VEC3")) +
                             ",\"NORMAL\":" + std::to_string(b.Floats(normal, n, "VEC3")) +
                             ",\"TEXCOORD_0\":" + std::to_string(b.Floats(uv, n, "VEC2"));
    // A rigid mesh is moved by the node it hangs on, so it carries no joints or weights.
    if (mesh.rigidBone < 0)
        attributes += ",\"JOINTS_0\":" + std::to_string(b.Accessor(joints, kUByte, n, "VEC4")) +
                      ",\"WEIGHTS_0\":" + std::to_string(b.Floats(weights, n, "VEC4"));
    // Indices are 16 bits wide, which limits what one mesh can address. No mode is given, so glTF
    // reads them as triangles.
    std::string primitive = "{\"attributes\":{" + attributes + "},\"indices\":" +
                            std::to_string(b.Accessor(indices, kUShort, mesh.indices.size(), "SCALAR"));
    if (mesh.material >= 0) primitive += ",\"material\":" + std::to_string(mesh.material);
    return "{\"name\":" + Quoted(mesh.name) + ",\"primitives\":[" + primitive + "}]}";
}

std::string AnimationJson(Builder& b, const GltfAnimation& a) {
    std::vector<std::string> samplers, channels;
    for (const GltfChannel& c : a.channels) {
        // The count of output elements comes from this: 12 rotation values make 3 VEC4 keys, which
        // must match the 3 times.
        const size_t per = c.path == "rotation" ? 4 : 3;
        const int input = b.Floats(c.times, c.times.size(), "SCALAR");
        const int output = b.Floats(c.values, c.values.size() / per, per == 4 ? "VEC4" : "VEC3");
        samplers.push_back("{\"input\":" + std::to_string(input) + ",\"output\":" + std::to_string(output) +
                           ",\"interpolation\":\"" + (c.step ? "STEP" : "LINEAR") + "\"}");
        // Each channel has its own sampler, the one just pushed. The bone number serves as node
        // number because WriteGltfBinary puts the bones first among the nodes.
        channels.push_back("{\"sampler\":" + std::to_string(samplers.size() - 1) + ",\"target\":{\"node\":" +
                           std::to_string(c.bone) + ",\"path\":" + Quoted(c.path) + "}}");
    }
    return "{\"name\":" + Quoted(a.name) + ",\"samplers\":" + Builder::Join(samplers) +
           ",\"channels\":" + Builder::Join(channels) + "}";
}

// The type must have four characters. The checksum covers type and data but not the length, hence
// the joined body.
void PngChunk(ByteWriter& out, const char* type, const std::string& data) {
    std::string body = std::string(type, 4) + data;
    // PNG numbers are big-endian, so the top byte goes first: a size of 13 becomes 0, 0, 0, 13.
    for (int i = 3; i >= 0; --i) out.U8(uint8_t(data.size() >> (8 * i)));
    out.Bytes(body);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    for (int i = 3; i >= 0; --i) out.U8(uint8_t(crc >> (8 * i)));
}

}  // namespace

// The pixels must number at least width times height, as they are read without a check.
std::string WritePng(int width, int height, const std::vector<uint32_t>& argb) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            const uint32_t p = argb[size_t(y) * width + x];
            // Reorders ARGB into the bytes red, green, blue, alpha: 0xFFC02020 becomes C0 20 20
            // FF.
            raw += {char(p >> 16), char(p >> 8), char(p), char(p >> 24)};
        }
    }
    // compressBound gives the worst case, so the packed data fits even when it grows. packedSize
    // goes in as the room available and comes back as the bytes used, which is why only that many
    // are copied into IDAT.
    std::vector<Bytef> packed(compressBound(uLong(raw.size())));
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    ByteWriter header;
    for (uint32_t v : {uint32_t(width), uint32_t(height)})
        for (int i = 3; i >= 0; --i) header.U8(uint8_t(v >> (8 * i)));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header.Bytes(std::string("\x08\x06\x00\x00\x00", 5));  // 8 bits, RGBA, deflate, no filter, no interlace
    ByteWriter out;
    out.Bytes("\x89PNG\r\n\x1a\n");
    PngChunk(out, "IHDR", header.Str());
    PngChunk(out, "IDAT", std::string(packed.begin(), packed.begin() + long(packedSize)));
    PngChunk(out, "IEND", "");
    return out.Str();
}

std::string WriteGlb(std::string_view json, std::string_view bin) {
    // Both chunks must end on a multiple of four. The text is filled with spaces, which JSON
    // ignores, and the binary with zeros.
    std::string text(json);
    while (text.size() % 4) text += ' ';
    std::string data(bin);
    while (data.size() % 4) data += '\0';
    ByteWriter w;
    w.Bytes("glTF");
    w.U32(2);
    // Counts the 12-byte file header and 8 bytes ahead of each chunk: 20 bytes of text and 8 of
    // data give 12 + 8 + 20 + 8 + 8 = 56.
    w.U32(uint32_t(12 + 8 + text.size() + (data.empty() ? 0 : 8 + data.size())));
    w.U32(uint32_t(text.size()));
    w.Bytes("JSON");
    w.Bytes(text);
    if (!data.empty()) {
        w.U32(uint32_t(data.size()));
        // The length of 4 keeps the closing zero, which is part of the chunk's type.
        w.Bytes(std::string_view("BIN\0", 4));
        w.Bytes(data);
    }
    return w.Str();
}

std::string WriteGltfBinary(const GltfModel& model) {
    Builder b;
    const size_t bones = model.bones.size();
    std::vector<std::string> nodes(bones), children(bones), roots;
    std::vector<Mat> world(bones);
    std::vector<float> inverseBinds;
    // A parent must stand before its children, since its world matrix is read here and would still
    // be empty otherwise.
    for (size_t i = 0; i < bones; ++i) {
        const GltfBone& bone = model.bones[i];
        world[i] =
            bone.parent >= 0 ? Multiply(BoneMatrix(bone), world[size_t(bone.parent)]) : BoneMatrix(bone);
        const Mat inverse = InvertRigid(world[i]);
        inverseBinds.insert(inverseBinds.end(), inverse.begin(), inverse.end());
        if (bone.parent >= 0)
            children[size_t(bone.parent)] +=
                (children[size_t(bone.parent)].empty() ? "" : ",") + std::to_string(i);
        else
            roots.push_back(std::to_string(i));
    }
    std::vector<std::string> meshes, skinnedNodes;
    // Holds the mesh for each bone, or -1. A second rigid mesh on the same bone would replace the
    // first.
    std::vector<int> rigidMesh(bones, -1);
    for (const GltfMesh& mesh : model.meshes) {
        meshes.push_back(MeshJson(b, mesh));
        if (mesh.rigidBone >= 0)
            rigidMesh[size_t(mesh.rigidBone)] = int(meshes.size() - 1);
        else
            skinnedNodes.push_back("{\"name\":" + Quoted(mesh.name) +
                                   ",\"mesh\":" + std::to_string(meshes.size() - 1) + ",\"skin\":0}");
    }
    // Runs after the meshes so that rigidMesh is complete, and after the bone loop so that every
    // child list is.
    for (size_t i = 0; i < bones; ++i) {
        const GltfBone& bone = model.bones[i];
        nodes[i] = "{\"name\":" + Quoted(bone.name) + ",\"translation\":[" + Num(bone.translation[0]) + "," +
                   Num(bone.translation[1]) + "," + Num(bone.translation[2]) + "],\"rotation\":[" +
                   Num(bone.rotation[0]) + "," + Num(bone.rotation[1]) + "," + Num(bone.rotation[2]) + "," +
                   Num(bone.rotation[3]) + "]";
        if (!children[i].empty()) nodes[i] += ",\"children\":[" + children[i] + "]";
        if (rigidMesh[i] >= 0) nodes[i] += ",\"mesh\":" + std::to_string(rigidMesh[i]);
        nodes[i] += "}";
    }
    // Skinned meshes get nodes behind the bones, so bone numbers stay valid as node numbers.
    // FlagModel has bones 0 and 1, its cloth and emblem become nodes 2 and 3, and the roots are 0,
    // 2 and 3.
    for (const std::string& node : skinnedNodes) {
        roots.push_back(std::to_string(nodes.size()));
        nodes.push_back(node);
    }
    std::vector<std::string> joints;
    // Joint, bone and node numbers are the same, so the vertices' joints need no translation and
    // the inverse matrices are already in joint order.
    for (size_t i = 0; i < bones; ++i) joints.push_back(std::to_string(i));
    const int ibm = b.Floats(inverseBinds, bones, "MAT4");
    std::vector<std::string> images, textures, materials, animations;
    for (const GltfImage& image : model.images) {
        const int view = b.BufferView(WritePng(image.width, image.height, image.argb));
        images.push_back("{\"name\":" + Quoted(image.name) +
                         ",\"mimeType\":\"image/png\",\"bufferView\":" + std::to_string(view) + "}");
        // One texture per image, in the same order, lets a material's image number be written as
        // its texture index.
        textures.push_back("{\"source\":" + std::to_string(images.size() - 1) + "}");
    }
    for (int image : model.materials)
        materials.push_back(
            "{\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":" + std::to_string(image) + "}}}");
    for (const GltfAnimation& a : model.animations) animations.push_back(AnimationJson(b, a));
    std::string body = "\"scene\":0,\"scenes\":[{\"nodes\":" + Builder::Join(roots) +
                       "}],\"nodes\":" + Builder::Join(nodes) + ",\"meshes\":" + Builder::Join(meshes) +
                       ",\"skins\":[{\"joints\":" + Builder::Join(joints) +
                       ",\"inverseBindMatrices\":" + std::to_string(ibm) + "}]";
    // Optional lists are left out when empty, because glTF wants at least one entry in them.
    if (!images.empty())
        body += ",\"images\":" + Builder::Join(images) + ",\"textures\":" + Builder::Join(textures);
    if (!materials.empty()) body += ",\"materials\":" + Builder::Join(materials);
    if (!animations.empty()) body += ",\"animations\":" + Builder::Join(animations);
    return WriteGlb(b.Json(body), b.Bin());
}

void AddBendingChain(GltfModel& model, GltfAnimation& animation, int bones, const char* prefix, float spacing,
                     int axis, float halfRadians) {
    // A quaternion holds the sine of half the angle on its axis and the cosine in w. The axis must
    // be 0 to 2, as slot 3 is w.
    std::vector<float> bent = {0, 0, 0, 1};
    bent[size_t(axis)] = std::sin(halfRadians);
    bent[3] = std::cos(halfRadians);
    // Taken before any bone is added, so the chain can follow bones already in the model. With 5
    // there, three new bones get the parents -1, 5 and 6.
    const int first = int(model.bones.size());
    for (int b = 0; b < bones; ++b) {
        model.bones.push_back(
            {prefix + std::to_string(b), b ? first + b - 1 : -1, {0, b ? spacing : 0.0f, 0}, {0, 0, 0, 1}});
        std::vector<float> values = {0, 0, 0, 1};
        values.insert(values.end(), bent.begin(), bent.end());
        values.insert(values.end(), {0, 0, 0, 1});
        // Each bone also inherits its parents' turns, so the bend adds up: the third bone ends up
        // turned by three times the single angle.
        animation.channels.push_back({first + b, "rotation", false, {0, 0.5f, 1}, values});
    }
}

GltfModel FlagModel() {
    GltfModel m;
    // Built along z, as models named with "90" are: standing them up turns z into height.
    m.bones = {{"pole", -1, {0, 0, 0}, {0, 0, 0, 1}}, {"cloth", 0, {0, 0, 10}, {0, 0, 0, 1}}};
    // A quad on the cloth bone from x0 to x1 and z0 to z1 at depth y, texture rows from the top.
    const auto quad = [](const char* name, float x0, float x1, float z0, float z1, float y, int material) {
        // Each triangle is listed in both windings, 0 1 2 with 0 2 1 and 2 1 3 with 2 3 1, so the
        // quad shows from both sides.
        GltfMesh mesh{name, -1, {}, {0, 1, 2, 2, 1, 3, 0, 2, 1, 2, 3, 1}, material};
        for (int i = 0; i < 4; ++i) {
            GltfVertex v;
            // The low bit of i picks x and the high bit z: corners 0 to 3 are (x0, z1), (x1, z1),
            // (x0, z0) and (x1, z0).
            v.position[0] = i % 2 ? x1 : x0, v.position[1] = y, v.position[2] = i / 2 ? z0 : z1;
            v.normal[0] = 0, v.normal[1] = -1, v.normal[2] = 0;
            v.uv[0] = float(i % 2), v.uv[1] = float(i / 2);
            // Full weight on bone 1, since the default weights are 1, 0, 0, 0. Positions are in
            // model space; the inverse bind matrix takes out the bone's height.
            v.joints[0] = 1;
            mesh.vertices.push_back(v);
        }
        return mesh;
    };
    GltfMesh pole{"pole", 0, {}, {0, 1, 2, 0, 2, 1}, 0};
    for (int i = 0; i < 3; ++i) {
        GltfVertex v;
        v.position[0] = i == 1 ? 0.6f : 0.0f, v.position[2] = i == 2 ? 14.0f : 0.0f;
        v.uv[0] = 0.5f, v.uv[1] = 0.5f;
        pole.vertices.push_back(v);
    }
    // The emblem's square is mesh 1: the flag's drawing puts the guild's emblem on it.
    m.meshes = {quad("cloth", 0, 10, 6, 14, 0, 0), quad("emblem", 3, 7, 8, 12, -0.2f, -1), pole};
    m.images = {{"guildflag.bmp", 2, 2, {0xFFC02020, 0xFFF0F0F0, 0xFFF0F0F0, 0xFFC02020}}};
    m.materials = {0};
    // The middle key is the sine and cosine of 7.5 degrees, a turn of 15 about z. The first and
    // last keys are equal, so the loop closes without a jump.
    m.animations = {
        {"wave",
         {{1, "rotation", false, {0, 0.5f, 1}, {0, 0, 0, 1, 0, 0, 0.130526f, 0.9914449f, 0, 0, 0, 1}}}}};
    return m;
}
