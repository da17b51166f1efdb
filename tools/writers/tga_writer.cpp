// TGA files: the 18-byte header, then rows bottom up, raw or in run-length packets.
#include "writers/tga_writer.h"

#include "writers/byte_writer.h"

namespace {

void PutPixel(ByteWriter& out, uint32_t argb, int depth) {
    out.U8(uint8_t(argb));
    out.U8(uint8_t(argb >> 8));
    out.U8(uint8_t(argb >> 16));
    if (depth == 32) out.U8(uint8_t(argb >> 24));
}

// Repeat packets for runs of two or more equal pixels, literal packets for the rest.
void PutRunLengthRow(ByteWriter& out, const uint32_t* row, uint16_t width, int depth) {
    for (uint32_t x = 0; x < width;) {
        uint32_t run = 1;
        while (x + run < width && run < 128 && row[x + run] == row[x]) ++run;
        if (run > 1) {
            out.U8(uint8_t(0x80 | (run - 1)));
            PutPixel(out, row[x], depth);
            x += run;
            continue;
        }
        uint32_t literal = 1;
        while (x + literal < width && literal < 128 &&
               (x + literal + 1 >= width || row[x + literal] != row[x + literal + 1]))
            ++literal;
        out.U8(uint8_t(literal - 1));
        for (uint32_t k = 0; k < literal; ++k) PutPixel(out, row[x + k], depth);
        x += literal;
    }
}

}  // namespace

std::string WriteTga(uint16_t width, uint16_t height, const std::vector<uint32_t>& pixels, int depth,
                     bool runLength) {
    ByteWriter out;
    out.U8(0);  // no identification field
    out.U8(0);  // no colour map
    out.U8(runLength ? 10 : 2);
    for (int i = 0; i < 5; ++i) out.U8(0);  // colour-map fields
    out.U16(0);
    out.U16(0);
    out.U16(width);
    out.U16(height);
    out.U8(uint8_t(depth));
    out.U8(depth == 32 ? 8 : 0);  // alpha bits, origin bottom left
    for (int32_t y = height - 1; y >= 0; --y) {
        const uint32_t* row = &pixels[size_t(y) * width];
        if (runLength)
            PutRunLengthRow(out, row, width, depth);
        else
            for (uint32_t x = 0; x < width; ++x) PutPixel(out, row[x], depth);
    }
    return out.Str();
}
