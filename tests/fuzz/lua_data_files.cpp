// Fuzz target: one of the data scripts whose values the client context reads (the first byte picks
// which), run as start-up runs it, then every query of those values asked.
#include <iterator>
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/skill_effects.h"
#include "core/lua_host.h"
#include "fuzz_support.h"

namespace lua_data_files_fuzz {

constexpr char kFolder[] = "data/LuaFiles514/Lua Files/";
// Each script under kFolder with the name start-up loads it by; the party booking script is taken
// with its map list, as start-up takes it.
struct Script {
    const char* file;
    const char* name;
};
constexpr Script kScripts[] = {
    {"DataInfo/ShadowTable.lua", "Lua Files\\DataInfo\\ShadowTable"},
    {"DataInfo/WeaponTable.lua", "Lua Files\\DataInfo\\WeaponTable"},
    {"DataInfo/NpcLocationRadius.lua", "Lua Files\\DataInfo\\NpcLocationRadius"},
    {"wndInfo.lua", "Lua Files\\wndInfo"},
    {"SkillEffectInfo/SkillEffectInfo_F.lua", "Lua Files\\SkillEffectInfo\\SkillEffectInfo_F"},
    {"seekparty/party_booking_function.lua", nullptr},
};
constexpr int kIds[] = {-1, 0, 1, 2, 1001, 1201, 25017, 2147483647};

}  // namespace lua_data_files_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lua_data_files_fuzz;
    if (size < 1) return 0;
    const Script& script = kScripts[data[0] % std::size(kScripts)];
    CLuaHost& host = fuzz::FreshLuaDataFiles();
    fuzz::PutGameFile(std::string(kFolder) + script.file, data + 1, size - 1);
    CLuaDataFiles& files = g_clientContext.LuaDataFiles();
    if (script.name)
        LoadDataScript(host, script.name);
    else
        files.LoadPartyBooking();
    files.InitShadowFactors();
    for (int id : kIds) {
        files.GetWeaponNameByClass(id);
        files.GetRealWeaponId(id);
        files.GetNpcLocationRadius(id);
        int motion = 0;
        g_clientContext.SkillEffects().GetSkillBeginEffect(id, &motion);
    }
    return 0;
}
