// Saving and loading every skill use level (5,588 values) through the settings layer. The pair: both
// save the same names and values whole as a text file the way the settings layer keeps a crash from
// leaving a part (under a lock file, into a temporary file, fsync, rename, the folder synced), then
// read them all back; the baseline does it with bare calls, one line per value.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/lua_host.h"
#include "data/data_hooks.h"
#include "platform/registry.h"
#include "support/common/temp_dir.h"
#include "ui/skill_use_levels.h"
#include "ui/ui_services.h"

namespace {

const testing_support::TempDir g_skillBenchFolder("bench-skill-levels");
const std::string kSkillBenchDir = g_skillBenchFolder.path();

void PrepareSkillBench() {
    std::filesystem::create_directories(kSkillBenchDir);
    setenv("XDG_CONFIG_HOME", kSkillBenchDir.c_str(), 1);
    platform::registry::Reload();
    g_uiServices.programKey = [] { return std::string("Software\\Bench"); };
    g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
    g_clientContext.LuaDataFiles().m_luaHost->Open();
    const char script[] =
        "function GetSkillIdName(id) return 'SKILL_' .. id end\n"
        "function IsLevelUseSkill(id) return true end\n";
    g_clientContext.LuaDataFiles().m_luaHost->RunChunk("bench", reinterpret_cast<const uint8_t*>(script),
                                                       sizeof(script) - 1);
    DataHooks hooks = GetDataHooks();
    hooks.scriptHost = [] { return g_clientContext.LuaDataFiles().m_luaHost.get(); };
    SetDataHooks(hooks);
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    status.InitSkillValueTables();
    for (int id = 1; id <= 5300; ++id) status.SetSkillValue(id, 3);
    for (int id = 8000; id < 8045; ++id) status.SetHomunSkillValue(id, 2);
    for (int id = 8200; id < 8443; ++id) status.SetMercenarySkillValue(id, 1);
}

void BM_SkillLevelsThroughSettings(benchmark::State& state) {
    PrepareSkillBench();
    for (auto _ : state) {
        SaveSkillUseLevels(1);
        platform::registry::Reload();
        LoadSkillUseLevels(1);
    }
}
BENCHMARK(BM_SkillLevelsThroughSettings)->Unit(benchmark::kMillisecond);

void SaveBare(const std::string& file) {
    const int lock = open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    flock(lock, LOCK_EX);
    std::string temp = file + ".XXXXXX";
    const int out = mkstemp(temp.data());
    std::string text;
    for (int id = 1; id < 8443; ++id)
        if (id < 5301 || (id >= 8000 && id < 8045) || id >= 8200)
            text += "SKILL_" + std::to_string(id) +
                    "1=" + std::to_string(g_clientContext.PlayerStatus().GetSkillValue(id)) + '\n';
    benchmark::DoNotOptimize(write(out, text.data(), text.size()));
    fsync(out);
    close(out);
    std::rename(temp.c_str(), file.c_str());
    const int folder = open(kSkillBenchDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(folder);
    close(folder);
    close(lock);
}

void BM_SkillLevelsPlainFile(benchmark::State& state) {
    PrepareSkillBench();
    const std::string file = kSkillBenchDir + "/plain.txt";
    for (auto _ : state) {
        SaveBare(file);
        std::ifstream in(file);
        std::string line;
        int64_t sum = 0;
        while (std::getline(in, line)) sum += std::atoi(line.c_str() + line.find('=') + 1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SkillLevelsPlainFile)->Unit(benchmark::kMillisecond);

}  // namespace
