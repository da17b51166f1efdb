// The plain records the display device takes: 4x4 matrix, surface description, viewport, result codes.
#pragma once

#include <cstdint>

namespace platform {

using HRESULT = int32_t;  // negative for failure
inline constexpr HRESULT D3D_OK = 0;
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

struct D3DMATRIX {
    float _11, _12, _13, _14;
    float _21, _22, _23, _24;
    float _31, _32, _33, _34;
    float _41, _42, _43, _44;
};

struct D3DVIEWPORT7 {
    uint32_t dwX, dwY, dwWidth, dwHeight;
    float dvMinZ, dvMaxZ;
};

struct DDPIXELFORMAT {
    uint32_t dwSize;
    uint32_t dwFlags;
    uint32_t dwFourCC;
    uint32_t dwRGBBitCount;  // also the z-buffer depth
    uint32_t dwRBitMask, dwGBitMask, dwBBitMask, dwRGBAlphaBitMask;
};

struct DDCOLORKEY {
    uint32_t dwColorSpaceLowValue, dwColorSpaceHighValue;
};

struct DDSCAPS2 {
    uint32_t dwCaps, dwCaps2, dwCaps3, dwCaps4;
};

// dwSize holds sizeof of this record: the 64-bit surface pointer makes it larger than a 32-bit build's 124
// bytes.
struct DDSURFACEDESC2 {
    uint32_t dwSize;
    uint32_t dwFlags;
    uint32_t dwHeight;
    uint32_t dwWidth;
    int32_t lPitch;
    uint32_t dwBackBufferCount;
    uint32_t dwMipMapCount;
    uint32_t dwAlphaBitDepth;
    void* lpSurface;
    DDCOLORKEY ddckCKDestOverlay, ddckCKDestBlt, ddckCKSrcOverlay, ddckCKSrcBlt;
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS2 ddsCaps;
    uint32_t dwTextureStage;
};

}  // namespace platform
