// A frame of 5000 mixed quads and triangles through the scene renderer's lists, against the same
// vertices sent straight to the device, the same draws in bare GL (one call per primitive, and the
// textbook batch: the 16 same-size textures as one array texture, a layer per vertex, one upload and
// one call per list, the lists gathered and sorted each frame as the renderer's are), and the lists
// alone. The pairs draw the same primitives with the same textures' pixels, in the renderer's list
// order with each list's blend, depth and alpha-test states, into a frame presented once before
// timing, and finish the GPU's work every iteration.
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

// The items of each list, in the order the renderer draws them: gathered and sorted every frame, as the
// renderer's lists are (a frame's items are not known before it), into lists that keep their storage.
void GatherLists(const Scene& s, std::vector<std::vector<const Item*>>& lists) {
    lists.resize(std::size(kBareLists));
    for (std::vector<const Item*>& items : lists) items.clear();
    for (const Item& item : s.items) {
        const auto list = std::find_if(std::begin(kBareLists), std::end(kBareLists),
                                       [&item](const BareList& l) { return l.flags == item.flags; });
        lists[size_t(list - std::begin(kBareLists))].push_back(&item);
    }
    for (size_t l = 0; l < std::size(kBareLists); ++l) {
        const BareList& list = kBareLists[l];
        std::vector<const Item*>& items = lists[l];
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
}

// A program with its uniforms set for the frame, and the place of its alpha reference.
struct BareProgram {
    GLuint program;
    GLint alphaRef;
};

BareProgram MakeBareProgram(bool layered) {
    const GLuint program = BareGlProgram(layered);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_target"), float(kWidth), float(kHeight));
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    return {program, glGetUniformLocation(program, "u_alphaRef")};
}

// The bare GL objects: the scene's textures (the same pixels) as 16 textures and as the layers of one
// array texture, a vertex array for each and their programs. Both sides sample unit 0, bound here
// explicitly: the device's own benchmarks leave another unit active.
class BareGl {
public:
    explicit BareGl(const Scene& s)
        : m_scene(s), m_single(MakeBareProgram(false)), m_layered(MakeBareProgram(true)) {
        glActiveTexture(GL_TEXTURE0);
        glGenTextures(kTextures, m_textures);
        for (int t = 0; t < kTextures; ++t) {
            glBindTexture(GL_TEXTURE_2D, m_textures[t]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         s.pixels[size_t(t)].data());
        }
        glGenTextures(1, &m_array);
        glBindTexture(GL_TEXTURE_2D_ARRAY, m_array);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 32, 32, kTextures, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     nullptr);
        for (int t = 0; t < kTextures; ++t)
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, t, 32, 32, 1, GL_BGRA, GL_UNSIGNED_BYTE,
                            s.pixels[size_t(t)].data());
        BareLayeredVertexArray(m_layeredVao, m_layeredVbo);
        BareTlVertexArray(m_vao, m_vbo);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glDepthFunc(GL_LEQUAL);
    }
    ~BareGl() {
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDeleteBuffers(1, &m_vbo);
        glDeleteVertexArrays(1, &m_vao);
        glDeleteBuffers(1, &m_layeredVbo);
        glDeleteVertexArrays(1, &m_layeredVao);
        glDeleteTextures(kTextures, m_textures);
        glDeleteTextures(1, &m_array);
        glDeleteProgram(m_single.program);
        glDeleteProgram(m_layered.program);
    }
    BareGl(const BareGl&) = delete;
    BareGl& operator=(const BareGl&) = delete;

    // One bind, one upload and one draw per primitive.
    void Frame() {
        ClearTarget();
        GatherLists(m_scene, m_lists);
        glUseProgram(m_single.program);
        glBindVertexArray(m_vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
        glActiveTexture(GL_TEXTURE0);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kPrims * 4 * sizeof(TLVertex)), nullptr, GL_STREAM_DRAW);
        GLintptr at = 0;
        for (size_t l = 0; l < std::size(kBareLists); ++l) {
            SetStates(kBareLists[l], m_single.alphaRef);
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

    // The textbook batch: the frame's vertices as triangles, each with its texture's layer, in one
    // upload, then one draw per list with the array texture bound once.
    void BatchedFrame() {
        ClearTarget();
        GatherLists(m_scene, m_lists);
        m_vertices.clear();
        m_listEnds.clear();
        for (const std::vector<const Item*>& list : m_lists) {
            for (const Item* item : list) {
                const int corners[] = {0, 1, 2, 1, 3, 2};
                for (int k = 0; k < (item->triangle ? 3 : 6); ++k)
                    m_vertices.push_back({item->v[corners[k]], float(item->textureIndex)});
            }
            m_listEnds.push_back(GLint(m_vertices.size()));
        }
        BindLayeredFrame(m_layered.program, m_layeredVao, m_layeredVbo, m_array, m_vertices);
        GLint first = 0;
        for (size_t l = 0; l < std::size(kBareLists); ++l) {
            if (m_listEnds[l] == first) continue;
            SetStates(kBareLists[l], m_layered.alphaRef);
            glDrawArrays(GL_TRIANGLES, first, m_listEnds[l] - first);
            first = m_listEnds[l];
        }
    }

private:
    // The depth clears only where depth writes are on, and the last list turns them off: the frame
    // before's depth would otherwise stay and reject much of this frame's.
    static void ClearTarget() {
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    static void SetStates(const BareList& list, GLint alphaRef) {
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
        glUniform1f(alphaRef, list.alphaRef);
    }

    const Scene& m_scene;
    BareProgram m_single, m_layered;
    std::vector<std::vector<const Item*>> m_lists;
    GLuint m_textures[kTextures] = {};
    GLuint m_array = 0;
    GLuint m_vao = 0, m_vbo = 0, m_layeredVao = 0, m_layeredVbo = 0;
    std::vector<LayeredVertex> m_vertices;
    std::vector<GLint> m_listEnds;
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
