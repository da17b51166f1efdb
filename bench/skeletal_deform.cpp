// One skinned actor's frame: sample the animation, build the world pose, deform the mesh; and the
// deform step alone next to a textbook skinning loop over the same vertices and matrices.
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "platform/skeletal.h"
#include "writers/gltf_writer.h"

using namespace platform;

namespace {

// A chain of bones, each bending about z, under a grid of vertices weighted on two neighbours.
GltfModel Chain(int bones, int vertices) {
    GltfModel m;
    GltfAnimation bend{"bend", {}};
    AddBendingChain(m, bend, bones, "b", 5.0f, 2, 0.1f);
    GltfMesh skin{"skin", -1, {}, {}, -1};
    for (int i = 0; i < vertices; ++i) {
        GltfVertex v;
        // Heights run from 0 to just under 5 * (bones - 1). With 20 bones and 500 vertices, vertex
        // 250 is at y = 47.5 and takes bones 9 and 10, while the last one, at 94.81, takes 18 and
        // 19. The clamp on the next line keeps the second joint inside the chain.
        v.position[0] = float(i % 10), v.position[1] = float(i) * 5.0f * float(bones - 1) / float(vertices);
        const int b = std::min(int(v.position[1] / 5), bones - 2);
        v.joints[0] = uint8_t(b), v.joints[1] = uint8_t(b + 1);
        v.weights[0] = 0.6f, v.weights[1] = 0.4f;
        skin.vertices.push_back(v);
    }
    // Each run of three consecutive vertices forms a triangle, so 500 vertices give 498 and fewer
    // than three give none. The 16-bit indices limit the chain to 65,536 vertices.
    for (int i = 0; i + 2 < vertices; ++i)
        skin.indices.insert(skin.indices.end(), {uint16_t(i), uint16_t(i + 1), uint16_t(i + 2)});
    m.meshes = {skin};
    m.animations = {bend};
    return m;
}

void BM_SampleAndDeform(benchmark::State& state) {
    const std::string glb = WriteGltfBinary(Chain(20, int(state.range(0))));
    GrannyFile* file = GrannyReadEntireFileFromMemory(uint32_t(glb.size()), glb.data());
    const GrannyFileInfo* info = GrannyGetFileInfo(file);
    const GrannyModel* model = info->Models[0];
    const GrannySkeleton* skeleton = model->Skeleton;
    const GrannyMesh* mesh = model->MeshBindings[0];
    GrannyModelInstance* instance = GrannyInstantiateModel(model);
    GrannyControl* control = GrannyPlayControlledAnimation(0, info->Animations[0], instance);
    GrannySetControlLoopCount(control, 0);
    GrannyLocalPose* local = GrannyNewLocalPose(skeleton->BoneCount());
    GrannyWorldPose* world = GrannyNewWorldPose(skeleton->BoneCount());
    GrannyMeshBinding* binding = GrannyNewMeshBinding(mesh, skeleton, skeleton);
    GrannyMeshDeformer* deformer =
        GrannyNewMeshDeformer(GrannyGetMeshVertexType(mesh), GrannyPNT332VertexType, 2);
    std::vector<GrannyPNT332Vertex> out(size_t(GrannyGetMeshVertexCount(mesh)));
    float t = 0;
    for (auto _ : state) {
        // The clock moves on 16 ms per pass, so each pass samples a new pose. The order is fixed:
        // the sample fills the local pose, the world pose is built from it, and the deformer reads
        // the composites of that world pose.
        GrannySetModelClock(instance, t += 0.016f);
        GrannySampleModelAnimations(instance, 0, skeleton->BoneCount(), local);
        GrannyBuildWorldPose(skeleton, 0, skeleton->BoneCount(), local, nullptr, world);
        GrannyDeformVertices(deformer, GrannyGetMeshBindingToBoneIndices(binding),
                             GrannyGetWorldPoseComposite4x4Array(world), int(out.size()),
                             GrannyGetMeshVertices(mesh), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    // An item is one vertex, so the rate reads as vertices per second and can be compared between
    // the two sizes and with the deform-only benchmarks.
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
    GrannyFreeMeshDeformer(deformer);
    GrannyFreeMeshBinding(binding);
    GrannyFreeWorldPose(world);
    GrannyFreeLocalPose(local);
    GrannyFreeControl(control);
    GrannyFreeModelInstance(instance);
    GrannyFreeFile(file);
}
BENCHMARK(BM_SampleAndDeform)->Arg(500)->Arg(3000);

// A posed chain for the deform step: the library's vertices, bone map and composite matrices.
struct Posed {
    // The struct owns the file, world pose and binding and frees them in its destructor; mesh only
    // points into the file. Keep a single owner and pass it by reference, as a copy would free the
    // same handles twice.
    GrannyFile* file;
    const GrannyMesh* mesh;
    GrannyWorldPose* world;
    GrannyMeshBinding* binding;
    int count;

    explicit Posed(int vertices) {
        const std::string glb = WriteGltfBinary(Chain(20, vertices));
        file = GrannyReadEntireFileFromMemory(uint32_t(glb.size()), glb.data());
        const GrannyModel* model = GrannyGetFileInfo(file)->Models[0];
        const GrannySkeleton* skeleton = model->Skeleton;
        mesh = model->MeshBindings[0];
        // No animation is sampled: the world pose is built once from the local pose as newly
        // created. The matrices then stay the same for the whole run, leaving only the deform to
        // be timed.
        GrannyLocalPose* local = GrannyNewLocalPose(skeleton->BoneCount());
        world = GrannyNewWorldPose(skeleton->BoneCount());
        GrannyBuildWorldPose(skeleton, 0, skeleton->BoneCount(), local, nullptr, world);
        GrannyFreeLocalPose(local);
        binding = GrannyNewMeshBinding(mesh, skeleton, skeleton);
        count = GrannyGetMeshVertexCount(mesh);
    }
    ~Posed() {
        // The binding and the world pose were made from the file's mesh and skeleton, so the file
        // is freed last.
        GrannyFreeMeshBinding(binding);
        GrannyFreeWorldPose(world);
        GrannyFreeFile(file);
    }
};

void BM_Deform(benchmark::State& state) {
    Posed posed(int(state.range(0)));
    GrannyMeshDeformer* deformer =
        GrannyNewMeshDeformer(GrannyGetMeshVertexType(posed.mesh), GrannyPNT332VertexType, 2);
    std::vector<GrannyPNT332Vertex> out(size_t(posed.count));
    for (auto _ : state) {
        GrannyDeformVertices(deformer, GrannyGetMeshBindingToBoneIndices(posed.binding),
                             GrannyGetWorldPoseComposite4x4Array(posed.world), posed.count,
                             GrannyGetMeshVertices(posed.mesh), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
    GrannyFreeMeshDeformer(deformer);
}
BENCHMARK(BM_Deform)->Arg(500)->Arg(3000);

// The floor: blend the four weighted matrices, then move the position and turn the normal once.
void BM_TextbookDeform(benchmark::State& state) {
    Posed posed(int(state.range(0)));
    // The cast fixes the input layout: the loop is valid only while the mesh stores its vertices
    // as GrannyPWNT3432Vertex. BM_Deform instead asks the mesh for its type.
    const auto* in = static_cast<const GrannyPWNT3432Vertex*>(GrannyGetMeshVertices(posed.mesh));
    const std::span<const int> bones = GrannyGetMeshBindingToBoneIndices(posed.binding);
    const float* matrices = GrannyGetWorldPoseComposite4x4Array(posed.world).data();
    std::vector<GrannyPNT332Vertex> out(size_t(posed.count));
    for (auto _ : state) {
        for (int i = 0; i < posed.count; ++i) {
            const GrannyPWNT3432Vertex& v = in[i];
            // Holds the blended matrix as four rows of three: 0 to 8 for the turn, 9 to 11 for the
            // move. The fourth column of each composite is skipped, since an affine matrix doesn't
            // need it.
            float m[12] = {};
            for (int k = 0; k < 4; ++k) {
                // A vertex stores bone numbers local to the mesh; the binding maps them to
                // skeleton bones, and each of those has 16 floats, so skeleton bone 3 starts at
                // float 48. All four slots are looked up without testing the weight, so even a
                // slot of zero weight needs a valid index.
                const float* c = matrices + size_t(bones[v.BoneIndices[k]]) * 16;
                for (int r = 0; r < 3; ++r)
                    for (int j = 0; j < 3; ++j) m[r * 3 + j] += v.BoneWeights[k] * c[r * 4 + j];
                for (int j = 0; j < 3; ++j) m[9 + j] += v.BoneWeights[k] * c[12 + j];
            }
            GrannyPNT332Vertex& d = out[size_t(i)];
            for (int j = 0; j < 3; ++j) {
                d.Position[j] =
                    v.Position[0] * m[j] + v.Position[1] * m[3 + j] + v.Position[2] * m[6 + j] + m[9 + j];
                // The normal takes the turn but not the translation, as it is a direction. It is
                // not brought back to unit length, so blending differently turned bones can leave
                // it a little short.
                d.Normal[j] = v.Normal[0] * m[j] + v.Normal[1] * m[3 + j] + v.Normal[2] * m[6 + j];
            }
            d.UV[0] = v.UV[0], d.UV[1] = v.UV[1];
        }
        // Makes the output count as used, so the compiler can't drop the loop whose results are
        // never read.
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TextbookDeform)->Arg(500)->Arg(3000);

}  // namespace
