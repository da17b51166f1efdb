// Painting into a window's surface: clipped fills, frames with and without cut corners, and bitmap
// copies with and without the key colour.
#include <gtest/gtest.h>

#include <string>

#include "render/dc.h"
#include "res/bitmap_res.h"
#include "ui/window.h"
#include "ui_fixture.h"

namespace {

// Pixels are compared as whole 32-bit values, so the opaque alpha byte has to match as well.
constexpr uint32_t kBack = 0xFF000000, kRed = 0xFFFF0000;

// The surface as rows of '#' (the colour) and '.' (anything else).
std::string Rows(const UIWindow& window, uint32_t color) {
    // The window needs a surface exactly m_w pixels wide, because rows are found at y * m_w.
    std::string rows;
    for (int y = 0; y < window.m_h; ++y) {
        for (int x = 0; x < window.m_w; ++x)
            rows += window.m_dc->Pixels()[y * window.m_w + x] == color ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

}  // namespace

using WindowPaintTest = UITest;

TEST_F(WindowPaintTest, FillsAreClippedToTheSurfaceAndTakeArgbColours) {
    UIWindow window;
    window.Create(6, 3);
    window.ClearDC(kBack);
    // Columns -5 to 1 are asked for and only 0 and 1 exist. The green fill below spans rows -2 to
    // 0, which leaves row 0, and its columns are cut to 4 and 5.
    window.FillRect(-5, 1, 7, 1, kRed);
    window.FillRect(4, -2, 10, 3, 0xFF00FF00);
    EXPECT_EQ(Rows(window, kRed), "......\n##....\n......\n");
    EXPECT_EQ(Rows(window, 0xFF00FF00), "....##\n......\n......\n");
    UIWindow bare;
    bare.FillRect(0, 0, 5, 5, kRed);  // no surface: nothing to paint, nothing happens
}

TEST_F(WindowPaintTest, FramesDrawOnePixelOutlinesTheRoundOneWithCutCorners) {
    UIWindow window;
    window.Create(8, 7);
    window.ClearDC(kBack);
    // Width and height count the outline itself: 5 by 3 ends at column 4 and row 2.
    window.DrawRectFrame(0, 0, 5, 3, kRed);
    EXPECT_EQ(Rows(window, kRed), "#####...\n#...#...\n#####...\n........\n........\n........\n........\n");
    window.ClearDC(kBack);
    window.DrawRoundFrame(0, 0, 8, 7, kRed);
    EXPECT_EQ(Rows(window, kRed), "...##...\n.##..##.\n.#....#.\n#......#\n.#....#.\n.##..##.\n...##...\n");
    // The fill goes over the frame without a clear in between. Both use the same row insets, 3, 1,
    // 1, 0, 1, 1, 3, so no frame pixel sticks out.
    window.FillRoundRect(0, 0, 8, 7, kRed);
    EXPECT_EQ(Rows(window, kRed), "...##...\n.######.\n.######.\n########\n.######.\n.######.\n...##...\n");
}

TEST_F(WindowPaintTest, BitmapsAreCopiedWithOrWithoutTheKeyColourAndTinted) {
    CBitmapRes bitmap;
    bitmap.Create(2, 1);
    bitmap.m_pixels = {kRed, kKeyColor};
    UIWindow window;
    window.Create(3, 1);
    window.ClearDC(kBack);
    // The last argument 1 leaves out key pixels: red lands in column 1 and column 2 keeps the
    // background. With 0 the key colour itself is copied there.
    window.DrawBitmap(1, 0, &bitmap, 1);
    EXPECT_EQ(Rows(window, kRed), ".#.\n");
    EXPECT_EQ(window.m_dc->Pixels()[2], kBack);
    window.DrawBitmap(1, 0, &bitmap, 0);
    EXPECT_EQ(window.m_dc->Pixels()[2], kKeyColor);
    // A null bitmap must simply be ignored.
    window.DrawBitmapScaled(0, 0, 3, 1, nullptr, 0);

    // The first argument picks the channel to raise: 1 lifts red to 200 over the grey, and 3 in
    // the later call lifts blue.
    window.DrawBitmapTinted(1, 0, 0, &bitmap, 1, 0);
    EXPECT_EQ(window.m_dc->Pixels()[0], 0xFFC86464u);  // grey 100, red raised to 200
    bitmap.m_pixels[0] = 0xFF0000FF;
    window.DrawBitmapTinted(3, 0, 0, &bitmap, 1, 1);
    EXPECT_EQ(window.m_dc->Pixels()[0], 0xFF6464C8u);
}
