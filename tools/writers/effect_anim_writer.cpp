// Writer of ".str" effect animation files.
#include "writers/effect_anim_writer.h"

#include "writers/byte_writer.h"

namespace {

// Serializes an animation as a header followed by its layers, each layer being a counted list of
// texture names and a counted list of keys. WriteKey stores a key as 124 bytes in a fixed field
// order, which the reader must share since nothing in the data names the fields.
void WriteKey(ByteWriter& out, const StrKey& key) {
    out.I32(key.frame);
    out.I32(key.type);
    const LayerState& s = key.state;
    out.Floats(s.pos, 2);
    out.Floats(s.uv, 8);
    out.Floats(s.xy, 8);
    out.F32(s.animFrame);
    out.I32(s.animType);
    out.F32(s.delay);
    out.F32(s.angle);
    out.Floats(s.color, 4);
    out.I32(s.srcBlend);
    out.I32(s.destBlend);
    out.I32(s.preset);
}

}  // namespace

std::string WriteEffectAnim(const EffectAnimFile& file) {
    ByteWriter out;
    out.U32(0);  // not examined by the reader
    out.U32(file.version);
    out.I32(file.value8);
    out.I32(file.value12);
    out.I32(static_cast<int32_t>(file.layers.size()));
    // Fills the header up to 36 bytes.
    out.FixedText("", 16);
    for (const EffectAnimLayer& layer : file.layers) {
        out.I32(static_cast<int32_t>(layer.textureNames.size()));
        for (const std::string& name : layer.textureNames) out.FixedText(name, 128);
        // One texture and two keys make a layer of 4 + 128 + 4 + 2 * 124 = 384 bytes.
        out.I32(static_cast<int32_t>(layer.keys.size()));
        for (const StrKey& key : layer.keys) WriteKey(out, key);
    }
    return out.Str();
}
