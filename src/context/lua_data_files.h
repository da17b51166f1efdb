// The one Lua host of the program with the data files loaded into it, and the queries the client
// context asks of their scripts.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/lua_host.h"

class CLuaDataFiles {
public:
    void LoadLuaDataFiles();
    void LoadNaviScripts();
    void InitShadowFactors();
    std::string GetWeaponNameByClass(int itemId);
    int GetRealWeaponId(int weaponId);
    float GetNpcLocationRadius(int jobId);
    CLuaHost* GetLuaHost() const { return m_luaHost.get(); }

    // Null until the data files are loaded.
    std::unique_ptr<CLuaHost> m_luaHost;
    // Set by the data files: chat windows may be dragged.
    uint8_t m_canDragWnd = 0;
    // The shadow size of each job.
    std::map<int, float> m_shadowFactors;
};
