// PlayWave, the one way to play a sound effect by name.
#pragma once
#include <cstdint>

#include "math/vector3d.h"

// name is relative to "wav\\"; position is relative to the player. The defaults are those of
// interface sounds.
void PlayWave(const char* name, const Vector3d& position = {}, int32_t farDistance = 250,
              int32_t nearDistance = 40, float factor = 1.0f);
