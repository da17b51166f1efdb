// Node references as the saved navigation state keeps them, turned back into nodes of the graph.
// The bytes come from replay files: every field is read bounds-checked and a short record matches
// nothing.
#include "core/byte_reader.h"
#include "quest/navigation/navi_mgr.h"

namespace {

// type, sub-type, cell, name, second name and the map the node stands on.
struct NodeRef {
    int32_t type = 0, subType = 0, x = 0, y = 0;
    std::string name, secondName, mapName;
};

std::string ReadRefText(ByteReader& in) {
    const uint16_t length = in.U16();
    const uint8_t* bytes = in.Take(length);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string();
}

NodeRef ReadNodeRef(ByteReader& in) {
    NodeRef ref;
    ref.type = in.I32();
    ref.subType = in.I32();
    ref.x = in.I32();
    ref.y = in.I32();
    ref.name = ReadRefText(in);
    ref.secondName = ReadRefText(in);
    ref.mapName = ReadRefText(in);
    return ref;
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

CNavi_Object* CNaviMgr::ResolveObjectRef(std::span<const uint8_t> bytes) const {
    ByteReader in(bytes.data(), bytes.size());
    const NodeRef ref = ReadNodeRef(in);
    if (!in.Ok() || !(InRange(ref.type, 100, 198) || InRange(ref.type, 300, 398))) return nullptr;
    const CNavi_Map* map = FindMap(ref.mapName);
    if (!map) return nullptr;
    if (InRange(ref.type, 100, 104)) {
        CNavi_Object* npc = map->FindNpcAt(ref.x, ref.y);
        return npc && npc->GetName() == ref.name ? npc : nullptr;
    }
    return map->FindMonsterByName(ref.name.c_str());
}

CNavi_Link* CNaviMgr::ResolveLinkRef(std::span<const uint8_t> bytes) const {
    ByteReader in(bytes.data(), bytes.size());
    const NodeRef ref = ReadNodeRef(in);
    const int32_t targetX = in.I32(), targetY = in.I32();
    const std::string targetName = ReadRefText(in);
    if (!in.Ok() || !InRange(ref.type, 199, 299)) return nullptr;
    CNavi_Map* source = FindMap(ref.mapName);
    CNavi_Map* target = FindMap(targetName);
    if (!source || !target) return nullptr;
    const CNavi_Link probe(ref.type, ref.subType, ref.name.c_str(), ref.secondName.c_str(), ref.x, ref.y,
                           source, target, targetX, targetY);
    return source->FindEqualLink(probe);
}
