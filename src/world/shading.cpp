// The lighting formula that the ground and the scene models share.
#include "world/shading.h"

#include <algorithm>

namespace {

// Computes a light factor per channel from a surface normal and the map's light, then scales a
// base colour by it and packs the result into 32 bits.
uint32_t Channel(float base, float factor) { return static_cast<uint32_t>(base * factor) & 0xFF; }

}  // namespace

Vector3d LightFactors(const Vector3d& normal, const MapLight& light) {
    // A surface facing away keeps only the ambient part.
    const float d = std::max(0.0f, Dot(normal, light.direction));
    return {std::min(1.0f, light.diffuse.x * d + light.ambient.x),
            std::min(1.0f, light.diffuse.y * d + light.ambient.y),
            std::min(1.0f, light.diffuse.z * d + light.ambient.z)};
}

uint32_t ShadeColour(uint32_t alpha, float red, float green, float blue, const Vector3d& factors) {
    // Factors capped at 1 keep a base of up to 255 within its byte.
    return alpha << 24 | Channel(red, factors.x) << 16 | Channel(green, factors.y) << 8 |
           Channel(blue, factors.z);
}
