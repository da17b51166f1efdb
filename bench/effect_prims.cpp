// A logic and drawn frame of 1000 effect primitives and 25 full ring walls of four layers (step, skip
// test, draw dispatch, triangle records, lists cleared) on a renderer without a device: a mix of
// rings, cone walls, planes, sprites and rows of four quads, against as many triangles projected by
// the same calls and queued in a plain loop; and one target decal over uneven ground against its 98
// cells laid with the texture looked up once.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/altitude_res.h"
#include "support/bench_actor_host.h"
#include "support/demo_data.h"
#include "world/ground.h"

namespace {

constexpr int kPrims = 1000, kQuads = 4;
// The mix, with the triangles each draws: a ring and a cone wall of ten segments, a plane, a flying
// and a roaming sprite (no clips without resources), and a primitive without a draw of its own that
// the bench gives a row of quads.
constexpr int32_t kQuadRowId = 17;
constexpr struct {
    int32_t id;
    int triangles;
} kMix[] = {{12, 20}, {13, 20}, {15, 2}, {5, 0}, {84, 0}, {kQuadRowId, kQuads * 2}};
constexpr int kMixSize = int(std::size(kMix));
constexpr int kRingWalls = 25, kRingWallQuads = 80;
constexpr int32_t kRingWallId = 23;
constexpr uint32_t kOwnBlend = 5;

// The triangles the owned object of the index draws.
int TrianglesOf(size_t index) {
    return index < size_t(kPrims) ? kMix[index % kMixSize].triangles : kRingWallQuads * 2;
}

int SceneTriangles() {
    int total = 0;
    for (size_t i = 0; i < size_t(kPrims + kRingWalls); ++i) total += TrianglesOf(i);
    return total;
}

// The quads of the family the bench draws: four squares of a row beside the primitive.
Vector3d Corner(int quad, int corner) {
    const float x = float(quad) * 3 + (corner == 1 || corner == 2 ? 1.0f : -1.0f);
    const float y = corner >= 2 ? 1.0f : -1.0f;
    return {x, y, 0};
}

// Its draw adds four quads to what the dispatch drew.
class QuadRowPrim : public CEffectPrim {
public:
    void Render(const Matrix& view) override {
        CEffectPrim::Render(view);
        int32_t counter = 0;
        for (int q = 0; q < kQuads; ++q)
            EmitQuad(&counter, uint16_t(m_alpha), Corner(q, 0), Corner(q, 1), Corner(q, 2), Corner(q, 3),
                     view, 1, 0, 0, 255, 200, 100, 1, 0, 0, 1, 0);
    }
};

class PrimScene {
public:
    PrimScene() {
        OpenDemoData();
        m_renderer.SetScreenSize(800, 600);
        g_sceneRendererState.renderer = &m_renderer;
        m_view.MakeLookAt({0, -60, -80}, {0, 0, 0}, {0, -1, 0});
        m_owner.m_duration = 1 << 30;
        for (int i = 0; i < kPrims; ++i) {
            const int32_t id = kMix[i % kMixSize].id;
            CEffectPrim* prim = id == kQuadRowId ? new QuadRowPrim : new CEffectPrim;
            prim->Init(&m_owner, id, {float(i % 40 - 20) * 4, 0, float(i / 40 - 12) * 4});
            prim->m_textures = {nullptr};
            prim->m_radius = prim->m_sizeA = prim->m_width = prim->m_height = 1;
            prim->m_sizeB = 0.5f;
            prim->m_angleY = 45;
            if (id == 5) {
                prim->m_flags = 0x1;  // moving from the first step
                prim->m_speed = 0.01f;
            } else if (id == 84) {
                PrimLayer& layer = prim->m_layers[0];
                layer.state = 1;
                layer.flag() = 2;
                layer.radius = 5;
                layer.values[1] = 200;
                layer.corners[0] = prim->m_offset;
            }
            prim->m_pos = {prim->m_offset.x, 0, prim->m_offset.z};
            prim->m_duration = 1 << 30;
            prim->m_renderFlags = int32_t(kOwnBlend);
            m_owner.m_prims.push_back(prim);
            m_host.AddOwnedObject(prim);
        }
        for (int i = 0; i < kRingWalls; ++i) AddRingWall();
    }
    ~PrimScene() {
        m_host.owned.clear();
        g_sceneRendererState.renderer = nullptr;
    }
    PrimScene(const PrimScene&) = delete;
    PrimScene& operator=(const PrimScene&) = delete;

    void Frame() {
        for (const auto& object : m_host.owned) object->OnProcess();
        for (const auto& object : m_host.owned) object->Render(m_view);
        m_renderer.ClearLists();
    }

    // Four full layers of turning walls that rise for 90 steps and then hold, around the owner.
    void AddRingWall() {
        auto* prim = new CEffectPrim;
        prim->Init(&m_owner, kRingWallId, {});
        prim->m_duration = 1 << 30;
        prim->m_renderFlags = int32_t(kOwnBlend);
        prim->m_textures = {nullptr};
        for (int k = 0; k < 4; ++k) {
            PrimLayer& layer = prim->m_layers[k];
            layer.state = 1;
            layer.alpha = 120;
            layer.angle2 = 360;
            layer.size = 4;
            layer.angle3 = 80;
            layer.radius = 3 + float(k);
        }
        m_owner.m_prims.push_back(prim);
        m_host.AddOwnedObject(prim);
    }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view;
    BenchActorHost m_host;
    CQelEffect m_owner;
};

void BM_PrimFrame(benchmark::State& state) {
    PrimScene scene;
    scene.Frame();
    for (auto _ : state) scene.Frame();
    state.counters["triangles"] = SceneTriangles();
}
BENCHMARK(BM_PrimFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same triangles, queued and cleared; like the primitives' quads, each pair of
// triangles projects its quad's four corners once.
void BM_RawTriangles(benchmark::State& state) {
    PrimScene scene;
    std::vector<Vector3d> places;
    for (const auto& object : scene.m_host.owned)
        places.push_back(static_cast<CEffectPrim*>(object.get())->m_pos);
    std::vector<RenderTriangle> triangles(static_cast<size_t>(SceneTriangles()));
    static constexpr int kOrder[2][3] = {{0, 1, 2}, {3, 2, 0}};
    for (auto _ : state) {
        size_t t = 0;
        for (size_t i = 0; i < places.size(); ++i) {
            const Vector3d& at = places[i];
            for (int n = 0; n < TrianglesOf(i) / 2; ++n) {
                float projected[4][4];
                for (int k = 0; k < 4; ++k) {
                    const Vector3d c = Corner(n % kQuads, k);
                    scene.m_renderer.ProjectPoint({c.x + at.x, c.y + at.y, c.z + at.z}, scene.m_view,
                                                  projected[k]);
                }
                for (const auto& order : kOrder) {
                    RenderTriangle& triangle = triangles[t++];
                    for (int k = 0; k < 3; ++k) {
                        const float* out = projected[order[k]];
                        triangle.vertices[k] =
                            TLVertex{out[0], out[1], out[2], out[3], 0xFEFFC864u, 0xFF000000u, 0, 0};
                    }
                    scene.m_renderer.AddTriangle(&triangle, kOwnBlend);
                }
            }
        }
        scene.m_renderer.ClearLists();
    }
    state.counters["triangles"] = double(triangles.size());
}
BENCHMARK(BM_RawTriangles)->Unit(benchmark::kMicrosecond);

// A ground of 16 x 16 attribute cells of 5 units whose heights wave along both axes.
class WavyGround : public C3dGround {
public:
    static constexpr int kCells = 16;
    WavyGround() {
        m_grid.SetSize(kCells, kCells);
        for (int row = 0; row < kCells; ++row)
            for (int column = 0; column < kCells; ++column)
                for (int k = 0; k < 4; ++k)
                    m_grid.GetCell(column, row)->h[k] =
                        float((column + (k & 1)) % 3 - (row + (k >> 1)) % 2) * 2;
        m_attributes = &m_grid;
    }
    bool GetCellHeights(Vector3d corners[4], int32_t a, int32_t b) const override {
        if (!C3dGround::GetCellHeights(corners, a, b)) return false;
        for (int k = 0; k < 4; ++k) {
            corners[k].x = float(a / 2 * 2 + (k & 1) * 2) * 5;
            corners[k].z = float(b / 2 * 2 + (k >> 1) * 2) * 5;
        }
        return true;
    }

private:
    C3dAttr m_grid;
};

// The bench host with its cell quads laid on the wavy ground.
class DecalBenchHost : public BenchActorHost {
public:
    void DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                      const float* uv) override {
        ground.DrawCellQuad(view, a, b, colour, texture, uv);
    }
    WavyGround ground;
};

class DecalScene {
public:
    DecalScene() {
        OpenDemoData();
        BuildTrigTables();
        m_renderer.SetScreenSize(800, 600);
        g_sceneRendererState.renderer = &m_renderer;
        m_view.MakeLookAt({40, -60, -20}, {40, 0, 40}, {0, -1, 0});
        m_owner.m_duration = 1 << 30;
        m_decal.Init(&m_owner, kDecalId, {});
        m_decal.m_pos = {40, 0, 40};
        m_decal.m_duration = 1 << 30;
        m_decal.m_layers[0].state = 1;
        m_decal.m_layers[0].turn = 30;
        m_decal.m_layers[0].size = 1.5f;
        m_decal.OnProcess();
    }
    ~DecalScene() {
        g_sceneRendererState.renderer = nullptr;
        g_textureCache.DestroyAll();
    }
    DecalScene(const DecalScene&) = delete;
    DecalScene& operator=(const DecalScene&) = delete;

    static constexpr int32_t kDecalId = 112;
    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view;
    DecalBenchHost m_host;
    CQelEffect m_owner;
    CEffectPrim m_decal;
};

void BM_TargetDecal(benchmark::State& state) {
    DecalScene scene;
    for (auto _ : state) {
        scene.m_decal.Render(scene.m_view);
        scene.m_renderer.ClearLists();
    }
    state.counters["cells"] = 98;
}
BENCHMARK(BM_TargetDecal)->Unit(benchmark::kMicrosecond);

// The floor: the same cells and coordinates laid directly, the texture looked up once outside the loop.
void BM_TargetDecalCached(benchmark::State& state) {
    DecalScene scene;
    CTexture* texture = g_textureCache.GetTexture("effect\\magic_target.tga");
    const PrimLayer& layer = scene.m_decal.m_layers[0];
    const float s = g_trigTables.sin[layer.turn], c = g_trigTables.cos[layer.turn];
    int32_t cx = 0, cz = 0;
    scene.m_host.WorldToCell(scene.m_decal.m_pos.x, scene.m_decal.m_pos.z, &cx, &cz);
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            const float scale = layer.size + 0.1f * float(pass);
            const uint32_t colour = pass ? 0x559999FFu : 0xAA9999FFu;
            for (int i = 0; i < 7; ++i)
                for (int j = 0; j < 7; ++j) {
                    float uv[8];
                    for (int k = 0; k < 4; ++k) {
                        const float r = float(i + (k >> 1)) - 3.5f, q = float(j + (k & 1)) - 3.5f;
                        uv[2 * k] = ((r * s + q * c) * scale + 3.5f) / 7;
                        uv[2 * k + 1] = ((r * c - q * s) * scale + 3.5f) / 7;
                    }
                    scene.m_host.ground.DrawCellQuad(scene.m_view, cx - 3 + j, cz - 3 + i, colour, texture,
                                                     uv);
                }
        }
        scene.m_renderer.ClearLists();
    }
    state.counters["cells"] = 98;
}
BENCHMARK(BM_TargetDecalCached)->Unit(benchmark::kMicrosecond);

}  // namespace
