// CWeatherMgr: the map's looping weather effects and the light fade of the darkening status.
#include "effect/weather_mgr.h"

#include <iterator>

#include "actor/actor_directory_port.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

// Keeps one looping weather effect on the player and blends the scene's light. Launches take the
// player as owner and remember the effect's pointer together with the owner's id. Later calls look
// that owner up again and ask whether it still holds the effect before touching it. The light
// starts from the map's colours, UpdateTint moves it one step per call, and each change ends by
// recombining it with the ambient light.
CStaticObject<CWeatherMgr> g_weatherMgrObject;
constinit CWeatherMgr& g_weatherMgr = g_weatherMgrObject.Object();

namespace {

constexpr int32_t kPalgokPetalCount = 160;
// A tracked effect this close to its end is being stopped: no new loop starts over it.
constexpr int32_t kLoopStopFrames = 300;
// Change per UpdateTint call: fading a channel from 1.0 down to 0.5 takes about 100 calls.
constexpr float kTintStep = 0.005f;
constexpr float kDarkestLight = 0.5f;

// Index -> effect id of the fixed looping effects; 0 launches nothing.
constexpr int32_t kIndexedLoopEffects[] = {229, 230, 233, 515, 516, 592, 0, 697, 698, 945, 1045};

// Multiplies what each light leaves dark, so the result stays within 0..1 for inputs in that
// range: 0.5 with 0.5 gives 0.75.
float CombinedLight(float ambient, float light) { return 1 - (1 - ambient) * (1 - light); }

}  // namespace

void CWeatherMgr::AddMapWeather(const std::string& mapName, const std::string& kind) {
    m_mapWeather.emplace_back(mapName, kind);
}

void CWeatherMgr::StartMapWeather(const std::string& mapName) {
    if (!g_clientContext.GameOptionFlags().m_isEffectOn) return;
    // The loop does not stop at a match, so a map listed with several kinds launches each of them.
    for (const auto& [map, kind] : m_mapWeather) {
        if (map != mapName) continue;
        if (kind == "snow")
            LaunchLoop();
        else if (kind == "sakura")
            LaunchSakura();
        else if (kind == "pangsu")
            LaunchPalgok();
    }
}

CGameActor* CWeatherMgr::TakePlayerAsOwner() {
    CActorDirectoryPort* host = GetActorDirectory();
    CGameActor* player = host ? host->GetPlayer() : nullptr;
    // The flag, not the id, says whether there is an owner, since the id is set to 0 without a
    // player.
    m_hasLaunchOwner = player != nullptr;
    m_launchOwnerId = player ? player->m_gid : 0;
    return player;
}

CGameActor* CWeatherMgr::FindLaunchOwner() const {
    CActorDirectoryPort* host = GetActorDirectory();
    if (!m_hasLaunchOwner || !host) return nullptr;
    CGameActor* player = host->GetPlayer();
    return player && player->m_gid == m_launchOwnerId ? player : host->FindActor(m_launchOwnerId);
}

CQelEffect* CWeatherMgr::GetLoopEffect() const {
    const CGameActor* owner = m_loopEffect ? FindLaunchOwner() : nullptr;
    // HasEffect gets the pointer only to compare it; callers may dereference it once the owner
    // confirms it.
    return owner && owner->HasEffect(m_loopEffect) ? m_loopEffect : nullptr;
}

void CWeatherMgr::LaunchTracked(int32_t effectId) {
    // An effect with more than 300 frames left does not block a launch; the new one then takes its
    // place as the tracked one.
    if (const CQelEffect* tracked = GetLoopEffect();
        tracked && tracked->m_duration - tracked->m_frame <= kLoopStopFrames)
        return;
    CGameActor* owner = TakePlayerAsOwner();
    if (effectId == 0 || !owner) return;
    m_loopEffect = owner->LaunchEffect(effectId, Vector3d{}, 0);
}

void CWeatherMgr::LaunchLoop() { LaunchTracked(effect_ids::kSnowLoop); }
void CWeatherMgr::LaunchSakura() { LaunchTracked(effect_ids::kSakuraLoop); }

void CWeatherMgr::LaunchByIndex(int index) {
    const bool known = index >= 0 && index < static_cast<int>(std::size(kIndexedLoopEffects));
    // An unknown index becomes id 0, which still renews the launch owner but launches nothing.
    LaunchTracked(known ? kIndexedLoopEffects[index] : 0);
}

void CWeatherMgr::LaunchPalgok() {
    CGameActor* owner = TakePlayerAsOwner();
    if (!owner) return;
    owner->LaunchEffect(effect_ids::kPalgokLead, Vector3d{}, 0);
    for (int i = 0; i < kPalgokPetalCount; ++i) owner->LaunchEffect(effect_ids::kPalgokPetal, Vector3d{}, 0);
}

void CWeatherMgr::StopLoop() {
    // At frame 1000 the end becomes 1300; the 300 frames left already meet LaunchTracked's limit,
    // so new loops are refused from this moment.
    if (CQelEffect* tracked = GetLoopEffect()) tracked->m_duration = tracked->m_frame + kLoopStopFrames;
}

void CWeatherMgr::UpdateTint() {
    if (m_darken) {
        // Only x and y fade; z keeps its value, so the light shifts in colour as well as dimming.
        if (m_light.x > kDarkestLight) m_light.x -= kTintStep;
        if (m_light.y > kDarkestLight) m_light.y -= kTintStep;
    } else {
        // The test comes before the step, so a channel can pass its target by less than one step,
        // and one already above it is not lowered.
        for (auto [light, target] : {std::pair{&m_light.x, m_mapLight.x}, std::pair{&m_light.y, m_mapLight.y},
                                     std::pair{&m_light.z, m_mapLight.z}})
            if (*light < 1.0f && *light < target) *light += kTintStep;
    }
    // Drops the pointer once the owner no longer holds the effect, so a stale address is not
    // compared on later frames.
    if (m_loopEffect && !GetLoopEffect()) m_loopEffect = nullptr;
    CombineSceneLight();
}

Vector3d CWeatherMgr::GetLightDirection() {
    constexpr int kOverheadDegrees = 90;
    return {CosDeg(kOverheadDegrees) * 1000, -SinDeg(kOverheadDegrees) * 1000, 0};
}

void CWeatherMgr::SetMapLight(const Vector3d& diffuse, const Vector3d& ambient) {
    m_ambient = ambient;
    m_light = m_mapLight = diffuse;
    CombineSceneLight();
}

void CWeatherMgr::ClearTint() {
    m_darken = false;
    m_light = m_mapLight;
    CombineSceneLight();
}

void CWeatherMgr::CombineSceneLight() {
    m_sceneLight = {CombinedLight(m_ambient.x, m_light.x), CombinedLight(m_ambient.y, m_light.y),
                    CombinedLight(m_ambient.z, m_light.z)};
}
