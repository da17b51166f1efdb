// Windows bitmap files: file header, information header, palette, rows bottom up padded to 4 bytes.
#include "writers/bmp_writer.h"

#include "writers/byte_writer.h"

namespace {

// Builds uncompressed bitmaps of 24 or 8 bits per pixel. Both writers work out the padded row
// size, write the shared headers and pass a callback that stores one pixel to the common row loop;
// the 8-bit one puts its palette between the two. The headers are 14 + 40 bytes.
constexpr uint32_t kHeadersSize = 54;

void WriteHeaders(ByteWriter& out, int32_t width, int32_t height, uint16_t bits, uint32_t paletteEntries,
                  uint32_t imageSize) {
    // A palette of 256 entries puts the pixels at 54 + 1024 = 1078.
    const uint32_t pixelOffset = kHeadersSize + paletteEntries * 4;
    out.Bytes("BM");
    out.U32(pixelOffset + imageSize);
    out.U32(0);
    out.U32(pixelOffset);
    out.U32(40);
    out.I32(width);
    out.I32(height);
    out.U16(1);
    out.U16(bits);
    out.U32(0);  // no compression
    out.U32(imageSize);
    out.I32(2835);  // 72 dots per inch
    out.I32(2835);
    out.U32(paletteEntries == 256 ? 0 : paletteEntries);
    out.U32(0);
}

// put gets an index into the top-down pixel array and must append exactly that pixel's bytes; the
// padding is measured from what it wrote.
template <typename PutPixel>
void WriteRows(ByteWriter& out, int32_t width, int32_t height, uint32_t rowBytes, PutPixel put) {
    for (int32_t y = height - 1; y >= 0; --y) {
        const size_t start = out.Size();
        for (int32_t x = 0; x < width; ++x) put(size_t(y) * size_t(width) + size_t(x));
        while (out.Size() - start < rowBytes) out.U8(0);
    }
}

}  // namespace

std::string WriteBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
    ByteWriter out;
    // Rounds up to a multiple of 4: 5 pixels are 15 bytes and take a row of 16.
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
    WriteHeaders(out, width, height, 24, 0, rowBytes * uint32_t(height));
    WriteRows(out, width, height, rowBytes, [&](size_t i) {
        out.U8(uint8_t(pixels[i]));
        out.U8(uint8_t(pixels[i] >> 8));
        out.U8(uint8_t(pixels[i] >> 16));
    });
    return out.Str();
}

std::string WriteBmp8(int32_t width, int32_t height, const std::vector<uint8_t>& indices,
                      const std::vector<uint32_t>& palette) {
    ByteWriter out;
    const uint32_t rowBytes = (uint32_t(width) + 3) & ~3u;
    WriteHeaders(out, width, height, 8, uint32_t(palette.size()), rowBytes * uint32_t(height));
    for (const uint32_t entry : palette) out.U32(entry & 0xFFFFFF);  // blue, green, red, reserved
    WriteRows(out, width, height, rowBytes, [&](size_t i) { out.U8(indices[i]); });
    return out.Str();
}
