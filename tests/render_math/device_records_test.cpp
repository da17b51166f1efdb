// Projection matrix, surface description, viewport and packed colour records.
#include "render/device_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using platform::D3DMATRIX;

namespace {

// Checks the helpers that fill Direct3D and DirectDraw records and pack colours. Records are first
// filled with a junk byte, so a field left unset, or one written on a failure path, shows up.
// Elements reads a matrix as 16 floats, row by row from _11, which relies on the members lying
// side by side in memory.
const float* Elements(const D3DMATRIX& m) { return &m._11; }

}  // namespace

TEST(MakeProjectionMatrix, SetsOnlyTheFiveProjectionTerms) {
    D3DMATRIX m;
    std::memset(&m, 0x7F, sizeof(m));
    ASSERT_EQ(MakeProjectionMatrix(m, 0.26179934f, 0.75f, 10, 1500), platform::D3D_OK);
    const float c = 1 / std::tan(0.26179934f / 2);  // about 7.5958
    const float q = 1500.0f / 1490.0f;
    // The aspect of 0.75 scales only the first term, to about 5.697. Planes 10 and 1500 make q
    // about 1.0067 and the fourth row's term about -10.067.
    const float expected[16] = {0.75f * c, 0, 0, 0, 0, c, 0, 0, 0, 0, q, 1, 0, 0, -q * 10, 0};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(Elements(m)[i], expected[i], 1e-4f) << i;
}

TEST(MakeProjectionMatrix, RejectsNearlyEqualPlanesAndNoViewAngle) {
    // The planes are 0.005 apart, once in each order; then the angle is zero, and then merely
    // tiny.
    struct Case {
        float fov, nearZ, farZ;
    } cases[] = {{0.5f, 10, 10.005f}, {0.5f, 10, 9.995f}, {0.0f, 10, 1500}, {0.015f, 10, 1500}};
    for (const auto& c : cases) {
        D3DMATRIX m;
        std::memset(&m, 0x7F, sizeof(m));
        EXPECT_EQ(MakeProjectionMatrix(m, c.fov, 1, c.nearZ, c.farZ), platform::E_INVALIDARG) << c.farZ;
        // Comparing floats works here because the bytes 0x7F7F7F7F form a finite number; a NaN
        // would not equal itself.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(Elements(m)[i], Elements(m)[0]);  // untouched
    }
    EXPECT_LT(platform::E_INVALIDARG, 0);
}

TEST(DeviceRecords, SurfaceDescriptionAndViewport) {
    platform::DDSURFACEDESC2 desc;
    std::memset(&desc, 0xAB, sizeof(desc));
    InitSurfaceDesc(desc, 0x1007, 0x840);
    EXPECT_EQ(desc.dwSize, sizeof(desc));
    EXPECT_EQ(desc.dwFlags, 0x1007u);
    EXPECT_EQ(desc.ddsCaps.dwCaps, 0x840u);
    EXPECT_EQ(desc.ddpfPixelFormat.dwSize, 32u);
    EXPECT_EQ(desc.dwWidth, 0u);
    EXPECT_EQ(desc.lpSurface, nullptr);
    EXPECT_EQ(desc.ddsCaps.dwCaps2, 0u);
    EXPECT_EQ(desc.ddckCKSrcBlt.dwColorSpaceHighValue, 0u);

    platform::D3DVIEWPORT7 vp;
    std::memset(&vp, 0xAB, sizeof(vp));
    InitViewport(vp, 800, 600);
    EXPECT_EQ(vp.dwX, 0u);
    EXPECT_EQ(vp.dwY, 0u);
    EXPECT_EQ(vp.dwWidth, 800u);
    EXPECT_EQ(vp.dwHeight, 600u);
    EXPECT_EQ(vp.dvMinZ, 0.0f);
    EXPECT_EQ(vp.dvMaxZ, 1.0f);
}

TEST(PackArgb, PacksAndMasksTheChannels) {
    EXPECT_EQ(PackArgb(0xFF, 0x01, 0x02, 0x03), 0xFF010203u);
    EXPECT_EQ(PackArgb(0, 0, 0, 0), 0u);
    // Out-of-range channels spill only where the masks let them.
    EXPECT_EQ(PackArgb(0x1FF, 0x1FF, 0x1FF, 0x1FF), 0xFFFFFFFFu);
    // Unmasked, a red of 0x100 shifted by 16 would set alpha's lowest bit and give 0x81000000.
    EXPECT_EQ(PackArgb(0x80, 0x100, 0x100, 0x100), 0x80000000u);
}
