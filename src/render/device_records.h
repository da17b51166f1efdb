// Builders of the display device's records: projection matrix, surface description, viewport, packed colour.
#pragma once

#include <cstdint>

#include "platform/display.h"

// The device's 4x4 row-vector matrix.
struct D3DMATRIX {
    float _11, _12, _13, _14;
    float _21, _22, _23, _24;
    float _31, _32, _33, _34;
    float _41, _42, _43, _44;
};

// Left-handed perspective projection; E_INVALIDARG (out untouched) when near and far or the view angle are
// too close to 0.
platform::HRESULT MakeProjectionMatrix(D3DMATRIX& out, float fov, float aspect, float nearZ, float farZ);
// A cleared description with the given flags and primary capability bits.
void InitSurfaceDesc(platform::SurfaceDesc& desc, uint32_t flags, uint32_t caps);
void InitViewport(platform::Viewport& vp, uint32_t width, uint32_t height);
uint32_t PackArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b);
