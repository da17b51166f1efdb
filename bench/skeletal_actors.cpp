// A frame of skeletal actors of one model: each animates, deforms, projects, lights and submits its
// meshes. The pair: the baseline does the same per actor in plain loops: the instance sampled and
// deformed straight through the skeletal layer, each triangle's corners placed at the actor, turned
// through the same camera, projected, lit by the light's direction and queued in the renderer's list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actor/granny/granny_game_actor.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "platform/skeletal.h"
#include "render/scene_renderer.h"
#include "res/granny_anim_bank.h"
#include "res/granny_model_res.h"
#include "res/resource_cache.h"
#include "support/bench_actor_host.h"
#include "support/common/temp_dir.h"
#include "support/offscreen_display.h"
#include "writers/file_output.h"
#include "writers/gltf_writer.h"

using namespace platform;

namespace {

// Column divides by kRings - 1 and clamps to bone kBones - 2, so both counts must stay at 2 or
// more. The 24 rings of 16 take indices 0 to 383, well inside the 16-bit index type.
constexpr int kWidth = 800, kHeight = 600, kBones = 12, kRings = 24, kRingVertices = 16;
// The same 9 is spelled out in the names column_9.gr2 and 9_stand.gr2 below, so change them
// together.
constexpr int kModelNumber = 9;

// A textured column of rings round a chain of bones bending in turn: 384 vertices, 720 triangles.
GltfModel Column(bool animated) {
    GltfModel m;
    GltfAnimation sway{"sway", {}};
    AddBendingChain(m, sway, kBones, "c", 2.0f, 0, 0.05f);
    GltfMesh skin{"skin", -1, {}, {}, 0};
    for (int r = 0; r < kRings; ++r) {
        for (int k = 0; k < kRingVertices; ++k) {
            const float a = float(k) * 6.2831853f / kRingVertices,
                        y = float(r) * 2 * (kBones - 1) / (kRings - 1);
            GltfVertex v;
            v.position[0] = std::cos(a) * 3, v.position[1] = y, v.position[2] = std::sin(a) * 3;
            v.normal[0] = std::cos(a), v.normal[1] = 0, v.normal[2] = std::sin(a);
            v.uv[0] = float(k) / kRingVertices, v.uv[1] = float(r) / (kRings - 1);
            // The rings cover 2 units of height per gap between bones, so y / 2 picks the lower
            // bone of the pair: ring 12 lies at y = 11.48 and takes bones 5 and 6. The last ring,
            // at y = 22, would give 11 and 12, one past the chain, and the clamp brings it back to
            // 10 and 11.
            const int b = std::min(int(y / 2), kBones - 2);
            v.joints[0] = uint8_t(b), v.joints[1] = uint8_t(b + 1);
            v.weights[0] = 0.6f, v.weights[1] = 0.4f;
            skin.vertices.push_back(v);
        }
    }
    // Each of the 23 bands between rings has 16 quads of two triangles, 736 in all. The modulo in
    // at() closes the ring: for k = 15, k + 1 becomes column 0 of the same ring rather than the
    // first vertex of the next one.
    for (int r = 0; r + 1 < kRings; ++r) {
        for (int k = 0; k < kRingVertices; ++k) {
            const auto at = [&](int rr, int kk) { return uint16_t(rr * kRingVertices + kk % kRingVertices); };
            skin.indices.insert(skin.indices.end(), {at(r, k), at(r + 1, k), at(r, k + 1)});
            skin.indices.insert(skin.indices.end(), {at(r, k + 1), at(r + 1, k), at(r + 1, k + 1)});
        }
    }
    m.meshes = {skin};
    m.images = {{"column.bmp", 2, 2, {0xFFC0A060, 0xFF6080C0, 0xFF60C080, 0xFFC06060}}};
    m.materials = {0};
    // The model file and the motion file come from the same mesh and bones and differ only in this
    // clip, so the motion is sure to fit the skeleton.
    if (animated) m.animations = {sway};
    return m;
}

class SkeletalScene {
public:
    // Any failed step returns early and leaves m_ok false, so callers must test Ok() before
    // Queue(). The object still counts as constructed, and the destructor then undoes whatever was
    // set up.
    explicit SkeletalScene(int count)
        : m_folder(m_scratch.path()), m_previousFolder(std::filesystem::current_path()) {
        BuildTrigTables();
        if (!OpenOffscreenRenderer(kWidth, kHeight)) return;
        std::filesystem::create_directories(m_folder / "data/model/3dmob_bone");
        std::filesystem::create_directories(m_folder / "data/model/3dmob");
        WriteWholeFile((m_folder / "data/model/3dmob/column_9.gr2").string(), WriteGltfBinary(Column(false)));
        m_motionFile = WriteGltfBinary(Column(true));
        WriteWholeFile((m_folder / "data/model/3dmob_bone/9_stand.gr2").string(), m_motionFile);
        // The bank and the actors are given relative names, so the working directory has to move
        // to the scratch folder before either of them loads.
        std::filesystem::current_path(m_folder);
        if (!g_grannyAnimBank.Load("model\\3dmob_bone\\9_stand.gr2", kModelNumber, 0)) return;
        m_view.MakeLookAt({0, -80, -160}, {0, 0, 0}, {0, -1, 0});
        for (int i = 0; i < count; ++i) {
            auto actor = std::make_unique<C3dGrannyGameActor>("column_9.gr2");
            actor->m_gid = uint32_t(i + 1);
            // Six actors to a row, 12 units apart: actor 0 stands at (-36, 0, -24) and actor 29 at
            // (24, 0, 24). BM_BareSampleAndDeform repeats this formula, and both must change
            // together to keep the same picture.
            actor->m_pos = {float(i % 6 - 3) * 12, 0, float(i / 6 - 2) * 12};
            actor->SetJobAndSex(1002, 0, 0);
            actor->SetAction(0, 0, 0);
            if (!actor->m_modelRes || !actor->m_controls[0]) return;
            m_actors.push_back(std::move(actor));
        }
        m_ok = true;
    }
    ~SkeletalScene() {
        // The actors go first, while the resources and motions they were set up with are still
        // loaded. The working directory is restored last, which still comes before m_scratch is
        // destroyed as a member.
        m_actors.clear();
        CResourceCache::GetInstance().UnloadAll();
        g_grannyAnimBank.Release();
        std::filesystem::current_path(m_previousFolder);
    }
    bool Ok() const { return m_ok; }
    const std::string& MotionFile() const { return m_motionFile; }

    // Every actor's frame queued; the triangles submitted.
    size_t Queue() {
        CSceneRenderer& renderer = *g_sceneRendererState.renderer;
        // Without this the previous frame's primitives would stay queued, and both the work and
        // the triangle count would grow with each call.
        renderer.ClearLists();
        for (const auto& actor : m_actors) actor->Render(m_view);
        size_t triangles = 0;
        // Primitives hold unindexed corners, three to a triangle. Only list 0 is counted, so
        // anything an actor queues elsewhere is left out of the figure.
        for (const RenderPrim* prim : renderer.Queued(0)) triangles += prim->vertexCount / 3;
        return triangles;
    }

private:
    // Must stay declared ahead of m_folder, whose initializer reads its path; members are
    // initialized in declaration order, not in the order of the initializer list.
    testing_support::TempDir m_scratch{"bench-skeletal"};
    std::filesystem::path m_folder, m_previousFolder;
    BenchActorHost m_host;
    Matrix m_view = IdentityMatrix;
    std::string m_motionFile;
    std::vector<std::unique_ptr<C3dGrannyGameActor>> m_actors;
    bool m_ok = false;
};

void BM_SkeletalActors(benchmark::State& state) {
    SkeletalScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device or model");
    // One frame runs before timing starts. It supplies the triangle counter and keeps any
    // first-use work out of the measured loop.
    const size_t triangles = scene.Queue();
    for (auto _ : state) benchmark::DoNotOptimize(scene.Queue());
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_SkeletalActors)->Arg(30)->Unit(benchmark::kMillisecond);

// A deformed vertex at the actor's place, through the view to the screen, lit from above.
TLVertex ProjectAndLight(const GrannyPNT332Vertex& v, const Vector3d& at, const Matrix& view,
                         const CSceneRenderer& renderer) {
    // The view is a 4 by 3 matrix applied to a row vector: elements 0 to 8 turn the point and 9 to
    // 11 move it. The third column gives the depth w, which must be above zero because the next
    // step divides by it; the camera is about 179 units from the origin, far outside the grid of
    // actors.
    const float* M = view.m;
    const float x = v.Position[0] + at.x, y = v.Position[1] + at.y, z = v.Position[2] + at.z;
    const float vx = x * M[0] + y * M[3] + z * M[6] + M[9];
    const float vy = x * M[1] + y * M[4] + z * M[7] + M[10];
    const float w = x * M[2] + y * M[5] + z * M[8] + M[11];
    const float rhw = 1 / w;
    // Up is negative y here, so a normal of y = -1 gets full light, a sideways one gets 0.4 (level
    // 102, colour 0xFF666666), and y = 1 comes to -0.2 and is clamped to 0. The clamp also keeps
    // the level within its 8 bits.
    const float light = std::clamp(0.4f + 0.6f * -v.Normal[1], 0.0f, 1.0f);
    const uint32_t level = uint32_t(light * 255);
    TLVertex out;
    out.x = vx * rhw * renderer.XScale() + float(renderer.GetWidth() / 2);
    out.y = vy * rhw * renderer.YScale() + float(renderer.GetHeight() / 2);
    // Equals 1 - 10 / w: 0 at depth 10, 0.5 at depth 20, and nearing 1 far away.
    out.z = (w - 10) * rhw;
    out.rhw = rhw;
    out.diffuse = 0xFF000000u | level << 16 | level << 8 | level;
    out.u = v.UV[0];
    out.v = v.UV[1];
    return out;
}

void BM_BareSampleAndDeform(benchmark::State& state) {
    // The scene is built here for its renderer and motion file; its own actors are never rendered
    // in this benchmark. It also outlives the Granny file read from its string, which is freed
    // before the function returns.
    SkeletalScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device or model");
    const std::string& glb = scene.MotionFile();
    GrannyFile* file = GrannyReadEntireFileFromMemory(uint32_t(glb.size()), glb.data());
    const GrannyFileInfo* info = GrannyGetFileInfo(file);
    const GrannyModel* model = info->Models[0];
    const GrannySkeleton* skeleton = model->Skeleton;
    const GrannyMesh* mesh = model->MeshBindings[0];
    const int bones = skeleton->BoneCount();
    std::vector<GrannyModelInstance*> instances;
    std::vector<GrannyControl*> controls;
    for (int i = 0; i < state.range(0); ++i) {
        instances.push_back(GrannyInstantiateModel(model));
        controls.push_back(GrannyPlayControlledAnimation(0, info->Animations[0], instances.back()));
        // A loop count of zero makes Granny repeat the clip without end, so it keeps driving the
        // pose however far t runs.
        GrannySetControlLoopCount(controls.back(), 0);
    }
    // One set of pose buffers, one deformer and one output array serve all the instances, because
    // each actor is sampled, deformed and copied into its primitive before the next one starts.
    GrannyLocalPose* local = GrannyNewLocalPose(bones);
    GrannyWorldPose* world = GrannyNewWorldPose(bones);
    GrannyMeshBinding* binding = GrannyNewMeshBinding(mesh, skeleton, skeleton);
    GrannyMeshDeformer* deformer =
        GrannyNewMeshDeformer(GrannyGetMeshVertexType(mesh), GrannyPNT332VertexType, 2);
    std::vector<GrannyPNT332Vertex> out(size_t(GrannyGetMeshVertexCount(mesh)));
    std::vector<int32_t> indices(size_t(GrannyGetMeshIndexCount(mesh)));
    // The 4 is the size of one index in bytes and must match the int32_t elements of the array.
    GrannyCopyMeshIndices(mesh, 4, indices.data());
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    Matrix view;
    view.MakeLookAt({0, -80, -160}, {0, 0, 0}, {0, -1, 0});
    float t = 0;
    for (auto _ : state) {
        t += 0.016f;
        renderer.ClearLists();
        for (size_t i = 0; i < instances.size(); ++i) {
            GrannyModelInstance* instance = instances[i];
            GrannySetModelClock(instance, t);
            GrannySampleModelAnimations(instance, 0, bones, local);
            // No offset matrix is passed, so the pose stays in model space and ProjectAndLight
            // adds the actor's place afterwards.
            GrannyBuildWorldPose(skeleton, 0, bones, local, nullptr, world);
            GrannyDeformVertices(deformer, GrannyGetMeshBindingToBoneIndices(binding),
                                 GrannyGetWorldPoseComposite4x4Array(world), int(out.size()),
                                 GrannyGetMeshVertices(mesh), out.data());
            // The casts to int matter: with an unsigned i, 0 % 6 - 3 would wrap to a huge number
            // instead of giving -3.
            const Vector3d at{float(int(i) % 6 - 3) * 12, 0, float(int(i) / 6 - 2) * 12};
            RenderPrim* prim = renderer.AllocPrimBlock();
            prim->vertices = renderer.AllocVertices(int(indices.size()));
            prim->vertexCount = uint32_t(indices.size());
            prim->texture = nullptr;
            // Indices are expanded to separate corners, 2,208 per actor, so a vertex shared by six
            // triangles is projected and lit six times.
            for (size_t k = 0; k < indices.size(); ++k)
                prim->vertices[k] = ProjectAndLight(out[size_t(indices[k])], at, view, renderer);
            renderer.AddPrim(prim, 0);
        }
        benchmark::ClobberMemory();
    }
    renderer.ClearLists();
    // Everything built on the model is released before the file that holds the model, mesh and
    // skeleton, and controls go before the instances they play on.
    GrannyFreeMeshDeformer(deformer);
    GrannyFreeMeshBinding(binding);
    GrannyFreeWorldPose(world);
    GrannyFreeLocalPose(local);
    for (GrannyControl* control : controls) GrannyFreeControl(control);
    for (GrannyModelInstance* instance : instances) GrannyFreeModelInstance(instance);
    GrannyFreeFile(file);
}
BENCHMARK(BM_BareSampleAndDeform)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
