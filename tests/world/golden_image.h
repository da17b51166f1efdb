// Whole-screen comparison with a stored golden image (a binary PPM under the source tree); with
// QN_UPDATE_GOLDEN=1 in the environment the image is written instead.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// screen: width x height values 0x00RRGGBB, row by row. relativePath is under the source folder.
// Channels may differ by a few steps and a few pixels may differ more (rasterisers round edges
// differently).
testing::AssertionResult MatchesGolden(const std::vector<uint32_t>& screen, int width, int height,
                                       const std::string& relativePath);
