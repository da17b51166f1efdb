// Writer of ".ebm" guild emblem files.
#include "writers/emblem_writer.h"

#include <zlib.h>

// Compresses into a buffer of compressBound's worst-case size, then trims it to the length that
// compress stored back.
std::string WriteEmblem(std::string_view bmp) {
    uLongf length = compressBound(static_cast<uLong>(bmp.size()));
    std::string out(length, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(bmp.data()),
             static_cast<uLong>(bmp.size()));
    out.resize(length);
    return out;
}
