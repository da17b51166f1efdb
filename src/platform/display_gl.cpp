// The GL side of the display layer: the one context on the main window, frame buffers of 3D targets,
// texture mirrors of pictures, and the copies between them.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/clock.h"

#include "platform/display_internal.h"
#include "platform/window_internal.h"

namespace platform::gl {
namespace {

struct Context {
    SDL_GLContext context = nullptr;
    int users = 0;
    uint32_t generation = 0;
    std::thread::id mainThread;
    GLuint pictureProgram = 0, vao = 0, vbo = 0, sampler = 0;
    GLint uTarget = -1, uFlip = -1, uKeyed = -1, uFill = -1, uColor = -1;
    Device3D* device = nullptr;
    bool pictureProgramFailed = false;  // not tried again in the same context
    // Set by QuitAfterFirstFrame until the first present.
    bool timeFirstFrame = false;
    uint32_t firstFrameFromMs = 0;
    bool vsync = false;
    // The window's frame buffer is drawn with its rows top first (as our own ones are, so the fill
    // rules agree pixel for pixel), and a swap leaves the presented frame in the back buffer.
    bool windowUpright = false;
    bool swapKeepsFrame = false;
    // One fence per present the renderer may not have finished, oldest first.
    std::deque<GLsync> presentFences;
} g_ctx;
// Outlives the context: the way out runs after the first present.
bool g_quitAfterFirstFrame = false;
uint64_t g_framesPresented = 0;
uint64_t g_picturesUploaded = 0;

std::mutex g_garbageLock;
std::vector<GLuint> g_garbageTextures, g_garbageBuffers, g_garbageRenderbuffers;

const char* kPictureVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
uniform vec2 u_target;
uniform float u_flip;
out vec2 v_uv;
void main() {
    vec2 ndc = a_pos / u_target * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, ndc.y * u_flip, 0.0, 1.0);
    v_uv = a_uv;
})";

const char* kPictureFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_texture;
uniform bool u_keyed;
uniform bool u_fill;
uniform vec4 u_color;
out vec4 o_color;
void main() {
    if (u_fill) { o_color = u_color; return; }
    vec4 t = texture(u_texture, v_uv);
    if (u_keyed && t.a == 0.0) discard;
    o_color = vec4(t.rgb, 1.0);
})";

// Made at the first picture drawn or filled rather than with the context: the first frames often
// draw none, and every program compiled before them delays them and stays in memory.
bool MakePictureProgram() {
    if (g_ctx.pictureProgram) return true;
    if (g_ctx.pictureProgramFailed) return false;
    g_ctx.pictureProgram = CompileProgram(kPictureVertex, kPictureFragment);
    g_ctx.pictureProgramFailed = !g_ctx.pictureProgram;
    if (!g_ctx.pictureProgram) return false;
    g_ctx.uTarget = glGetUniformLocation(g_ctx.pictureProgram, "u_target");
    g_ctx.uFlip = glGetUniformLocation(g_ctx.pictureProgram, "u_flip");
    g_ctx.uKeyed = glGetUniformLocation(g_ctx.pictureProgram, "u_keyed");
    g_ctx.uFill = glGetUniformLocation(g_ctx.pictureProgram, "u_fill");
    g_ctx.uColor = glGetUniformLocation(g_ctx.pictureProgram, "u_color");
    glGenVertexArrays(1, &g_ctx.vao);
    glGenBuffers(1, &g_ctx.vbo);
    glBindVertexArray(g_ctx.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g_ctx.vbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    glGenSamplers(1, &g_ctx.sampler);
    glSamplerParameteri(g_ctx.sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(g_ctx.sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(g_ctx.sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(g_ctx.sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

int TargetHeight(const SurfaceGl& gl) {
    if (gl.fbo) return static_cast<int>(gl.height);
    int w = 0, h = 0;
    DrawableSize(w, h);
    return h;
}

void DrawQuad(const SurfaceGl& dst, const Rect& d, float u0, float v0, float u1, float v1) {
    BindTarget(dst);
    const float x0 = float(d.left), y0 = float(d.top), x1 = float(d.right), y1 = float(d.bottom);
    const float quad[] = {x0, y0, u0, v0, x1, y0, u1, v0, x0, y1, u0, v1, x1, y1, u1, v1};
    glUseProgram(g_ctx.pictureProgram);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glUniform2f(g_ctx.uTarget, float(viewport[2]), float(viewport[3]));
    glUniform1f(g_ctx.uFlip, RowsFlipped(dst) ? -1.0f : 1.0f);
    glBindVertexArray(g_ctx.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g_ctx.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Clears the back buffer to an odd colour, swaps and reads it back: drivers that copy on a swap keep
// it, those that exchange buffers do not. Runs before the swap interval is set, so it never waits.
bool ProbeSwapKeepsFrame() {
    constexpr GLubyte kProbe[4] = {3, 1, 2, 255};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kProbe[0] / 255.0f, kProbe[1] / 255.0f, kProbe[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(MainSdlWindow());
    GLubyte read[4] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return std::equal(read, read + 3, kProbe);
}

}  // namespace

int GlY(const SurfaceGl& gl, const Rect& r) { return gl.fbo ? r.top : TargetHeight(gl) - r.bottom; }

uint32_t CompileProgram(const char* vertex, const char* fragment) {
    if (const GLuint kept = LoadKeptProgram(vertex, fragment)) return kept;
    auto compile = [](GLenum kind, const char* text) -> GLuint {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &text, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024];
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            SDL_Log("display: shader does not compile: %s", log);
        }
        return s;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
        KeepProgram(program, vertex, fragment);
        return program;
    }
    glDeleteProgram(program);
    return 0;
}

bool AcquireContext() {
    if (g_ctx.users > 0) return ++g_ctx.users, true;
    SDL_Window* window = MainSdlWindow();
    if (!window) return false;
    // Keeps the GL driver loaded for the whole process: unloading it with the last window would make its
    // one-time allocations unreachable, and a new window would load it all again.
    static const bool pinned = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)pinned;
    g_ctx.context = SDL_GL_CreateContext(window);
    if (!g_ctx.context) return false;
    SDL_GL_MakeCurrent(window, g_ctx.context);
    g_ctx.windowUpright = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    SDL_GL_SetSwapInterval(0);
    g_ctx.swapKeepsFrame = ProbeSwapKeepsFrame();
    // Adaptive first (a late frame is shown at once), then plain; drivers without either leave the
    // pacing to the loops.
    g_ctx.vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    g_ctx.mainThread = std::this_thread::get_id();
    if (epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(g_ctx.context);
        g_ctx = Context{};
        return false;
    }
    ++g_ctx.generation;
    g_ctx.users = 1;
    return true;
}

// Drops every name of the context, which is gone or left, keeping its generation counted.
void ForgetContext() {
    {
        std::lock_guard lock(g_garbageLock);
        g_garbageTextures.clear();
        g_garbageBuffers.clear();
        g_garbageRenderbuffers.clear();
    }
    const uint32_t generation = g_ctx.generation;
    g_ctx = Context{};
    g_ctx.generation = generation;
}

void ReleaseContext() {
    if (g_ctx.users == 0 || --g_ctx.users > 0) return;
    // Deleting the context frees every GL object made in it.
    SDL_GL_MakeCurrent(MainSdlWindow(), nullptr);
    SDL_GL_DeleteContext(g_ctx.context);
    ForgetContext();
}

bool ContextAlive(uint32_t generation) { return g_ctx.users > 0 && generation == g_ctx.generation; }
uint32_t Generation() { return g_ctx.generation; }
bool OnMainThread() { return g_ctx.users > 0 && std::this_thread::get_id() == g_ctx.mainThread; }

void DeleteSurfaceObjects(SurfaceGl& gl) {
    if (!ContextAlive(gl.generation)) return;
    const GLuint textures[] = {gl.colorTex, gl.mirrorTex};
    if (OnMainThread()) {
        glDeleteTextures(2, textures);
        if (gl.fbo) glDeleteFramebuffers(1, &gl.fbo);
        if (gl.depthRb) glDeleteRenderbuffers(1, &gl.depthRb);
        return;
    }
    std::lock_guard lock(g_garbageLock);
    for (GLuint t : textures)
        if (t) g_garbageTextures.push_back(t);
    if (gl.fbo) g_garbageBuffers.push_back(gl.fbo);
    if (gl.depthRb) g_garbageRenderbuffers.push_back(gl.depthRb);
}

void CollectGarbage() {
    if (!OnMainThread()) return;
    std::lock_guard lock(g_garbageLock);
    glDeleteTextures(GLsizei(g_garbageTextures.size()), g_garbageTextures.data());
    glDeleteFramebuffers(GLsizei(g_garbageBuffers.size()), g_garbageBuffers.data());
    glDeleteRenderbuffers(GLsizei(g_garbageRenderbuffers.size()), g_garbageRenderbuffers.data());
    g_garbageTextures.clear();
    g_garbageBuffers.clear();
    g_garbageRenderbuffers.clear();
}

void SetActiveDevice(Device3D* device) { g_ctx.device = device; }
void FlushActiveDevice() {
    if (g_ctx.device) g_ctx.device->Flush();
}

bool MakeTarget(SurfaceGl& gl, uint32_t width, uint32_t height) {
    gl.target = true;
    gl.width = width;
    gl.height = height;
    gl.generation = g_ctx.generation;
    glGenTextures(1, &gl.colorTex);
    glBindTexture(GL_TEXTURE_2D, gl.colorTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &gl.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.colorTex, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return ok;
}

bool AttachDepth(SurfaceGl& gl) {
    if (!gl.fbo) return true;  // the window's frame buffer has its own depth buffer
    if (!gl.depthRb) glGenRenderbuffers(1, &gl.depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, gl.depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, GLsizei(gl.width), GLsizei(gl.height));
    glBindFramebuffer(GL_FRAMEBUFFER, gl.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gl.depthRb);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool RowsFlipped(const SurfaceGl& gl) { return !gl.fbo && !g_ctx.windowUpright; }

TargetSize BindTarget(const SurfaceGl& gl) {
    glBindFramebuffer(GL_FRAMEBUFFER, gl.fbo);
    if (g_ctx.windowUpright) glClipControl(gl.fbo ? GL_LOWER_LEFT : GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    int w = int(gl.width), h = int(gl.height);
    if (!gl.fbo) DrawableSize(w, h);
    glViewport(0, 0, w, h);
    return {w, h};
}

void ForgetStaleMirror(SurfaceGl& gl) {
    if (gl.generation == g_ctx.generation) return;
    gl.mirrorTex = gl.mirrorVersion = 0;
    gl.mirrorClear = gl.mirrorOpaque = false;
    gl.generation = g_ctx.generation;
}

uint32_t Mirror(Surface* surface) {
    SurfaceGl& gl = SurfaceAccess::Gl(surface);
    if (!OnMainThread()) return 0;
    ForgetStaleMirror(gl);
    const uint32_t version = gl.version.load();
    if (gl.mirrorTex && gl.mirrorVersion == version) return gl.mirrorTex;
    const std::vector<uint8_t>& pixels = SurfaceAccess::Pixels(surface);
    if (pixels.empty()) return 0;
    if (!gl.mirrorTex) glGenTextures(1, &gl.mirrorTex);
    ++g_picturesUploaded;
    glBindTexture(GL_TEXTURE_2D, gl.mirrorTex);
    UploadPixels(SurfaceAccess::Desc(surface), pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.mirrorVersion = version;
    const TexelAlphas alphas = TexelAlphasOf(SurfaceAccess::Desc(surface), pixels);
    gl.mirrorClear = alphas.allClear, gl.mirrorOpaque = alphas.allOpaque;
    return gl.mirrorTex;
}

void ReadTarget(const SurfaceGl& gl, const Rect& r, std::vector<uint32_t>& rgba) {
    FlushActiveDevice();
    const int w = r.right - r.left, h = r.bottom - r.top;
    rgba.resize(size_t(w) * h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(r.left, GlY(gl, r), w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (gl.fbo) return;
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(rgba.begin() + y * w, rgba.begin() + (y + 1) * w, rgba.begin() + (h - 1 - y) * w);
}

void WriteTarget(const SurfaceGl& gl, const Rect& r, const std::vector<uint32_t>& rgba) {
    FlushActiveDevice();
    const int w = r.right - r.left, h = r.bottom - r.top;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (gl.fbo) {
        glBindTexture(GL_TEXTURE_2D, gl.colorTex);
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.left, r.top, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return;
    }
    // The window's frame buffer takes the pixels as a picture drawn one to one.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    DrawPicture(gl, r, texture, uint32_t(w), uint32_t(h), {0, 0, w, h}, false);
    glDeleteTextures(1, &texture);
}

void DrawPicture(const SurfaceGl& dst, const Rect& d, uint32_t texture, uint32_t texWidth, uint32_t texHeight,
                 const Rect& s, bool keyed) {
    FlushActiveDevice();
    if (!MakePictureProgram()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, g_ctx.sampler);
    glUseProgram(g_ctx.pictureProgram);
    glUniform1i(g_ctx.uKeyed, keyed);
    glUniform1i(g_ctx.uFill, 0);
    const float tw = float(texWidth), th = float(texHeight);
    DrawQuad(dst, d, s.left / tw, s.top / th, s.right / tw, s.bottom / th);
}

void FillTarget(const SurfaceGl& gl, const Rect& r, uint32_t rgba) {
    FlushActiveDevice();
    if (!MakePictureProgram()) return;
    glUseProgram(g_ctx.pictureProgram);
    glUniform1i(g_ctx.uFill, 1);
    glUniform4f(g_ctx.uColor, (rgba & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                ((rgba >> 16) & 0xFF) / 255.0f, (rgba >> 24) / 255.0f);
    DrawQuad(gl, r, 0, 0, 0, 0);
}

void CopyTarget(const SurfaceGl& src, const Rect& s, const SurfaceGl& dst, const Rect& d) {
    FlushActiveDevice();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst.fbo);
    glDisable(GL_SCISSOR_TEST);
    const int sy = GlY(src, s), dy = GlY(dst, d);
    const int sh = s.bottom - s.top, dh = d.bottom - d.top;
    // Rows are flipped when exactly one side is the window's frame buffer.
    const bool flip = (src.fbo == 0) != (dst.fbo == 0);
    glBlitFramebuffer(s.left, sy, s.right, sy + sh, d.left, flip ? dy + dh : dy, d.right, flip ? dy : dy + dh,
                      GL_COLOR_BUFFER_BIT,
                      (sh == dh && s.right - s.left == d.right - d.left) ? GL_NEAREST : GL_LINEAR);
}

// A software renderer queues whole frames behind the swap; unbounded, the queue delays input and any
// read-back (a quit under load waited seconds). Two in flight keep the renderer busy.
constexpr size_t kMostPresentsInFlight = 2;

void Present() {
    FlushActiveDevice();
    SDL_GL_SwapWindow(MainSdlWindow());
    ++g_framesPresented;
    g_ctx.presentFences.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (g_ctx.presentFences.size() > kMostPresentsInFlight) {
        glClientWaitSync(g_ctx.presentFences.front(), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(g_ctx.presentFences.front());
        g_ctx.presentFences.pop_front();
    }
    CollectGarbage();
    if (g_ctx.timeFirstFrame) {
        // The frame is on screen only once the renderer has finished it.
        glFinish();
        g_ctx.timeFirstFrame = false;
        std::printf("first frame: %u ms\n", NowMs() - g_ctx.firstFrameFromMs);
        std::fflush(stdout);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

void DrawableSize(int& width, int& height) {
    width = height = 0;
    if (MainSdlWindow()) SDL_GL_GetDrawableSize(MainSdlWindow(), &width, &height);
}

int MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

std::string DriverIdentity() {
    std::string identity;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        if (!identity.empty()) identity += " | ";
        identity += text ? text : "";
    }
    return identity;
}

}  // namespace platform::gl

namespace platform {

void QuitAfterFirstFrame() {
    gl::g_ctx.timeFirstFrame = true;
    gl::g_quitAfterFirstFrame = true;
    gl::g_ctx.firstFrameFromMs = NowMs();
}

bool IsQuittingAfterFirstFrame() { return gl::g_quitAfterFirstFrame; }

void LeaveDisplayToExit() {
#ifndef __SANITIZE_ADDRESS__
    // A leak-checked build still lets the driver free its objects, so its check at the end sees them all.
    if (gl::g_ctx.users > 0) gl::ForgetContext();
#endif
}

bool CanDrawOnWindow() { return gl::g_ctx.users > 0 && gl::g_ctx.windowUpright && gl::g_ctx.swapKeepsFrame; }

uint64_t FramesPresented() { return gl::g_framesPresented; }

uint32_t PresentsInFlight() {
    uint32_t unfinished = 0;
    for (GLsync fence : gl::g_ctx.presentFences) {
        GLint status = GL_SIGNALED;
        glGetSynciv(fence, GL_SYNC_STATUS, 1, nullptr, &status);
        if (status != GL_SIGNALED) ++unfinished;
    }
    return unfinished;
}

uint64_t PicturesUploaded() { return gl::g_picturesUploaded; }

int DisplayRefreshHz() {
    SDL_DisplayMode mode{};
    SDL_Window* window = MainSdlWindow();
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

bool PresentWaitsForVBlank() { return gl::g_ctx.users > 0 && gl::g_ctx.vsync && DriverHasDisplay(); }

}  // namespace platform
