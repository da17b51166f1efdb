// Projection matrix, surface description, viewport and packed colour records.
#include "render/device_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Views the matrix as sixteen consecutive floats, row by row from _11, so index 10 is _33 and 14
// is _43.
const float* Elements(const D3DMATRIX& m) { return &m._11; }

}  // namespace

TEST(MakeProjectionMatrix, SetsOnlyTheFiveProjectionTerms) {
    D3DMATRIX m;
    // The fill makes every element a huge finite number, so a zero term that was not written would
    // fail the comparison below.
    std::memset(&m, 0x7F, sizeof(m));
    ASSERT_EQ(MakeProjectionMatrix(m, 0.26179934f, 0.75f, 10, 1500), platform::DD_OK);
    const float c = 1 / std::tan(0.26179934f / 2);  // about 7.5958
    // Far over depth range: 1500 / 1490 is about 1.0067, which makes the last-row term about
    // -10.067.
    const float q = 1500.0f / 1490.0f;
    const float expected[16] = {0.75f * c, 0, 0, 0, 0, c, 0, 0, 0, 0, q, 1, 0, 0, -q * 10, 0};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(Elements(m)[i], expected[i], 1e-4f) << i;
}

TEST(MakeProjectionMatrix, RejectsNearlyEqualPlanesAndNoViewAngle) {
    struct Case {
        float fov, nearZ, farZ;
    } cases[] = {{0.5f, 10, 10.005f}, {0.5f, 10, 9.995f}, {0.0f, 10, 1500}, {0.015f, 10, 1500}};
    // Planes 0.005 apart are refused in either order, and so is a view angle that is tiny but not
    // zero.
    for (const auto& c : cases) {
        D3DMATRIX m;
        std::memset(&m, 0x7F, sizeof(m));
        EXPECT_EQ(MakeProjectionMatrix(m, c.fov, 1, c.nearZ, c.farZ), platform::E_INVALIDARG) << c.farZ;
        // The filled elements share one finite value, so comparing them with the first detects a
        // partial write.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(Elements(m)[i], Elements(m)[0]);  // untouched
    }
    EXPECT_LT(platform::E_INVALIDARG, 0);
}

TEST(DeviceRecords, SurfaceDescriptionAndViewport) {
    platform::SurfaceDesc desc;
    // Stale values go in first, so the zeros expected later show that the whole record is reset,
    // nested caps included.
    desc.width = 99;
    desc.surface = &desc;
    desc.caps.caps2 = 5;
    InitSurfaceDesc(desc, 0x1007, 0x840);
    EXPECT_EQ(desc.flags, 0x1007u);
    EXPECT_EQ(desc.caps.caps, 0x840u);
    EXPECT_EQ(desc.width, 0u);
    EXPECT_EQ(desc.surface, nullptr);
    EXPECT_EQ(desc.caps.caps2, 0u);

    platform::Viewport vp;
    vp.x = 7;
    vp.minZ = 0.5f;
    InitViewport(vp, 800, 600);
    EXPECT_EQ(vp.x, 0u);
    EXPECT_EQ(vp.y, 0u);
    EXPECT_EQ(vp.width, 800u);
    EXPECT_EQ(vp.height, 600u);
    EXPECT_EQ(vp.minZ, 0.0f);
    EXPECT_EQ(vp.maxZ, 1.0f);
}

TEST(PackArgb, PacksAndMasksTheChannels) {
    EXPECT_EQ(PackArgb(0xFF, 0x01, 0x02, 0x03), 0xFF010203u);
    EXPECT_EQ(PackArgb(0, 0, 0, 0), 0u);
    // Out-of-range channels spill only where the masks let them.
    EXPECT_EQ(PackArgb(0x1FF, 0x1FF, 0x1FF, 0x1FF), 0xFFFFFFFFu);
    // 0x100 has an empty low byte, so the colour channels add nothing and their ninth bit does not
    // reach the neighbouring channel.
    EXPECT_EQ(PackArgb(0x80, 0x100, 0x100, 0x100), 0x80000000u);
}
