// Reading a glTF 2.0 binary into the skeletal layer's records, checking every index and range
// the later calls rely on, so that nothing past the load can read outside the file's data.
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>

#include "platform/skeletal_internal.h"

namespace platform {
namespace {

using namespace skeletal;
namespace tg = tinygltf;

// A checked view of one accessor's elements.
struct Elements {
    // Points into the model's own buffer, so a view is good only while the model lives and that
    // buffer keeps its storage.
    const uint8_t* data = nullptr;
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;

    // Component c of element i as a float (normalised integers are scaled to 0..1).
    float Float(size_t i, int c) const {
        // The stride, not the element size, separates elements, so interleaved attributes work:
        // with a stride of 32, element 3 starts 96 bytes in.
        const uint8_t* p = data + i * stride;
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float v;
                std::memcpy(&v, p + c * 4, 4);
                return v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[c] / (normalized ? 255.0f : 1.0f);
            // Reached for unsigned shorts, the one other type the callers read through Float: a
            // normalised 32768 gives 32768 / 65535, about 0.5, and an unnormalised one stays
            // 32768.
            default: return Int(i, c) / (normalized ? 65535.0f : 1.0f);
        }
    }
    uint32_t Int(size_t i, int c) const {
        const uint8_t* p = data + i * stride;
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[c];
            // Put together low byte first, the order glTF stores, so neither the alignment of p
            // nor the machine's byte order matters here.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return p[c * 2] | p[c * 2 + 1] << 8;
            default: {
                uint32_t v;
                std::memcpy(&v, p + c * 4, 4);
                return v;
            }
        }
    }
};

// Fails for a missing, sparse or out-of-range accessor, or one of another element type or of a
// component type not allowed here.
bool Access(const tg::Model& m, int index, int type, std::initializer_list<int> componentTypes,
            Elements& out) {
    if (index < 0 || size_t(index) >= m.accessors.size()) return false;
    const tg::Accessor& a = m.accessors[index];
    // A sparse accessor keeps replacement values outside its view, and one with no view has no
    // bytes to point at. Elements can describe neither, as it holds a single pointer and stride.
    if (a.type != type || a.sparse.isSparse || a.bufferView < 0 ||
        size_t(a.bufferView) >= m.bufferViews.size())
        return false;
    bool typeAllowed = false;
    for (int t : componentTypes) typeAllowed |= a.componentType == t;
    if (!typeAllowed) return false;
    const tg::BufferView& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || size_t(view.buffer) >= m.buffers.size()) return false;
    const size_t bufferSize = m.buffers[view.buffer].data.size();
    const uint64_t components = tg::GetNumComponentsInType(a.type);
    const uint64_t elementSize = components * tg::GetComponentSizeInBytes(a.componentType);
    // A view without a stride of its own is tightly packed, so the step is the element size: 12
    // bytes for three floats.
    const uint64_t stride = view.byteStride ? view.byteStride : elementSize;
    if (stride < elementSize || uint64_t(view.byteOffset) + view.byteLength > bufferSize) return false;
    // The last element needs only its own bytes, not a whole stride. Ten VEC3 floats at a stride
    // of 32 span 32 * 9 + 12 = 300 bytes after the accessor's offset, and an interleaved view may
    // end right there. An empty accessor spans nothing.
    const uint64_t span = a.count ? uint64_t(a.byteOffset) + stride * (a.count - 1) + elementSize : 0;
    if (span > view.byteLength) return false;
    out = {m.buffers[view.buffer].data.data() + view.byteOffset + a.byteOffset,
           size_t(stride),
           a.count,
           a.componentType,
           int(components),
           a.normalized};
    return true;
}

// Bones, mesh bindings and animation tracks refer to each other by name alone, so all three must
// take it from here: an unnamed node 7 is "node7" in each of them. The index must already be
// checked.
std::string NodeName(const tg::Model& m, int node) {
    return m.nodes[node].name.empty() ? "node" + std::to_string(node) : m.nodes[node].name;
}

void NodeTransform(const tg::Node& n, GrannyTransform& t) {
    // A node gives either a matrix or separate parts. The matrix is taken over element by element
    // without transposing, because column-major storage for column vectors has the same layout as
    // row-major storage for row vectors.
    if (n.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i) m[i] = float(n.matrix[i]);
        return ToTransform(t, m);
    }
    // Parts the node leaves out keep the identity defaults GrannyTransform starts with, so t must
    // arrive freshly constructed.
    for (size_t i = 0; i < 3; ++i) {
        if (n.translation.size() == 3) t.Position[i] = float(n.translation[i]);
        if (n.scale.size() == 3) t.Scale[i] = float(n.scale[i]);
    }
    for (size_t i = 0; i < 4 && n.rotation.size() == 4; ++i) t.Orientation[i] = float(n.rotation[i]);
}

class Reader {
public:
    // Both are kept by reference: the model and the file must outlive the reader.
    Reader(const tg::Model& m, GrannyFile& f) : m_model(m), m_file(f) {}

    // The order matters. Materials point at textures; inverse binds need the bones; meshes need
    // the materials, the bones and the finished rest inverses. Textures and materials have no
    // failing case: a picture or reference that can't be used leaves an empty record or a null
    // pointer, while a bad skeleton, skin, mesh or animation rejects the whole file.
    bool Read() {
        ReadTextures();
        ReadMaterials();
        return ReadSkeleton() && ReadInverseBinds() && ReadMeshes() && ReadAnimations();
    }

private:
    void ReadTextures() {
        for (size_t i = 0; i < m_model.images.size(); ++i) {
            const tg::Image& img = m_model.images[i];
            auto t = std::make_unique<GrannyTexture>();
            t->FromFileName = !img.name.empty()  ? img.name
                              : !img.uri.empty() ? img.uri
                                                 : "image" + std::to_string(i);
            const size_t bytesPer = img.bits == 16 ? 2 : 1;
            const size_t pixels = size_t(std::max(img.width, 0)) * size_t(std::max(img.height, 0));
            // A picture that fails this test still gets its record, with ImageCount 0, because
            // ReadMaterials looks textures up by image index and a skipped entry would shift the
            // later ones.
            if (pixels && img.component == 4 && (img.bits == 8 || img.bits == 16) &&
                img.image.size() >= pixels * 4 * bytesPer) {
                t->Width = img.width, t->Height = img.height, t->ImageCount = 1;
                t->Pixels.resize(pixels * 4);
                // 16-bit channels keep their high byte (little-endian storage).
                for (size_t k = 0; k < pixels * 4; ++k) t->Pixels[k] = img.image[k * bytesPer + bytesPer - 1];
                // Looks at every fourth byte, the alpha channel, and stops at the first that isn't
                // opaque.
                for (size_t k = 3; k < t->Pixels.size() && !t->HasAlpha; k += 4)
                    t->HasAlpha = t->Pixels[k] != 255;
            }
            m_file.info.Textures.push_back(t.get());
            m_file.textures.push_back(std::move(t));
        }
    }

    void ReadMaterials() {
        for (const tg::Material& mat : m_model.materials) {
            auto out = std::make_unique<GrannyMaterial>();
            out->Name = mat.name;
            const int tex = mat.pbrMetallicRoughness.baseColorTexture.index;
            if (tex >= 0 && size_t(tex) < m_model.textures.size()) {
                // Two steps: the material names a texture, and the texture names the image. Only
                // the image has a record here, so source is the index into m_file.textures.
                const int source = m_model.textures[tex].source;
                if (source >= 0 && size_t(source) < m_file.textures.size())
                    out->DiffuseTexture = m_file.textures[source].get();
            }
            m_file.info.Materials.push_back(out.get());
            m_file.materials.push_back(std::move(out));
        }
    }

    // The skeleton is every node of the scene, parents before children; the model is the scene.
    bool ReadSkeleton() {
        std::vector<int> roots;
        // Without a default scene the first one is used; with no scenes at all the result is -1,
        // and the nodes that are no other node's child become the roots.
        const int scene = m_model.defaultScene >= 0 ? m_model.defaultScene : m_model.scenes.empty() ? -1 : 0;
        if (scene >= int(m_model.scenes.size())) return false;
        if (scene >= 0) {
            roots = m_model.scenes[scene].nodes;
        } else {
            std::vector<bool> child(m_model.nodes.size());
            for (const tg::Node& n : m_model.nodes)
                for (int c : n.children)
                    if (c >= 0 && size_t(c) < child.size()) child[c] = true;
            for (size_t i = 0; i < child.size(); ++i)
                if (!child[i]) roots.push_back(int(i));
        }
        // -1 marks a node that isn't a bone. It stays so for nodes the chosen scene doesn't reach,
        // and AddBone takes any other value as a second visit.
        m_boneOfNode.assign(m_model.nodes.size(), -1);
        auto skeleton = std::make_unique<GrannySkeleton>();
        for (int r : roots)
            if (!AddBone(*skeleton, r, -1)) return false;
        auto model = std::make_unique<GrannyModel>();
        model->Name = scene >= 0 ? m_model.scenes[scene].name : std::string();
        skeleton->Name = model->Name;
        model->Skeleton = skeleton.get();
        // The info lists hold plain pointers while m_file holds the owners. Moving a unique_ptr
        // doesn't move the object it owns, so the pointers taken here stay good until the file is
        // freed.
        m_file.info.Skeletons.push_back(skeleton.get());
        m_file.info.Models.push_back(model.get());
        m_skeleton = skeleton.get();
        m_modelOut = model.get();
        m_file.skeletons.push_back(std::move(skeleton));
        m_file.models.push_back(std::move(model));
        return true;
    }

    // A node met twice (a cycle or a shared child) makes the file invalid.
    bool AddBone(GrannySkeleton& s, int node, int parent) {
        // The visited test comes before the recursion below, which is what ends a cycle: if node 2
        // lists node 0, its own ancestor, node 0 already has a bone and the read fails.
        if (node < 0 || size_t(node) >= m_model.nodes.size() || m_boneOfNode[node] >= 0) return false;
        m_boneOfNode[node] = s.BoneCount();
        // Grows in step with Bones, so that entry b is the node of bone b.
        m_nodeOfBone.push_back(node);
        GrannyBone bone;
        bone.Name = NodeName(m_model, node);
        bone.ParentIndex = parent;
        NodeTransform(m_model.nodes[node], bone.LocalTransform);
        // Kept as an index, not a reference, because adding the children can move the Bones array.
        // Children are added after this bone, so a parent's index is below theirs, as
        // ReadInverseBinds needs.
        const int self = s.BoneCount();
        s.Bones.push_back(std::move(bone));
        for (int c : m_model.nodes[node].children)
            if (!AddBone(s, c, self)) return false;
        return true;
    }

    // Rest inverses from the skins where they give them, else from the rest pose.
    bool ReadInverseBinds() {
        std::vector<bool> set(m_skeleton->Bones.size());
        for (const tg::Skin& skin : m_model.skins) {
            Elements ibm;
            // A skin may leave its matrices out; its joints then get their inverses from the rest
            // pose below. If it has them, there must be exactly one for each joint.
            const bool has = skin.inverseBindMatrices >= 0;
            if (has && (!Access(m_model, skin.inverseBindMatrices, TINYGLTF_TYPE_MAT4,
                                {TINYGLTF_COMPONENT_TYPE_FLOAT}, ibm) ||
                        ibm.count != skin.joints.size()))
                return false;
            for (size_t j = 0; j < skin.joints.size() && has; ++j) {
                const int node = skin.joints[j];
                if (node < 0 || size_t(node) >= m_boneOfNode.size()) return false;
                const int bone = m_boneOfNode[node];
                // A joint outside the scene has no bone to fill. For a joint that several skins
                // share, the first skin's matrix stays.
                if (bone < 0 || set[bone]) continue;
                for (int k = 0; k < 16; ++k) m_skeleton->Bones[bone].InverseWorld4x4[k] = ibm.Float(j, k);
                set[bone] = true;
            }
        }
        std::vector<std::array<float, 16>> world(m_skeleton->Bones.size());
        // One pass is enough because parents come first: world[ParentIndex] is finished when a
        // child needs it. World matrices are built for bones with a skin's inverse too, as their
        // children may lack one.
        for (size_t b = 0; b < world.size(); ++b) {
            GrannyBone& bone = m_skeleton->Bones[b];
            FromTransform(world[b].data(), bone.LocalTransform);
            // With row vectors the local transform stands on the left and the parent's world on
            // the right. The result goes into the left operand's own storage, so Multiply has to
            // allow that.
            if (bone.ParentIndex >= 0)
                Multiply(world[b].data(), world[b].data(), world[bone.ParentIndex].data());
            if (!set[b]) InvertAffine(bone.InverseWorld4x4, world[b].data());
        }
        return true;
    }

    // In the file's mesh order; a mesh used by several nodes comes once per node.
    bool ReadMeshes() {
        // Covers nodes outside the scene as well. A node without a mesh has -1, which passes here
        // and matches nothing in the loop below.
        for (size_t n = 0; n < m_model.nodes.size(); ++n)
            if (m_model.nodes[n].mesh >= int(m_model.meshes.size())) return false;
        for (size_t mesh = 0; mesh < m_model.meshes.size(); ++mesh)
            for (size_t b = 0; b < m_skeleton->Bones.size(); ++b) {
                // Goes through the bones, not the nodes, so a mesh that hangs only on nodes
                // outside the scene isn't read. A mesh of two triangle primitives used by two
                // bones gives four GrannyMesh records.
                const tg::Node& node = m_model.nodes[m_nodeOfBone[b]];
                if (node.mesh == int(mesh) && !ReadMesh(m_model.meshes[mesh], node, int(b))) return false;
            }
        return true;
    }

    bool ReadMesh(const tg::Mesh& mesh, const tg::Node& node, int bone) {
        for (const tg::Primitive& prim : mesh.primitives) {
            // A mode of -1 means the file gave none, which glTF defines as triangles. Points,
            // lines, strips and fans are passed over without failing the file.
            if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES) continue;
            auto out = std::make_unique<GrannyMesh>();
            out->Name = mesh.name.empty() ? m_skeleton->Bones[bone].Name : mesh.name;
            if (!ReadPrimitive(prim, node, bone, *out)) return false;
            m_modelOut->MeshBindings.push_back(out.get());
            m_file.meshes.push_back(std::move(out));
        }
        return true;
    }

    // An absent attribute is no error: present turns false and out stays untouched, so callers
    // must look at present before reading out. One that is there must be well formed and have one
    // element per vertex.
    bool Optional(const tg::Primitive& p, const char* name, int type, std::initializer_list<int> kinds,
                  size_t count, Elements& out, bool& present) {
        auto it = p.attributes.find(name);
        present = it != p.attributes.end();
        return !present || (Access(m_model, it->second, type, kinds, out) && out.count == count);
    }

    bool ReadPrimitive(const tg::Primitive& prim, const tg::Node& node, int bone, GrannyMesh& out) {
        constexpr int F = TINYGLTF_COMPONENT_TYPE_FLOAT, UB = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                      US = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, UI = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        auto pos = prim.attributes.find("POSITION");
        Elements position, normal, uv, joints, weights, indices;
        // Indices are stored as uint16_t: 65536 vertices have 65535 as their highest index, the
        // last that fits.
        if (pos == prim.attributes.end() ||
            !Access(m_model, pos->second, TINYGLTF_TYPE_VEC3, {F}, position) || position.count > 65536)
            return false;
        const size_t n = position.count;
        bool hasNormal, hasUv, hasJoints, hasWeights;
        if (!Optional(prim, "NORMAL", TINYGLTF_TYPE_VEC3, {F}, n, normal, hasNormal) ||
            !Optional(prim, "TEXCOORD_0", TINYGLTF_TYPE_VEC2, {F, UB, US}, n, uv, hasUv) ||
            !Optional(prim, "JOINTS_0", TINYGLTF_TYPE_VEC4, {UB, US}, n, joints, hasJoints) ||
            !Optional(prim, "WEIGHTS_0", TINYGLTF_TYPE_VEC4, {F, UB, US}, n, weights, hasWeights))
            return false;
        // All three are needed. If the node has no skin, or the vertices lack joints or weights,
        // the mesh is rigid and follows the bone of its node.
        const bool skinned = node.skin >= 0 && hasJoints && hasWeights;
        if (skinned) {
            if (size_t(node.skin) >= m_model.skins.size()) return false;
            const tg::Skin& skin = m_model.skins[node.skin];
            // BoneIndices holds one byte per influence, so 256 joints, numbered 0 to 255, are the
            // most a mesh can refer to.
            if (skin.joints.empty() || skin.joints.size() > 256) return false;
            for (int j : skin.joints) {
                if (j < 0 || size_t(j) >= m_model.nodes.size()) return false;
                out.BoneBindings.push_back(NodeName(m_model, j));
            }
        } else {
            out.BoneBindings.push_back(m_skeleton->Bones[bone].Name);
        }
        out.Rigid = !skinned;
        out.Vertices.resize(n);
        for (size_t i = 0; i < n; ++i) {
            GrannyPWNT3432Vertex& v = out.Vertices[i];
            for (int c = 0; c < 3; ++c)
                v.Position[c] = position.Float(i, c), v.Normal[c] = hasNormal ? normal.Float(i, c) : 0;
            for (int c = 0; c < 2; ++c) v.UV[c] = hasUv ? uv.Float(i, c) : 0;
            for (int c = 0; c < 4; ++c) {
                const uint32_t j = skinned ? joints.Int(i, c) : 0;
                // Checked for all four influences, even those of weight 0, so each stored index
                // lies inside BoneBindings and the cast to a byte loses nothing. A rigid vertex
                // uses index 0, its single binding.
                if (j >= out.BoneBindings.size()) return false;
                v.BoneIndices[c] = uint8_t(j);
                // A rigid vertex gets the weights 1, 0, 0, 0, so the blending used for skinned
                // vertices also works for it.
                v.BoneWeights[c] = skinned ? weights.Float(i, c) : c == 0;
            }
        }
        // Has to follow the vertex loop, which fills in the positions and normals it moves.
        // Skinned vertices are left alone: their skin's inverse matrices already expect them as
        // stored.
        if (out.Rigid) ToBindSpace(out, bone);
        if (prim.indices >= 0) {
            if (!Access(m_model, prim.indices, TINYGLTF_TYPE_SCALAR, {UB, US, UI}, indices)) return false;
            for (size_t i = 0; i < indices.count; ++i) {
                const uint32_t index = indices.Int(i, 0);
                // Tested before the cast, which would otherwise wrap: 65537 would turn into 1 and
                // pass for a valid vertex.
                if (index >= n) return false;
                out.Indices.push_back(uint16_t(index));
            }
        } else {
            // Without an index list the vertices are taken in order, three to a triangle.
            for (size_t i = 0; i < n; ++i) out.Indices.push_back(uint16_t(i));
        }
        // Drops a last, incomplete triangle: 8 indices become 6. TriCount below relies on whole
        // triples.
        out.Indices.resize(out.Indices.size() / 3 * 3);
        if (prim.material >= 0) {
            if (size_t(prim.material) >= m_file.materials.size()) return false;
            out.MaterialBindings.push_back(m_file.materials[prim.material].get());
        }
        // One group covers the whole mesh, since each primitive has at most one material.
        // MaterialIndex is 0 even for a primitive without a material, whose MaterialBindings is
        // empty, so callers must check the size before using it.
        out.TriangleGroups.push_back({0, 0, int(out.Indices.size() / 3)});
        return true;
    }

    // A rigid mesh's vertices are in its node's space; composites expect the rest (bind) space.
    void ToBindSpace(GrannyMesh& mesh, int bone) {
        Mat4 bind;
        // Inverts the stored inverse instead of using the node's rest world, because a skin may
        // have supplied a different matrix; the composite then cancels exactly what is applied
        // here. With a rest position of x = 5, a vertex at x = 1 is stored at 6. When the bone
        // moves to 7, the composite takes off 5 and adds 7, giving 8, which is 1 + 7.
        InvertAffine(bind, m_skeleton->Bones[bone].InverseWorld4x4);
        for (GrannyPWNT3432Vertex& v : mesh.Vertices) {
            // Copies of the inputs, because the results are written over the same vertex.
            const float p[3] = {v.Position[0], v.Position[1], v.Position[2]};
            const float d[3] = {v.Normal[0], v.Normal[1], v.Normal[2]};
            TransformPoint(v.Position, p, bind);
            TransformDirection(v.Normal, d, bind);
        }
    }

    bool ReadAnimations() {
        for (const tg::Animation& anim : m_model.animations) {
            auto out = std::make_unique<GrannyAnimation>();
            out->Name = anim.name;
            for (const tg::AnimationChannel& ch : anim.channels)
                if (!ReadChannel(anim, ch, *out)) return false;
            m_file.info.Animations.push_back(out.get());
            m_file.animations.push_back(std::move(out));
        }
        return true;
    }

    bool ReadChannel(const tg::Animation& anim, const tg::AnimationChannel& ch, GrannyAnimation& out) {
        // Returns before the checks below, so a morph channel can't fail the file, whatever its
        // sampler or target.
        if (ch.target_path == "weights") return true;  // morph weights are not animated here
        GrannyTrack track;
        if (ch.target_path == "translation")
            track.path = GrannyTrack::Translation;
        else if (ch.target_path == "rotation")
            track.path = GrannyTrack::Rotation;
        else if (ch.target_path == "scale")
            track.path = GrannyTrack::Scale;
        else
            return false;
        if (ch.sampler < 0 || size_t(ch.sampler) >= anim.samplers.size() || ch.target_node < 0 ||
            size_t(ch.target_node) >= m_model.nodes.size())
            return false;
        const tg::AnimationSampler& s = anim.samplers[ch.sampler];
        // Cubic splines are refused: they store three values per key, two tangents and the point,
        // which the one-value-per-key layout of GrannyTrack can't hold. An empty name counts as
        // linear.
        if (s.interpolation != "LINEAR" && s.interpolation != "STEP" && !s.interpolation.empty())
            return false;
        track.step = s.interpolation == "STEP";
        const int components = track.path == GrannyTrack::Rotation ? 4 : 3;
        Elements times, values;
        if (!Access(m_model, s.input, TINYGLTF_TYPE_SCALAR, {TINYGLTF_COMPONENT_TYPE_FLOAT}, times) ||
            times.count == 0 ||
            !Access(m_model, s.output, components == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3,
                    {TINYGLTF_COMPONENT_TYPE_FLOAT}, values) ||
            values.count != times.count)
            return false;
        for (size_t i = 0; i < times.count; ++i) {
            const float t = times.Float(i, 0);
            // Equal neighbours are allowed, a step back is not: 0, 0.5, 0.5, 1 passes, while 0,
            // 0.5, 0.4 fails. The finite test is needed because a NaN would slip through both
            // comparisons.
            if (!std::isfinite(t) || t < 0 || (i && t < track.times.back())) return false;
            track.times.push_back(t);
            for (int c = 0; c < components; ++c) track.values.push_back(values.Float(i, c));
        }
        // The animation lasts as long as its longest track: channels ending at 1.5 and 2.0 seconds
        // give 2.0.
        out.Duration = std::max(out.Duration, track.times.back());
        const std::string bone = NodeName(m_model, ch.target_node);
        // The channels of one bone, such as its rotation and translation, are gathered in one
        // group. Nodes with the same name share a group too, since the name is the only key.
        auto group = std::find_if(out.TrackGroups.begin(), out.TrackGroups.end(),
                                  [&](const GrannyTrackGroup& g) { return g.BoneName == bone; });
        if (group == out.TrackGroups.end()) group = out.TrackGroups.insert(out.TrackGroups.end(), {bone, {}});
        group->Tracks.push_back(std::move(track));
        return true;
    }

    const tg::Model& m_model;
    GrannyFile& m_file;
    // Node index to bone index, and below it the reverse. ReadSkeleton fills both, and the later
    // steps only read them.
    std::vector<int> m_boneOfNode;
    std::vector<int> m_nodeOfBone;
    // Set by ReadSkeleton to objects that m_file owns; null until then, so the reading steps after
    // it must not run first.
    GrannySkeleton* m_skeleton = nullptr;
    GrannyModel* m_modelOut = nullptr;
};

// Model data never names other files to read: every external reference fails.
bool NoFileExists(const std::string&, void*) { return false; }
std::string SameName(const std::string& name, void*) { return name; }
// Failing here turns a buffer or picture kept in another file into a load error.
bool NoFileRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err = "external files are not read";
    return false;
}
bool NoFileWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Returns 64 bits so that the product of two such values, a width and a height, can't overflow.
// The first byte is widened before its shift, which would otherwise run into an int's sign bit.
uint64_t BigEndian32(const unsigned char* p) {
    return static_cast<uint64_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// The picture decoder sizes its buffers by what a PNG claims: each chunk's length, and the
// dimensions. Chunks must lie in the data, and as deflate expands at most about 1032 to 1 and a
// pixel takes one bit at the least, larger dimensions are refused too, before a short file can
// make the decoder allocate gigabytes. Pictures of other kinds go to the decoder as they are.
bool PngClaimsFit(const unsigned char* bytes, size_t size) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(bytes, kPng, 8) != 0) return true;
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so the width is at
    // 16 and the height at 20. Each byte of data allows 1032 * 8 = 8256 pixels: a file of 100
    // bytes may claim 825,600, which admits 908 x 908 but not 909 x 909.
    if (size < 24 ||
        BigEndian32(bytes + 16) * BigEndian32(bytes + 20) > static_cast<uint64_t>(size) * 1032 * 8)
        return false;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC. The usual first chunk,
    // 13 bytes long at offset 8, puts the next one at 8 + 12 + 13 = 33. The loop condition keeps
    // the subtraction below from wrapping.
    for (size_t at = 8; at + 8 <= size; at += 12 + BigEndian32(bytes + at))
        if (BigEndian32(bytes + at) > size - at - 8) return false;  // the CRC may be cut off
    return true;
}

// The loader hands a picture's buffer view to the decoder without checking that the view lies in
// its buffer; user is the model being loaded, whose buffers and views are read by then.
bool ViewInBuffer(const tg::Model& model, int viewIndex) {
    if (viewIndex < 0 || size_t(viewIndex) >= model.bufferViews.size()) return false;
    const tg::BufferView& view = model.bufferViews[size_t(viewIndex)];
    if (view.buffer < 0 || size_t(view.buffer) >= model.buffers.size()) return false;
    const size_t length = model.buffers[size_t(view.buffer)].data.size();
    // The offset is compared first, so that length - byteOffset can't wrap, and no sum is formed
    // that could overflow: with a length of 100 and an offset of 90, at most 10 bytes pass.
    return view.byteOffset <= length && view.byteLength <= length - view.byteOffset;
}

bool LoadImageChecked(tg::Image* image, const int index, std::string* err, std::string* warn, int width,
                      int height, const unsigned char* bytes, int size, void* user) {
    // A picture without a buffer view, such as one in a data URI, has no view to check; its bytes
    // still go through the size and PNG tests.
    const bool inBuffer =
        image->bufferView < 0 || ViewInBuffer(*static_cast<const tg::Model*>(user), image->bufferView);
    if (!inBuffer || size < 0 || !PngClaimsFit(bytes, static_cast<size_t>(size))) {
        if (err) *err = "picture claiming more than its data holds";
        return false;
    }
    // The library's decoder takes its last argument for an options record of its own, so the model
    // in user must not be passed on; null asks for the defaults.
    return tg::LoadImageData(image, index, err, warn, width, height, bytes, size, nullptr);
}

}  // namespace

GrannyFile* GrannyReadEntireFileFromMemory(uint32_t size, const void* bytes) {
    // The glTF binary header alone is 12 bytes: magic, version and total length.
    if (!bytes || size < 12) return nullptr;
    tg::Model model;
    tg::TinyGLTF loader;
    loader.SetFsCallbacks({NoFileExists, SameName, NoFileRead, NoFileWrite, nullptr});
    // The address of model goes along as user data, which LoadImageChecked casts back, so it must
    // be the same object that LoadBinaryFromMemory fills below.
    loader.SetImageLoader(LoadImageChecked, &model);
    std::string err, warn;
    try {
        if (!loader.LoadBinaryFromMemory(&model, &err, &warn, static_cast<const unsigned char*>(bytes), size,
                                         ""))
            return nullptr;
        auto file = std::make_unique<GrannyFile>();
        // On success the caller owns the file and ends it with GrannyFreeFile; on failure the
        // unique_ptr frees the half-read records. Names, pixels, vertices and keys have been
        // copied out, so nothing in the file points into model, which ends with this call.
        return Reader(model, *file).Read() ? file.release() : nullptr;
    } catch (const std::exception&) {
        return nullptr;  // the JSON parser's own errors on malformed text
    }
}

// The info is part of the file: it and every record it lists end with GrannyFreeFile, and callers
// must not delete them.
GrannyFileInfo* GrannyGetFileInfo(GrannyFile* file) { return file ? &file->info : nullptr; }

void GrannyFreeFileSection(GrannyFile*, int) {}

void GrannyFreeFile(GrannyFile* file) { delete file; }

}  // namespace platform
