// The floor for start-up timing: a bare program that opens SDL, a GL 3.3 core context and the mixer
// as the client does, draws one textured quad, presents it, says when, and quits; with --idle it then
// waits for events in ticks of a 60 Hz display until it is asked to quit, drawing and presenting the
// quad again every tick as an idle client presents its screen: the floor of an idle client. With
// --idle-screens N each tick instead blends the texture over the whole screen N times, as a client
// drawing a moving scene of N screens of textured pixels a frame does at the least. Every tick's frame
// is drawn: as the client does, the loop fences each present and keeps at most two in flight.
#include <SDL.h>
#include <SDL_mixer.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
out vec2 v_uv;
void main() { v_uv = a_pos * 0.5 + 0.5; gl_Position = vec4(a_pos, 0.0, 1.0); })";

const char* kFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv); })";

GLuint Compile(GLenum kind, const char* text) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// The small quad first, then the whole screen; screens > 0 draws only the latter, that many times.
void DrawQuad(int screens = 0) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (screens == 0) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    for (int i = 0; i < screens; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 4, 4);
}

void SetUpTexturedQuad() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);
    glUseProgram(program);
    uint32_t pixels[64 * 64];
    for (int i = 0; i < 64 * 64; ++i) pixels[i] = ((i / 64 + i) & 8) ? 0xFFFFFFFFu : 0xFF203040u;
    GLuint texture = 0, vao = 0, vbo = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f,
                          -1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glClearColor(0, 0, 0, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

constexpr int kMostPresentsInFlight = 2;

// Waits for the oldest present in flight to be drawn, a wait that also sends the tick's draws to the
// renderer, and fences the present just made.
void KeepPresentsInFlight(GLsync (&presents)[kMostPresentsInFlight]) {
    if (presents[0]) {
        glClientWaitSync(presents[0], GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(presents[0]);
    }
    std::copy(presents + 1, presents + kMostPresentsInFlight, presents);
    presents[kMostPresentsInFlight - 1] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

long long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

}  // namespace

int main(int argc, char** argv) {
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    const int screens = argc > 2 && std::strcmp(argv[1], "--idle-screens") == 0 ? std::atoi(argv[2]) : 0;
    const long long start = NowMs();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    const bool mixer = Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
    SetUpTexturedQuad();
    DrawQuad();
    SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("first frame: %lld ms\n", NowMs() - start);
    std::fflush(stdout);
    if (screens > 0) glEnable(GL_BLEND);
    // The offscreen driver's swap does not flush: a software renderer left unflushed drops the tick's
    // draws at the next tick's clear of the whole screen, and the loop would draw nothing at all.
    GLsync presents[kMostPresentsInFlight] = {};
    for (SDL_Event event{}; (idle || screens > 0) && event.type != SDL_QUIT;) {
        if (SDL_WaitEventTimeout(&event, 16)) continue;
        event.type = 0;
        DrawQuad(screens);
        SDL_GL_SwapWindow(window);
        KeepPresentsInFlight(presents);
    }
    if (mixer) Mix_CloseAudio();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
