// 300 placed scene models drawn into the renderer's lists each frame. The pair: both take each model's
// nodes through the same camera, drop faces off the screen or turned away, light the rest by the
// scene's factor and queue one block per texture run; the models draw through their instances and
// nodes, the baseline in plain loops over the same meshes, face records and matrices.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "effect/screen_tint.h"
#include "render/scene_renderer.h"
#include "res/model_res.h"
#include "support/bare_model_draw.h"
#include "world/model_instance.h"
#include "writers/model_writer.h"

namespace {

constexpr int kModels = 300, kGridCells = 8;  // 128 faces a model

// A renderer without a device (nothing reaches the GPU) and the placed models in front of the camera.
class ModelScene {
public:
    ModelScene() : m_renderer(0, nullptr), m_previous(g_sceneRendererState.renderer) {
        m_renderer.SetScreenSize(800, 600);
        g_sceneRendererState.renderer = &m_renderer;
        ModelFile file = MakeGridModel(kGridCells);
        for (MeshFace& face : file.nodes[0].faces) face.twoSided = 1;  // every face on screen is drawn
        const std::string bytes = WriteModel(file);
        m_ok = m_model.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const Vector3d light{0, 1, 0}, diffuse{0.6f, 0.6f, 0.6f}, ambient{0.3f, 0.3f, 0.3f};
        for (int i = 0; m_ok && i < kModels; ++i) {
            auto instance = std::make_unique<C3dModelInstance>();
            instance->SetPosition(float(i % 20 - 10) * 12, 0, float(i / 20) * 12);
            instance->SetRotation(-90, float(i * 7 % 360), 0);
            instance->SetModel(m_model);
            instance->ApplyLighting(light, diffuse, ambient, nullptr);
            m_instances.push_back(std::move(instance));
        }
        m_view.MakeLookAt({0, -260, -200}, {0, 0, 90}, {0, -1, 0});
    }
    ~ModelScene() { g_sceneRendererState.renderer = m_previous; }

    bool Ok() const { return m_ok; }
    CSceneRenderer& Renderer() { return m_renderer; }

    void RenderModels() {
        for (auto& instance : m_instances) instance->Render(m_view, true);
    }

    // Each model's nodes with their matrices to the world, for the baseline.
    std::vector<BareNode> Nodes() {
        std::vector<BareNode> nodes;
        for (auto& instance : m_instances) {
            instance->UpdateMatrix();
            if (instance->m_root) AddNodes(*instance->m_root, instance->m_world, nodes);
        }
        return nodes;
    }
    const Matrix& View() const { return m_view; }

private:
    CSceneRenderer m_renderer;
    CSceneRenderer* m_previous;
    C3dModelRes m_model;
    std::vector<std::unique_ptr<C3dModelInstance>> m_instances;
    Matrix m_view;
    bool m_ok = false;
};

void BM_ModelInstanceRender(benchmark::State& state) {
    ModelScene scene;
    if (!scene.Ok()) return state.SkipWithError("the model did not load");
    for (auto _ : state) {
        scene.RenderModels();
        scene.Renderer().ClearLists();
    }
    scene.RenderModels();
    state.counters["blocks"] = static_cast<double>(scene.Renderer().Queued(0).size());
    scene.Renderer().ClearLists();
    state.SetItemsProcessed(state.iterations() * kModels);
}
BENCHMARK(BM_ModelInstanceRender)->Unit(benchmark::kMicrosecond);

void BM_BareModelDraw(benchmark::State& state) {
    ModelScene scene;
    if (!scene.Ok()) return state.SkipWithError("the model did not load");
    const std::vector<BareNode> nodes = scene.Nodes();
    CSceneRenderer& renderer = scene.Renderer();
    BareFrameState f{renderer, scene.View(), ScreenProjector(renderer), {}, {}};
    for (auto _ : state) {
        f.light = CScreenTint::GetColourFactor();
        for (const BareNode& node : nodes) DrawBareNode(f, node, true);
        renderer.ClearLists();
    }
    for (const BareNode& node : nodes) DrawBareNode(f, node, true);
    state.counters["blocks"] = static_cast<double>(renderer.Queued(0).size());
    renderer.ClearLists();
    state.SetItemsProcessed(state.iterations() * kModels);
}
BENCHMARK(BM_BareModelDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
