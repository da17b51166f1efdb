// Builders of the display device's records: projection matrix, surface description, viewport, packed colour.
#include "render/device_records.h"

#include <cmath>

// Fills plain records by value without calling the device; the matrix takes view depth nearZ to 0
// and farZ to 1 after the divide by w, which is view z itself.
platform::HRESULT MakeProjectionMatrix(D3DMATRIX& out, float fov, float aspect, float nearZ, float farZ) {
    const float s = std::sin(fov / 2);
    if (std::fabs(farZ - nearZ) < 0.01f || std::fabs(s) < 0.01f) return platform::E_INVALIDARG;
    const float c = std::cos(fov / 2) / s;
    const float q = farZ / (farZ - nearZ);
    out = {};
    out._11 = aspect * c;
    out._22 = c;
    out._33 = q;
    out._34 = 1;
    out._43 = -q * nearZ;
    return platform::DD_OK;
}

void InitSurfaceDesc(platform::SurfaceDesc& desc, uint32_t flags, uint32_t caps) {
    desc = {};
    desc.flags = flags;
    desc.caps.caps = caps;
}

void InitViewport(platform::Viewport& vp, uint32_t width, uint32_t height) {
    vp = {0, 0, width, height, 0.0f, 1.0f};
}

// Bits above the low eight of r, g and b are masked off, so they cannot spill into the channel
// above: r = 0x1FF gives 0x00FF0000.
uint32_t PackArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | ((r << 16) & 0xFFFFFF) | (((g << 8) | (b & 0xFF)) & 0xFFFF);
}
