// Fuzz target: the player's option file, run where the data scripts run it, its values taken and the
// file written back as at exit.
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/options.h"
#include "core/lua_host.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CLuaHost& host = fuzz::FreshLuaDataFiles();
    fuzz::PutGameFile("SaveData/OptionInfo.lua", data, size);
    LoadSavedScript(host, "SaveData\\OptionInfo");
    g_clientContext.Options().LoadOptions();
    g_clientContext.Options().SaveOptions();
    return 0;
}
