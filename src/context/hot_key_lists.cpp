// The client's hot-key rows on the Lua hot-key lists, the chosen use level of any skill, and the
// weapon and accessory resources named through the UI resource manager.
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/ui_resource_mgr.h"
#include "res/resource_cache.h"

namespace {

// List 1 keeps two rows that the client never shows.
constexpr int kHotKeyListWithHiddenRows = 1;
bool IsHiddenHotKeyRow(int row) { return row == 30 || row == 36; }

const CUIResourceMgr* HotKeyResourceMgr() { return CUIResourceMgr::GetInstance(); }

}  // namespace

int CClientContext::CountHiddenHotKeyRows(int list, int row) const {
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

int CClientContext::GetOriginalHotKeyListSize2(int list, int shownRow) const {
    int row = shownRow + CountHiddenHotKeyRows(list, shownRow);
    if (list == kHotKeyListWithHiddenRows)
        while (IsHiddenHotKeyRow(row)) ++row;
    int size = 0;
    CallLuaFunction(LuaDataFiles().m_luaHost.get(), "GetOriginalHotKeyListSize", "d>d", list + 1, &size);
    return row < size ? row : -1;
}

bool CClientContext::ResetTheHotKey() {
    CallLuaFunction(LuaDataFiles().m_luaHost.get(), "ResetTheHotKey", "dddd", 1, 132, 192, 18);
    return CallLuaFunction(LuaDataFiles().m_luaHost.get(), "ResetTheHotKey", "dddd", 1, 135, 36, 18);
}

int CClientContext::GetAnySkillValue(int skill) const {
    if (IsHomunSkill(skill)) return GetHomunSkillValue(skill);
    if (IsMercenarySkill(skill)) return GetMercenarySkillValue(skill);
    return GetSkillValue(skill);
}

std::string CClientContext::GetWeaponActPath(int spriteIndex, int sex, int weaponClass, int itemId) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponSpritePath(0, spriteIndex, sex, weaponClass, itemId) : std::string();
}
std::string CClientContext::GetWeaponSprPath(int spriteIndex, int sex, int weaponClass, int itemId) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponSpritePath(1, spriteIndex, sex, weaponClass, itemId) : std::string();
}
std::string CClientContext::GetWeaponGlowActPath(int spriteIndex, int sex, int weaponClass, int itemId,
                                                 int glow) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponGlowSpritePath(0, spriteIndex, sex, weaponClass, itemId, glow) : std::string();
}
std::string CClientContext::GetWeaponGlowSprPath(int spriteIndex, int sex, int weaponClass, int itemId,
                                                 int glow) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? mgr->GetWeaponGlowSpritePath(1, spriteIndex, sex, weaponClass, itemId, glow) : std::string();
}
CRes* CClientContext::LoadAccessoryAct(int sex, const std::string& name) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? CResourceCache::GetInstance().Get(mgr->GetAccessoryResPath(0, sex, name).c_str()) : nullptr;
}
CRes* CClientContext::LoadAccessorySpr(int sex, const std::string& name) const {
    const CUIResourceMgr* mgr = HotKeyResourceMgr();
    return mgr ? CResourceCache::GetInstance().Get(mgr->GetAccessoryResPath(1, sex, name).c_str()) : nullptr;
}
