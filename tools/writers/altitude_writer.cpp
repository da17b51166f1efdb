// Writer of ".gat" altitude files.
#include "writers/altitude_writer.h"

#include "writers/byte_writer.h"

// Writes an altitude grid as a 14-byte header (signature, version, size) and 20 bytes for each
// cell, four heights and then the type.
std::string WriteAltitude(const AltitudeMap& map) {
    ByteWriter out;
    out.Bytes("DPAT");
    out.U8(map.major);
    out.U8(map.minor);
    out.I32(map.width);
    out.I32(map.height);
    for (const AltitudeCell& cell : map.cells) {
        for (float h : cell.h) out.F32(h);
        out.I32(cell.type);
    }
    return out.Str();
}

AltitudeMap FlatAltitude(int32_t width, int32_t height, float h) {
    AltitudeMap map;
    map.width = width;
    map.height = height;
    // Both sides are widened before multiplying, so a large grid does not overflow int32_t.
    map.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), AltitudeCell{{h, h, h, h}, 0});
    return map;
}
