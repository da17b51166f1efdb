// The weather manager: scene light, ambient effects and the weather of each map.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/static_object.h"

// Least stand-in until the effect framework is built: keeps the map weather pairs only.
class CWeatherMgr {
public:
    void AddMapWeather(const std::string& mapName, const std::string& weatherName);
    const std::vector<std::pair<std::string, std::string>>& GetMapWeather() const { return m_mapWeather; }

private:
    std::vector<std::pair<std::string, std::string>> m_mapWeather;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CWeatherMgr> g_weatherMgrObject;
extern CWeatherMgr& g_weatherMgr;
