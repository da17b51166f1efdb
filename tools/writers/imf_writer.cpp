// Writer of ".imf" image-frame files.
#include "writers/imf_writer.h"

#include "writers/byte_writer.h"

// Writes a short header and then layers, actions and motions nested in order, with the counts of
// actions and motions ahead of them.
std::string WriteImf(const ImfFile& file) {
    ByteWriter out;
    out.F32(file.version);
    out.I32(file.unused);
    // The highest index, not the count: three layers write 2, none writes -1.
    out.I32(static_cast<int32_t>(file.layers.size()) - 1);
    for (const auto& layer : file.layers) {
        out.I32(static_cast<int32_t>(layer.size()));
        for (const auto& action : layer) {
            out.I32(static_cast<int32_t>(action.size()));
            for (const ImfMotion& m : action) {
                out.I32(m.priority);
                out.I32(m.x);
                out.I32(m.y);
            }
        }
    }
    return out.Str();
}
