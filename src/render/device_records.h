// Builders of the display device's records: projection matrix, surface description, viewport, packed colour.
#pragma once

#include <cstdint>

#include "platform/d3d_records.h"

// Left-handed perspective projection; E_INVALIDARG (out untouched) when near and far or the view angle are
// too close to 0.
platform::HRESULT MakeProjectionMatrix(platform::D3DMATRIX& out, float fov, float aspect, float nearZ,
                                       float farZ);
// A cleared description with its size fields set, the given flags and primary capability bits.
void InitSurfaceDesc(platform::DDSURFACEDESC2& desc, uint32_t flags, uint32_t caps);
void InitViewport(platform::D3DVIEWPORT7& vp, uint32_t width, uint32_t height);
uint32_t PackArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b);
