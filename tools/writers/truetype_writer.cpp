// TrueType writer: the table directory and each table field by field, big-endian as the format is.
#include "writers/truetype_writer.h"

#include <cstddef>
#include <utility>

namespace {

class BigEndian {
public:
    BigEndian& U16(uint16_t v) {
        m_bytes.push_back(uint8_t(v >> 8));
        m_bytes.push_back(uint8_t(v));
        return *this;
    }
    BigEndian& U32(uint32_t v) { return U16(uint16_t(v >> 16)).U16(uint16_t(v)); }
    BigEndian& Zeros(size_t count) {
        m_bytes.insert(m_bytes.end(), count, 0);
        return *this;
    }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

uint32_t Tag(const char (&name)[5]) {
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 |
           uint32_t(uint8_t(name[2])) << 8 | uint8_t(name[3]);
}

}  // namespace

std::vector<uint8_t> WriteTinyTrueType() {
    constexpr uint16_t kUnitsPerEm = 1000;
    BigEndian glyf, head, hhea, hmtx, loca, maxp;
    glyf.U32(0);  // the one glyph is empty; the table is padding only
    head.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5).U16(0).U16(kUnitsPerEm);
    head.Zeros(16);                           // created, modified
    head.U16(0).U16(0).U16(500).U16(700);     // bounding box
    head.U16(0).U16(8).U16(2).U16(0).U16(0);  // style, smallest size, direction, short loca, glyph format
    hhea.U32(0x00010000).U16(800).U16(uint16_t(-200)).U16(0).U16(500);  // ascender, descender, gap, advance
    hhea.Zeros(22).U16(1);                                              // one horizontal metric
    hmtx.U16(500).U16(0);
    loca.U16(0).U16(0);
    maxp.U32(0x00010000).U16(1).Zeros(26);  // one glyph, no instructions
    // Sorted by tag, as the directory must be.
    std::pair<uint32_t, std::vector<uint8_t>*> tables[] = {
        {Tag("glyf"), &glyf.Bytes()}, {Tag("head"), &head.Bytes()}, {Tag("hhea"), &hhea.Bytes()},
        {Tag("hmtx"), &hmtx.Bytes()}, {Tag("loca"), &loca.Bytes()}, {Tag("maxp"), &maxp.Bytes()}};
    constexpr uint16_t kTables = 6;
    BigEndian out;
    out.U32(0x00010000).U16(kTables).U16(64).U16(2).U16(kTables * 16 - 64);
    uint32_t at = 12 + kTables * 16;
    for (const auto& [tag, bytes] : tables) {
        out.U32(tag).U32(0).U32(at).U32(uint32_t(bytes->size()));  // checksums are not checked on open
        at += uint32_t((bytes->size() + 3) & ~size_t(3));
    }
    for (const auto& [tag, bytes] : tables) {
        out.Bytes().insert(out.Bytes().end(), bytes->begin(), bytes->end());
        out.Zeros((4 - bytes->size() % 4) % 4);
    }
    return std::move(out.Bytes());
}
