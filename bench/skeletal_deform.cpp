// One skinned actor's frame: sample the animation, build the world pose, deform the mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/skeletal.h"
#include "writers/gltf_writer.h"

using namespace platform;

namespace {

// A chain of bones, each bending about z, under a grid of vertices weighted on two neighbours.
GltfModel Chain(int bones, int vertices) {
    GltfModel m;
    GltfAnimation bend{"bend", {}};
    for (int b = 0; b < bones; ++b) {
        char name[16];
        std::snprintf(name, sizeof name, "b%d", b);
        m.bones.push_back({name, b - 1, {0, b ? 5.0f : 0.0f, 0}, {0, 0, 0, 1}});
        const float s = std::sin(0.1f), c = std::cos(0.1f);
        bend.channels.push_back({b, "rotation", false, {0, 0.5f, 1}, {0, 0, 0, 1, 0, 0, s, c, 0, 0, 0, 1}});
    }
    GltfMesh skin{"skin", -1, {}, {}, -1};
    for (int i = 0; i < vertices; ++i) {
        GltfVertex v;
        v.position[0] = float(i % 10), v.position[1] = float(i) * 5.0f * float(bones - 1) / float(vertices);
        const int b = std::min(int(v.position[1] / 5), bones - 2);
        v.joints[0] = uint8_t(b), v.joints[1] = uint8_t(b + 1);
        v.weights[0] = 0.6f, v.weights[1] = 0.4f;
        skin.vertices.push_back(v);
    }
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
        GrannySetModelClock(instance, t += 0.016f);
        GrannySampleModelAnimations(instance, 0, skeleton->BoneCount(), local);
        GrannyBuildWorldPose(skeleton, 0, skeleton->BoneCount(), local, nullptr, world);
        GrannyDeformVertices(deformer, GrannyGetMeshBindingToBoneIndices(binding),
                             GrannyGetWorldPoseComposite4x4Array(world), int(out.size()),
                             GrannyGetMeshVertices(mesh), out.data());
        benchmark::DoNotOptimize(out.data());
    }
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

}  // namespace
