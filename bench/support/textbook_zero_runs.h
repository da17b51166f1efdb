// The textbook zero-run decoder of palette sprite images.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// The textbook zero-run decoder: a 0 byte and a count stand for that many transparent pixels (a
// count of 0 for one), any other byte for itself.
template <typename Put>
void TextbookZeroRuns(std::span<const uint8_t> encoded, size_t count, Put put) {
    size_t at = 0;
    for (size_t i = 0; i < encoded.size() && at < count; ++i) {
        if (encoded[i] != 0) {
            put(at++, encoded[i]);
            continue;
        }
        const size_t run = i + 1 < encoded.size() && encoded[i + 1] ? encoded[i + 1] : 1;
        for (size_t k = 0; k < run && at < count; ++k) put(at++, 0);
        ++i;
    }
}
