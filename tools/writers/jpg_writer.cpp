// JPEG files: pixels into blue-green-red rows, then the JPEG layer's write operation.
#include "writers/jpg_writer.h"

#include "platform/jpeg.h"

// Drops each pixel's top byte, lets the JPEG layer encode the rows, and gives an empty string when
// Init or Write fails.
std::string WriteJpg(int width, int height, const std::vector<uint32_t>& pixels, int quality) {
    namespace jpeg = platform::jpeg;
    std::vector<uint8_t> rows;
    rows.reserve(pixels.size() * 3);
    for (const uint32_t p : pixels) rows.insert(rows.end(), {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16)});
    jpeg::Properties jpg;
    if (!jpeg::Init(jpg)) return {};
    // The layer is handed a pointer into rows, so rows must outlive Write.
    jpg.dib = rows.data();
    jpg.dibWidth = width, jpg.dibHeight = height;
    jpg.quality = quality;
    if (!jpeg::Write(jpg)) return {};
    return std::string(jpg.written.begin(), jpg.written.end());
}
