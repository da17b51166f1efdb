// Least stand-in for the scene renderer.
#include "render/scene_renderer.h"

CSceneRenderer* g_renderer = nullptr;
