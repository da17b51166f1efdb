// Composing 30 top-level windows (three children each) with the window manager's drawing step and
// the renderer's frame, all presented once before timing and finished on the GPU each iteration. The
// pairs: the clean side draws from what the surfaces hold, against a textbook compositor drawing the
// same pictures kept in bare GL (each window's picture with its children a layer of one array
// texture, a quad per window in one upload and one draw), and against the same windows redrawn and
// uploaded every frame first, as a frame without the windows' caches would.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "render/dc.h"
#include "render/scene_renderer.h"
#include "support/bare_gl.h"
#include "support/offscreen_display.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kWindows = 30, kWidth = 800, kHeight = 600, kWindowW = 180, kWindowH = 140;
constexpr int kChildren = 3, kChildW = 50, kChildH = 30;

// Where window i and its children stand, and their colours (ABGR, the bytes in RGBA order).
int WindowX(int i) { return i % 6 * 100; }
int WindowY(int i) { return i / 6 * 90; }
uint32_t WindowColour(int i) { return 0xFF000000u | uint32_t(i * 0x070503); }
int ChildX(int c) { return 10 + c * 55; }
constexpr int kChildY = 40;
uint32_t ChildColour(int c) { return 0xFF404040u + uint32_t(c * 0x300000); }

// Fills its surface with one colour, as a plain window paints its background.
class FilledWnd : public UIWindow {
public:
    explicit FilledWnd(uint32_t abgr) : m_abgr(abgr) {}
    void OnDraw() override { m_dc->Clear(nullptr, m_abgr); }

private:
    uint32_t m_abgr;
};

bool OpenScreen() {
    if (!OpenOffscreenRenderer(kWidth, kHeight)) return false;
    for (int i = 0; i < kWindows; ++i) {
        auto* window = new FilledWnd(WindowColour(i));
        window->Create(kWindowW, kWindowH);
        window->Move(WindowX(i), WindowY(i));
        for (int c = 0; c < kChildren; ++c) {
            auto* child = new FilledWnd(ChildColour(c));
            child->Create(kChildW, kChildH);
            child->Move(ChildX(c), kChildY);
            window->AddChild(child);
        }
        g_windowMgr.AddWindow(window);
    }
    return true;
}

void Compose(benchmark::State& state, bool dirty) {
    if (!g_sceneRendererState.renderer && !OpenScreen()) {
        state.SkipWithError("no display device");
        return;
    }
    const auto frame = [dirty] {
        if (dirty) g_windowMgr.InvalidateAllWindows();
        g_sceneRendererState.renderer->ClearFrame(true);
        g_windowMgr.OnDraw();
        g_sceneRendererState.renderer->DrawFrame();
    };
    frame();
    PresentOnce();
    for (auto _ : state) {
        frame();
        FinishGpuWork();
    }
}

void BM_ComposeCleanWindows(benchmark::State& state) { Compose(state, false); }
void BM_ComposeDirtyWindows(benchmark::State& state) { Compose(state, true); }

// The textbook compositor: every window's picture painted once into a layer of an array texture, then
// per frame the screen cleared and a blended quad per window, in order, in one upload and one draw.
class TextbookCompositor {
public:
    TextbookCompositor() : m_program(BareGlProgram(true)) {
        glUseProgram(m_program);
        glUniform2f(glGetUniformLocation(m_program, "u_target"), float(kWidth), float(kHeight));
        glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
        glUniform1f(glGetUniformLocation(m_program, "u_alphaRef"), 0);
        glActiveTexture(GL_TEXTURE0);
        glGenTextures(1, &m_pictures);
        glBindTexture(GL_TEXTURE_2D_ARRAY, m_pictures);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kWindowW, kWindowH, kWindows, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        std::vector<uint32_t> picture(size_t(kWindowW) * kWindowH);
        for (int i = 0; i < kWindows; ++i) {
            std::fill(picture.begin(), picture.end(), WindowColour(i));
            for (int c = 0; c < kChildren; ++c)
                for (int y = kChildY; y < kChildY + kChildH; ++y)
                    std::fill_n(picture.begin() + y * kWindowW + ChildX(c), kChildW, ChildColour(c));
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, i, kWindowW, kWindowH, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            picture.data());
        }
        BareLayeredVertexArray(m_vao, m_vbo);
        for (int i = 0; i < kWindows; ++i) {
            const int corners[] = {0, 1, 2, 1, 3, 2};
            for (int k : corners) {
                const float u = float(k & 1), v = float(k >> 1);
                m_vertices.push_back({{float(WindowX(i)) + u * kWindowW - 0.5f,
                                       float(WindowY(i)) + v * kWindowH - 0.5f, 0, 1, 0xFFFFFFFF, 0, u, v},
                                      float(i)});
            }
        }
    }
    ~TextbookCompositor() {
        glDisable(GL_BLEND);
        glDeleteBuffers(1, &m_vbo);
        glDeleteVertexArrays(1, &m_vao);
        glDeleteTextures(1, &m_pictures);
        glDeleteProgram(m_program);
    }
    TextbookCompositor(const TextbookCompositor&) = delete;
    TextbookCompositor& operator=(const TextbookCompositor&) = delete;

    void Frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glDisable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        BindLayeredFrame(m_program, m_vao, m_vbo, m_pictures, m_vertices);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
    }

private:
    GLuint m_program;
    GLuint m_pictures = 0, m_vao = 0, m_vbo = 0;
    std::vector<LayeredVertex> m_vertices;
};

void BM_TextbookCompose(benchmark::State& state) {
    if (!g_sceneRendererState.renderer && !OpenScreen()) return state.SkipWithError("no display device");
    TextbookCompositor compositor;
    compositor.Frame();
    PresentOnce();
    for (auto _ : state) {
        compositor.Frame();
        FinishGpuWork();
    }
}

}  // namespace

BENCHMARK(BM_ComposeCleanWindows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeDirtyWindows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookCompose)->Unit(benchmark::kMicrosecond);
