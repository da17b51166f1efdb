// The camera's projection values shared with the drawing code, the fog parameters and the per-vertex fog.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct RenderPrim2Tex;

// Written by the game mode from the map's fog table before it calls CSceneRenderer::EnableFog.
struct FogParameters {
    uint32_t mode = 0;   // a device fog mode; linear after EnableFog
    uint32_t color = 0;  // ARGB
    bool rangeFog = false;
    float density = 0;
    float start = 0, end = 0;  // fractions of the depth range: 0 at the near plane, 1 at the far plane
};
struct ProjectionValues {
    // Set with the screen size: the divisor of actor sprites and the two sprite scale values.
    float actorSpriteDivisor = 0;
    float spriteScaleX = 0, spriteScaleY = 0;
    FogParameters fog;
};

// Built and destroyed by the static-object list.
extern CStaticObject<ProjectionValues> g_projectionValuesObject;
extern ProjectionValues& g_projectionValues;

// The vertex specular value for a reciprocal depth: the fog factor in the alpha byte, black colour.
uint32_t FogFactor(float rhw);
void ApplyFog2Tex(RenderPrim2Tex* prim);
