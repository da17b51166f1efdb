// The lookups of the job and sprite name tables: a copy of an entry, or an empty text outside
// the table.
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"

namespace {

std::string NameTableText(const NameTable& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)]
                                                                   : std::string();
}

}  // namespace

std::string CJobNameTables::GetSexName(int sex) const { return NameTableText(m_sexNames, sex); }

std::string CJobNameTables::GetBodyJobName(int spriteIndex) const {
    return NameTableText(m_jobSpriteNames, spriteIndex);
}

std::string CJobNameTables::GetAccessoryName(int accessory) const {
    return NameTableText(m_accessoryNames, accessory);
}

std::string CJobNameTables::GetShieldSuffix(int shieldClass) const {
    return NameTableText(m_shieldSuffixes, shieldClass);
}

std::string CJobNameTables::GetWeaponName(int weaponClass) {
    return NameTableText(m_weaponNames, g_clientContext.LuaDataFiles().GetRealWeaponId(weaponClass));
}

// Job ids come from the server: one outside the table names nothing.
const char* CJobNameTables::GetTextTableEntry(int job) const {
    return job >= 0 && static_cast<size_t>(job) < m_jobNames.size()
               ? m_jobNames[static_cast<size_t>(job)].c_str()
               : "";
}

std::string CJobNameTables::GetJobDisplayName(int job) const {
    const auto found = m_jobNameTable.find(job);
    return found != m_jobNameTable.end() ? found->second : GetTextTableEntry(job);
}

std::string CJobNameTables::GetNameTableText(int spriteIndex) const {
    return NameTableText(m_jobImfNames, spriteIndex);
}
