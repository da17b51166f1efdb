// The job name and sprite-name tables, fixed entries first and script names over them.
#include <utility>

#include "context/client_context.h"
#include "context/job_name_lists.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/lua_call_loop.h"
#include "core/service_settings.h"

namespace {

constexpr size_t kJobNameCount = 25018;
constexpr size_t kSpriteIndexCount = 21068;
constexpr char kBeginner[] = "초보자";
constexpr char kUnknownJob[] = "Jellop";

void Apply(NameTable& table, std::span<const NameRange> ranges) {
    for (const NameRange& range : ranges)
        for (int i = range.first; i <= range.last && i < static_cast<int>(table.size()); ++i)
            table.Set(static_cast<size_t>(i), range.text);
}

// A table cut or grown to its size: every entry the default, then the fixed ranges over it.
void Fill(NameTable& table, size_t size, const char* defaultText, std::span<const NameRange> ranges = {}) {
    table.assign(size, defaultText);
    Apply(table, ranges);
}

// The script's text for each entry from first to last; a failed call or an answer that is no text
// keeps the entry.
void AskScript(CLuaCallLoop& loop, const char* function, NameTable& table, int first, int last) {
    loop.CallEachForText(function, first, last, [&table](int id, const char* text) {
        if (text) table.Set(static_cast<size_t>(id), text);
    });
}

}  // namespace

void CJobNameTables::InitKoreanJobNames() {
    Fill(m_jobSpriteNames, kSpriteIndexCount, kBeginner, kJobSpriteNameList);
    Fill(m_jobImfNames, kSpriteIndexCount, kBeginner, kJobImfNameList);
    m_sexNames = {"여", "남"};
    Fill(m_maleHeadNames, 100, "2", kMaleHeadNameList);
    Fill(m_femaleHeadNames, 100, "2", kFemaleHeadNameList);

    Fill(m_accessoryNames, 2000, "_햇닭모자");
    m_accessoryNames.Set(0, "");
    {
        CLuaCallLoop loop(g_clientContext.LuaDataFiles().m_luaHost.get());
        AskScript(loop, "ReqAccName", m_accessoryNames, 1, 1999);
    }
    Fill(m_jobFolderNames, kSpriteIndexCount, "초보자\\초보자", kJobFolderNameList);
    Fill(m_weaponNames, 31, "");
    {
        CLuaCallLoop loop(g_clientContext.LuaDataFiles().m_luaHost.get());
        AskScript(loop, "ReqWeaponName", m_weaponNames, 0, 30);
    }
    Fill(m_jobPaletteNames, kSpriteIndexCount, kBeginner, kJobPaletteNameList);
    if (g_serviceSettings.serviceType != 0) Apply(m_jobPaletteNames, kJobPaletteNameAbroadList);
    m_shieldSuffixes = {"", "_가드", "_둥근방패", "_쉴드", "_반짝방패"};
}

void CJobNameTables::InitJobNames() {
    Fill(m_jobNames, kJobNameCount, kUnknownJob, kJobNameList);
    Apply(m_jobNames, JobNameVariants(g_serviceSettings.serviceType));
    // The script names NPCs and monsters only; the fixed homunculus and mercenary names lie outside
    // its ranges.
    CLuaCallLoop loop(g_clientContext.LuaDataFiles().m_luaHost.get());
    for (const auto& [first, last] : {std::pair{45, 125}, {400, 999}, {1001, 3998}, {10000, 19998}})
        AskScript(loop, "ReqJobName", m_jobNames, first, last);
    g_clientContext.PlayerStatus().InitSkillValueTables();
}
