// Embedded OpenType writer: the header field by field, the names in UTF-16, then the font data.
#include "writers/eot_writer.h"

#include "writers/byte_writer.h"

namespace {

void Name(ByteWriter& w, const std::u16string& text) {
    w.U16(0);  // padding
    w.U16(uint16_t(text.size() * 2));
    for (char16_t c : text) w.U16(uint16_t(c));
}

}  // namespace

std::string WriteEot(const std::vector<uint8_t>& font, const std::u16string& familyName, uint32_t version,
                     uint32_t flags) {
    ByteWriter w;
    w.U32(0);  // total size, patched below
    w.U32(uint32_t(font.size()));
    w.U32(version);
    w.U32(flags);
    for (int i = 0; i < 10; ++i) w.U8(0);              // PANOSE
    w.U8(1);                                           // charset: default
    w.U8(0);                                           // italic
    w.U32(400);                                        // weight
    w.U16(0);                                          // embedding permissions: installable
    w.U16(0x504C);                                     // magic
    for (int i = 0; i < 4 + 2 + 1 + 4; ++i) w.U32(0);  // unicode ranges, code-page ranges, checksum, reserved
    Name(w, familyName);
    Name(w, u"Regular");
    Name(w, u"Version 1.0");
    Name(w, familyName);
    if (version >= kEotVersion21) Name(w, u"");  // root string
    if (version == kEotVersion22) {
        w.U32(0);      // root string checksum
        w.U32(0);      // EUDC code page
        Name(w, u"");  // signature
        w.U32(0);      // EUDC flags
        w.U32(0);      // EUDC font size
    }
    for (uint8_t b : font) w.U8(flags & kEotFlagXor ? uint8_t(b ^ 0x50) : b);
    std::string out = w.Str();
    const uint32_t size = uint32_t(out.size());
    for (int i = 0; i < 4; ++i) out[size_t(i)] = char(size >> (8 * i));
    return out;
}
