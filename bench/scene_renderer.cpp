// A frame of 5000 mixed quads and triangles through the scene renderer's lists, against the same
// vertices sent straight to the device, and the lists alone without drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/display.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture.h"

namespace {

constexpr int kPrims = 5000, kTextures = 16, kWidth = 800, kHeight = 600;
constexpr uint32_t kFlags[] = {0x0, 0x1, 0x3, 0x101, 0x103, 0x5, 0x201, 0x203};

struct Item {
    bool triangle;
    uint32_t flags;
    CTexture* texture;
    TLVertex v[4];
};

struct Scene {
    std::vector<std::unique_ptr<CTexture>> textures;
    std::vector<Item> items;
    std::vector<RenderTriangle> triangles;  // the effects' own records, filled once
    bool ok = false;
};

Scene& TheScene() {
    static Scene scene = [] {
        Scene s;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::WindowCreateParams params;
        params.title = "bench";
        params.clientWidth = kWidth;
        params.clientHeight = kHeight;
        if (!platform::CreateMainWindow(params)) return s;
        if (g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice, nullptr,
                                 6) < 0)
            return s;
        g_renderer = g_displayDevice.CreateRenderer();
        std::mt19937 rng(7);
        std::vector<uint32_t> pixels(32 * 32);
        for (int t = 0; t < kTextures; ++t) {
            for (uint32_t& p : pixels) p = 0x80000000u | (rng() & 0xFFFFFF);
            s.textures.push_back(std::make_unique<CTexture>(32, 32, 4));
            s.textures.back()->Update(0, 0, 32, 32, pixels.data(), false, 0);
        }
        for (int i = 0; i < kPrims; ++i) {
            Item item{i % 4 == 3, kFlags[rng() % std::size(kFlags)], s.textures[rng() % kTextures].get(), {}};
            const float x = float(rng() % (kWidth - 16)), y = float(rng() % (kHeight - 16));
            const float z = float(rng() % 1000) / 1000, rhw = 1 / (10 + z * 1490);
            for (int k = 0; k < 4; ++k)
                item.v[k] = {x + (k & 1) * 16.0f, y + (k >> 1) * 16.0f, z, rhw, 0xC0FFFFFF, 0xFF000000,
                             float(k & 1),        float(k >> 1)};
            s.items.push_back(item);
            if (!item.triangle) continue;
            RenderTriangle tri;
            std::copy(item.v, item.v + 3, tri.vertices);
            tri.texture = item.texture;
            tri.srcBlend = platform::D3DBLEND_SRCALPHA;
            tri.destBlend = platform::D3DBLEND_INVSRCALPHA;
            s.triangles.push_back(tri);
        }
        s.ok = true;
        return s;
    }();
    return scene;
}

void Submit(Scene& s) {
    size_t triangle = 0;
    for (const Item& item : s.items) {
        if (item.triangle) {
            g_renderer->AddTriangle(&s.triangles[triangle++], item.flags);
            continue;
        }
        RenderPrim* prim = g_renderer->AllocPrim();
        prim->texture = item.texture;
        prim->indexCount = 0;
        prim->stageMode = 1;
        prim->srcBlend = platform::D3DBLEND_SRCALPHA;
        prim->destBlend = platform::D3DBLEND_INVSRCALPHA;
        std::copy(item.v, item.v + 4, prim->quad);
        g_renderer->AddPrim(prim, item.flags);
    }
}

void BM_SceneRendererFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    for (auto _ : state) {
        g_renderer->ClearFrame(true);
        Submit(s);
        benchmark::DoNotOptimize(g_renderer->DrawFrame());
    }
    state.SetItemsProcessed(state.iterations() * kPrims);
}
BENCHMARK(BM_SceneRendererFrame)->Unit(benchmark::kMillisecond);

// The floor: the same vertices, in submission order, straight to the device with only the texture set.
void BM_DirectDeviceFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    platform::Device3D* device = g_displayDevice.Device();
    for (auto _ : state) {
        g_displayDevice.Clear(0xFF000000);
        device->BeginScene();
        for (const Item& item : s.items) {
            device->SetTexture(0, item.texture->GetSurface());
            device->DrawPrimitive(
                item.triangle ? platform::D3DPT_TRIANGLELIST : platform::D3DPT_TRIANGLESTRIP,
                platform::D3DFVF_TLVERTEX, item.v, item.triangle ? 3 : 4, 0);
        }
        device->EndScene();
    }
    state.SetItemsProcessed(state.iterations() * kPrims);
}
BENCHMARK(BM_DirectDeviceFrame)->Unit(benchmark::kMillisecond);

// The renderer's own share: pools and lists filled and emptied, nothing drawn.
void BM_SceneRendererListsOnly(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    for (auto _ : state) {
        Submit(s);
        g_renderer->ClearLists();
    }
    state.SetItemsProcessed(state.iterations() * kPrims);
}
BENCHMARK(BM_SceneRendererListsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
