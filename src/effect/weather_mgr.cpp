// Least stand-in for the weather manager.
#include "effect/weather_mgr.h"

CWeatherMgr g_weatherMgr;

void CWeatherMgr::AddMapWeather(const std::string& mapName, const std::string& weatherName) {
    m_mapWeather.emplace_back(mapName, weatherName);
}
