// The client context's resource names: name-table texts and the forwarders to the path builders.
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/resource_names.h"
#include "context/ui_resource_mgr.h"

namespace {

std::string ResPathTableText(const NameTable& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)]
                                                                   : std::string();
}

// The builders answer nothing before the manager exists (tools, early start-up).
const CUIResourceMgr* ResPathBuilder() { return CUIResourceMgr::GetInstance(); }

}  // namespace

std::string CJobNameTables::GetSexName(int sex) const { return ResPathTableText(m_sexNames, sex); }
std::string CJobNameTables::GetBodyJobName(int spriteIndex) const {
    return ResPathTableText(m_jobSpriteNames, spriteIndex);
}
std::string CJobNameTables::GetAccessoryName(int accessory) const {
    return ResPathTableText(m_accessoryNames, accessory);
}
std::string CJobNameTables::GetShieldSuffix(int shieldClass) const {
    return ResPathTableText(m_shieldSuffixes, shieldClass);
}
std::string CJobNameTables::GetWeaponName(int weaponClass) {
    return ResPathTableText(m_weaponNames, g_clientContext.LuaDataFiles().GetRealWeaponId(weaponClass));
}

void CResourceNames::DefaultHeadPalette(int& head, int job) {
    if (head == 0) head = job >= 1 && job <= 6 ? job + 1 : 1;
}

std::string CResourceNames::GetBodyActPath(int job, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetBodySpritePath(0, job, sex) : std::string();
}
std::string CResourceNames::GetBodySprPath(int job, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetBodySpritePath(1, job, sex) : std::string();
}
std::string CResourceNames::GetHeadActPath(int& head, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetHeadSpritePath(0, 0, sex, head) : std::string();
}
std::string CResourceNames::GetHeadSprPath(int& head, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetHeadSpritePath(1, 0, sex, head) : std::string();
}
std::string CResourceNames::GetImfPath(int job, int sex, int value) const {
    return ResPathBuilder() ? ResPathBuilder()->GetImfPath(job, sex, value) : std::string();
}
std::string CResourceNames::GetAccessoryActPath(int sex, int accessory, int& head, int value) const {
    return ResPathBuilder() ? ResPathBuilder()->GetAccessorySpritePath(0, value, sex, head, accessory)
                            : std::string();
}
std::string CResourceNames::GetAccessorySprPath(int sex, int accessory, int& head, int value) const {
    return ResPathBuilder() ? ResPathBuilder()->GetAccessorySpritePath(1, value, sex, head, accessory)
                            : std::string();
}
std::string CResourceNames::GetHeadPalettePath(int head, int sex, int palette, int job) const {
    return ResPathBuilder() ? ResPathBuilder()->GetHeadPalettePath(head, job, sex, palette) : std::string();
}
std::string CResourceNames::GetBodyPalettePath(int job, int sex, int palette) const {
    return ResPathBuilder() ? ResPathBuilder()->GetBodyPalettePath(job, sex, palette) : std::string();
}
std::string CResourceNames::GetShieldActPath(int job, int sex, int shield) const {
    return ResPathBuilder() ? ResPathBuilder()->GetShieldSpritePath(0, job, sex, shield) : std::string();
}
std::string CResourceNames::GetShieldSprPath(int job, int sex, int shield) const {
    return ResPathBuilder() ? ResPathBuilder()->GetShieldSpritePath(1, job, sex, shield) : std::string();
}
std::string CResourceNames::GetRobeActPath(int job, int sex, int robe, int alternateBody) const {
    return ResPathBuilder() ? ResPathBuilder()->GetRobeSpritePath(0, job, sex, robe, alternateBody)
                            : std::string();
}
std::string CResourceNames::GetRobeSprPath(int job, int sex, int robe, int alternateBody) const {
    return ResPathBuilder() ? ResPathBuilder()->GetRobeSpritePath(1, job, sex, robe, alternateBody)
                            : std::string();
}
