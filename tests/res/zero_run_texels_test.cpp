// Zero-run streams expanded into page texels: colours through the palette, runs across rows, the
// stream's early stops and overruns, and nothing written outside the image's rows.
#include <gtest/gtest.h>

#include <vector>

#include "res/zero_runs.h"

namespace {

using Texels = std::vector<uint16_t>;
constexpr uint16_t kUntouched = 0xEEEE;
constexpr size_t kTexelPitch = 24;

struct TexelCase {
    const char* what;
    std::vector<uint8_t> stream;
    int width, height;
    Texels rows;  // width x height, top row first
};

}  // namespace

TEST(ZeroRunTexels, StreamsFillTheImageRowsOnly) {
    uint32_t palette[256];  // the high bits are not the texel's
    for (uint32_t i = 0; i < 256; ++i) palette[i] = 0xABC0000u | 0x8000u | i;
    std::vector<uint8_t> longSpan(40);
    Texels longRows(40);
    for (size_t i = 0; i < 40; ++i) longSpan[i] = uint8_t(i + 1), longRows[i] = uint16_t(0x8001 + i);
    // clang-format off
    const TexelCase cases[] = {
        {"a run crossing into the next row", {5, 0, 3, 7}, 3, 2, {0x8005, 0, 0, 0, 0x8007, 0}},
        {"a count of 0 ends the image", {9, 0, 0, 9, 9}, 3, 2, {0x8009, 0, 0, 0, 0, 0}},
        {"a 0 without its count", {9, 0}, 3, 1, {0x8009, 0, 0}},
        {"a stream running long is cut", {1, 2, 3, 4, 5, 6, 7}, 3, 2, {0x8001, 0x8002, 0x8003, 0x8004, 0x8005, 0x8006}},
        {"a run longer than the image", {1, 0, 200, 4}, 3, 2, {0x8001, 0, 0, 0, 0, 0}},
        {"a run across a whole row", {0, 4, 8}, 3, 2, {0, 0, 0, 0, 0x8008, 0}},
        {"an empty stream", {}, 2, 1, {0, 0}},
        {"a long colour span over two rows", longSpan, 20, 2, longRows},
    };
    // clang-format on
    for (const TexelCase& c : cases) {
        SCOPED_TRACE(c.what);
        Texels out(kTexelPitch * size_t(c.height + 1), kUntouched);
        ExpandZeroRunsToTexels(c.stream, c.width, c.height, palette, out.data(), kTexelPitch);
        for (int row = 0; row <= c.height; ++row) {
            for (size_t column = 0; column < kTexelPitch; ++column) {
                const bool inImage = row < c.height && column < size_t(c.width);
                const uint16_t expected = inImage ? c.rows[size_t(row * c.width) + column] : kUntouched;
                EXPECT_EQ(out[size_t(row) * kTexelPitch + column], expected) << row << "," << column;
            }
        }
    }
}
