// Least stand-in for the weather manager.
#include "effect/weather_mgr.h"

CStaticObject<CWeatherMgr> g_weatherMgrObject;
constinit CWeatherMgr& g_weatherMgr = g_weatherMgrObject.Object();

void CWeatherMgr::AddMapWeather(const std::string& mapName, const std::string& weatherName) {
    m_mapWeather.emplace_back(mapName, weatherName);
}
