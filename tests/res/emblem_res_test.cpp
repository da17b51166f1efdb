// The guild emblem: a 24 x 24 BMP inside zlib loads with its colours; anything else loads white.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "res/emblem_res.h"
#include "support/game_folder.h"
#include "support/log_capture.h"
#include "support/malformed_files.h"
#include "writers/bmp_writer.h"
#include "writers/emblem_writer.h"

using testing_support::BoxRecorder;
using testing_support::Patched;

namespace {

// A 24 x 24 8-bit picture whose pixel (x, y) has palette index (x + y) % 3.
std::string Bmp8(int32_t size = 24) {
    std::vector<uint8_t> indices;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) indices.push_back(static_cast<uint8_t>((x + y) % 3));
    // The entries stand in index order: 0 is 0xFF00FF, 1 is 0x123456 and 2 is 0xABCDEF.
    return WriteBmp8(size, size, indices, {0xFF00FF, 0x123456, 0xABCDEF});
}

class Emblem : public testing_support::GameFolderTest {
protected:
    // Takes the bytes of the file as they go to disk, so a test wraps its picture with WriteEmblem
    // unless the wrapping is what it spoils. True does not mean the picture was decoded; IsWhite
    // tells that.
    bool Load(const std::string& file) {
        PutData("emblem.ebm", file);
        return m_emblem.Load("emblem.ebm");
    }
    // The size and the pixel count are checked first, since an empty bitmap has no pixel that
    // differs from white and would otherwise pass.
    bool IsWhite() const {
        const CBitmapRes& b = m_emblem.m_bitmap;
        if (b.m_width != 24 || b.m_height != 24 || b.m_pixels.size() != 24u * 24u) return false;
        for (uint32_t p : b.m_pixels)
            if (p != 0xFFFFFFFF) return false;
        return true;
    }
    CEmblemRes m_emblem;
};

}  // namespace

TEST_F(Emblem, EightBitEmblemLoadsWithItsColoursOpaque) {
    ASSERT_TRUE(Load(WriteEmblem(Bmp8())));
    const CBitmapRes& b = m_emblem.m_bitmap;
    ASSERT_EQ(b.m_width, 24);
    ASSERT_EQ(b.m_height, 24);
    EXPECT_EQ(b.GetPixel(0, 0), 0xFFFF00FFu);  // the key colour stays as it is; drawing keys it
    EXPECT_EQ(b.GetPixel(1, 0), 0xFF123456u);
    // (21 + 23) % 3 is 2, the third palette entry. With the rows upside down it would be (21 + 0)
    // % 3 = 0, so this also checks the row order.
    EXPECT_EQ(b.GetPixel(21, 23), 0xFFABCDEFu);
}

TEST_F(Emblem, TwentyFourBitEmblemLoads) {
    std::vector<uint32_t> pixels(24 * 24, 0x204060);
    // Column 5 of row 23, the bottom row.
    pixels[24 * 23 + 5] = 0x0A0B0C;
    ASSERT_TRUE(Load(WriteEmblem(WriteBmp24(24, 24, pixels))));
    EXPECT_EQ(m_emblem.m_bitmap.GetPixel(0, 0), 0xFF204060u);
    EXPECT_EQ(m_emblem.m_bitmap.GetPixel(5, 23), 0xFF0A0B0Cu);
}

// Each loads (the file opened) as the white 24 x 24 image.
TEST_F(Emblem, UndecodableEmblemsLoadWhite) {
    const testing_support::LogSilenced readerWords(platform::log::Category::Resource);
    const std::string good = WriteEmblem(Bmp8());
    std::string badChecksum = good;
    // A zlib stream ends in its checksum, so flipping one bit there leaves the compressed data
    // intact and only the check fails.
    badChecksum.back() ^= 1;
    std::string padded = Bmp8();
    padded.resize(CEmblemRes::kMaxBytes, '\0');  // fills the buffer: may have been cut
    // About 4 KiB that would inflate to 4 MiB.
    const std::string bomb = WriteEmblem(std::string(4 << 20, 'B'));
    // Were the compressed bytes over the limit, the case would test the size of the file and not
    // the size it inflates to.
    ASSERT_LE(bomb.size(), CEmblemRes::kMaxBytes);
    const std::string bmp = Bmp8();
    // The 32 and 23 pixel pictures are well formed and differ only in size. In a BMP, offsets 18,
    // 22 and 28 hold the width, the height and the bits per pixel, and 54 bytes are the two
    // headers without the palette.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"32 x 32", WriteEmblem(Bmp8(32))},
        {"23 x 23", WriteEmblem(Bmp8(23))},
        {"not zlib", Bmp8()},
        {"zip bomb", bomb},
        {"BMP exactly the buffer", WriteEmblem(padded)},
        {"BMP shorter than its header says", WriteEmblem(bmp.substr(0, bmp.size() - 1))},
        {"BMP header only", WriteEmblem(bmp.substr(0, 54))},
        {"stream cut", good.substr(0, good.size() - 6)},
        {"checksum wrong", badChecksum},
        {"file past the buffer", good + std::string(CEmblemRes::kMaxBytes, '\0')},
        {"width overflowing", WriteEmblem(Patched(Patched(Bmp8(), 18, 0x7FFFFFFF), 22, 0x7FFFFFFF))},
        {"16 bits per pixel", WriteEmblem(Patched(Bmp8(), 28, 16))},
        {"not a BMP", WriteEmblem("GIF89a" + std::string(3000, 'x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxRecorder boxes;
        EXPECT_TRUE(Load(c.bytes));
        EXPECT_TRUE(IsWhite());
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(Emblem, LimitsThatStillLoad) {
    std::string padded = Bmp8();
    padded.resize(CEmblemRes::kMaxBytes - 1, '\0');  // trailing bytes after the picture are fine
    EXPECT_TRUE(Load(WriteEmblem(padded)));
    // Load answers true for the white image as well, so only this shows that the picture itself
    // was read.
    EXPECT_FALSE(IsWhite());
    // Decode reports the failure that Load does not, and it replaces the picture loaded just
    // before with the white one.
    EXPECT_FALSE(m_emblem.Decode(reinterpret_cast<const uint8_t*>(padded.data()), 0));
    EXPECT_TRUE(IsWhite());
}

TEST_F(Emblem, MissingFileFailsWithoutABox) {
    BoxRecorder boxes;
    EXPECT_FALSE(m_emblem.Load("none.ebm"));
    // Called directly, so the silence of the error hook is checked whether or not Load reaches it.
    m_emblem.OnLoadError("none.ebm");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Emblem, ResetFreesAndCloneIsEmpty) {
    ASSERT_TRUE(Load(WriteEmblem(Bmp8())));
    std::unique_ptr<CRes> clone(m_emblem.Clone());
    EXPECT_TRUE(dynamic_cast<CEmblemRes&>(*clone).m_bitmap.m_pixels.empty());
    m_emblem.Reset();
    // Reset leaves no picture at all, unlike a failed decode, which leaves a white one.
    EXPECT_TRUE(m_emblem.m_bitmap.m_pixels.empty());
    EXPECT_EQ(m_emblem.m_bitmap.m_width, 0);
}
