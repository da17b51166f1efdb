// The ground file: every version read back, light-map unpacking and the surface rules.
#include "res/ground_res.h"

#include <gtest/gtest.h>

#include "support/game_folder.h"
#include "writers/ground_writer.h"

namespace {

// Two textures, two light maps, three surfaces and a 3 x 2 grid of cubes, all distinct; light-map
// values keep their low three bits clear so they survive the 5-bit packing.
GroundMap SampleGround(uint8_t minor) {
    GroundMap map;
    // The version decides how WriteGround stores the light maps, so one sample serves every
    // version under test.
    map.minor = minor;
    map.width = 3;
    map.height = 2;
    map.zoom = 12.5f;
    map.nameLength = 16;
    map.textures = {"grass.bmp", "sixteen_chars.bm"};  // the second fills its field without a NUL
    for (int m = 0; m < 2; ++m) {
        GroundLightmap raw;
        // A five-bit number is shifted into the top of the byte. Entry 1 is 7 << 3 = 56 in map 0
        // and 10 << 3 = 80 in map 1. The offset of 3 makes the two maps differ at every entry, so
        // a mix-up between them shows.
        for (int i = 0; i < 256; ++i) raw[i] = static_cast<uint8_t>(((i * 7 + m * 3) % 32) << 3);
        map.lightmaps.push_back(raw);
    }
    for (int s = 0; s < 3; ++s) {
        GroundFileSurface surface;
        // Steps of a quarter and a half are exact in a float, so the tests can compare for
        // equality. Surface 1, corner 2 has u = 1.5 and v = -2.
        for (int k = 0; k < 4; ++k) surface.u[k] = s + k * 0.25f, surface.v[k] = -s - k * 0.5f;
        surface.texture = static_cast<int16_t>(s % 2);
        surface.lightmap = static_cast<uint16_t>(s % 2);
        for (int k = 0; k < 4; ++k) surface.colour[k] = static_cast<uint8_t>(s * 10 + k);
        map.surfaces.push_back(surface);
    }
    // The top index stays within the three surfaces, while front starts at -1 and side at 3. Cube
    // 0 thus carries an index just below the valid range and one just past it, which the reader
    // has to accept and keep.
    for (int c = 0; c < 6; ++c)
        map.cubes.push_back({{c * 1.0f, c * 2.0f, c * 3.0f, -c * 1.0f}, c % 3, c - 1, 3 + c});
    return map;
}

class Ground : public testing_support::GameFolderTest {};

}  // namespace

TEST_F(Ground, EveryVersionReadsBack) {
    // Version 7 stores light maps raw, while 8 and 9 store packed blocks with an index. The loop
    // demands the same answers from both forms.
    for (uint8_t minor : {7, 8, 9}) {
        const GroundMap map = SampleGround(minor);
        PutData("g.gnd", WriteGround(map));
        CGndRes gnd;
        ASSERT_TRUE(gnd.Load("g.gnd")) << int(minor);
        EXPECT_EQ(gnd.m_loaded, 1);
        EXPECT_EQ(gnd.m_minor, minor);
        EXPECT_EQ(gnd.m_width, 3);
        EXPECT_EQ(gnd.m_height, 2);
        EXPECT_EQ(gnd.m_zoom, 12.5f);
        ASSERT_EQ(gnd.m_textureCount, 2);
        EXPECT_EQ(gnd.m_textureNames[0], "grass.bmp");
        EXPECT_EQ(gnd.m_textureNames[1], "sixteen_chars.bm");
        EXPECT_EQ(gnd.m_lightmapCount, 2);
        // Exactly one form may be present after loading: raw bytes for version 7, the block index
        // for the later ones.
        EXPECT_EQ(minor == 7, gnd.m_rawLightmaps != nullptr);
        EXPECT_EQ(minor == 7, gnd.m_lightmapIndex.empty());
        for (int m = 0; m < 2; ++m) {
            uint8_t out[256];
            // GetLightmap hides the storage form, so the unpacked bytes must equal the original
            // 256 whichever version was read.
            ASSERT_TRUE(gnd.GetLightmap(m, out));
            EXPECT_TRUE(std::equal(out, out + 256, map.lightmaps[m].begin())) << "light map " << m;
        }
        ASSERT_EQ(gnd.m_surfaceCount, 3);
        for (int s = 0; s < 3; ++s) {
            const GndSurface& got = *gnd.GetSurface(s);
            const GroundFileSurface& put = map.surfaces[s];
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(got.u[k], put.u[k]);
                EXPECT_EQ(got.v[k], put.v[k]);
                EXPECT_EQ(got.colour[k], put.colour[k]);
            }
            EXPECT_EQ(got.texture, put.texture);
            EXPECT_EQ(got.lightmap, put.lightmap);
        }
        for (int c = 0; c < 6; ++c) {
            // Cubes lie row by row in a grid three wide: cube 4 is at x = 4 % 3 = 1, y = 4 / 3 =
            // 1.
            const GndCube& got = *gnd.GetCube(c % 3, c / 3);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(got.h[k], map.cubes[c].h[k]);
            EXPECT_EQ(got.top, map.cubes[c].top);
            EXPECT_EQ(got.front, map.cubes[c].front);
            EXPECT_EQ(got.side, map.cubes[c].side);
        }
        // A column equal to the width is outside the grid and gives null. It must not run on into
        // the next row.
        EXPECT_EQ(gnd.GetCube(3, 0), nullptr);
        // Surface indices outside 0 .. count - 1 name no face: -1, and the count itself.
        EXPECT_EQ(gnd.GetSurface(gnd.GetCube(0, 0)->front), nullptr);
        EXPECT_EQ(gnd.GetSurface(gnd.GetCube(0, 0)->side), nullptr);
        uint8_t out[256];
        EXPECT_FALSE(gnd.GetLightmap(2, out));
        EXPECT_FALSE(gnd.GetLightmap(-1, out));
    }
}

TEST_F(Ground, VersionsOutsideTheFormatFail) {
    // The major number must be 1, so minor 9 fails under both 0 and 2. Version 1.6 has the right
    // major but lies below 7, the lowest minor read above.
    for (auto [major, minor] : {std::pair{1, 6}, std::pair{2, 9}, std::pair{0, 9}}) {
        GroundMap map = SampleGround(9);
        map.major = static_cast<uint8_t>(major);
        map.minor = static_cast<uint8_t>(minor);
        PutData("g.gnd", WriteGround(map));
        CGndRes gnd;
        EXPECT_FALSE(gnd.Load("g.gnd")) << major << "." << minor;
    }
}

// A block packs 64 values of five bits into 40 bytes, highest bit first. Value 1 takes bits 5 to
// 9: the low three of byte 0 and the top two of byte 1, hence 0x07, 0xC0. Unpacking puts the five
// bits at the top of a byte, so all ones become 0xF8, not 0xFF.
TEST(GroundLightmap, BlockUnpacking) {
    struct Case {
        const char* what;
        std::vector<uint8_t> head;  // the block's first bytes; the rest are fill
        uint8_t fill;
        int value;         // the value to look at
        uint8_t expected;  // its unpacked byte
        uint8_t others;    // every other value
    } cases[] = {
        {"top five bits of byte 0", {0xF8}, 0, 0, 0xF8, 0},
        {"all ones", {}, 0xFF, 0, 0xF8, 0xF8},
        {"value 1 spans bytes 0 and 1", {0x07, 0xC0}, 0, 1, 0xF8, 0},
        {"value 63 is the low five bits of byte 39", {}, 0, 63, 0xF8, 0},
    };
    for (const Case& c : cases) {
        uint8_t block[40];
        std::fill(block, block + 40, c.fill);
        std::copy(c.head.begin(), c.head.end(), block);
        // The table lists only a block's first bytes, so the last byte is set by hand. Value 63
        // takes bits 315 to 319, the low five of byte 39.
        if (c.value == 63) block[39] = 0x1F;
        uint8_t values[64];
        UnpackLightmapBlock(block, values);
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(values[i], i == c.value ? c.expected : c.others) << c.what << " " << i;
    }
}

TEST_F(Ground, BlocksAreStoredColumnByColumn) {
    // Raw position 8 (second row, first column) is block value 1; position 1 is value 8.
    GroundMap map = FlatGround(1, 1, "t.bmp");
    // Version 8 makes the writer pack the map into blocks. Version 7 would keep it raw and there
    // would be no block to look into.
    map.minor = 8;
    map.lightmaps[0].fill(0);
    // Raw position p in an 8 x 8 square becomes block value (p % 8) * 8 + p / 8. Two different
    // values are used, so swapping rows and columns wrongly cannot pass unnoticed.
    map.lightmaps[0][8] = 0xF8;
    map.lightmaps[0][1] = 0x80;
    const std::string bytes = WriteGround(map);
    PutData("g.gnd", bytes);
    CGndRes gnd;
    ASSERT_TRUE(gnd.Load("g.gnd"));
    // The index entry is a block number, and a block is 40 bytes long, so multiplying by 40 gives
    // its byte offset.
    const uint8_t* intensity = gnd.m_blocks + gnd.m_lightmapIndex[0][0] * 40;
    uint8_t values[64];
    UnpackLightmapBlock(intensity, values);
    EXPECT_EQ(values[1], 0xF8);
    EXPECT_EQ(values[8], 0x80);
    uint8_t out[256];
    ASSERT_TRUE(gnd.GetLightmap(0, out));
    // GetLightmap must undo the column order: the values return to raw positions 8 and 1, where
    // they were put.
    EXPECT_EQ(out[8], 0xF8);
    EXPECT_EQ(out[1], 0x80);
    EXPECT_EQ(out[0], 0);
}
