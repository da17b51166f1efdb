// The client's hot-key rows on the Lua hot-key lists, the chosen use level of any skill, and the
// weapon and accessory resources named through the UI resource manager.
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/lua_data_files.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/ui_resource_mgr.h"
#include "res/resource_cache.h"

namespace {

// List 1 keeps two rows that the client never shows.
constexpr int kHotKeyListWithHiddenRows = 1;
bool IsHiddenHotKeyRow(int row) { return row == 30 || row == 36; }

const CUIResourceMgr* HotKeyResourceMgr() { return CUIResourceMgr::GetInstance(); }

}  // namespace

int CPlayerName::CountHiddenHotKeyRows(int list, int row) const {
    if (list != kHotKeyListWithHiddenRows) return 0;
    int count = 0;
    for (int r = 30, limit = row; r < limit; ++r) {
        if (IsHiddenHotKeyRow(r)) {
            ++count;
            ++limit;
        }
    }
    return count;
}

int CPlayerName::GetOriginalHotKeyListSize2(int list, int shownRow) const {
    int row = shownRow + CountHiddenHotKeyRows(list, shownRow);
    if (list == kHotKeyListWithHiddenRows)
        while (IsHiddenHotKeyRow(row)) ++row;
    int size = 0;
    CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "GetOriginalHotKeyListSize", "d>d",
                    list + 1, &size);
    return row < size ? row : -1;
}

bool CPlayerName::ResetTheHotKey() {
    CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "ResetTheHotKey", "dddd", 1, 132, 192,
                    18);
    return CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "ResetTheHotKey", "dddd", 1, 135,
                           36, 18);
}

int CPlayerName::GetAnySkillValue(int skill) const {
    if (CIdClasses::IsHomunSkill(skill)) return g_clientContext.PlayerStatus().GetHomunSkillValue(skill);
    if (CIdClasses::IsMercenarySkill(skill))
        return g_clientContext.PlayerStatus().GetMercenarySkillValue(skill);
    return g_clientContext.PlayerStatus().GetSkillValue(skill);
}

std::string CResourceNames::GetWeaponActPath(int spriteIndex, int sex, int weaponClass, int itemId) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponSpritePath(0, spriteIndex, sex, weaponClass, itemId) : std::string();
}
std::string CResourceNames::GetWeaponSprPath(int spriteIndex, int sex, int weaponClass, int itemId) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponSpritePath(1, spriteIndex, sex, weaponClass, itemId) : std::string();
}
std::string CResourceNames::GetWeaponGlowActPath(int spriteIndex, int sex, int weaponClass, int itemId,
                                                 int glow) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponGlowSpritePath(0, spriteIndex, sex, weaponClass, itemId, glow) : std::string();
}
std::string CResourceNames::GetWeaponGlowSprPath(int spriteIndex, int sex, int weaponClass, int itemId,
                                                 int glow) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponGlowSpritePath(1, spriteIndex, sex, weaponClass, itemId, glow) : std::string();
}
CRes* CResourceNames::LoadAccessoryAct(int sex, const std::string& name) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? CResourceCache::GetInstance().Get(mgr->GetAccessoryResPath(0, sex, name).c_str()) : nullptr;
}
CRes* CResourceNames::LoadAccessorySpr(int sex, const std::string& name) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? CResourceCache::GetInstance().Get(mgr->GetAccessoryResPath(1, sex, name).c_str()) : nullptr;
}
