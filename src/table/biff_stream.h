// The BIFF8 workbook stream of a workbook: read into its worksheets, or written from them.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

class Workbook;

// Adds a worksheet per sheet substream; false when the stream does not open with a BOF record.
bool ReadBiffStream(std::span<const uint8_t> stream, Workbook& workbook);
std::vector<uint8_t> WriteBiffStream(const Workbook& workbook);
