// Fuzz target: the player's key file, run where the data scripts run it, then every binding read.
#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_name.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshLuaDataFiles();
    fuzz::PutGameFile("SaveData/UserKeys.lua", data, size);
    g_clientContext.LuaDataFiles().LoadUserKeys();
    for (int list = 0; list < 4; ++list)
        for (int position = -1; position < 40; ++position) {
            g_clientContext.ChatMacros().GetHotKey(list, position);
            g_clientContext.PlayerName().GetOriginalHotKeyRow(list, position);
        }
    return 0;
}
