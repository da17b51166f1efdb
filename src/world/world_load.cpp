// CWorld's map loading: the world, altitude and ground files, the near models, the water, the map's
// placed effects and sounds, and the player.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "actor/map_maker_msgs.h"
#include "actor/map_makers.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/error_box.h"
#include "core/mode_msgs.h"
#include "effect/framework/effect_mgr.h"
#include "effect/weather_mgr.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "res/ground_res.h"
#include "res/resource_cache.h"
#include "res/scene_light.h"
#include "res/sound_mode.h"
#include "res/world_res.h"
#include "world/ground15.h"
#include "world/load_trace.h"
#include "world/model_instance.h"
#include "world/world.h"
#include "world/world_owner.h"

namespace {

// Placements farther than this from the player's start are left to the loading thread.
constexpr float kNearModelDistance = 200.0f;

// The world file the owner names, or null.
C3dWorldRes* OwnersWorldFile(CWorldOwner* owner) {
    const auto* name =
        owner ? reinterpret_cast<const char*>(owner->SendMsg(mode_msgs::kMapName, 0, 0, 0, 0)) : nullptr;
    return name ? dynamic_cast<C3dWorldRes*>(CResourceCache::GetInstance().Get(name)) : nullptr;
}

bool FailLoad(std::string_view text) {
    ShowErrorBox(text);
    return false;
}

// The file's float truncated to a whole number; values past the int range are held at its ends
// first, and NaN gives 0.
int32_t TruncateFileFloat(float v) {
    if (std::isnan(v)) return 0;
    if (v <= -2147483648.0f) return INT32_MIN;
    if (v >= 2147483648.0f) return INT32_MAX;
    return static_cast<int32_t>(v);
}

// A maker object handed its record.
template <typename Maker, typename Record>
CGameObject* MakeMaker(const Record& record) {
    auto* maker = new Maker;
    SendMakerRecord(*maker, record);
    return maker;
}

}  // namespace

void CWorld::LoadWorld() {
    m_loaded = false;
    C3dWorldRes* map = OwnersWorldFile(m_gameMode);
    if (!map) {
        FailLoad("world에 NULL값이 들어왔습니다");
        return;
    }
    m_storedQuadTree = map->m_quadTree.get();
    m_gameMode->SetMapBounds(map->m_bounds[2], map->m_bounds[3], map->m_bounds[0], map->m_bounds[1]);
    m_mapLight = {map->m_lightDirection, map->m_diffuse, map->m_ambient};
    if (g_sceneRendererState.renderer)
        g_sceneRendererState.renderer->SetDirectionalLight(m_mapLight.direction, m_mapLight.diffuse,
                                                           m_mapLight.ambient);
    g_weatherMgr.SetMapLight(SceneLightColours.diffuse, SceneLightColours.ambient);
    if (!LoadGridAndGround(*map)) return;
    PlaceModels(*map);
    BuildQuadTree();
    CreateMapEffects();
    m_ground->PostBuild();
    m_ground->SetWater(map->m_waterLevel, map->m_waterType, map->m_waterTextureCycle,
                       TruncateFileFloat(map->m_wavePitch), TruncateFileFloat(map->m_waveSpeed),
                       map->m_waveHeight);
    m_insertIndex = static_cast<int32_t>(m_instanceCount);
    StartLoadThread();
    CreatePlayer();
    TraceLoad("Load Model :: Early Model Load Complete");
    m_loaded = true;
}

bool CWorld::LoadGridAndGround(const C3dWorldRes& map) {
    CResourceCache& cache = CResourceCache::GetInstance();
    if (map.m_attrFile.empty()) return FailLoad("attr 파일이 rsw 내에 지정되어 있지 않습니다");
    m_attr = dynamic_cast<C3dAttr*>(cache.Get(map.m_attrFile.c_str()));
    if (!m_attr) return FailLoad("attr 파일 읽기에 실패");
    m_attr->m_cellSize = 5;
    if (map.m_groundFile.empty()) return FailLoad("gnd 파일이 rsw 내에 지정되어 있지 않습니다");
    auto* source = dynamic_cast<CGndRes*>(cache.Get(map.m_groundFile.c_str()));
    if (!source) return FailLoad("ground에 NULL이 들어왔습니다.");
    if (!source->m_loaded) return FailLoad("맵이 옛 버젼입니다");
    m_ground = std::make_unique<C3dGround15>();
    m_ground->Build(*source, m_mapLight.direction, m_mapLight.diffuse, m_mapLight.ambient);
    m_ground->m_attributes = m_attr;
    cache.Unload(source);  // the ground keeps what it needs
    return true;
}

void CWorld::PlaceModels(const C3dWorldRes& map) {
    const size_t n = map.m_models.size();
    m_instances.clear();
    m_instances.resize(n);  // a slot for every placement: the loading thread never reallocates
    m_instanceCount = 0;
    const Vector3d start = StartPoint();
    int64_t lastPercent = -1;
    for (size_t k = 1; k <= n; ++k) {
        const auto percent = static_cast<int64_t>(100 * k / n);
        if (percent != lastPercent) m_gameMode->ShowLoadProgress(static_cast<int32_t>(percent));
        lastPercent = percent;
        const WorldModelRecord& placement = map.m_models[k - 1];
        Vector3d offset;
        Vector3d::Subtract(offset, placement.position, start);
        // A NaN distance is not far: such a placement is made (and placed nowhere) at once.
        const float distance = offset.Length();
        if (distance > kNearModelDistance) {
            m_deferred.emplace_back(distance, &placement);
        } else if (auto instance = MakeInstance(placement)) {
            m_instances[m_instanceCount++] = std::move(instance);
        }
    }
}

Vector3d CWorld::StartPoint() const {
    Vector3d point;
    if (m_gameMode)
        m_gameMode->CellToWorld(g_clientContext.PlayerStatus().GetStartX(),
                                g_clientContext.PlayerStatus().GetStartY(), point.x, point.z);
    return point;
}

void CWorld::CreatePlayer() {
    m_player = new CPlayer;
    // The player stands on the grid at the start cell of the zone entry until its first move.
    m_player->m_pos = StartPoint();
    m_player->m_pos.y = m_attr ? m_attr->GetHeight(m_player->m_pos.x, m_player->m_pos.z) : 0.0f;
    m_ownedObjects.push_back(m_player);
}

void CWorld::CreateMapEffects() {
    const C3dWorldRes* map = OwnersWorldFile(m_gameMode);
    if (!map) return;
    CEffectMgr* effects = CEffectMgr::GetInstance();
    for (const auto& effect : map->m_effects) {
        if (effects && effects->IsRegistered(effect.effectId))
            effects->CreateEffect(0, effect.effectId, effect.position.x, effect.position.y, effect.position.z,
                                  0);
        else
            m_ownedObjects.push_back(MakeMaker<CEffectMaker>(effect));
    }
    if (effects) effects->LoadEffectScripts();
    if (g_soundOn == 0) return;
    for (const auto& sound : map->m_sounds) m_ownedObjects.push_back(MakeMaker<CSoundMaker>(sound));
}
