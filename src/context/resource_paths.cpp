// The forwarders to the path builders of a character's body parts and equipment, and the loads of
// accessory resources by name.
#include "context/resource_names.h"
#include "context/ui_resource_mgr.h"
#include "res/resource_cache.h"

namespace {

// The builders answer nothing before the manager exists (tools, early start-up).
const CUIResourceMgr* ResPathBuilder() { return CUIResourceMgr::GetInstance(); }

}  // namespace

// Fills in only a head of 0 and leaves any other value as the caller set it. Jobs 1 to 6 give 2 to
// 7, so job 3 gives head 4; job 0, negative jobs and jobs above 6 all give 1.
void CResourceNames::DefaultHeadPalette(int& head, int job) {
    if (head == 0) head = job >= 1 && job <= 6 ? job + 1 : 1;
}

// The builder's first argument picks the resource: 0 for the act path, 1 for the spr path, here
// and in the other Act and Spr pairs. Both methods of a pair must pass the same remaining
// arguments, or the two paths would describe different looks. While no manager exists the answer
// is an empty string, so callers have to be ready for one.
std::string CResourceNames::GetBodyActPath(int job, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetBodySpritePath(0, job, sex) : std::string();
}
std::string CResourceNames::GetBodySprPath(int job, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetBodySpritePath(1, job, sex) : std::string();
}
// The method is const, but head is the caller's own variable: a builder that takes it by reference
// can change it. Without a manager it stays untouched. The second argument is a fixed 0, as no job
// is passed in here.
std::string CResourceNames::GetHeadActPath(int& head, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetHeadSpritePath(0, 0, sex, head) : std::string();
}
std::string CResourceNames::GetHeadSprPath(int& head, int sex) const {
    return ResPathBuilder() ? ResPathBuilder()->GetHeadSpritePath(1, 0, sex, head) : std::string();
}
std::string CResourceNames::GetImfPath(int job, int sex, int value) const {
    return ResPathBuilder() ? ResPathBuilder()->GetImfPath(job, sex, value) : std::string();
}
// The arguments change places on the way: value moves to the front and accessory to the end. They
// are all ints, so the compiler would not notice a swap.
std::string CResourceNames::GetAccessoryActPath(int sex, int accessory, int& head, int value) const {
    return ResPathBuilder() ? ResPathBuilder()->GetAccessorySpritePath(0, value, sex, head, accessory)
                            : std::string();
}
std::string CResourceNames::GetAccessorySprPath(int sex, int accessory, int& head, int value) const {
    return ResPathBuilder() ? ResPathBuilder()->GetAccessorySpritePath(1, value, sex, head, accessory)
                            : std::string();
}
// The job comes last here but second in the builder's call. All four are ints, so check the order
// by hand when changing either side.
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

// The sprite index goes where the shield and robe builders take the job, so it is the caller's
// task to have worked it out from the job beforehand if the two differ.
std::string CResourceNames::GetWeaponActPath(int spriteIndex, int sex, int weaponClass, int itemId) const {
    const CUIResourceMgr* mgr = ResPathBuilder();
    return mgr ? mgr->GetWeaponSpritePath(0, spriteIndex, sex, weaponClass, itemId) : std::string();
}

std::string CResourceNames::GetWeaponSprPath(int spriteIndex, int sex, int weaponClass, int itemId) const {
    const CUIResourceMgr* mgr = ResPathBuilder();
    return mgr ? mgr->GetWeaponSpritePath(1, spriteIndex, sex, weaponClass, itemId) : std::string();
}

// Passes the same arguments in the same order as the plain weapon path, with the glow added at the
// end.
std::string CResourceNames::GetWeaponGlowActPath(int spriteIndex, int sex, int weaponClass, int itemId,
                                                 int glow) const {
    const CUIResourceMgr* mgr = ResPathBuilder();
    return mgr ? mgr->GetWeaponGlowSpritePath(0, spriteIndex, sex, weaponClass, itemId, glow) : std::string();
}

std::string CResourceNames::GetWeaponGlowSprPath(int spriteIndex, int sex, int weaponClass, int itemId,
                                                 int glow) const {
    const CUIResourceMgr* mgr = ResPathBuilder();
    return mgr ? mgr->GetWeaponGlowSpritePath(1, spriteIndex, sex, weaponClass, itemId, glow) : std::string();
}

// Builds the path from the accessory's name and asks the shared cache for it. The path is a
// temporary string that lives until the end of the full expression, so the pointer from c_str()
// holds just for the Get call. Null is the answer when there is no manager to build the path.
CRes* CResourceNames::LoadAccessoryAct(int sex, const std::string& name) const {
    const CUIResourceMgr* mgr = ResPathBuilder();
    return mgr ? CResourceCache::GetInstance().Get(mgr->GetAccessoryResPath(0, sex, name).c_str()) : nullptr;
}

// Differs from the act load only in the selector 1, so both loads must be given the same sex and
// name to get a matching pair.
CRes* CResourceNames::LoadAccessorySpr(int sex, const std::string& name) const {
    const CUIResourceMgr* mgr = ResPathBuilder();
    return mgr ? CResourceCache::GetInstance().Get(mgr->GetAccessoryResPath(1, sex, name).c_str()) : nullptr;
}
