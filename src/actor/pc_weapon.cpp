// CPc's weapon layers: the weapon and its glow from a weapon class or from the item ids of the
// weapon word, and the classes some jobs show in place of others.
#include <algorithm>

#include "actor/pc_job_sets.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "context/resource_names.h"
#include "res/resource_cache.h"

namespace {

// Chooses the files for the weapon and glow layers. SetWeapon starts from a weapon class, while
// RefreshWeapon starts from a word with an item id in each 16-bit half and hands over to
// RefreshOneWeapon when the high one has no weapon class. Both store their argument in m_weapon,
// which can therefore hold either form. An item id of -1 stands for the files of the class instead
// of an item's own.
constexpr int32_t kGlowJobs[] = {4084, 4085, 4086, 4087, 4111, 4112};
// Jobs whose fists are no weapon to show.
constexpr int32_t kFistJobs[] = {8, 4009, 4031, 4057, 4063, 4099};
constexpr int32_t kFistClass = 12;
constexpr int32_t kHiddenWeaponItem = 1599;
constexpr int32_t kSwordGlow = 0, kLightGlow = 1;
// Weapon files are numbered by the job below 3950, the later jobs counted from there.
constexpr int32_t kWeaponJobBase = 3950;

constexpr int32_t kSpearJobs[] = {2, 9, 16, 4003, 4010, 4017, 4025, 4032, 4039};
constexpr int32_t kAxeAsSwordJobs[] = {6, 4007, 4029};
constexpr int32_t kTwoHandJobs[] = {12, 17, 4013, 4018, 4035, 4040, 4059, 4065, 4072, 4079, 4101, 4108};
constexpr int32_t kAxeAsDaggerJobs[] = {17, 4018, 4040};

CResourceNames& WeaponNames() { return g_clientContext.ResourceNames(); }

}  // namespace

bool CPc::IsGlowClass(int32_t c) {
    return (c >= 1 && c <= 7) || (c >= 16 && c <= 18) || (c >= 25 && c <= 30);
}

// The first set that contains the job decides. Job 4003 turns class 5 into 10, job 6 turns 7 into
// 2, and job 17 turns 6 into 1, while job 12 leaves 6 as it is.
int32_t CPc::MapWeaponClassForJob(int32_t job, int32_t c) {
    if (InJobSet(kSpearJobs, job)) return c == 5 ? 10 : c;
    if (InJobSet(kAxeAsSwordJobs, job)) return c >= 6 && c <= 8 ? 2 : c;
    if (InJobSet(kTwoHandJobs, job)) {
        if (c == 7 || c == 8) return 2;
        if (c == 6 && InJobSet(kAxeAsDaggerJobs, job)) return 1;
    }
    return c;
}

int32_t CPc::WeaponFileJob() const {
    const int32_t job = GetEffectiveJob();
    // Job 4010 gives file number 60; 3950 itself is unchanged.
    return job > kWeaponJobBase ? job - kWeaponJobBase : job;
}

void CPc::SetWeaponLayer(int32_t weaponClass, int32_t itemId) {
    SetLayerAction(kWeaponLayer, WeaponNames().GetWeaponActPath(WeaponFileJob(), m_sex, weaponClass, itemId));
    SetLayerSprite(kWeaponLayer, WeaponNames().GetWeaponSprPath(WeaponFileJob(), m_sex, weaponClass, itemId));
}

void CPc::SetGlowLayer(int32_t weaponClass, int32_t itemId, int32_t suffix) {
    SetLayerAction(kGlow,
                   WeaponNames().GetWeaponGlowActPath(WeaponFileJob(), m_sex, weaponClass, itemId, suffix));
    SetLayerSprite(kGlow,
                   WeaponNames().GetWeaponGlowSprPath(WeaponFileJob(), m_sex, weaponClass, itemId, suffix));
}

void CPc::SetWeapon(int32_t weaponClass) {
    m_weapon = weaponClass;
    // Cleared up front because a class without a glow would otherwise keep the previous weapon's.
    ClearLayer(kGlow);
    if (!CJobRules::IsWeaponClassOfJob(GetEffectiveJob(), weaponClass)) {
        ClearLayer(kWeaponLayer);
        return;
    }
    SetWeaponLayer(weaponClass, -1);
    if (IsGlowClass(weaponClass)) SetGlowLayer(weaponClass, -1, kSwordGlow);
}

void CPc::RefreshWeapon(uint32_t word) {
    // Stored before the equipment check, so the new word is remembered even when the layers stay
    // as they are.
    m_weapon = int32_t(word);
    if (KeepsEquipment(m_effectState)) return;
    ClearLayer(kWeaponLayer);
    ClearLayer(kGlow);
    const int32_t job = GetEffectiveJob();
    // These jobs show a class 0 glow and no weapon layer, whatever the word holds, even 0.
    if (InJobSet(kGlowJobs, job)) return SetGlowLayer(0, -1, kSwordGlow);
    if (job >= 4046 && job <= 4048) return SetGlowLayer(0, -1, kLightGlow);
    if (word == 0) return;
    // For example, 0x04B10515 splits into 1201 high and 1301 low.
    const int32_t hi = int32_t(word >> 16), lo = int32_t(word & 0xFFFF);
    if (CIdClasses::GetWeaponClass(hi) < 1) return RefreshOneWeapon(word, lo);
    int32_t c = CIdClasses::GetDualWeaponClass(lo, hi);
    // A pair with no class of its own, or with class 7 or 8, falls back to class 2 for these jobs.
    if (InJobSet(kPcTwoWeaponJobs, job) && (c == 0 || c == 7 || c == 8)) c = 2;
    SetWeaponLayer(c, -1);
    if (IsGlowClass(c)) SetGlowLayer(c, -1, kSwordGlow);
}

// The item's own weapon files when they exist, else those of its class; the item's own glow when it
// exists, else the class's.
void CPc::RefreshOneWeapon(uint32_t word, int32_t lo) {
    CResourceCache& cache = CResourceCache::GetInstance();
    const int32_t job = GetEffectiveJob();
    // Looks up the whole word, which equals lo only when the high half is 0.
    const int32_t h = CIdClasses::GetWeaponClass(int32_t(word));
    int32_t c = 0;
    if (cache.IsExist(WeaponNames().GetWeaponActPath(WeaponFileJob(), m_sex, h, lo).c_str())) {
        SetWeaponLayer(h, lo);
        // The item's own files load under the unmapped class, but the glow goes by the mapped one:
        // for job 6 and class 7, weapon files of 7 and a glow of 2.
        c = MapWeaponClassForJob(job, h);
    } else {
        const int32_t t = CIdClasses::GetWeaponClass(lo);
        // Leaving here keeps both layers empty, as RefreshWeapon has already cleared them.
        if (t == -1 || t == 0 || lo == kHiddenWeaponItem || (InJobSet(kFistJobs, job) && t == kFistClass))
            return;
        c = MapWeaponClassForJob(job, t);
        // Without a class file the weapon layer stays empty, yet the glow is still tried below.
        if (cache.IsExist(WeaponNames().GetWeaponActPath(WeaponFileJob(), m_sex, c, -1).c_str()))
            SetWeaponLayer(c, -1);
    }
    if (!IsGlowClass(c)) return;
    const bool ownGlow =
        cache.IsExist(WeaponNames().GetWeaponGlowActPath(WeaponFileJob(), m_sex, c, lo, kSwordGlow).c_str());
    SetGlowLayer(c, ownGlow ? lo : -1, kSwordGlow);
}
