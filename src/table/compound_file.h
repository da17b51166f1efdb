// The compound document that holds a workbook: one named stream read out of it, or written into a
// new one.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The stream of that name (ASCII case ignored), from the regular sectors or the mini stream; false
// when the file is no compound document, holds no such stream, or its chains run out of the file
// or in circles.
bool ReadCompoundStream(std::span<const uint8_t> file, std::u16string_view name,
                        std::vector<uint8_t>& stream);

// A version 3 document of 512-byte sectors holding only the named stream; a stream under the
// cutoff goes into the mini stream, as readers expect.
std::vector<uint8_t> WriteCompoundFile(std::u16string_view name, std::span<const uint8_t> stream);
