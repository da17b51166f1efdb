// The lighting formula that the ground and the scene models share.
#pragma once
#include <cstdint>

#include "math/vector3d.h"

// The map's light as the world file gives it.
struct MapLight {
    Vector3d direction;
    Vector3d diffuse;
    Vector3d ambient;
};

// Per channel: min(1, diffuse * max(0, N . L) + ambient).
Vector3d LightFactors(const Vector3d& normal, const MapLight& light);
// alpha in the top byte, then each channel trunc(base * factor).
uint32_t ShadeColour(uint32_t alpha, float red, float green, float blue, const Vector3d& factors);
