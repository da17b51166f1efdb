// Saving and loading every skill use level (5,588 values) through the settings layer. The pair: both
// take levels other than the last pass's (so every save has values to write), save the same names
// and values whole as a text file the way the settings layer keeps a crash from leaving a part (under
// a lock file, into a temporary file, fsync, rename, the folder synced), then read them all back into
// the skills; the baseline does it with bare calls, one line per value. Both name each skill through
// the Lua data and ask it which skills keep a level, as the game must.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/lua_host.h"
#include "data/data_hooks.h"
#include "data/skill_queries.h"
#include "platform/registry.h"
#include "support/common/temp_dir.h"
#include "ui/skill_use_levels.h"
#include "ui/ui_shell_port.h"

namespace {

const testing_support::TempDir g_skillBenchFolder("bench-skill-levels");
const std::string kSkillBenchDir = g_skillBenchFolder.path();

void PrepareSkillBench() {
    std::filesystem::create_directories(kSkillBenchDir);
    setenv("XDG_CONFIG_HOME", kSkillBenchDir.c_str(), 1);
    platform::registry::Reload();
    g_uiShell.programKey = [] { return std::string("Software\\Bench"); };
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

// The ranges of skills with use levels, with their setters and getters.
struct LevelRange {
    int first, end;
    void (CPlayerStatus::*set)(int, int);
    int (CPlayerStatus::*get)(int) const;
};
constexpr LevelRange kLevelRanges[] = {
    {1, 5301, &CPlayerStatus::SetSkillValue, &CPlayerStatus::GetSkillValue},
    {8000, 8045, &CPlayerStatus::SetHomunSkillValue, &CPlayerStatus::GetHomunSkillValue},
    {8200, 8443, &CPlayerStatus::SetMercenarySkillValue, &CPlayerStatus::GetMercenarySkillValue}};

template <typename F>
void ForEachLevelSkill(F f) {
    for (const LevelRange& range : kLevelRanges)
        for (int id = range.first; id < range.end; ++id) f(id, range);
}

void SetLevels(int64_t pass) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    ForEachLevelSkill([&](int id, const LevelRange& range) { (status.*range.set)(id, int(1 + pass % 3)); });
}

void BM_SkillLevelsThroughSettings(benchmark::State& state) {
    PrepareSkillBench();
    int64_t pass = 0;
    for (auto _ : state) {
        SetLevels(++pass);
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
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    ForEachLevelSkill([&](int id, const LevelRange& range) {
        text += std::string(GetSkillIdName(id)) + "1=" + std::to_string((status.*range.get)(id)) + '\n';
    });
    benchmark::DoNotOptimize(write(out, text.data(), text.size()));
    fsync(out);
    close(out);
    std::rename(temp.c_str(), file.c_str());
    const int folder = open(kSkillBenchDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(folder);
    close(folder);
    close(lock);
}

void LoadBare(const std::string& file) {
    std::unordered_map<std::string, int> stored;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        stored[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    }
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    ForEachLevelSkill([&](int id, const LevelRange& range) {
        const auto found = stored.find(std::string(GetSkillIdName(id)) + "1");
        (status.*range.set)(id, found != stored.end() && IsLevelUseSkill(id) ? found->second : 0);
    });
}

void BM_SkillLevelsPlainFile(benchmark::State& state) {
    PrepareSkillBench();
    const std::string file = kSkillBenchDir + "/plain.txt";
    int64_t pass = 0;
    for (auto _ : state) {
        SetLevels(++pass);
        SaveBare(file);
        LoadBare(file);
    }
}
BENCHMARK(BM_SkillLevelsPlainFile)->Unit(benchmark::kMillisecond);

}  // namespace
