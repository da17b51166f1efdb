// Writer of action files.
#include "writers/action_writer.h"

#include "writers/byte_writer.h"

namespace {

// Builds an action file in memory from an ActionFile and returns its bytes. WriteAction writes the
// header, then each action's motions through WriteMotion, which calls WriteLayer for its layers,
// and last the event names and delays. The version is passed down, and each level leaves out
// fields newer than it, so the order of writes is the file layout and must not change.
void WriteLayer(ByteWriter& out, uint16_t version, const ActLayer& layer) {
    out.I32(layer.x);
    out.I32(layer.y);
    out.I32(layer.sprIndex);
    out.I32(layer.mirror);
    if (version < 0x200) return;
    out.U8(layer.r);
    out.U8(layer.g);
    out.U8(layer.b);
    out.U8(layer.a);
    out.F32(layer.zoomX);
    if (version >= 0x204) out.F32(layer.zoomY);
    out.I32(layer.angle);
    out.I32(layer.sprType);
    if (version >= 0x205) {
        out.I32(layer.width);
        out.I32(layer.height);
    }
}

void WriteMotion(ByteWriter& out, uint16_t version, const ActMotion& motion) {
    for (int32_t v : motion.range1) out.I32(v);
    for (int32_t v : motion.range2) out.I32(v);
    out.I32(static_cast<int32_t>(motion.layers.size()));
    for (const ActLayer& layer : motion.layers) WriteLayer(out, version, layer);
    if (version >= 0x200) out.I32(motion.eventIndex);
    if (version < 0x203) return;
    out.I32(static_cast<int32_t>(motion.anchors.size()));
    for (const auto& anchor : motion.anchors) {
        // Each anchor takes 16 bytes: a zero word, then its three values.
        out.U32(0);
        for (int32_t v : anchor) out.I32(v);
    }
}

}  // namespace

std::string WriteAction(const ActionFile& action) {
    ByteWriter out;
    out.Bytes("AC");
    out.U16(action.version);
    out.U16(static_cast<uint16_t>(action.actions.size()));
    out.FixedText("", 10);
    for (const std::vector<ActMotion>& motions : action.actions) {
        out.I32(static_cast<int32_t>(motions.size()));
        for (const ActMotion& motion : motions) WriteMotion(out, action.version, motion);
    }
    if (action.version >= 0x201) {
        out.I32(static_cast<int32_t>(action.events.size()));
        for (const std::string& name : action.events) out.FixedText(name, 40);
    }
    // No count is written, so there must be exactly one delay per action: three actions with one
    // delay given write that delay and 4.0 twice.
    if (action.version >= 0x202)
        for (size_t i = 0; i < action.actions.size(); ++i)
            out.F32(i < action.delays.size() ? action.delays[i] : 4.0f);
    return out.Str();
}
