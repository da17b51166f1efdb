// The palette reader: the converted entries, longer and shorter files, the missing-file message.
#include "res/palette_res.h"

#include <gtest/gtest.h>

#include "render/display_device.h"
#include "support/game_folder.h"
#include "writers/palette_writer.h"

using testing_support::Bytes;

TEST(PaletteFile, EntriesAreConvertedAndBytesPastThemIgnored) {
    PaletteBytes palette = SamplePalette();
    SetPaletteEntry(palette, 1, 255, 0, 255);
    // Only red differs from entry 1, 253 against 255, so this near-magenta shows that a close
    // colour must not turn into the key pixel.
    SetPaletteEntry(palette, 2, 253, 0, 255);
    uint32_t expected[256];
    ConvertPalette(expected, palette.data());
    const std::string bytes = WritePalette(palette) + "trailing bytes";
    CPaletteRes pal;
    ASSERT_TRUE(pal.Decode(Bytes(bytes), bytes.size()));
    // The expected values come from ConvertPalette itself, so this shows that Decode converts the
    // right bytes; the next two checks pin the key colour.
    EXPECT_TRUE(std::equal(expected, expected + 256, pal.m_pal));
    EXPECT_EQ(pal.m_pal[1], pal.m_pal[0]);  // magenta is the key pixel
    EXPECT_NE(pal.m_pal[2], pal.m_pal[0]);
}

TEST(PaletteFile, ShortAndMissingFilesFail) {
    // 256 entries of 4 bytes take 1024 bytes, so 1023 cuts the last entry short and Decode must
    // refuse.
    const std::string bytes = WritePalette(SamplePalette()).substr(0, 1023);
    CPaletteRes pal;
    EXPECT_FALSE(pal.Decode(Bytes(bytes), bytes.size()));

    testing_support::GameFolder folder;
    folder.PutData("palette\\good.pal", WritePalette(SamplePalette()));
    testing_support::BoxRecorder boxes;
    EXPECT_TRUE(pal.Load("palette\\good.pal"));
    const std::unique_ptr<CRes> clone(pal.Clone());
    EXPECT_FALSE(clone->Load("palette\\none.pal"));
    // Recording began before the good load, so a single box means only the failed one reported.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "CPaletteRes :: Cannot find File : palette\\none.pal");
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
}
