// Stretched copies between textures, each rectangle cut to its texture.
#include <memory>
#include <vector>

#include "render/texture.h"
#include "support/display_fixture.h"

namespace {

// Texel (x, y) of an 8 x 8 source holds 0xFF0000 + 16 y + x; the destination starts clear.
class TextureCopy : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Open();
        m_source = std::make_unique<CTexture>(8, 8, 4);
        m_dest = std::make_unique<CTexture>(8, 8, 4);
        std::vector<uint32_t> pixels;
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; ++x) pixels.push_back(0xFF000000 + 16 * y + x);
        m_source->Update(0, 0, 8, 8, pixels.data(), false, 0);
    }
    // The destination's row as source texels (x + 16 y), -1 where nothing was copied.
    std::vector<int> Row(int y) {
        std::vector<int> out;
        for (int x = 0; x < 8; ++x) {
            const uint32_t texel = PixelOf(m_dest->GetSurface(), x, y);
            out.push_back(texel == 0 ? -1 : int(texel & 0xFF));
        }
        return out;
    }

    std::unique_ptr<CTexture> m_source, m_dest;
};

TEST_F(TextureCopy, RectanglesAreCutToBothTexturesInStep) {
    struct Case {
        int sx, sy, sw, sh, dx, dy, dw, dh;
        int row;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // past the destination's right and bottom edges
        {0, 0, 4, 4, 6, 6, 4, 4, 7, {-1, -1, -1, -1, -1, -1, 16, 17}},
        // starting above and left of it, as a long text's first rows do
        {0, 0, 4, 4, -2, -3, 4, 4, 0, {50, 51, -1, -1, -1, -1, -1, -1}},
        // a source rectangle starting left of the source
        {-2, 0, 4, 1, 0, 0, 4, 1, 0, {-1, -1, 0, 1, -1, -1, -1, -1}},
        // a cell squeezed to half its width
        {0, 2, 4, 1, 1, 0, 2, 1, 0, {-1, 32, 34, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        m_dest->Clear(nullptr, 0);
        EXPECT_TRUE(m_dest->CopyRect(m_source.get(), c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh));
        EXPECT_EQ(Row(c.row), c.expected) << c.dx << "," << c.dy;
    }
    EXPECT_FALSE(m_dest->CopyRect(m_source.get(), 0, 0, 4, 4, 0, 400, 4, 4));
    EXPECT_FALSE(m_dest->CopyRect(m_source.get(), 0, 0, 4, 4, 0, -4, 4, 4));
    EXPECT_FALSE(m_dest->CopyRect(m_source.get(), 0, 0, 0, 4, 0, 0, 4, 4));
    EXPECT_FALSE(m_dest->CopyRect(nullptr, 0, 0, 4, 4, 0, 0, 4, 4));
}

}  // namespace
