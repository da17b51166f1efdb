// Least stand-in for the weather manager.
#include "effect/weather_mgr.h"

#include <iterator>

CStaticObject<CWeatherMgr> g_weatherMgrObject;
constinit CWeatherMgr& g_weatherMgr = g_weatherMgrObject.Object();

void CWeatherMgr::AddMapWeather(const std::string& mapName, const std::string& weatherName) {
    m_mapWeather.emplace_back(mapName, weatherName);
}

int CWeatherMgr::AmbientEffectId(int kind) {
    static constexpr int kEffects[] = {229, 230, 233, 515, 516, 592, 0, 697, 698, 945, 1045};
    return kind >= 0 && kind < static_cast<int>(std::size(kEffects)) ? kEffects[kind] : 0;
}

// Least stand-in until effects run out: a launched kind runs until it is forgotten.
void CWeatherMgr::LaunchAmbient(int kind) {
    const int effect = AmbientEffectId(kind);
    if (effect == 0 || effect == m_running) return;
    m_running = effect;
    m_launchedEffects.push_back(effect);
}
