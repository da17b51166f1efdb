// Id classification: job, skill, item and location classes, the companion and view ids, and the
// weapon classes of items.
#include "context/id_classes.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/job_id_sets.h"
#include "context/lua_data_files.h"
#include "data/item_tables.h"

namespace {

// Classifies ids by testing them against fixed ranges, and reads a few live values through the
// client context. The static range tests need no state, and their sets overlap, so one job can
// pass several of them. The other tests go through the Owners() callbacks or the companion ids,
// and an unset callback gives false, 0 or null instead of a crash. The view ids are the only state
// kept here: ResetViewIds and SetViewId write them and GetViewId reads them back.
constexpr IdRange kPcJobs[] = {{0, 28}, {4001, 5999}};
constexpr IdRange kNpcJobs[] = {{45, 999}, {10001, 19998}};
constexpr IdRange kHomunJobs[] = {{6001, 6016}, {6048, 6052}};
constexpr IdRange kSuperTyrelJobs[] = {23, 4045, 4128, 4172};
constexpr IdRange kAdvancedJobs[] = {{4054, 4112}, 4120, 4127, 4129, 4132, 4133, 4140, 4143, 4148, 4151,
                                     {4173, 4180}, 4182, 4197, 4198, 4201, 4202, 4205, 4206, 4208, 4209};
constexpr IdRange kBabyJobs[] = {{4023, 4045}, {4096, 4112}, {4158, 4182}, 4191, {4193, 4196}, {4205, 4210}};
constexpr IdRange kMaleMusicianJobs[] = {19, 4020, 4042, 4068, 4075, 4104};
constexpr IdRange kFemaleMusicianJobs[] = {20, 4021, 4043, 4069, 4076, 4105};
constexpr IdRange kMercenarySkills[] = {{8200, 8241}, {8400, 8442}};
// The whole mask is compared, not its separate bits. The values are the combinations of 1024, 2048
// and 4096, then single bits from 8192 up, without 32768: 3072 (1024 + 2048) is listed, 9216 (8192
// + 1024) is not.
constexpr IdRange kSingleEquipLocations[] = {1024,  2048,  3072,   4096,   5120,   6144,    7168,   8192,
                                             16384, 65536, 131072, 262144, 524288, 1048576, 2097152};
// The three type groups share no value and together cover 0 to 19, so a type in that range belongs
// to exactly one of them.
constexpr IdRange kItemTypeGroup20[] = {0, 1, 2, 18};
// These are the types IsInventoryEquipmentType in inventory_items.cpp accepts; changing one list
// alone makes the two disagree.
constexpr IdRange kItemTypeGroup21[] = {4, 5, 8, 9, {11, 15}};
constexpr IdRange kItemTypeGroup22[] = {3, 6, 7, 10, 16, 17, 19};

// The item-id groups of the weapon pairs a character can hold in both hands.
constexpr IdRange kDualGroup1[] = {{1100, 1149}, {13400, 13499}};
constexpr IdRange kDualGroup2[] = {{1200, 1249}, {13000, 13099}};
constexpr IdRange kDualGroup3[] = {{1300, 1349}};

constexpr bool InRange(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

}  // namespace

bool CIdClasses::IsPcJob(int job) { return InIdSet(kPcJobs, job); }
bool CIdClasses::IsNpcJob(int job) { return InIdSet(kNpcJobs, job); }
bool CIdClasses::IsSpecialMonster(int job) { return InRange(job, 1285, 1287); }
bool CIdClasses::IsPetEggItemId(int id) { return InRange(id, 9001, 9099); }
bool CIdClasses::IsHomunOrMercenaryJob(int job) { return InRange(job, 6001, 6052); }
// Overlaps IsHomunJob: 6048 to 6052 pass both tests and 6017 passes neither.
bool CIdClasses::IsMercenaryTypeJob(int job) { return InRange(job, 6018, 6052); }
bool CIdClasses::IsHomunJob(int job) { return InIdSet(kHomunJobs, job); }
bool CIdClasses::IsJob6048To6052(int job) { return InRange(job, 6048, 6052); }
bool CIdClasses::IsSuperTyrelJob(int job) { return InIdSet(kSuperTyrelJobs, job); }
bool CIdClasses::IsAdvancedJob(int job) { return InIdSet(kAdvancedJobs, job); }
bool CIdClasses::IsSuperTyrelExJob(int job) { return InRange(job, 4190, 4193); }
bool CIdClasses::IsHazumiYomiraJob(int job) { return InRange(job, 4211, 4214); }
bool CIdClasses::IsBabyJob(int job) { return InIdSet(kBabyJobs, job); }
bool CIdClasses::IsMusicianJob(int job, int female) {
    // Both arrays hold six entries, which lets the conditional keep the array type; with different
    // lengths they would decay to pointers and lose their size.
    return InIdSet(female ? kFemaleMusicianJobs : kMaleMusicianJobs, job);
}
bool CIdClasses::IsHomunSkill(int skill) { return InRange(skill, 8000, 8044); }
bool CIdClasses::IsMercenarySkill(int skill) { return InIdSet(kMercenarySkills, skill); }
bool CIdClasses::IsSpPercentSkill(int skill) { return skill == 2039 || skill == 2464; }
bool CIdClasses::IsNameHiddenSkill(int skill) { return InRange(skill, 291, 303); }
bool CIdClasses::IsActionKind0Or4(int kind) { return kind == 0 || kind == 4; }
bool CIdClasses::IsEquipLocationSingle(int location) { return InIdSet(kSingleEquipLocations, location); }
bool CIdClasses::IsItemTypeGroup20(int type) { return InIdSet(kItemTypeGroup20, type); }
bool CIdClasses::IsItemTypeGroup21(int type) { return InIdSet(kItemTypeGroup21, type); }
bool CIdClasses::IsItemTypeGroup22(int type) { return InIdSet(kItemTypeGroup22, type); }

bool CIdClasses::IsMonsterActor(CGameActor* actor) const {
    return actor && g_clientContext.Owners().getActorEffectiveJob &&
           InRange(g_clientContext.Owners().getActorEffectiveJob(actor), 1001, 3999);
}

// Guild id 0 is turned away first, so it cannot match the 0 that own starts with.
bool CIdClasses::IsPlayerGuildId(int guildId) const {
    int own = 0;
    return guildId != 0 && g_clientContext.Owners().getPlayerGuildId &&
           g_clientContext.Owners().getPlayerGuildId(own) && own == guildId;
}

int CIdClasses::GetWorldFlagA() const {
    const auto flags = g_clientContext.Owners().getWorldFlags;
    return flags ? flags().siege : 0;
}
int CIdClasses::GetWorldFlagB() const {
    const auto flags = g_clientContext.Owners().getWorldFlags;
    return flags ? flags().camp : 0;
}

// An id of -1 never matches, even while the stored companion id is -1 too.
bool CIdClasses::IsMyHomunId(int id) const {
    return id != -1 && id == g_clientContext.Companions().m_homunId;
}
bool CIdClasses::IsMyMercenaryId(int id) const {
    return id != -1 && id == g_clientContext.Companions().m_mercId;
}
bool CIdClasses::IsMyPetId(int id) const {
    return id != -1 && id == g_clientContext.Companions().m_petActorId;
}

void CIdClasses::ResetViewIds() {
    for (int& id : m_viewIds) id = -1;
}

// A kind outside 0-2 is ignored, which keeps the write inside the array.
void CIdClasses::SetViewId(int value, int kind) {
    if (kind >= 0 && kind < 3) m_viewIds[kind] = value;
}

CGameActor* CIdClasses::FindActor(uint32_t id) const {
    return g_clientContext.Owners().findActor ? g_clientContext.Owners().findActor(id) : nullptr;
}

int CIdClasses::GetItemClass(int itemId) { return LookupItemTableEntry(itemId).m_classNum; }

int CIdClasses::GetWeaponClass(int itemId) {
    return InRange(itemId, 2101, 2199) ? -1 : LookupItemTableEntry(itemId).m_classNum;
}

// The group of the first item picks the branch and the second item refines it: 1210 with 1110
// gives 28, while 1210 with 0 gives 1.
int CIdClasses::GetDualWeaponClass(int first, int second) {
    // A lone second item is moved to the front, so (0, 1210) is judged as (1210, 0) and also gives
    // 1.
    if (first == 0) {
        if (second == 0) return 0;
        first = second;
        second = 0;
    }
    if (InIdSet(kDualGroup1, first)) {
        if (InIdSet(kDualGroup1, second)) return 26;
        return InIdSet(kDualGroup3, second) ? 30 : 2;
    }
    if (InIdSet(kDualGroup2, first)) {
        if (InIdSet(kDualGroup2, second)) return 25;
        if (InIdSet(kDualGroup1, second)) return 28;
        return InIdSet(kDualGroup3, second) ? 29 : 1;
    }
    if (InIdSet(kDualGroup3, first)) return InIdSet(kDualGroup3, second) ? 27 : 6;
    // A first item outside the three groups gives 0, whatever the second is.
    return 0;
}

// Two lookups in a chain: the key gives a job, and that job is looked up in the second table. An
// answer of -1 there means no further step, and the first job stands.
int CIdClasses::GetJobInherit(int key) const {
    if (!g_clientContext.LuaDataFiles().m_luaHost) return 0;  // as a host without a state answers
    const int job = g_clientContext.LuaDataFiles().m_luaHost->GetTableNumber("JobInheritTable", 0, key);
    const int next = g_clientContext.LuaDataFiles().m_luaHost->GetTableNumber("JOB_INHERIT_LIST2", 0, job);
    return next != -1 ? next : job;
}
