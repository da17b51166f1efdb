// One camera frame over a 200 x 200-cell map with 300 models: culling by quadtree leaf, frame stamps
// and drawing, against the same visible surfaces and triangles put straight into the lists.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "res/ground_res.h"
#include "res/model_res.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/view.h"
#include "world/world.h"
#include "writers/file_output.h"
#include "writers/ground_writer.h"
#include "writers/model_writer.h"

namespace {

constexpr int kFrameCubes = 200, kFrameModels = 300;

// A gently rolling ground with a face of its own on every cube.
GroundMap FrameGround() {
    GroundMap map = FlatGround(kFrameCubes, kFrameCubes, "frame_ground.bmp");
    map.surfaces.assign(map.cubes.size(), map.surfaces[0]);
    for (size_t i = 0; i < map.cubes.size(); ++i) {
        map.cubes[i].top = static_cast<int32_t>(i);
        const float h = static_cast<float>((i * 7 + i / kFrameCubes * 3) % 5);
        for (float& corner : map.cubes[i].h) corner = h;
    }
    return map;
}

// One drawn frame's submissions, kept to be put back without the camera.
struct CapturedPrim {
    std::vector<TLVertex> vertices;
    CTexture* texture;
    uint32_t flags;
};

class FrameScene {
public:
    FrameScene() : m_renderer(0, nullptr), m_previous(g_sceneRendererState.renderer) {
        BuildTrigTables();
        m_renderer.SetScreenSize(800, 600);
        g_sceneRendererState.renderer = &m_renderer;
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarnell-bench-frame";
        WriteWholeFile((folder / "data/frame.gnd").string(), WriteGround(FrameGround()));
        std::filesystem::current_path(folder);
        CGndRes source;
        const std::string model = WriteModel(MakeGridModel(8));
        m_ok = source.Load("frame.gnd") &&
               m_model.Parse(reinterpret_cast<const uint8_t*>(model.data()), model.size());
        if (!m_ok) return;
        m_world.m_ground = std::make_unique<C3dGround15>();
        m_world.m_ground->Build(source, {0, 1, 0}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f});
        m_world.m_ground->SetWater(2.5f, 0, 3, 50, 2, 1);
        for (int i = 0; i < kFrameModels; ++i) {
            auto instance = std::make_unique<C3dModelInstance>();
            instance->SetPosition(static_cast<float>(i % 20 - 10) * 40, 0,
                                  static_cast<float>(i / 20 - 7) * 40);
            instance->SetModel(m_model);
            m_world.m_instances.push_back(std::move(instance));
        }
        m_world.BuildQuadTree();
        m_view.m_world = &m_world;
        m_view.Reset();
        m_view.m_distance = m_view.m_targetDistance = 600;
    }
    ~FrameScene() {
        m_renderer.ClearLists();
        g_sceneRendererState.renderer = m_previous;
    }

    bool Ok() const { return m_ok; }
    CSceneRenderer& Renderer() { return m_renderer; }

    void Frame() {
        m_renderer.Flip(false);  // the next frame stamp
        m_view.Update();
        m_view.Render();
    }

    std::vector<CapturedPrim> Capture() {
        Frame();
        std::vector<CapturedPrim> out;
        for (uint32_t flags : {0u, kPrimGround, kPrimLightMap, kPrimBlended})
            for (const RenderPrim* prim : m_renderer.Queued(flags))
                out.push_back({{prim->vertices, prim->vertices + prim->vertexCount}, prim->texture, flags});
        m_twoTexture.clear();
        for (const RenderPrim2Tex* prim : m_renderer.Queued2Tex())
            m_twoTexture.emplace_back(prim->quad, prim->quad + 4);
        m_renderer.ClearLists();
        return out;
    }
    const std::vector<std::vector<TLVertex2>>& TwoTexture() const { return m_twoTexture; }

private:
    CSceneRenderer m_renderer;
    CSceneRenderer* m_previous;
    C3dModelRes m_model;
    CWorld m_world;
    CView m_view;
    std::vector<std::vector<TLVertex2>> m_twoTexture;
    bool m_ok = false;
};

void BM_ViewFrame(benchmark::State& state) {
    FrameScene scene;
    if (!scene.Ok()) return state.SkipWithError("the map did not load");
    for (auto _ : state) {
        scene.Frame();
        scene.Renderer().ClearLists();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ViewFrame)->Unit(benchmark::kMicrosecond);

void BM_RawFrame(benchmark::State& state) {
    FrameScene scene;
    if (!scene.Ok()) return state.SkipWithError("the map did not load");
    const std::vector<CapturedPrim> prims = scene.Capture();
    state.counters["entries"] = static_cast<double>(prims.size() + scene.TwoTexture().size());
    CSceneRenderer& renderer = scene.Renderer();
    for (auto _ : state) {
        for (const CapturedPrim& captured : prims) {
            RenderPrim* prim =
                captured.vertices.size() == 4 ? renderer.AllocPrim() : renderer.AllocPrimBlock();
            if (captured.vertices.size() != 4) {
                prim->vertices = renderer.AllocVertices(static_cast<int>(captured.vertices.size()));
                prim->vertexCount = static_cast<uint32_t>(captured.vertices.size());
            }
            std::memcpy(prim->vertices, captured.vertices.data(),
                        captured.vertices.size() * sizeof(TLVertex));
            prim->texture = captured.texture;
            renderer.AddPrim(prim, captured.flags);
        }
        for (const std::vector<TLVertex2>& quad : scene.TwoTexture()) {
            RenderPrim2Tex* prim = renderer.AllocPrim2Tex();
            std::memcpy(prim->quad, quad.data(), sizeof prim->quad);
            renderer.AddPrim2Tex(prim);
        }
        renderer.ClearLists();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
