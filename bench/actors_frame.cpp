// A frame of 500 sprite objects of four layers each (plain, mirrored, translucent, turned; every
// fourth object additive) with their shadows: motion, drawing and the frame on the software renderer,
// against the same quads put straight through the page lookup and the renderer's lists.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "actor/render_object.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "support/bench_actor_host.h"
#include "support/captured_frame.h"
#include "support/offscreen_display.h"
#include "writers/action_writer.h"
#include "writers/file_output.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

namespace {

// Allocations made while a frame is timed; a warm frame should make none.
std::atomic<long> g_allocations{0};

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kWidth = 800, kHeight = 600, kColumns = 25;
constexpr uint32_t kAdditiveRenderFlag = 0x1;  // the render flag that draws every layer added
constexpr uint32_t kSpriteLists[] = {kSpriteNormal, kSpriteBlended, kSpriteAdditive, kSpriteAfterImage};

SpriteIndexedImage Block(uint16_t width, uint16_t height, uint8_t index) {
    SpriteIndexedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back((x + y) % 7 == 0 ? 0 : index);
    return image;
}

// Eight directions of four motions, each of the four layers; a shadow of one image.
void WriteSprites(const std::filesystem::path& folder) {
    SpriteFile body;
    body.palette = SamplePalette();
    for (uint8_t i = 1; i <= 4; ++i) body.indexed.push_back(Block(uint16_t(12 + 4 * i), 32, uint8_t(i * 40)));
    ActionFile act;
    for (int a = 0; a < 8; ++a) {
        std::vector<ActMotion> motions;
        for (int m = 0; m < 4; ++m) {
            ActMotion motion;
            for (int l = 0; l < 4; ++l) {
                ActLayer layer;
                layer.sprIndex = (l + m) % 4;
                layer.x = 3 * l - 4;
                layer.y = -16 - m;
                layer.mirror = l == 1;
                layer.a = l == 2 ? 128 : 255;
                layer.angle = l == 3 ? 15 : 0;
                layer.width = 12 + 4 * (layer.sprIndex + 1);
                layer.height = 32;
                motion.layers.push_back(layer);
            }
            motions.push_back(motion);
        }
        act.actions.push_back(motions);
        act.delays.push_back(3.0f);
    }
    SpriteFile shadow;
    shadow.palette = SamplePalette();
    shadow.indexed.push_back(Block(24, 12, 2));
    ActionFile shadowAct;
    shadowAct.actions.push_back(
        {ActMotion{{}, {}, {ActLayer{0, 0, 0, 0, 255, 255, 255, 255, 1, 1, 0, 0, 24, 12}}, -1, {}}});
    WriteWholeFile((folder / "data/sprite/bench_body.spr").string(), WriteSprite(body));
    WriteWholeFile((folder / "data/sprite/bench_body.act").string(), WriteAction(act));
    WriteWholeFile((folder / "data/sprite/shadow.spr").string(), WriteSprite(shadow));
    WriteWholeFile((folder / "data/sprite/shadow.act").string(), WriteAction(shadowAct));
}

class ActorsScene {
public:
    explicit ActorsScene(int count)
        : m_folder(std::filesystem::temp_directory_path() / "quarnell-bench-actors"),
          m_previousFolder(std::filesystem::current_path()) {
        BuildTrigTables();
        if (!OpenOffscreenRenderer(kWidth, kHeight)) return;
        WriteSprites(m_folder);
        std::filesystem::current_path(m_folder);
        m_view.MakeLookAt({0, -400, -300}, {0, 0, 0}, {0, -1, 0});
        for (int i = 0; i < count; ++i) {
            auto object = std::make_unique<CRenderObject>();
            if (!object->SetSprite("bench_body.spr") || !object->SetAct("bench_body.act")) return;
            object->m_pos = {float(i % kColumns - kColumns / 2) * 6, 0, float(i / kColumns - 10) * 5};
            object->m_angle = float(i * 45 % 360);
            object->m_hasShadow = 1;
            object->SetAction(0, 0, 0);
            if (i % 4 == 3) object->m_renderFlags = kAdditiveRenderFlag;
            m_objects.push_back(std::move(object));
        }
        m_ok = true;
    }
    ~ActorsScene() {
        m_objects.clear();
        CResourceCache::GetInstance().UnloadAll();
        std::filesystem::current_path(m_previousFolder);
        std::filesystem::remove_all(m_folder);
    }

    bool Ok() const { return m_ok; }

    // The objects' motion and drawing queued, not yet drawn.
    void Queue() {
        g_sceneRendererState.renderer->ClearFrame(true);
        for (const auto& object : m_objects) {
            object->ProcessMotion();
            object->Render(m_view);
        }
    }

private:
    std::filesystem::path m_folder, m_previousFolder;
    BenchActorHost m_host;
    Matrix m_view = IdentityMatrix;
    std::vector<std::unique_ptr<CRenderObject>> m_objects;
    bool m_ok = false;
};

// The first frames make the software renderer compile its shader variants: each benchmark draws one
// before it times any.
void BM_ActorsFrame(benchmark::State& state) {
    ActorsScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device or sprites");
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    scene.Queue();
    const size_t quads = CaptureQueued(renderer, kSpriteLists).size();
    scene.Queue();
    renderer.DrawFrame();
    const long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        scene.Queue();
        benchmark::DoNotOptimize(renderer.DrawFrame());
    }
    state.counters["quads"] = double(quads);
    state.counters["allocations"] = benchmark::Counter(double(g_allocations.load() - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ActorsFrame)->Arg(500)->Unit(benchmark::kMillisecond);

// A captured quad with the palette image its page place shows.
struct BareQuad {
    CapturedPrim prim;
    const SprImage* image;
    const uint32_t* palette;
};

// The images of the body and the shadow, told apart by the texture page and place each quad shows.
std::vector<BareQuad> MatchImages(std::vector<CapturedPrim> prims) {
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    std::vector<std::pair<const SprImage*, const uint32_t*>> images;
    for (const char* name : {"bench_body.spr", "shadow.spr"}) {
        auto* spr = dynamic_cast<CSprRes*>(CResourceCache::GetInstance().Get(name));
        for (int i = 0; spr && spr->GetImage(CSprRes::kPaletteImages, i); ++i)
            images.emplace_back(spr->GetImage(CSprRes::kPaletteImages, i), spr->m_pal);
    }
    std::vector<BareQuad> out;
    for (CapturedPrim& prim : prims)
        for (const auto& [image, palette] : images) {
            PageCoords coords;
            if (renderer.FindPagedTexture(image, palette, coords) != prim.texture ||
                coords.left != prim.vertices[0].u || coords.top != prim.vertices[0].v)
                continue;
            out.push_back({std::move(prim), image, palette});
            break;
        }
    return out;
}

void BM_BareSpriteBlit(benchmark::State& state) {
    ActorsScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device or sprites");
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    scene.Queue();
    const std::vector<BareQuad> quads = MatchImages(CaptureQueued(renderer, kSpriteLists));
    auto frame = [&] {
        renderer.ClearFrame(true);
        for (const BareQuad& quad : quads) {
            PageCoords coords;
            RenderPrim* prim = renderer.AllocPrim();
            prim->texture = renderer.FindPagedTexture(quad.image, quad.palette, coords);
            std::memcpy(prim->quad, quad.prim.vertices.data(), sizeof prim->quad);
            prim->srcBlend = quad.prim.srcBlend;
            prim->destBlend = quad.prim.destBlend;
            renderer.AddPrim(prim, quad.prim.flags);
        }
        return renderer.DrawFrame();
    };
    frame();
    for (auto _ : state) benchmark::DoNotOptimize(frame());
    state.counters["quads"] = double(quads.size());
}
BENCHMARK(BM_BareSpriteBlit)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
