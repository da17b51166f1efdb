// Scaling from the 640 x 480 design to the renderer's screen.
#include "ui/screen_scale.h"

#include "render/scene_renderer.h"

int ScaleX640(int value) {
    return g_sceneRendererState.renderer ? value * g_sceneRendererState.renderer->GetWidth() / 640 : value;
}

int ScaleY480(int value) {
    return g_sceneRendererState.renderer ? value * g_sceneRendererState.renderer->GetHeight() / 480 : value;
}
