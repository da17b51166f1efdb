// Writer of sprite files; palette images of 0x201 in the client's own zero-run encoding.
#include "writers/sprite_writer.h"

#include "res/sprite_res.h"
#include "writers/byte_writer.h"

namespace {

// Before 0x201 the pixels go out raw and need no length, as width and height give it. From 0x201
// on, the encoded size comes first.
bool WriteIndexed(ByteWriter& out, uint16_t version, const SpriteIndexedImage& image) {
    out.U16(image.width);
    out.U16(image.height);
    if (version < 0x201) {
        out.Bytes(image.pixels);
        return true;
    }
    const std::vector<uint8_t> encoded =
        CSprRes::EncodeZeroRuns(image.pixels.data(), image.width, image.height);
    // The size field has 16 bits. A longer encoding is refused, and WriteSprite then returns an
    // empty string instead of a partial file.
    if (encoded.size() > 0xFFFF) return false;
    out.U16(static_cast<uint16_t>(encoded.size()));
    out.Bytes(encoded);
    return true;
}

// Alpha, blue, green, red per pixel; the bottom row first.
void WriteRgba(ByteWriter& out, const SpriteRgbaImage& image) {
    out.U16(image.width);
    out.U16(image.height);
    for (int row = image.height - 1; row >= 0; --row) {
        for (int x = 0; x < image.width; ++x) {
            const uint32_t v = image.pixels[size_t(row) * image.width + size_t(x)];
            // The pixel value holds alpha in its top byte, then red, green and blue, so 0x80FF4020
            // is written as 80 20 40 FF.
            out.U8(static_cast<uint8_t>(v >> 24));
            out.U8(static_cast<uint8_t>(v));
            out.U8(static_cast<uint8_t>(v >> 8));
            out.U8(static_cast<uint8_t>(v >> 16));
        }
    }
}

}  // namespace

std::string WriteSprite(const SpriteFile& sprite) {
    ByteWriter out;
    out.Bytes("SP");
    out.U16(sprite.version);
    out.U16(static_cast<uint16_t>(sprite.indexed.size()));
    // Versions below 0x200 have neither this count nor the images it announces, so any rgba images
    // are left out of the file without an error.
    if (sprite.version >= 0x200) out.U16(static_cast<uint16_t>(sprite.rgba.size()));
    for (const SpriteIndexedImage& image : sprite.indexed)
        if (!WriteIndexed(out, sprite.version, image)) return {};
    if (sprite.version >= 0x200)
        for (const SpriteRgbaImage& image : sprite.rgba) WriteRgba(out, image);
    std::string bytes = out.Str();
    // The palette comes last, after all images, and only from version 0x101 on.
    if (sprite.version >= 0x101) bytes += WritePalette(sprite.palette);
    return bytes;
}
