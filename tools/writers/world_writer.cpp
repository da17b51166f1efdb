// Writer of ".rsw" world files.
#include "writers/world_writer.h"

#include "writers/byte_writer.h"

namespace {

// Turns a world map into the bytes of its file: header, object count, objects and, in version 2.1,
// the quadtree. Each object is dispatched by its variant type to an overload that writes a type
// number and then the fields. The map's version decides which fields appear, and the order of the
// writes is the file layout. Tree values come from a separate recursive split, and are written
// only if the caller has put them in the map.
struct Writer {
    const WorldMap& map;
    ByteWriter& out;

    // Fields marked "from 1.n": major 1 with minor at least n, or major 2.
    bool From(uint8_t minor) const { return (map.major == 1 && map.minor >= minor) || map.major == 2; }
    void Floats(const float* v, int n) {
        for (int i = 0; i < n; ++i) out.F32(v[i]);
    }

    void operator()(const WorldModel& m) {
        out.I32(1);
        if (From(3)) {
            out.FixedText(m.name, 40);
            out.I32(m.animType);
            out.F32(m.animSpeed);
            out.I32(m.blockType);
        }
        out.FixedText(m.fileName, 80);
        out.FixedText(m.nodeName, 80);
        Floats(m.position, 3);
        Floats(m.rotation, 3);
        Floats(m.scale, 3);
    }
    void operator()(const WorldLight& l) {
        out.I32(2);
        for (int i = 0; i < 108; ++i) out.U8(l.fill);
    }
    void operator()(const WorldSound& s) {
        out.I32(3);
        out.FixedText(s.name, 80);
        out.FixedText(s.waveName, 80);
        Floats(s.position, 3);
        out.F32(s.volume);
        out.I32(s.width);
        out.I32(s.height);
        out.F32(s.range);
        if (map.major >= 2) out.F32(s.cycle);
    }
    void operator()(const WorldEffect& e) {
        out.I32(4);
        out.FixedText(e.name, 80);
        Floats(e.position, 3);
        out.I32(e.effectId);
        out.F32(e.interval);
        Floats(e.params, 4);
    }
    void operator()(const WorldUnknown& u) { out.I32(u.type); }

    void Header() {
        out.Bytes("DPSW");
        out.U8(map.major);
        out.U8(map.minor);
        out.FixedText(map.name, 40);
        out.FixedText(map.groundFile, 40);
        if (From(4)) out.FixedText(map.attrFile, 40);
        out.FixedText(map.sourceFile, 40);
        if (From(3)) out.F32(map.waterLevel);
        if (From(8)) {
            out.I32(map.waterType);
            out.F32(map.waveHeight);
            out.F32(map.waveSpeed);
            out.F32(map.wavePitch);
        }
        if (From(9)) out.I32(map.waterTextureCycle);
        if (From(5)) {
            out.I32(map.lightLongitude);
            out.I32(map.lightLatitude);
            Floats(map.diffuse, 3);
            Floats(map.ambient, 3);
        }
        // Four zero bytes that come with 1.7 but stand before the bounds of 1.6, so the header's
        // order is not the order of versions.
        if (From(7)) out.I32(0);
        if (From(6))
            for (int32_t b : map.bounds) out.I32(b);
    }
};

// Stores a node before its children, then takes the low z pair and the high z pair, low x first in
// each. The y range passes down unchanged.
void AddNode(std::vector<QuadTreeNodeValues>& out, float minX, float maxX, float minZ, float maxZ, float minY,
             float maxY, int depth) {
    const float cx = (minX + maxX) * 0.5f, cz = (minZ + maxZ) * 0.5f;
    const float cy = (minY + maxY) * 0.5f;
    // For x from -500 to 500 the centre is 0 and the half extent 500; the first child spans -500
    // to 0, with centre -250 and half extent 250.
    out.push_back({maxX, maxY, maxZ, minX, minY, minZ, maxX - cx, maxY - cy, maxZ - cz, cx, cy, cz});
    if (depth == 5) return;
    AddNode(out, minX, cx, minZ, cz, minY, maxY, depth + 1);
    AddNode(out, cx, maxX, minZ, cz, minY, maxY, depth + 1);
    AddNode(out, minX, cx, cz, maxZ, minY, maxY, depth + 1);
    AddNode(out, cx, maxX, cz, maxZ, minY, maxY, depth + 1);
}

}  // namespace

std::string WriteWorld(const WorldMap& map) {
    ByteWriter out;
    Writer writer{map, out};
    writer.Header();
    out.I32(static_cast<int32_t>(map.objects.size()));
    for (const WorldObject& object : map.objects) std::visit(writer, object);
    // No node count goes before the tree; a full one adds 1365 * 48 = 65520 bytes.
    if (map.major == 2 && map.minor == 1)
        for (const QuadTreeNodeValues& node : map.quadTree) writer.Floats(node.data(), 12);
    return out.Str();
}

std::vector<QuadTreeNodeValues> BuildQuadTreeValues(float minX, float maxX, float minZ, float maxZ,
                                                    float minY, float maxY) {
    std::vector<QuadTreeNodeValues> nodes;
    // Levels 0 to 5 hold 1 + 4 + 16 + 64 + 256 + 1024 = 1365 nodes, so a change to the depth limit
    // in AddNode changes this sum.
    nodes.reserve(1365);
    AddNode(nodes, minX, maxX, minZ, maxZ, minY, maxY, 0);
    return nodes;
}
