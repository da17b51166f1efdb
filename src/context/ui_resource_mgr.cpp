// The builders of the resource names of a player character's body parts and equipment.
#include "context/ui_resource_mgr.h"

#include <initializer_list>
#include <string_view>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_name_tables.h"
#include "context/job_rules.h"
#include "context/lua_data_files.h"
#include "context/resource_names.h"
#include "core/lua_host.h"
#include "core/text_utils.h"

namespace {

// Indexed by file kind, so the order is fixed: 0 is the action file, 1 the sprite file.
const char* const kUiResExtensions[] = {"act", "spr"};
// Indexed by the glow number that GetWeaponGlowSpritePath checks to be 0 or 1.
const char* const kUiResGlowSuffixes[] = {"_검광", "_발광"};
// The file-name word of the accessory drawn per hair style.
constexpr int kUiResHairAccessory = 185;
constexpr char kUiResHairAccessoryWord[] = "머리장식";

// Null for any other file kind; the path builders test for it and return an empty path.
const char* UiResExtension(int fileKind) {
    return fileKind == 0 || fileKind == 1 ? kUiResExtensions[fileKind] : nullptr;
}

// An entry read as a format's %s reads it (up to a NUL); empty outside the table. The look of
// every appearance packet is built from these: views spare a copy of each name.
std::string_view UiResEntry(const NameTable& table, int index) {
    // An empty result stands both for an index outside the table and for an empty entry; callers
    // treat the two alike. The view points into the table's own string, so it must not be kept
    // past a reload of that table.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return {};
    return table[static_cast<size_t>(index)].c_str();
}

std::string_view UiResSexName(int sex) { return UiResEntry(g_clientContext.JobNameTables().m_sexNames, sex); }

// The head name by sex; empty for any other sex or a head outside the tables.
std::string_view UiResHeadView(int sex, int head) {
    const CJobNameTables& tables = g_clientContext.JobNameTables();
    return sex == 1   ? UiResEntry(tables.m_maleHeadNames, head)
           : sex == 0 ? UiResEntry(tables.m_femaleHeadNames, head)
                      : std::string_view();
}

// An owning copy for the callers that go through FormatStr: they need c_str(), which a view does
// not offer.
std::string UiResHeadName(int sex, int head) { return std::string(UiResHeadView(sex, head)); }

// The parts one after another, in one allocation.
std::string UiResJoin(std::initializer_list<std::string_view> parts) {
    // The first pass adds up the lengths so that the appends in the second never have to grow the
    // string.
    size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string path;
    path.reserve(size);
    for (const std::string_view part : parts) path += part;
    return path;
}

// Shield and weapon paths take their job word from this table. Body sprites, palettes and imf
// files each read a different one, so a job can have a name for one kind of file and none for
// another.
std::string UiResFolderJobName(int spriteIndex) {
    const NameTable& table = g_clientContext.JobNameTables().m_jobFolderNames;
    return spriteIndex >= 0 && static_cast<size_t>(spriteIndex) < table.size()
               ? table[static_cast<size_t>(spriteIndex)]
               : std::string();
}

// Used for body palettes only; an index outside the table gives an empty text, which makes
// GetBodyPalettePath return an empty path.
std::string UiResPaletteJobName(int spriteIndex) {
    const NameTable& table = g_clientContext.JobNameTables().m_jobPaletteNames;
    return spriteIndex >= 0 && static_cast<size_t>(spriteIndex) < table.size()
               ? table[static_cast<size_t>(spriteIndex)]
               : std::string();
}

}  // namespace

CUIResourceMgr::CUIResourceMgr() : m_created(1) {}
CUIResourceMgr::~CUIResourceMgr() = default;

void DestroyUIResourceMgr() { CUIResourceMgr::DestroyInstance(); }

std::string CUIResourceMgr::GetSexName(int sex) const {
    return g_clientContext.JobNameTables().GetSexName(sex);
}
std::string CUIResourceMgr::GetBodyJobName(int spriteIndex) const {
    return g_clientContext.JobNameTables().GetBodyJobName(spriteIndex);
}
// GetImfPath does not pass through here: it reads m_jobImfNames itself.
std::string CUIResourceMgr::GetImfJobName(int spriteIndex) const {
    return g_clientContext.JobNameTables().GetNameTableText(spriteIndex);
}
std::string CUIResourceMgr::GetAccessoryName(int accessory) const {
    return g_clientContext.JobNameTables().GetAccessoryName(accessory);
}
std::string CUIResourceMgr::GetShieldSuffix(int shieldClass) const {
    return g_clientContext.JobNameTables().GetShieldSuffix(shieldClass);
}
std::string CUIResourceMgr::GetWeaponName(int weaponClass) const {
    return g_clientContext.JobNameTables().GetWeaponName(weaponClass);
}

// The name starts as null and is tested even after a successful call, since building a std::string
// from null is undefined. The return copies the script's text into a string of its own.
std::string CUIResourceMgr::GetRobeSpriteName(int robe) const {
    const char* name = nullptr;
    if (!CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "ReqRobSprName", "d>s", robe, &name) ||
        !name)
        return {};
    return name;
}

// The job is first folded to its sprite index. With sex name S and job name J, file kind 0 gives
// "인간족\몸통\S\J_S.act". If one piece is missing the whole path is empty, never a partial one.
std::string CUIResourceMgr::GetBodySpritePath(int fileKind, int job, int sex) const {
    const char* ext = UiResExtension(fileKind);
    const std::string_view sexName = UiResSexName(sex);
    const std::string_view jobName =
        UiResEntry(g_clientContext.JobNameTables().m_jobSpriteNames, CJobNameTables::GetSpriteIndex(job));
    if (!ext || sexName.empty() || jobName.empty()) return {};
    return UiResJoin({"인간족\\몸통\\", sexName, "\\", jobName, "_", sexName, ".", ext});
}

std::string CUIResourceMgr::GetHeadSpritePath(int fileKind, int, int sex, int& head) const {
    // head is the caller's variable, so the correction outlives this call: a head of 35 becomes 13
    // there as well and later lookups with it agree with the sprite chosen here.
    if (head < 0 || head > 29) head = 13;
    const char* ext = UiResExtension(fileKind);
    // Any sex other than 0 counts as 1, so a sex of 2 still finds a head here, while the other
    // builders look the number up as it is.
    const int headSex = sex != 0 ? 1 : 0;
    const std::string_view sexName = UiResSexName(headSex);
    const std::string_view headName = UiResHeadView(headSex, head);
    if (!ext || sexName.empty() || headName.empty()) return {};
    return UiResJoin({"인간족\\머리통\\", sexName, "\\", headName, "_", sexName, ".", ext});
}

std::string CUIResourceMgr::GetAccessorySpritePath(int fileKind, int, int sex, int& head,
                                                   int accessory) const {
    // Accessory 0 means nothing is worn, so no table is asked.
    if (accessory == 0) return {};
    // The accessory drawn per hair style has no file for heads above 27.
    if (accessory == kUiResHairAccessory && head > 27) return {};
    const std::string headName = UiResHeadName(sex, head);
    const std::string accessoryName = GetAccessoryName(accessory);
    const std::string sexName = GetSexName(sex);
    const char* ext = UiResExtension(fileKind);
    // The accessory's table name must exist even for the hair accessory, whose path is built from
    // the fixed word and the head name instead.
    if (accessoryName.empty() || sexName.empty() || !ext) return {};
    // The format sets no separator between the sex name and the accessory name; one in the file
    // name has to come from the table entry.
    if (accessory != kUiResHairAccessory)
        return FormatStr("악세사리\\%s\\%s%s.%s", sexName.c_str(), sexName.c_str(), accessoryName.c_str(),
                         ext);
    // Tested this late because only the hair accessory depends on the head; an ordinary one is
    // still found when the head has no name.
    if (headName.empty()) return {};
    return FormatStr("악세사리\\%s\\%s_%s%s.%s", sexName.c_str(), sexName.c_str(), kUiResHairAccessoryWord,
                     headName.c_str(), ext);
}

// Takes the accessory's name from the caller rather than the table, and the path starts at
// "sprite\", which GetAccessorySpritePath leaves out. An empty name is not refused.
std::string CUIResourceMgr::GetAccessoryResPath(int fileKind, int sex, const std::string& name) const {
    const char* ext = UiResExtension(fileKind);
    const std::string sexName = GetSexName(sex);
    if (!ext || sexName.empty()) return {};
    return FormatStr("sprite\\악세사리\\%s\\%s%s.%s", sexName.c_str(), sexName.c_str(), name.c_str(), ext);
}

std::string CUIResourceMgr::GetHeadPalettePath(int head, int job, int sex, int palette) const {
    // Must come before the head name is looked up. head and job are this method's own copies, so
    // the caller's values stay as they were.
    CResourceNames::DefaultHeadPalette(head, job);
    const std::string headName = UiResHeadName(sex, head);
    const std::string sexName = GetSexName(sex);
    if (headName.empty() || sexName.empty()) return {};
    return FormatStr("머리\\머리%s_%s_%d.pal", headName.c_str(), sexName.c_str(), palette);
}

std::string CUIResourceMgr::GetBodyPalettePath(int job, int sex, int palette) const {
    // Palettes from 2 up are used as given. Below that the job decides: job 4001 with palette 0
    // gets 1, while job 4008 with palette 1 gets 0.
    const int effective = palette >= 2 ? palette : (job >= 4001 && job <= 4007 ? 1 : 0);
    const std::string jobName = UiResPaletteJobName(CJobNameTables::GetSpriteIndex(job));
    const std::string sexName = GetSexName(sex);
    if (jobName.empty() || sexName.empty()) return {};
    return FormatStr("몸\\%s_%s_%d.pal", jobName.c_str(), sexName.c_str(), effective);
}

std::string CUIResourceMgr::GetShieldSpritePath(int fileKind, int job, int sex, int shieldClass) const {
    // A job without a sprite for this shield class ends here, before names are looked up.
    if (shieldClass == 0 || !CJobRules::HasJobShieldSprite(job, shieldClass)) return {};
    const char* ext = UiResExtension(fileKind);
    const std::string jobName = UiResFolderJobName(CJobNameTables::GetSpriteIndex(job));
    const std::string sexName = GetSexName(sex);
    const std::string suffix = GetShieldSuffix(shieldClass);
    if (!ext || jobName.empty() || sexName.empty() || suffix.empty()) return {};
    return FormatStr("방패\\%s_%s%s.%s", jobName.c_str(), sexName.c_str(), suffix.c_str(), ext);
}

std::string CUIResourceMgr::GetRobeSpritePath(int fileKind, int job, int sex, int robe,
                                              int alternateBody) const {
    if (robe <= 0) return {};
    // The job has to be swapped before its sprite index is taken, or the robe would be the one for
    // the ordinary body.
    if (alternateBody) job = CIdClasses::GetAlternateBodyJob(job);
    const std::string robeName = GetRobeSpriteName(robe);
    const char* ext = UiResExtension(fileKind);
    const std::string sexName = GetSexName(sex);
    const std::string jobName = GetBodyJobName(CJobNameTables::GetSpriteIndex(job));
    if (robeName.empty() || !ext || sexName.empty() || jobName.empty()) return {};
    return FormatStr("sprite\\로브\\%s\\%s\\%s_%s.%s", robeName.c_str(), sexName.c_str(), jobName.c_str(),
                     sexName.c_str(), ext);
}

// Shared by the plain and the glow path, which differ only in glowSuffix. It must not be null; the
// plain path passes an empty text.
std::string CUIResourceMgr::GetWeaponPath(int fileKind, int spriteIndex, int sex, int weaponClass, int itemId,
                                          const char* glowSuffix) const {
    const char* ext = UiResExtension(fileKind);
    const std::string jobName = UiResFolderJobName(spriteIndex);
    const std::string sexName = GetSexName(sex);
    if (!ext || jobName.empty() || sexName.empty()) return {};
    // An empty weapon name is not refused, unlike a missing job or sex name: the path then ends in
    // the sex name and the glow suffix.
    const std::string weaponName = itemId == -1 ? GetWeaponName(weaponClass)
                                                : g_clientContext.LuaDataFiles().GetWeaponNameByClass(itemId);
    // No separators are added around the weapon name. With job J, sex S, weapon "_W" and the first
    // glow suffix, the action file is "인간족\J_S_W_검광.act".
    return FormatStr("인간족\\%s_%s%s%s.%s", jobName.c_str(), sexName.c_str(), weaponName.c_str(), glowSuffix,
                     ext);
}

std::string CUIResourceMgr::GetWeaponSpritePath(int fileKind, int spriteIndex, int sex, int weaponClass,
                                                int itemId) const {
    return GetWeaponPath(fileKind, spriteIndex, sex, weaponClass, itemId, "");
}

std::string CUIResourceMgr::GetWeaponGlowSpritePath(int fileKind, int spriteIndex, int sex, int weaponClass,
                                                    int itemId, int glow) const {
    // Guards the array index below; any other glow number has no sprite.
    if (glow != 0 && glow != 1) return {};
    return GetWeaponPath(fileKind, spriteIndex, sex, weaponClass, itemId, kUiResGlowSuffixes[glow]);
}

// The result has no folder: job name J and sex name S give "J_S.imf". The last parameter is
// unused.
std::string CUIResourceMgr::GetImfPath(int job, int sex, int) const {
    const std::string_view jobName =
        UiResEntry(g_clientContext.JobNameTables().m_jobImfNames, CJobNameTables::GetSpriteIndex(job));
    const std::string_view sexName = UiResSexName(sex);
    if (jobName.empty() || sexName.empty()) return {};
    return UiResJoin({jobName, "_", sexName, ".imf"});
}
