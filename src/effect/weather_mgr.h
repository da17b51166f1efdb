// The weather manager: scene light, ambient effects and the weather of each map.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/static_object.h"

// Least stand-in until the effect framework is built: keeps the map weather pairs and notes what
// the game mode starts, launching no effect.
class CWeatherMgr {
public:
    // The ambient effect of a kind (0-10); 0 for a kind without one.
    static int AmbientEffectId(int kind);

    void AddMapWeather(const std::string& mapName, const std::string& weatherName);
    const std::vector<std::pair<std::string, std::string>>& GetMapWeather() const { return m_mapWeather; }
    // The weather the map-weather table gives the map.
    void StartMapWeather(const std::string& mapName) { m_weatherMap = mapName; }
    // The map's looping ambient effect, and letting it end.
    void LaunchLoop() { m_loopRunning = true; }
    void StopLoop() { m_loopRunning = false; }
    // Forgets the running ambient effect, so the next launch of its kind starts again.
    void ForgetRunning() { m_running = 0; }
    // The ambient effect of the kind, unless the same kind runs.
    void LaunchAmbient(int kind);
    // Effect 301 once and 297 160 times on the player.
    void LaunchFireworks() { ++m_fireworks; }

    std::string m_weatherMap;
    bool m_loopRunning = false;
    std::vector<int> m_launchedEffects;
    int m_fireworks = 0;

private:
    std::vector<std::pair<std::string, std::string>> m_mapWeather;
    int m_running = 0;  // the effect id of the running ambient effect, 0 for none
};

// Built and destroyed by the static-object list.
extern CStaticObject<CWeatherMgr> g_weatherMgrObject;
extern CWeatherMgr& g_weatherMgr;
