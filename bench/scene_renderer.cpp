// A frame of 5000 mixed quads and triangles through the scene renderer's lists, against the same
// vertices sent straight to the device, the same draw calls in bare GL, and the lists alone.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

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
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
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
    for (auto _ : state) RendererFrame(s);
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
    for (auto _ : state) DirectDeviceFrame(s);
    state.SetItemsProcessed(state.iterations() * kPrims);
}
BENCHMARK(BM_DirectDeviceFrame)->Unit(benchmark::kMillisecond);

// The floor of the device: bare GL on the same context making the same calls, one texture bind, one
// vertex upload and one draw per primitive, textured, blended and depth-tested, with a shader that
// does only that.
const char* kBareVertex = R"(#version 330 core
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_diffuse;
layout(location = 2) in vec2 a_uv;
uniform vec2 u_target;
out vec4 v_diffuse;
out vec2 v_uv;
void main() {
    gl_Position = vec4((a_position.xy + 0.5) / u_target * 2.0 - 1.0, a_position.z * 2.0 - 1.0, 1.0);
    v_diffuse = a_diffuse.zyxw;
    v_uv = a_uv;
})";

const char* kBareFragment = R"(#version 330 core
in vec4 v_diffuse;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_diffuse; })";

GLuint BareProgram() {
    const GLuint program = glCreateProgram();
    for (auto [kind, text] :
         {std::pair{GL_VERTEX_SHADER, kBareVertex}, {GL_FRAGMENT_SHADER, kBareFragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

void BM_BareGlFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ok) return state.SkipWithError("no display device");
    const GLuint program = BareProgram();
    GLuint vao = 0, vbo = 0, textures[kTextures];
    glGenTextures(kTextures, textures);
    std::mt19937 rng(7);
    std::vector<uint32_t> pixels(32 * 32);
    for (GLuint texture : textures) {
        for (uint32_t& p : pixels) p = 0x80000000u | (rng() & 0xFFFFFF);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    }
    std::vector<GLuint> itemTexture;
    for (const Item& item : s.items) itemTexture.push_back(textures[rng() % kTextures]);
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(TLVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TLVertex), reinterpret_cast<void*>(16));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(TLVertex), reinterpret_cast<void*>(24));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_target"), float(kWidth), float(kHeight));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const GLsizeiptr frameBytes = GLsizeiptr(s.items.size() * 4 * sizeof(TLVertex));
    auto frame = [&]() __attribute__((noinline)) {  // kept whole, so a profiler can single it out
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, frameBytes, nullptr, GL_STREAM_DRAW);
        GLintptr at = 0;
        for (size_t i = 0; i < s.items.size(); ++i) {
            const Item& item = s.items[i];
            const int count = item.triangle ? 3 : 4;
            glBindTexture(GL_TEXTURE_2D, itemTexture[i]);
            glBufferSubData(GL_ARRAY_BUFFER, at, GLsizeiptr(count * sizeof(TLVertex)), item.v);
            glDrawArrays(item.triangle ? GL_TRIANGLES : GL_TRIANGLE_STRIP,
                         GLint(at / GLintptr(sizeof(TLVertex))), count);
            at += GLintptr(count * sizeof(TLVertex));
        }
    };
    frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * kPrims);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteTextures(kTextures, textures);
    glDeleteProgram(program);
}
BENCHMARK(BM_BareGlFrame)->Unit(benchmark::kMillisecond);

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
