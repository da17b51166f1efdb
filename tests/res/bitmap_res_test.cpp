// The bitmap resource: every image kind and depth against pixels our writers wrote, the alpha
// and key-colour rules, tinted copies and a table of malformed files.
#include "res/bitmap_res.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_folder.h"
#include "support/malformed_files.h"
#include "support/test_env.h"
#include "writers/bmp_writer.h"
#include "writers/byte_writer.h"
#include "writers/jpg_writer.h"
#include "writers/tga_writer.h"

using testing_support::BoxRecorder;
using testing_support::Bytes;

namespace {

// Loads from memory, with no file on disk. The name matters only for its extension, which picks
// the decoder.
bool LoadAs(CBitmapRes& bmp, const char* name, const std::string& file, bool is24x24 = false) {
    return bmp.LoadByExtension(name, Bytes(file), file.size(), is24x24);
}

// A picture whose every pixel differs, so a flipped or shifted row shows.
std::vector<uint32_t> Picture(int width, int height, uint32_t alphaStep = 0) {
    // Pixels are 0xAARRGGBB, top row first. With an alpha step of 50, x = 2 and y = 1 give alpha
    // 155, red 80, green 30 and blue 9, so 0x9B501E09. Keep x to 6 and y to 8 at most: 7 * 40 =
    // 280 would no longer fit in eight bits and would spill into the alpha.
    std::vector<uint32_t> p;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.push_back(uint32_t(255 - alphaStep * uint32_t(x)) << 24 | uint32_t(x * 40) << 16 |
                        uint32_t(y * 30) << 8 | uint32_t(x + y * 7));
    return p;
}

// Gives what a picture reads back as when its format stores no alpha. The argument is taken by
// value, so the caller's picture stays as it was.
std::vector<uint32_t> Opaque(std::vector<uint32_t> p) {
    for (uint32_t& v : p) v |= 0xFF000000;
    return p;
}

}  // namespace

TEST(BitmapRes, Bmp24RowsArePaddedToFourBytes) {
    // Width 4 needs 12 bytes a row and no padding. Width 5 needs 15, padded to 16, so a reader
    // that ignored the padding would shift each later row by one byte.
    for (const int width : {4, 5}) {
        const std::vector<uint32_t> picture = Picture(width, 3);
        const std::string file = WriteBmp24(width, 3, picture);
        EXPECT_EQ(file.size(), 54u + (width == 5 ? 16u : 12u) * 3);
        CBitmapRes bmp;
        ASSERT_TRUE(LoadAs(bmp, "a.bmp", file)) << width;
        EXPECT_EQ(bmp.m_width, width);
        EXPECT_EQ(bmp.m_height, 3);
        EXPECT_EQ(bmp.m_pixels, Opaque(picture)) << width;
        EXPECT_EQ(bmp.m_hasAlpha, 0);
    }
}

TEST(BitmapRes, Bmp8ReadsItsPaletteOrAFullOneForACountOfZero) {
    // The indices read the same backwards, and the palette entries come back opaque. The magenta
    // entry stays 0xFFFF00FF, so a BMP is not keyed the way a JPEG is. The upper-case extension
    // must be accepted as well.
    const std::vector<uint8_t> indices = {0, 1, 2, 2, 1, 0};
    CBitmapRes small;
    ASSERT_TRUE(LoadAs(small, "a.BMP", WriteBmp8(3, 2, indices, {0x112233, 0xFF00FF, 0x0000FE})));
    EXPECT_EQ(small.m_pixels, (std::vector<uint32_t>{0xFF112233, 0xFFFF00FF, 0xFF0000FE, 0xFF0000FE,
                                                     0xFFFF00FF, 0xFF112233}));
    // Red rises with the index while blue falls: entry 7 is 0x0700F8 and entry 255 is 0xFF0000.
    // Reading both shows that the palette is loaded to its end when the header gives no count.
    std::vector<uint32_t> full(256);
    for (uint32_t i = 0; i < 256; ++i) full[i] = i << 16 | (255 - i);
    const std::string file = WriteBmp8(2, 1, {255, 7}, full);
    EXPECT_EQ(file[46], 0);  // entry count 0
    CBitmapRes wide;
    ASSERT_TRUE(LoadAs(wide, "b.bmp", file));
    EXPECT_EQ(wide.m_pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF0700F8}));
}

// The alpha flag is set for 24-bit files too, although their pixels all come back opaque. It
// follows the format, not the pixel values.
TEST(BitmapRes, TgaOfEveryDepthAndTypeSetsTheAlphaFlag) {
    const std::vector<uint32_t> picture = Picture(5, 4, 50);
    for (const int depth : {24, 32}) {
        for (const bool runLength : {false, true}) {
            CBitmapRes tga;
            ASSERT_TRUE(LoadAs(tga, "a.tga", WriteTga(5, 4, picture, depth, runLength)))
                << depth << runLength;
            EXPECT_EQ(tga.m_pixels, depth == 32 ? picture : Opaque(picture)) << depth << runLength;
            EXPECT_EQ(tga.m_hasAlpha, 1);
        }
    }
    // Runs of equal pixels become repeat packets.
    const std::vector<uint32_t> flat(300, 0x80102030);
    CBitmapRes runs;
    const std::string file = WriteTga(150, 2, flat, 32, true);
    // Raw, the 300 pixels would take 1200 bytes. A packet covers at most 128 pixels, so a row of
    // 150 takes two, and four packets of five bytes after the 18-byte header make 38.
    EXPECT_LT(file.size(), 40u);
    ASSERT_TRUE(LoadAs(runs, "runs.tga", file));
    EXPECT_EQ(runs.m_pixels, flat);
}

TEST(BitmapRes, TgaPacketsEndWithTheRowAndDropWhatIsLeft) {
    // The header is written by hand: type 10 is run-length true colour, the size is 4 x 2 and the
    // depth is 24. The last byte, 0, puts the origin at the bottom left.
    ByteWriter w;
    for (const uint8_t b : {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 2, 0, 24, 0}) w.U8(b);
    // Blue is stored first, so v ends up in the lowest byte: pixel(4) reads back as 0xFF000004.
    const auto pixel = [&](uint8_t v) { w.U8(v), w.U8(0), w.U8(0); };
    // The low seven bits of a packet byte hold the count less one, and the top bit marks a repeat.
    // So 0x01 is two literal pixels and 0x84 is one pixel five times.
    w.U8(0x01), pixel(1), pixel(2);  // two literal pixels
    w.U8(0x84), pixel(3);            // five repeated: two fill the row, three are dropped
    w.U8(0x83), pixel(4);            // the next row starts with the next packet
    CBitmapRes tga;
    ASSERT_TRUE(LoadAs(tga, "a.tga", w.Str()));
    // The first stored row is the bottom row.
    EXPECT_EQ(tga.m_pixels, (std::vector<uint32_t>{0xFF000004, 0xFF000004, 0xFF000004, 0xFF000004, 0xFF000001,
                                                   0xFF000002, 0xFF000003, 0xFF000003}));
}

TEST(BitmapRes, JpegDecodesAtAnyWidthAndKeysNearMagenta) {
    // Flat 8 x 8 blocks of these colours come back from the best quality unchanged.
    const uint32_t blocks[4] = {0xC86432, 0xFE03FE, 0xFF04FF, 0xFF00FC};
    // Only the second block is near enough to magenta to be keyed, and it becomes a dark grey with
    // zero alpha. Green 4 in the third block and blue 0xFC in the fourth are already too far off
    // and stay opaque.
    const uint32_t expected[4] = {0xFFC86432, 0x000A0A0A, 0xFFFF04FF, 0xFFFF00FC};
    const int width = 29, height = 8;  // 87 bytes a row: decoded rows are padded
    std::vector<uint32_t> picture;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.push_back(blocks[x / 8]);
    CBitmapRes jpg;
    ASSERT_TRUE(LoadAs(jpg, "a.jpg", WriteJpg(width, height, picture)));
    ASSERT_EQ(jpg.m_width, width);
    ASSERT_EQ(jpg.m_height, height);
    // The flag stays 0 even though the keyed pixels have zero alpha, so it cannot tell whether a
    // JPEG has transparent pixels.
    EXPECT_EQ(jpg.m_hasAlpha, 0);
    // The assertion stops at the first wrong pixel instead of reporting up to 232 of them.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_EQ(jpg.GetPixel(x, y), expected[x / 8]) << x << "," << y;
}

TEST(BitmapRes, LoadsThroughTheFileLayerByExtension) {
    testing_support::GameFolder folder;
    folder.PutData("texture\\logo.bmp", WriteBmp24(2, 2, {1, 2, 3, 4}));
    CBitmapRes bmp;
    EXPECT_TRUE(bmp.Load("texture\\logo.bmp"));
    // The last pixel of the 2 x 2 picture is the bottom right one, so this also shows that the
    // rows come back top first.
    EXPECT_EQ(bmp.GetPixel(1, 1), 0xFF000004u);
    EXPECT_FALSE(bmp.Load("texture\\missing.bmp"));

    BoxRecorder boxes;
    // The bytes are a valid BMP, so both refusals below come from the name alone. Without an
    // extension the load fails silently. With several, the last one counts, and an unknown one
    // also raises a box.
    const std::string file = WriteBmp24(1, 1, {0});
    EXPECT_FALSE(LoadAs(bmp, "texture\\noextension", file));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(LoadAs(bmp, "a.bmp.png", file));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Unsupport fileformat!");
}

TEST(BitmapRes, EmblemsMustBe24By24) {
    // The last argument turns the size check on. The picture is otherwise valid, so only its size
    // can get it refused.
    const auto emblem = [](int w, int h) {
        CBitmapRes bmp;
        return LoadAs(bmp, "e.bmp", WriteBmp24(w, h, std::vector<uint32_t>(size_t(w * h))), true);
    };
    EXPECT_TRUE(emblem(24, 24));
    EXPECT_FALSE(emblem(24, 25));
    EXPECT_FALSE(emblem(23, 23));
}

TEST(BitmapRes, CreatePixelsAndTintedCopies) {
    CBitmapRes bmp;
    bmp.Create(2, 1);
    // New pixels are opaque white. Reads outside the picture give red with zero alpha instead, so
    // the two cannot be confused.
    EXPECT_EQ(bmp.m_pixels, (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF}));
    EXPECT_EQ(bmp.GetPixel(-1, 0), 0x00FF0000u);
    EXPECT_EQ(bmp.GetPixel(2, 0), 0x00FF0000u);
    EXPECT_EQ(bmp.GetPixel(0, 1), 0x00FF0000u);

    bmp.m_pixels = {0x80323C46, 0x12FF00FF};  // (50, 60, 70) and the key colour
    // The dark pixel comes out with the channel for kinds 1 to 3 at 200 (0xC8) and the others at
    // 100 (0x64); kind 0 leaves all three at 100. Its alpha 0x80 is kept, and the key colour
    // passes through unchanged, alpha included.
    const struct {
        int kind;
        uint32_t tinted;
    } cases[] = {{1, 0x80C86464}, {2, 0x8064C864}, {3, 0x806464C8}, {0, 0x80646464}};
    for (const auto& c : cases) {
        ASSERT_TRUE(bmp.MakeTintedCopy(c.kind));
        EXPECT_EQ(bmp.m_tinted, (std::vector<uint32_t>{c.tinted, 0x12FF00FF})) << c.kind;
        EXPECT_FALSE(bmp.MakeTintedCopy(c.kind));  // a copy exists already
        // The copy has to be freed before the next kind, or MakeTintedCopy would return false and
        // the old tint would stay.
        bmp.FreeTintedCopy();
    }
    bmp.m_pixels = {0xFFF0E0D0};  // a light grey is not raised
    ASSERT_TRUE(bmp.MakeTintedCopy(1));
    // Red is set to 200 even though that lowers it from 240. Green and blue come out at 224, above
    // the 100 that dark pixels are raised to.
    EXPECT_EQ(bmp.m_tinted[0], 0xFFC8E0E0u);
    bmp.Reset();
    EXPECT_FALSE(bmp.MakeTintedCopy(1));
    EXPECT_EQ(bmp.m_width, 0);
}

TEST(BitmapRes, MalformedFilesFailCleanly) {
    const std::string bmp24 = WriteBmp24(4, 2, Picture(4, 2));
    // Two palette entries and two rows of four make 54 + 8 + 8 = 70 bytes. A palette count of 200
    // would need 800 bytes where only 16 follow the header, and pixels starting at 63 would end
    // one byte past the file.
    const std::string bmp8 = WriteBmp8(4, 2, std::vector<uint8_t>(8, 1), {0x10, 0x20});
    const std::string tga = WriteTga(4, 2, Picture(4, 2), 24, false);
    const std::string rle = WriteTga(4, 2, Picture(4, 2), 32, true);
    const std::string jpg = WriteJpg(16, 16, std::vector<uint32_t>(256, 0x804020));
    // Headers whole and two bytes of the scan: the decoder warns that the data ends early.
    const size_t scan = jpg.find("\xFF\xDA");
    // The position goes into the arithmetic below, so a missing scan marker has to stop the test
    // here.
    ASSERT_NE(scan, std::string::npos);
    // Keeps everything up to the marker, its two bytes, the scan header by its own big-endian
    // length, which counts the length bytes too, and then two bytes of data.
    const std::string cut =
        jpg.substr(0, scan + 2 + (uint8_t(jpg[scan + 2]) << 8 | uint8_t(jpg[scan + 3])) + 2);
    // The same with a frame header claiming 65283 x 255 pixels: decoded whole from nothing it took
    // seconds and hundreds of megabytes.
    std::string huge = cut;
    // The size lies five bytes into the frame header, after the marker, the length and the
    // precision. Height comes first, 0x00FF = 255, then width, 0xFF03 = 65283. The explicit length
    // of 4 is needed because the string starts with a zero byte.
    huge.replace(huge.find("\xFF\xC0") + 5, 4, std::string("\x00\xFF\xFF\x03", 4));
    // Each row damages a good file or replaces it, and the name selects the decoder. The huge
    // sizes aim at overflow: 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32 bits and would pass
    // a plain comparison with the file size.
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bmp header cut short", "a.bmp", bmp24.substr(0, 53)},
        {"bmp signature", "a.bmp", testing_support::Patched(bmp24, 0, 'B' | 'X' << 8, 2)},
        {"bmp 16 bits", "a.bmp", testing_support::Patched(bmp24, 28, 16, 2)},
        {"bmp rows cut short", "a.bmp", bmp24.substr(0, bmp24.size() - 13)},
        {"bmp 24-bit offset past the header", "a.bmp", testing_support::Patched(bmp24, 10, 58, 4)},
        {"bmp offset past the file", "a.bmp", testing_support::Patched(bmp8, 10, 0xFFFFFFF0, 4)},
        {"bmp width overflows", "a.bmp", testing_support::Patched(bmp24, 18, 0x7FFFFFFF, 4)},
        {"bmp both sizes huge", "a.bmp",
         testing_support::Patched(testing_support::Patched(bmp8, 18, 0x10000, 4), 22, 0x10000, 4)},
        {"bmp top-down", "a.bmp", testing_support::Patched(bmp24, 22, uint32_t(-2), 4)},
        {"bmp empty", "a.bmp", testing_support::Patched(bmp24, 18, 0, 4)},
        {"bmp palette over 256", "a.bmp", testing_support::Patched(bmp8, 46, 257, 4)},
        {"bmp palette past the file", "a.bmp", testing_support::Patched(bmp8, 46, 200, 4).substr(0, 70)},
        {"bmp pixels past the palette", "a.bmp", testing_support::Patched(bmp8, 10, 54 + 8 + 1, 4)},
        {"tga header cut short", "a.tga", tga.substr(0, 17)},
        {"tga colour map", "a.tga", testing_support::Patched(tga, 1, 1, 1)},
        {"tga paletted type", "a.tga", testing_support::Patched(tga, 2, 1, 1)},
        {"tga grey type", "a.tga", testing_support::Patched(tga, 2, 3, 1)},
        {"tga identification past the file", "a.tga", testing_support::Patched(tga, 0, 255, 1)},
        {"tga raw pixels cut short", "a.tga", tga.substr(0, tga.size() - 1)},
        {"tga packets cut short", "a.tga", rle.substr(0, rle.size() - 2)},
        {"tga sizes beyond any data", "a.tga",
         testing_support::Patched(testing_support::Patched(rle, 12, 0xFFFF, 2), 14, 0xFFFF, 2)},
        {"tga empty", "a.tga", testing_support::Patched(tga, 12, 0, 2)},
        {"jpeg of noise", "a.jpg", std::string(64, '\x5A')},
        {"jpeg header cut short", "a.jpg", jpg.substr(0, 20)},
        {"jpeg without data", "a.jpg", ""},
        {"jpeg scan cut short", "a.jpg", cut},
        {"jpeg of a huge size cut short", "a.jpg", huge},
    };
    // One recorder covers all rows: a damaged image must fail by its return value alone and never
    // put up a box.
    BoxRecorder boxes;
    for (const auto& c : cases) {
        // A new capture for each row keeps an earlier row's log line out of this row's count.
        const testing_support::LogCapture log({platform::log::Category::Resource});
        CBitmapRes bmp;
        EXPECT_FALSE(LoadAs(bmp, c.name, c.bytes)) << c.what;
        // A failure partway through decoding must not leave a half-filled picture behind.
        EXPECT_TRUE(bmp.m_pixels.empty()) << c.what;
        // Only the depth the reader does not take is worth a word on the log.
        const bool unsupported = std::string_view(c.what) == "bmp 16 bits";
        // The expected count depends on the row's label, so renaming "bmp 16 bits" in the table
        // means changing the comparison above as well.
        EXPECT_EQ(log.Count("Only 16M or 8bit color format supported"), unsupported ? 1u : 0u) << c.what;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}
