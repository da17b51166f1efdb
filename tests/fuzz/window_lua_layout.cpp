// Fuzz target: the window layout script ("GetWindowInfo"), run where the data scripts run it; every
// window it places is made through the factory, its place kept, removed and made again from there.
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "fuzz_support.h"
#include "ui/window_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CLuaHost& host = fuzz::FreshLuaDataFiles();
    fuzz::PutGameFile("data/LuaFiles514/Lua Files/wndInfo.lua", data, size);
    LoadDataScript(host, "Lua Files\\wndInfo");
    // The four placed windows, and ids the layout may answer for although no class has them.
    for (int id : {156, 159, 181, 182, 158, -1}) {
        g_windowMgr.MakeWindow(id);
        g_windowMgr.MakeWindowByLuaInfo(id);
        g_windowMgr.SaveLuaWindowRect(id);
        g_windowMgr.DeleteLuaInfoWindow(id);
        g_windowMgr.MakeWindow(id);
    }
    g_windowMgr.RemoveAllWindows();
    g_windowMgr.ClearSavedRects();
    return 0;
}
