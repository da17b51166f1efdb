// Fuzz target: one of the data scripts whose values the client context reads (the first byte picks
// which), loaded with the others as at start-up, then every query of those values asked.
#include <iterator>
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/skill_effects.h"
#include "fuzz_support.h"

namespace lua_data_files_fuzz {

constexpr char kFolder[] = "data/LuaFiles514/Lua Files/";
constexpr const char* kScripts[] = {
    "DataInfo/ShadowTable.lua",
    "DataInfo/WeaponTable.lua",
    "DataInfo/NpcLocationRadius.lua",
    "wndInfo.lua",
    "SkillEffectInfo/SkillEffectInfo_F.lua",
    "seekparty/party_booking_function.lua",
};
constexpr int kIds[] = {-1, 0, 1, 2, 1001, 1201, 25017, 2147483647};

}  // namespace lua_data_files_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lua_data_files_fuzz;
    if (size < 1) return 0;
    const size_t pick = data[0] % std::size(kScripts);
    fuzz::PrepareGameFolder();
    // An empty file counts as missing: what an earlier input left under another name goes.
    for (const char* script : kScripts) fuzz::PutGameFile(std::string(kFolder) + script, data, 0);
    fuzz::LoadLuaDataFilesWith(std::string(kFolder) + kScripts[pick], data + 1, size - 1);
    CLuaDataFiles& files = g_clientContext.LuaDataFiles();
    files.InitShadowFactors();
    for (int id : kIds) {
        files.GetWeaponNameByClass(id);
        files.GetRealWeaponId(id);
        files.GetNpcLocationRadius(id);
        int motion = 0;
        g_clientContext.SkillEffects().GetSkillBeginEffect(id, &motion);
    }
    files.m_luaHost.reset();
    return 0;
}
