// Writer of ".str" effect animation files.
#include "writers/effect_anim_writer.h"

#include "writers/byte_writer.h"

namespace {

void Floats(ByteWriter& out, const float* values, size_t count) {
    for (size_t i = 0; i < count; ++i) out.F32(values[i]);
}

void WriteKey(ByteWriter& out, const StrKey& key) {
    out.I32(key.frame);
    out.I32(key.type);
    const LayerState& s = key.state;
    Floats(out, s.pos, 2);
    Floats(out, s.uv, 8);
    Floats(out, s.xy, 8);
    out.F32(s.animFrame);
    out.I32(s.animType);
    out.F32(s.delay);
    out.F32(s.angle);
    Floats(out, s.color, 4);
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
    out.FixedText("", 16);
    for (const EffectAnimLayer& layer : file.layers) {
        out.I32(static_cast<int32_t>(layer.textureNames.size()));
        for (const std::string& name : layer.textureNames) out.FixedText(name, 128);
        out.I32(static_cast<int32_t>(layer.keys.size()));
        for (const StrKey& key : layer.keys) WriteKey(out, key);
    }
    return out.Str();
}
