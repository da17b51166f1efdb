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
    // The steps of LoadLuaDataFiles that read what their scripts set, as it takes them.
    void LoadUserKeys();
    void LoadPartyBooking();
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

// How start-up runs one script of each kind: a data script, from "LuaFiles514\\" in the archives or
// the data folder; a disk file the client writes over at exit (name without ".lua").
bool LoadDataScript(CLuaHost& host, const char* name);
bool LoadSavedScript(CLuaHost& host, const char* name);
