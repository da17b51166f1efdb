// The sprite-detail switches: process-wide options that halve the sprites loaded while they are set.
#pragma once
#include <cstdint>

#include "core/static_object.h"

// 0 or 1 each, full detail at start; read by the sprite reader at each load. Set from the options
// and the graphics-detail window.
struct SpriteDetail {
    int32_t halveWidth = 0;
    int32_t halveHeight = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<SpriteDetail> g_spriteDetailObject;
extern SpriteDetail& g_spriteDetail;
