// 300 placed scene models drawn into the renderer's lists each frame, against the same triangles
// put straight into the lists.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "render/scene_renderer.h"
#include "res/model_res.h"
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

    // What each model submits, captured from one drawn frame.
    std::vector<std::vector<TLVertex>> CaptureTriangles() {
        std::vector<std::vector<TLVertex>> out;
        for (auto& instance : m_instances) {
            const TLVertex* begin = m_renderer.AllocVertices(0);
            instance->Render(m_view, true);
            const TLVertex* end = m_renderer.AllocVertices(0);
            std::vector<TLVertex> drawn;
            for (const TLVertex* v = begin; v != end; ++v)
                if (v->rhw != 0) drawn.push_back(*v);
            out.push_back(std::move(drawn));
            m_renderer.ClearLists();
        }
        return out;
    }

    CTexture* Texture() const { return m_model.m_nodes[0]->m_textures[0]; }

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
    state.SetItemsProcessed(state.iterations() * kModels);
}
BENCHMARK(BM_ModelInstanceRender)->Unit(benchmark::kMicrosecond);

void BM_RawSubmission(benchmark::State& state) {
    ModelScene scene;
    if (!scene.Ok()) return state.SkipWithError("the model did not load");
    const std::vector<std::vector<TLVertex>> triangles = scene.CaptureTriangles();
    size_t vertices = 0;
    for (const auto& model : triangles) vertices += model.size();
    state.counters["triangles"] = static_cast<double>(vertices / 3);
    CSceneRenderer& renderer = scene.Renderer();
    for (auto _ : state) {
        for (const std::vector<TLVertex>& model : triangles) {
            if (model.empty()) continue;
            TLVertex* v = renderer.AllocVertices(static_cast<int>(model.size()));
            std::memcpy(v, model.data(), model.size() * sizeof(TLVertex));
            RenderPrim* block = renderer.AllocPrimBlock();
            block->vertices = v;
            block->vertexCount = static_cast<uint32_t>(model.size());
            block->texture = scene.Texture();
            renderer.AddPrim(block, 0);
        }
        renderer.ClearLists();
    }
    state.SetItemsProcessed(state.iterations() * kModels);
}
BENCHMARK(BM_RawSubmission)->Unit(benchmark::kMicrosecond);

}  // namespace
