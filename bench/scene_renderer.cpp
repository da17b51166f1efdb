// A frame of 5000 mixed quads and triangles through the scene renderer's lists, against the same
// vertices sent straight to the device, the same draws in bare GL (one call per primitive, and batched:
// one upload and one call per run of a texture and list), and the lists alone. The pairs draw the
// same primitives with the same textures' pixels, in the renderer's list order with each list's blend,
// depth and alpha-test states, into a frame presented once before timing, and finish the GPU's work
// every iteration.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/display.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "support/bare_gl.h"
#include "support/offscreen_display.h"

namespace {

constexpr int kPrims = 5000, kTextures = 16, kWidth = 800, kHeight = 600;
constexpr uint32_t kFlags[] = {0x0, 0x1, 0x3, 0x101, 0x103, 0x5, 0x201, 0x203};

struct Item {
    bool triangle;
    uint32_t flags;
    CTexture* texture;
    int textureIndex;
    TLVertex v[4];
};

struct Scene {
    std::vector<std::unique_ptr<CTexture>> textures;
    std::vector<std::vector<uint32_t>> pixels;  // each texture's, for the bare GL's own copies
    std::vector<Item> items;
    std::vector<RenderTriangle> triangles;  // the effects' own records, filled once
    bool ok = false;
};

Scene& TheScene() {
    static Scene scene = [] {
        Scene s;
        if (!OpenOffscreenRenderer(kWidth, kHeight)) return s;
        std::mt19937 rng(7);
        for (int t = 0; t < kTextures; ++t) {
            std::vector<uint32_t>& pixels = s.pixels.emplace_back(32 * 32);
            for (uint32_t& p : pixels) p = 0x80000000u | (rng() & 0xFFFFFF);
            s.textures.push_back(std::make_unique<CTexture>(32, 32, 4));
            s.textures.back()->Update(0, 0, 32, 32, pixels.data(), false, 0);
        }
        for (int i = 0; i < kPrims; ++i) {
            const uint32_t flags = kFlags[rng() % std::size(kFlags)];
            const int texture = int(rng() % kTextures);
            Item item{i % 4 == 3, flags, s.textures[size_t(texture)].get(), texture, {}};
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
            g_sceneRendererState.renderer->AddTriangle(&s.triangles[triangle++], item.flags);
            continue;
        }
        RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
        prim->texture = item.texture;
        prim->indexCount = 0;
        prim->stageMode = 1;
        prim->srcBlend = platform::D3DBLEND_SRCALPHA;
        prim->destBlend = platform::D3DBLEND_INVSRCALPHA;
        std::copy(item.v, item.v + 4, prim->quad);
        g_sceneRendererState.renderer->AddPrim(prim, item.flags);
    }
}

void RendererFrame(Scene& s) {
    g_sceneRendererState.renderer->ClearFrame(true);
    Submit(s);
    benchmark::DoNotOptimize(g_sceneRendererState.renderer->DrawFrame());
}

// The first frames of a state combination make the software renderer compile its shader variants,
// seconds in all: each benchmark draws a frame before it times any.
void BM_SceneRendererFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    RendererFrame(s);
    PresentOnce();
    for (auto _ : state) {
        RendererFrame(s);
        FinishGpuWork();
    }
    state.SetItemsProcessed(state.iterations() * kPrims);
}
BENCHMARK(BM_SceneRendererFrame)->Unit(benchmark::kMillisecond);

// The floor: the same vertices, in submission order, straight to the device with only the texture set.
void DirectDeviceFrame(Scene& s) {
    platform::Device3D* device = g_displayDevice.Device();
    g_displayDevice.Clear(0xFF000000);
    device->BeginScene();
    for (const Item& item : s.items) {
        device->SetTexture(0, item.texture->GetSurface());
        device->DrawPrimitive(item.triangle ? platform::D3DPT_TRIANGLELIST : platform::D3DPT_TRIANGLESTRIP,
                              platform::D3DFVF_TLVERTEX, item.v, item.triangle ? 3 : 4, 0);
    }
    device->EndScene();
}

void BM_DirectDeviceFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    DirectDeviceFrame(s);
    PresentOnce();
    for (auto _ : state) {
        DirectDeviceFrame(s);
        FinishGpuWork();
    }
    state.SetItemsProcessed(state.iterations() * kPrims);
}
BENCHMARK(BM_DirectDeviceFrame)->Unit(benchmark::kMillisecond);

// The floor of the device: bare GL on the same context with a shader that does only what the lists
// ask (texture times colour, the alpha test; support/bare_gl.h), the primitives in the renderer's order.
// The renderer's lists in its drawing order, with their states: which flags go there, the blend, the
// depth test and writes, the alpha-test reference, and how the list is ordered.
enum class Order { kTexture, kFirstKey, kMidKey, kQueued };
struct BareList {
    uint32_t flags;
    GLenum src, dst;  // GL_ZERO twice for no blending
    bool depthTest, depthWrite;
    float alphaRef;
    Order order;
};
constexpr BareList kBareLists[] = {
    {0x0, GL_ZERO, GL_ZERO, true, true, 207 / 255.0f, Order::kTexture},
    {0x101, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, true, 1 / 255.0f, Order::kMidKey},
    {0x103, GL_ONE, GL_ONE, true, true, 1 / 255.0f, Order::kMidKey},
    {0x1, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, false, 1 / 255.0f, Order::kFirstKey},
    {0x3, GL_ONE, GL_ONE, true, false, 1 / 255.0f, Order::kMidKey},
    {0x5, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, false, 1 / 255.0f, Order::kQueued},
    {0x201, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, false, 1 / 255.0f, Order::kQueued},
    {0x203, GL_ONE, GL_ONE, false, false, 1 / 255.0f, Order::kMidKey},
};

// The items of each list, in the order the renderer draws them.
std::vector<std::vector<const Item*>> BareDrawOrder(const Scene& s) {
    std::vector<std::vector<const Item*>> lists;
    for (const BareList& list : kBareLists) {
        std::vector<const Item*>& items = lists.emplace_back();
        for (const Item& item : s.items)
            if (item.flags == list.flags) items.push_back(&item);
        const auto key = [&list](const Item* item) {
            const float r0 = item->v[0].rhw, r1 = item->v[1].rhw;
            return list.order == Order::kMidKey ? r1 + (r0 - r1) * 0.5f : r0;
        };
        if (list.order == Order::kTexture)
            std::stable_sort(items.begin(), items.end(),
                             [](const Item* a, const Item* b) { return a->texture < b->texture; });
        else if (list.order != Order::kQueued)
            std::stable_sort(items.begin(), items.end(),
                             [&key](const Item* a, const Item* b) { return key(a) < key(b); });
    }
    return lists;
}

// The bare GL objects: the scene's textures (the same pixels), a vertex array and the program.
class BareGl {
public:
    explicit BareGl(const Scene& s) : m_program(BareGlProgram()), m_lists(BareDrawOrder(s)) {
        glGenTextures(kTextures, m_textures);
        for (int t = 0; t < kTextures; ++t) {
            glBindTexture(GL_TEXTURE_2D, m_textures[t]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         s.pixels[size_t(t)].data());
        }
        BareTlVertexArray(m_vao, m_vbo);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glUseProgram(m_program);
        glUniform2f(glGetUniformLocation(m_program, "u_target"), float(kWidth), float(kHeight));
        m_alphaRef = glGetUniformLocation(m_program, "u_alphaRef");
        glDepthFunc(GL_LEQUAL);
    }
    ~BareGl() {
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDeleteBuffers(1, &m_vbo);
        glDeleteVertexArrays(1, &m_vao);
        glDeleteTextures(kTextures, m_textures);
        glDeleteProgram(m_program);
    }
    BareGl(const BareGl&) = delete;
    BareGl& operator=(const BareGl&) = delete;

    // One bind, one upload and one draw per primitive.
    void Frame() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kPrims * 4 * sizeof(TLVertex)), nullptr, GL_STREAM_DRAW);
        GLintptr at = 0;
        for (size_t l = 0; l < std::size(kBareLists); ++l) {
            SetStates(kBareLists[l]);
            for (const Item* item : m_lists[l]) {
                const int count = item->triangle ? 3 : 4;
                glBindTexture(GL_TEXTURE_2D, m_textures[item->textureIndex]);
                glBufferSubData(GL_ARRAY_BUFFER, at, GLsizeiptr(count * sizeof(TLVertex)), item->v);
                glDrawArrays(item->triangle ? GL_TRIANGLES : GL_TRIANGLE_STRIP,
                             GLint(at / GLintptr(sizeof(TLVertex))), count);
                at += GLintptr(count * sizeof(TLVertex));
            }
        }
    }

    // The frame's vertices as triangles in one upload, then one draw per run of a texture in a list.
    void BatchedFrame() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_vertices.clear();
        m_runs.clear();
        for (size_t l = 0; l < std::size(kBareLists); ++l)
            for (const Item* item : m_lists[l]) {
                if (m_runs.empty() || m_runs.back().list != l || m_runs.back().texture != item->textureIndex)
                    m_runs.push_back({l, item->textureIndex, GLint(m_vertices.size()), 0});
                const int corners[] = {0, 1, 2, 1, 3, 2};
                for (int k = 0; k < (item->triangle ? 3 : 6); ++k) m_vertices.push_back(item->v[corners[k]]);
                m_runs.back().count = GLsizei(m_vertices.size()) - m_runs.back().first;
            }
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(TLVertex)), m_vertices.data(),
                     GL_STREAM_DRAW);
        size_t list = std::size(kBareLists);
        for (const Run& run : m_runs) {
            if (run.list != list) SetStates(kBareLists[list = run.list]);
            glBindTexture(GL_TEXTURE_2D, m_textures[run.texture]);
            glDrawArrays(GL_TRIANGLES, run.first, run.count);
        }
    }

private:
    struct Run {
        size_t list;
        int texture;
        GLint first;
        GLsizei count;
    };

    void SetStates(const BareList& list) {
        if (list.src == GL_ZERO && list.dst == GL_ZERO) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(list.src, list.dst);
        }
        if (list.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthMask(list.depthWrite ? GL_TRUE : GL_FALSE);
        glUniform1f(m_alphaRef, list.alphaRef);
    }

    GLuint m_program;
    std::vector<std::vector<const Item*>> m_lists;
    GLuint m_textures[kTextures] = {};
    GLuint m_vao = 0, m_vbo = 0;
    GLint m_alphaRef = -1;
    std::vector<TLVertex> m_vertices;
    std::vector<Run> m_runs;
};

template <void (BareGl::*kFrame)()>
void BareGlFrames(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    BareGl gl(s);
    (gl.*kFrame)();
    PresentOnce();
    for (auto _ : state) {
        (gl.*kFrame)();
        FinishGpuWork();
    }
    state.SetItemsProcessed(state.iterations() * kPrims);
}

void BM_BareGlFrame(benchmark::State& state) { BareGlFrames<&BareGl::Frame>(state); }
BENCHMARK(BM_BareGlFrame)->Unit(benchmark::kMillisecond);

void BM_BareGlFrameBatched(benchmark::State& state) { BareGlFrames<&BareGl::BatchedFrame>(state); }
BENCHMARK(BM_BareGlFrameBatched)->Unit(benchmark::kMillisecond);

// The renderer's own share: pools and lists filled and emptied, nothing drawn.
void BM_SceneRendererListsOnly(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    for (auto _ : state) {
        Submit(s);
        g_sceneRendererState.renderer->ClearLists();
    }
    state.SetItemsProcessed(state.iterations() * kPrims);
}
BENCHMARK(BM_SceneRendererListsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
