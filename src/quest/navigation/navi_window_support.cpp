// What the navigation window, the route search and the guidance take from the manager besides the
// targets: route options, grid textures, the attached world, the player's cell, cells placed on a
// map picture, and the navigation start recorded into a replay.
#include <cstdio>

#include "actor/actor_host.h"
#include "actor/game_actor.h"
#include "net/packet_builder.h"
#include "quest/navigation/navi_mgr.h"
#include "render/texture_cache.h"
#include "replay/replay_mgr.h"
#include "res/resource_cache.h"
#include "world/ground15.h"
#include "world/world.h"

namespace {

// Supplies the navigation manager with what it needs from its surroundings and converts map cells
// to picture pixels. AttachWorld and DetachWorld change the world, the ground and the path
// finder's attributes as one set, so the three agree. The remaining methods read the player or the
// map tables on demand, or write a record into a running replay.
constexpr uint16_t kNaviStartSubType = 910;
constexpr size_t kNaviStartBytes = 54, kNaviStartMapBytes = 29;

}  // namespace

// Bits 0, 1 and 2 map to the three flags: 5 is binary 101, so m_useZobe and m_usePlane are set and
// m_useScroll is cleared.
void CNaviMgr::SetRouteOptions(uint32_t bits) {
    m_useZobe = bits & 1;
    m_useScroll = (bits >> 1) & 1;
    m_usePlane = (bits >> 2) & 1;
}

void CNaviMgr::LoadGridTextures() {
    for (size_t i = 0; i < m_markTextures.size(); ++i) {
        char name[96];
        std::snprintf(name, sizeof name, "유저인터페이스\\navigation_interface\\Navi_grid_%zu.tga", i);
        m_markTextures[i] = g_textureCache.GetTexture(name);
    }
}

bool CNaviMgr::AttachWorld(CWorld* world) {
    // A refused world leaves the one attached earlier in place.
    if (!world || !world->m_attr) return false;
    m_world = world;
    // The ground is borrowed from the world, so DetachWorld has to run before the world is
    // destroyed.
    m_ground = world->m_ground.get();
    m_pathFinder.SetAttr(world->m_attr);
    return true;
}

void CNaviMgr::DetachWorld() {
    m_world = nullptr;
    m_ground = nullptr;
    m_pathFinder.SetAttr(nullptr);
}

bool CNaviMgr::GetNaviPlayerCell(int32_t& x, int32_t& y) const {
    CActorHost* host = GetActorHost();
    if (!host) return false;
    const CGameActor* player = host->GetPlayer();
    // With a host but no player, the default position is converted and the call still succeeds.
    const Vector3d at = player ? player->m_pos : Vector3d{};
    host->WorldToCell(at.x, at.z, &x, &y);
    return true;
}

std::pair<int32_t, int32_t> CNaviMgr::MapCellToPicture(const std::string& mapName, int32_t x, int32_t y,
                                                       float size) const {
    const CNavi_Map* map = FindMap(mapName);
    // The name is tried as given first, then under the name the resource cache gives for it. If
    // both fail, CellToPicture receives null and answers {-1, -1}.
    if (!map) map = FindMap(CResourceCache::GetInstance().GetGatName(mapName));
    return CellToPicture(map, x, y, size);
}

std::pair<int32_t, int32_t> CNaviMgr::CellToPicture(const CNavi_Map* map, int32_t x, int32_t y, float size) {
    // The size comes from the tables: a map without one has no scale.
    if (!map || map->m_width <= 0 || map->m_height <= 0) return {-1, -1};
    const int32_t w = map->m_width, h = map->m_height;
    // The longer side fills the picture and the shorter one is centred. For a 400 by 200 map and
    // size 200, the scale is 0.5 and offsetY is 50, so cell (100, 100) lands on (50, 100). The y
    // value is subtracted from the size because the picture's rows run the opposite way to the
    // cells.
    const float scale = size / static_cast<float>(w > h ? w : h);
    float offsetX = 0, offsetY = 0;
    if (w > h) offsetY = static_cast<float>(static_cast<int32_t>(static_cast<float>(w - h) * 0.5f * scale));
    if (w < h) offsetX = static_cast<float>(static_cast<int32_t>(static_cast<float>(h - w) * 0.5f * scale));
    return {static_cast<int32_t>(static_cast<float>(x) * scale + offsetX),
            static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(size)) -
                                 (static_cast<float>(y) * scale + offsetY))};
}

int32_t CNaviMgr::RecordNaviStart(const std::string& mapName, int32_t kind, uint8_t first, uint8_t second,
                                  int32_t v1, int32_t v2, int32_t v3) const {
    CReplayMgr* replay = GetReplayMgr();
    if (!replay->IsRecording()) return 0;
    PacketBuilder record(CReplayMgr::kUiRecordId, kNaviStartBytes);
    record.U16(2, kNaviStartSubType);
    record.U16(4, kNaviStartBytes);
    // The name field covers bytes 6 to 34, the next value starts at 36, and the last one ends at
    // byte 53, which completes the 54 bytes.
    record.Text(6, mapName, kNaviStartMapBytes);
    record.U32(36, static_cast<uint32_t>(kind));
    record.U8(40, first);
    record.U8(41, second);
    record.U32(42, static_cast<uint32_t>(v1));
    record.U32(46, static_cast<uint32_t>(v2));
    record.U32(50, static_cast<uint32_t>(v3));
    replay->RecordBuffer(record.Take(), CReplayMgr::kNoStamp, 0);
    return static_cast<int32_t>(kNaviStartBytes);
}
