// Thai word lexicon writer.
#include "writers/thai_lexicon_writer.h"

#include "writers/byte_writer.h"

// Puts a header of 256 + 4 + 5 * 4 = 280 bytes before the packed data; its third 32-bit field is a
// check value, so 10 words and 30 nodes give 50 with no skew.
std::string WriteThaiLexicon(const ThaiLexiconHeader& header, std::string_view packedData) {
    ByteWriter w;
    w.FixedText("", 256);
    w.U8(255);
    w.U8(2);
    w.U8(2);
    w.U8(0);
    w.U32(header.wordCount);
    w.U32(header.nodeCount);
    w.U32(header.nodeCount + 2 * header.wordCount + static_cast<uint32_t>(header.checkSkew));
    w.U32(header.lengthOverride >= 0 ? static_cast<uint32_t>(header.lengthOverride)
                                     : static_cast<uint32_t>(packedData.size()));
    w.U32(1);
    w.Bytes(packedData);
    return w.Str();
}
