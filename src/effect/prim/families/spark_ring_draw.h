// The spark ring's draw in one colour, which the renderer calls for the ring that has no draw row.
#pragma once
#include <cstdint>

#include "effect/prim/effect_prim.h"

// Every live layer's sparks at passScale, in the colour given until a red layer turns them red.
void DrawSparkRing(CEffectPrim& p, const Matrix& view, float passScale, int32_t red, int32_t green,
                   int32_t blue);
