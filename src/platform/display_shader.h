// The GLSL sources of the device's shader (platform-internal).
#pragma once

namespace platform {

extern const char* const kDeviceVertexShader;
extern const char* const kDeviceFragmentShader;

}  // namespace platform
