// The effect code's program-wide values: the effects' random sequence, the standing sprites' depth
// slope, the launcher limits broken so far and the hawk strikes' spark count.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct EffectValues {
    uint32_t randState = 1;  // EffectRand's sequence
    // The screen-row depth slope of standing sprites; the camera keeps it current.
    float spriteDepthSlope = 0.16f;
    // Launcher limits broken so far (counted in debug builds only).
    int primLimitsBroken = 0;
    // The sparks of every running hawk strike count into this one number; a new strike resets it.
    int32_t hawkSparkCount = 0;
};

// Built and destroyed by the static-object list; the names below are its fields.
inline CStaticObject<EffectValues> g_effectValuesObject;
inline constinit float& g_spriteDepthSlope = g_effectValuesObject.Object().spriteDepthSlope;
inline constinit int& g_primLimitsBroken = g_effectValuesObject.Object().primLimitsBroken;
