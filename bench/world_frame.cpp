// One camera frame over a 200 x 200-cell map with 300 models: culling by quadtree leaf, frame stamps
// and drawing, against the same visible surfaces and triangles transformed from world points, culled
// and put straight into the lists.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "math/matrix.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"
#include "render/scene_renderer.h"
#include "res/ground_res.h"
#include "res/model_res.h"
#include "support/captured_frame.h"
#include "support/demo_data.h"
#include "support/scratch_folder.h"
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
    GroundMap map = FlatGround(kFrameCubes, kFrameCubes, "login_ground.bmp");
    map.surfaces.assign(map.cubes.size(), map.surfaces[0]);
    for (size_t i = 0; i < map.cubes.size(); ++i) {
        map.cubes[i].top = static_cast<int32_t>(i);
        const float h = static_cast<float>((i * 7 + i / kFrameCubes * 3) % 5);
        for (float& corner : map.cubes[i].h) corner = h;
    }
    return map;
}

class FrameScene {
public:
    FrameScene() : m_renderer(0, nullptr), m_previous(g_sceneRendererState.renderer) {
        BuildTrigTables();
        m_renderer.SetScreenSize(800, 600);
        g_sceneRendererState.renderer = &m_renderer;
        static const ScratchFolder scratch("frame");
        const std::filesystem::path& folder = scratch.Path();
        WriteWholeFile((folder / "data/frame.gnd").string(), WriteGround(FrameGround()));
        std::filesystem::current_path(folder);
        CGndRes source;
        // The demo's pictures on the ground and the models, as a player's frame has them.
        OpenDemoData();
        ModelFile grid = MakeGridModel(8);
        grid.textures = {"demo\\pillar.bmp"};
        const std::string model = WriteModel(grid);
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
        m_twoTexture.clear();
        for (const RenderPrim2Tex* prim : m_renderer.Queued2Tex())
            m_twoTexture.emplace_back(prim->quad, prim->quad + 4);
        static constexpr uint32_t kLists[] = {0u, kPrimGround, kPrimLightMap, kPrimBlended};
        return CaptureQueued(m_renderer, kLists);
    }
    const std::vector<std::vector<TLVertex2>>& TwoTexture() const { return m_twoTexture; }
    const Matrix& ViewMatrix() const { return m_view.m_viewMatrix; }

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

// A captured vertex taken back through the camera to a world point that projects onto it again.
template <class Vertex>
Vector3d Unproject(const Vertex& v, const CSceneRenderer& renderer, const Matrix& inverseView) {
    const float w = 1 / v.rhw;
    const Vector3d eye{(v.x - float(renderer.GetWidth() / 2)) * w / renderer.XScale(),
                       (v.y - float(renderer.GetHeight() / 2)) * w / renderer.YScale(), w};
    Vector3d world;
    world.Transform(eye, inverseView);
    return world;
}

// The floor's transform: the vertex's world point through the view matrix to the screen, with one
// reciprocal; answers whether it lies left, right, above or below the screen, one bit each.
template <class Vertex>
uint32_t Project(const Vector3d& p, const float* M, float halfWidth, float halfHeight, float scaleX,
                 float scaleY, Vertex& out) {
    const float vx = p.x * M[0] + p.y * M[3] + p.z * M[6] + M[9];
    const float vy = p.x * M[1] + p.y * M[4] + p.z * M[7] + M[10];
    const float w = p.x * M[2] + p.y * M[5] + p.z * M[8] + M[11];
    const float rhw = 1 / w;
    out.x = vx * rhw * scaleX + halfWidth;
    out.y = vy * rhw * scaleY + halfHeight;
    out.z = (w - 10) * float(1500.0 / 1490.0) * rhw;
    out.rhw = rhw;
    return uint32_t(out.x < 0) | uint32_t(out.x >= 2 * halfWidth) << 1 | uint32_t(out.y < 0) << 2 |
           uint32_t(out.y >= 2 * halfHeight) << 3;
}

// The same entries put straight into the lists, each vertex transformed from its world point and
// each entry culled when all its vertices lie off one side of the screen, as the frame does them.
void BM_RawFrame(benchmark::State& state) {
    FrameScene scene;
    if (!scene.Ok()) return state.SkipWithError("the map did not load");
    const std::vector<CapturedPrim> prims = scene.Capture();
    CSceneRenderer& renderer = scene.Renderer();
    Matrix inverseView;
    MatrixInverse(inverseView, scene.ViewMatrix());
    std::vector<Vector3d> points, points2;
    for (const CapturedPrim& captured : prims)
        for (const TLVertex& v : captured.vertices) points.push_back(Unproject(v, renderer, inverseView));
    for (const std::vector<TLVertex2>& quad : scene.TwoTexture())
        for (const TLVertex2& v : quad) points2.push_back(Unproject(v, renderer, inverseView));
    state.counters["entries"] = static_cast<double>(prims.size() + scene.TwoTexture().size());
    const float* M = scene.ViewMatrix().m;
    const float halfWidth = float(renderer.GetWidth() / 2), halfHeight = float(renderer.GetHeight() / 2);
    const float scaleX = renderer.XScale(), scaleY = renderer.YScale();
    size_t culled = 0;
    for (auto _ : state) {
        const Vector3d* point = points.data();
        for (const CapturedPrim& captured : prims) {
            const auto count = static_cast<uint32_t>(captured.vertices.size());
            RenderPrim* prim = count == 4 ? renderer.AllocPrim() : renderer.AllocPrimBlock();
            if (count != 4) {
                prim->vertices = renderer.AllocVertices(static_cast<int>(count));
                prim->vertexCount = count;
            }
            uint32_t outside = ~0u;
            for (uint32_t i = 0; i < count; ++i) {
                prim->vertices[i] = captured.vertices[i];
                outside &= Project(*point++, M, halfWidth, halfHeight, scaleX, scaleY, prim->vertices[i]);
            }
            prim->texture = captured.texture;
            if (outside) ++culled;  // the frame queued only what it kept: queue it all the same
            renderer.AddPrim(prim, captured.flags);
        }
        const Vector3d* point2 = points2.data();
        for (const std::vector<TLVertex2>& quad : scene.TwoTexture()) {
            RenderPrim2Tex* prim = renderer.AllocPrim2Tex();
            uint32_t outside = ~0u;
            for (size_t i = 0; i < 4; ++i) {
                prim->quad[i] = quad[i];
                outside &= Project(*point2++, M, halfWidth, halfHeight, scaleX, scaleY, prim->quad[i]);
            }
            if (outside) ++culled;
            renderer.AddPrim2Tex(prim);
        }
        renderer.ClearLists();
    }
    benchmark::DoNotOptimize(culled);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
