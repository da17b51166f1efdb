// Writer of the smallest TrueType font a face can be opened from.
#pragma once
#include <cstdint>
#include <vector>

// One empty glyph and the tables a TrueType face needs to open (head, hhea, hmtx, loca, glyf, maxp):
// a few hundred bytes where a real face is hundreds of kilobytes.
std::vector<uint8_t> WriteTinyTrueType();
