// An offscreen window with the display device opened on it, and a scene renderer on that device, for
// the benchmarks that draw on the software renderer.
#pragma once
#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/display.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"

// Opened once per program, at the first call's size; false when no window or device could be made.
inline bool OpenOffscreenDisplay(int width, int height) {
    static const bool open = [&] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::WindowCreateParams params;
        params.title = "bench";
        params.clientWidth = width;
        params.clientHeight = height;
        return platform::CreateMainWindow(params) &&
               g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice,
                                    nullptr, 6) >= 0;
    }();
    return open;
}

// The display and g_sceneRendererState.renderer on it, made once.
inline bool OpenOffscreenRenderer(int width, int height) {
    if (!OpenOffscreenDisplay(width, height)) return false;
    if (!g_sceneRendererState.renderer) g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    return g_sceneRendererState.renderer != nullptr;
}

// The device joins textures into layers only once a frame has been presented, as the game's first
// frame does: a drawing benchmark presents one before it times any, so it times the game's path.
inline void PresentOnce() {
    if (g_sceneRendererState.renderer) g_sceneRendererState.renderer->Flip(false);
}

// Waits until the GPU has done all the work sent so far, so that each iteration pays for its own
// drawing and not for what the one before left queued. Called on both sides of a pair.
inline void FinishGpuWork() { glFinish(); }
