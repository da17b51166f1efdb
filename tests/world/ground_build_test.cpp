// The ground build: lightmap pages, surfaces and walls, vertex lighting and the half-cell light.
#include <gtest/gtest.h>

#include <cmath>

#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/altitude_res.h"
#include "support/display_fixture.h"
#include "support/log_capture.h"
#include "support/test_env.h"
#include "world/ground15.h"
#include "world/world_fixtures.h"
#include "writers/ground_writer.h"

namespace {

// 0x00C86432 lit by the factor 0.5 * d + 0.25.
uint32_t Lit(float d) {
    const float f = std::min(1.0f, 0.5f * d + 0.25f);
    return 0xFF000000u | uint32_t(200 * f) << 16 | uint32_t(100 * f) << 8 | uint32_t(50 * f);
}

void Build(C3dGround15& ground, const TestGround& g, const Vector3d& light = kUp) {
    const testing_support::MissingFileBoxes textures;  // in no test folder
    ground.Build(g.res, light, kHalf, kQuarter);
}

// Page textures need a display device.
class GroundPages : public DisplayTest {};

}  // namespace

TEST_F(GroundPages, ThousandTwentyFiveLightmapsMakeTwoPages) {
    Open();
    TestGround g(1, 1);
    g.SetLightmaps(1025, 0x10, 0x20, 0x30, 0x40);
    C3dGround15 ground;
    Build(ground, g);
    const LightmapAtlas& atlas = ground.m_lightmaps;
    ASSERT_EQ(atlas.slotCount, 1025);
    EXPECT_EQ(atlas.pageCount, 2);
    ASSERT_EQ(atlas.pages.size(), 2u);
    const LightmapSlot& last = atlas.slots[1024];
    ASSERT_NE(atlas.pages[1], nullptr);
    EXPECT_EQ(last.page, atlas.pages[1].get());
    const float near = 1 / 256.0f, far = 7 / 256.0f;
    EXPECT_FLOAT_EQ(last.lu[0], near);
    EXPECT_FLOAT_EQ(last.lu[1], far);
    EXPECT_FLOAT_EQ(last.lv[0], near);
    EXPECT_FLOAT_EQ(last.lv[3], far);
    // The one before fills the first page's last tile, (31, 31).
    const LightmapSlot& before = atlas.slots[1023];
    EXPECT_EQ(before.page, atlas.pages[0].get());
    EXPECT_FLOAT_EQ(before.lu[0], 249 / 256.0f);
    EXPECT_FLOAT_EQ(before.lv[3], 255 / 256.0f);
    // Lightmap n holds (0x10, 0x20, 0x30, 0x40) + n in every texel.
    EXPECT_EQ(atlas.slots[3].samples[2], 0x13233343u);
    EXPECT_EQ(atlas.slots[3].centre[0], 0x23);
    EXPECT_EQ(atlas.slots[3].centre[2], 0x43);
    // The cell takes twice its lightmap's centre colour.
    EXPECT_EQ(ground.m_cellColours[0][0], 0x40);
    EXPECT_EQ(ground.m_cellColours[0][2], 0x80);
}

TEST(GroundBuild, FlatCellsFaceUpAndEdgeCornersTakeBlack) {
    TestGround g(3, 3);
    C3dGround15 ground;
    Build(ground, g, {0.6f, 0.8f, 0});
    const uint32_t flat = Lit(0.8f), black = 0xFF000000;
    const uint32_t expected[4][4] = {
        {flat, flat, flat, flat},    // the middle cell
        {flat, black, flat, black},  // the last column: no cell to the right
        {flat, flat, black, black},  // the last row: no cell below
        {flat, black, black, black},
    };
    const int cells[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (int c = 0; c < 4; ++c) {
        const GroundSurface* top = ground.GetCell(cells[c][0], cells[c][1])->top;
        ASSERT_NE(top, nullptr);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(top->v[k].colour, expected[c][k]) << c << " " << k;
    }
    const GroundSurface* top = ground.GetCell(1, 1)->top;
    EXPECT_EQ(top->v[3].x, 10.0f);
    EXPECT_EQ(top->v[3].z, 10.0f);
    EXPECT_EQ(top->texture, g_textureCache.DefaultTexture());  // no such file
}

TEST(GroundBuild, NeighboursShareNormalsOnlyAtExactlyEqualHeights) {
    struct Case {
        float rightLow;  // the right cell's heights on the shared edge
        int red;
    };
    // Shared: (0, 1, 0) twice plus the right cell's (1, 1, 0) / sqrt 2 gives y = 0.96755.
    for (const Case& c : {Case{0.0f, 146}, Case{0.5f, 150}}) {
        TestGround g(2, 1);
        g.SetHeights(1, 0, c.rightLow, -10, c.rightLow, -10);
        C3dGround15 ground;
        Build(ground, g);
        EXPECT_EQ(ground.GetCell(0, 0)->top->v[1].colour >> 16 & 0xFF, uint32_t(c.red)) << c.rightLow;
        EXPECT_EQ(ground.GetCell(0, 0)->top->v[0].colour, Lit(1));
    }
}

TEST(GroundBuild, WallsOnlyInsideTheGridWithTheirNormals) {
    TestGround g(2, 2);
    g.res.m_surfaces.resize(6, g.res.m_surfaces[0]);
    g.res.m_surfaceCount = 6;
    g.SetHeights(0, 1, -5, -5, -5, -5);  // the row below lies lower: the front wall faces +z
    // Only cell (0, 0) may have walls: the others lie in the last row or column.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) g.Cube(i, j).front = 4, g.Cube(i, j).side = 5;
    g.Cube(1, 0).front = -1;
    C3dGround15 ground;
    Build(ground, g, {0, 0, 1});
    const GroundCell& first = *ground.GetCell(0, 0);
    ASSERT_NE(first.front, nullptr);
    ASSERT_NE(first.right, nullptr);
    EXPECT_EQ(first.front->v[2].y, -5.0f);
    EXPECT_EQ(first.front->v[0].colour, Lit(1));  // faces the light
    EXPECT_EQ(ground.GetCell(0, 1)->front, nullptr);
    EXPECT_EQ(ground.GetCell(1, 0)->right, nullptr);
    EXPECT_EQ(ground.GetCell(1, 1)->front, nullptr);
    EXPECT_EQ(first.front->v[1].colour, Lit(1));
    EXPECT_EQ(first.right->v[1].colour, Lit(0));  // faces +x, lit by ambient alone
}

TEST(GroundBuild, UnknownLightmapAndTextureGiveNoLightmapAndTheDefaultTexture) {
    TestGround g(1, 1);
    g.res.m_surfaces[0].lightmap = 7;
    g.res.m_surfaces[0].texture = 3;
    C3dGround15 ground;
    Build(ground, g);
    const GroundSurface& s = *ground.GetCell(0, 0)->top;
    EXPECT_EQ(s.slot, nullptr);
    EXPECT_EQ(s.lightmapPage, nullptr);
    EXPECT_EQ(s.texture, g_textureCache.DefaultTexture());
    EXPECT_EQ(ground.m_cellColours[0][1], 255);
    float r, gr, b;
    ground.PostBuild();
    ground.GetHalfCellValue(0, 0, r, gr, b);
    EXPECT_TRUE(std::isfinite(r));
}

TEST(GroundBuild, AZoomThatIsNoPositiveNumberLeavesTheGroundEmpty) {
    for (float zoom : {0.0f, -10.0f, NAN, INFINITY}) {
        TestGround g(2, 2, 0x00C86432, zoom);
        C3dGround15 ground;
        Build(ground, g);
        EXPECT_TRUE(ground.m_cells.empty()) << zoom;
        ground.PostBuild();
        int32_t r, gr, b;
        ground.GetCellColour(0, 0, 0, r, gr, b);
        EXPECT_EQ(r, 255);
        float low = 1, high = 1;
        ground.GetCellHeightRange(0, 0, low, high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 0);
    }
}

TEST(GroundBuild, HalfCellLightFromFiveSamples) {
    TestGround g(2, 2);
    g.SetLightmaps(1, 0, 64, 32, 128);
    C3dGround15 ground;
    Build(ground, g);
    C3dAttr attr;
    attr.SetSize(4, 4);
    ground.m_attributes = &attr;
    ground.PostBuild();
    float r, gr, b;
    // Inside: the five samples agree.
    ground.GetHalfCellValue(1, 1, r, gr, b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(gr, 0.25f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Column 0: its left neighbour lies outside and counts as 255 in all four bytes.
    ground.GetHalfCellValue(0, 1, r, gr, b);
    EXPECT_NEAR(r, 0.9984375f / 1.3984375f, 1e-5);
    EXPECT_NEAR(gr, 0.7984375f / 1.3984375f, 1e-5);
    EXPECT_FLOAT_EQ(b, 1.0f);

    // A walkable surface far below the ground's top is lit neutrally.
    for (CAttrCell& cell : attr.m_cells) cell.h[0] = cell.h[1] = cell.h[2] = cell.h[3] = -10;
    ground.PostBuild();
    ground.GetHalfCellValue(1, 1, r, gr, b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST(GroundBuild, OddGroundFilesBuildAndAnswerQueries) {
    GroundMap map = FlatGround(3, 3, "ground.bmp");
    map.minor = 7;  // raw lightmaps
    map.surfaces[0].lightmap = 60000;
    map.cubes[0] = {{NAN, INFINITY, -INFINITY, 1e38f}, 0, 0, 0};
    map.cubes[4] = {{0, 0, 0, 0}, -5, 999, 1};
    map.cubes[8] = {{0, 0, 0, 0}, 0, 7, -2};
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "odd.gnd", WriteGround(map));
    CGndRes res;
    ASSERT_TRUE(res.LoadDiskFile(dir / "odd.gnd"));
    C3dGround15 ground;
    ground.Build(res, kUp, kHalf, kQuarter);
    C3dAttr attr;
    attr.SetSize(6, 6);
    ground.m_attributes = &attr;
    ground.PostBuild();
    EXPECT_EQ(ground.GetCell(1, 1)->top, nullptr);
    for (int32_t a = -2; a < 8; ++a) {
        float r, g, b, low, high;
        ground.GetHalfCellValue(a, a, r, g, b);
        ground.GetCellHeightRange(a / 2, a, low, high);
        ground.GetRectHeightRange(-1, a, a, 2, low, high);
        Vector3d corners[4];
        ground.GetCellHeights(corners, a, 1);
        int32_t ir, ig, ib;
        ground.GetCellColour(static_cast<float>(a) * 7, 0, NAN, ir, ig, ib);
    }
}
