// The GLSL sources of the device's shaders and the switches that pick a fragment variant
// (platform-internal).
#pragma once
#include <compare>
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace platform {

extern const char* const kDeviceVertexShader;
// The unit of the array texture that layered draws read for stage 0.
constexpr int kLayerUnit = kDrawnStages;

// The states that change what a fragment computes; what a combination leaves unused is zero, so
// states that draw alike share one variant.
struct FragmentKey {
    int32_t stages = 0;                   // before the first disabled one
    int32_t color[kDrawnStages][4] = {};  // operation, argument 1, argument 2, coordinate set
    int32_t alpha[kDrawnStages][3] = {};  // operation, argument 1, argument 2
    int32_t kind[kDrawnStages] = {};      // texture: 1 plain (or none), 2 keyed
    int32_t colorKey = 0, alphaTest = 0, alphaFunc = 0, specular = 0, fog = 0;
    int32_t layered = 0;  // stage 0 reads the layer of an array texture that each vertex names
    auto operator<=>(const FragmentKey&) const = default;
};

std::string DeviceFragmentShader(const FragmentKey& key);

}  // namespace platform
