// CWeatherMgr: the looping weather effects of each map and the scene's light colours.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/static_object.h"
#include "math/vector3d.h"

class CGameActor;
class CQelEffect;

class CWeatherMgr {
public:
    // One "weather" entry of the client settings: a map name and a kind ("snow", "sakura", "pangsu").
    void AddMapWeather(const std::string& mapName, const std::string& kind);
    const std::vector<std::pair<std::string, std::string>>& GetMapWeather() const { return m_mapWeather; }
    // Every entry of the map, in reading order, while effects are switched on.
    void StartMapWeather(const std::string& mapName);

    // Looping effects on the player; each launch is tracked, none while the tracked one is stopping.
    void LaunchLoop();
    void LaunchSakura();
    // The fixed looping effect of an index (0-10); 6 and unknown indices launch nothing.
    void LaunchByIndex(int index);
    // Effect 301 once and 297 160 times; nothing is tracked.
    void LaunchPalgok();
    // The tracked effect ends 300 frames from now.
    void StopLoop();
    // Forgets the tracked effect, leaving it to run.
    void ClearLoop() { m_loopEffect = nullptr; }

    void SetDarken(bool on) { m_darken = on; }
    // Darkening off and the light back to the map's at once, as a move to another map starts.
    void ClearTint();
    // Once per game-mode frame: the darkening fade and the combined scene light.
    void UpdateTint();
    static Vector3d GetLightDirection();
    // The map's colours as the world file hands them over: diffuse is both the current light and
    // the target of the recovery.
    void SetMapLight(const Vector3d& diffuse, const Vector3d& ambient);

    // The tracked effect while its owner still holds it, else null.
    CQelEffect* GetLoopEffect() const;

    bool m_darken = false;
    Vector3d m_light{1.0f, 1.0f, 1.0f};
    Vector3d m_mapLight{};
    Vector3d m_ambient{};
    // 1 - (1 - ambient) * (1 - light) per channel, read by the ground and model renderers.
    Vector3d m_sceneLight{1.0f, 1.0f, 1.0f};

private:
    // The player becomes the launch owner, whatever the effect launches.
    CGameActor* TakePlayerAsOwner();
    // The launch owner looked up again by id: the actor a map change freed is never touched.
    CGameActor* FindLaunchOwner() const;
    void CombineSceneLight();
    // The launch rule of the looping effects.
    void LaunchTracked(int32_t effectId);

    std::vector<std::pair<std::string, std::string>> m_mapWeather;
    uint32_t m_launchOwnerId = 0;
    bool m_hasLaunchOwner = false;
    // Only compared until the owner confirms it still holds it.
    CQelEffect* m_loopEffect = nullptr;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CWeatherMgr> g_weatherMgrObject;
extern CWeatherMgr& g_weatherMgr;
