// The builder of the resource names of a player character's body parts and equipment.
#pragma once
#include <cstdint>
#include <string>

#include "core/singleton.h"

// Owns no data: every name comes from the client context's name tables or a script. An index
// outside its table gives an empty text, as a part without a resource does.
class CUIResourceMgr : public CSingleton<CUIResourceMgr> {
public:
    CUIResourceMgr();
    virtual ~CUIResourceMgr();
    CUIResourceMgr(const CUIResourceMgr&) = delete;
    CUIResourceMgr& operator=(const CUIResourceMgr&) = delete;

    std::string GetSexName(int sex) const;
    std::string GetBodyJobName(int spriteIndex) const;
    std::string GetImfJobName(int spriteIndex) const;
    std::string GetAccessoryName(int accessory) const;
    std::string GetShieldSuffix(int shieldClass) const;
    std::string GetWeaponName(int weaponClass) const;
    std::string GetRobeSpriteName(int robe) const;

    // File kind 0 gives an action file, 1 a sprite file.
    std::string GetBodySpritePath(int fileKind, int job, int sex) const;
    // A head number outside 0-29 becomes 13 in the caller's variable too.
    std::string GetHeadSpritePath(int fileKind, int, int sex, int& head) const;
    std::string GetAccessorySpritePath(int fileKind, int, int sex, int& head, int accessory) const;
    std::string GetAccessoryResPath(int fileKind, int sex, const std::string& name) const;
    std::string GetHeadPalettePath(int head, int job, int sex, int palette) const;
    std::string GetBodyPalettePath(int job, int sex, int palette) const;
    std::string GetShieldSpritePath(int fileKind, int job, int sex, int shieldClass) const;
    std::string GetRobeSpritePath(int fileKind, int job, int sex, int robe, int alternateBody) const;
    // These two take the job already folded to its sprite index; item id -1 names the weapon by
    // its class, any other by the item.
    std::string GetWeaponSpritePath(int fileKind, int spriteIndex, int sex, int weaponClass,
                                    int itemId) const;
    std::string GetWeaponGlowSpritePath(int fileKind, int spriteIndex, int sex, int weaponClass, int itemId,
                                        int glow) const;
    std::string GetImfPath(int job, int sex, int) const;

    bool ConstructedOk() const { return m_created != 0; }

private:
    std::string GetWeaponPath(int fileKind, int spriteIndex, int sex, int weaponClass, int itemId,
                              const char* glowSuffix) const;

    uint8_t m_created = 0;
};

// Deletes the instance; nothing happens without one.
void DestroyUIResourceMgr();
