// Screens compared with checked-in golden images (PNG under the source tree).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Compares a screen of 0x00RRGGBB pixels, row by row, with the golden image at path (relative to
// the source tree): each channel may differ by tolerance. With QN_UPDATE_GOLDEN=1 in the
// environment the golden image is written from the screen instead and the comparison passes.
::testing::AssertionResult MatchesGolden(const std::string& path, const std::vector<uint32_t>& screen,
                                         int width, int height, int tolerance = 6);

}  // namespace testing_support
