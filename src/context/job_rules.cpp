// Job rules: the job an actor is shown as, and which weapons and shields a job's sprites carry.
#include <initializer_list>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_id_sets.h"
#include "context/job_rules.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "render/screen_effect_state.h"

namespace {

// A set of weapon classes 0-31; an "except" set holds every class outside its mask, whatever
// number a script answers.
struct ClassSet {
    // Bit c stands for class c. A default set has no bits and no exception, so it holds nothing;
    // the rows below use {} for that.
    uint32_t mask = 0;
    bool except = false;
};

// Braces decide the meaning: Classes({1, 9}) is the two classes 1 and 9, Classes({{1, 9}}) is all
// of 1 to 9. Each class must be 0 to 31, since a wider shift is undefined. For example,
// Classes({4, 5}) gives 16 + 32 = 48.
constexpr ClassSet Classes(std::initializer_list<IdRange> ranges, bool except = false) {
    ClassSet set{0, except};
    for (const IdRange& range : ranges)
        for (int32_t c = range.first; c <= range.last; ++c) set.mask |= 1u << c;
    return set;
}

constexpr bool InClassSet(ClassSet set, int32_t c) {
    // The range is tested before the shift. A class outside 0-31 counts as not listed, so 40 is in
    // Classes({11}, true) but not in Classes({11}).
    const bool listed = c >= 0 && c < 32 && ((set.mask >> c) & 1);
    return listed != set.except;
}

// A job's shown job while one effect-state bit is set; the first row that applies wins.
struct MountRule {
    // The number of the bit, not a mask; ApplyMountRules shifts by it.
    int bit;
    int job;
    int shown;
};
// clang-format off
constexpr MountRule kMountRules[] = {
    {5, 7, 13}, {5, 14, 21}, {5, 4008, 4014}, {5, 4030, 4036}, {5, 4015, 4022}, {5, 4037, 4044},
    {5, 4066, 4082}, {5, 4073, 4083}, {5, 4102, 4110},
    {19, 4054, 4080}, {19, 4060, 4081}, {19, 4096, 4109},
    {23, 4054, 4088}, {23, 4060, 4089},
    {24, 4054, 4090}, {24, 4060, 4091},
    {25, 4054, 4092}, {25, 4060, 4093},
    {26, 4054, 4094}, {26, 4060, 4095},
    {15, 4047, 4048},
    {21, 4056, 4084}, {21, 4062, 4085}, {21, 4098, 4111},
    {22, 4058, 4086}, {22, 4064, 4087}, {22, 4100, 4112},
};
// clang-format on

// Every bit a mount row tests: a word without any of them (most actors, every frame) skips the rows.
constexpr uint32_t MountBits() {
    // Built from the rows, so a new rule's bit is included without a second edit.
    uint32_t bits = 0;
    for (const MountRule& rule : kMountRules) bits |= 1u << rule.bit;
    return bits;
}

// The jobs that hold a weapon pair in both hands.
constexpr IdRange kDualWieldJobs[] = {12, 4013, 4035, 4059, 4065, 4101};
constexpr IdRange kHandModeJobs[] = {0, 23, 4001, 4023, 4045, 4190, 4191};

// Whether a job's attack actions suit a weapon class: any hand mode, hand mode 0, hand mode 1.
struct WeaponMatchRow {
    // A row fills either anyHand or the two hand sets; the sets left empty match nothing.
    IdSet jobs;
    ClassSet anyHand;
    ClassSet hand0;
    ClassSet hand1;
};
constexpr IdRange kMatchJobs2[] = {2, 5, 4003, 4006, 4025, 4028};
// Mounted jobs stand beside their unmounted ones, as 13 beside 7, so that mounting does not change
// the answer. A new mount rule needs its shown job added to the same list.
constexpr IdRange kMatchJobs3[] = {1,    7,    13,   14,           21,           4002, 4008, 4014,
                                   4015, 4022, 4024, 4030,         4036,         4037, 4044, 4054,
                                   4060, 4066, 4073, {4080, 4083}, {4088, 4096}, 4102, 4109, 4110};
constexpr IdRange kMatchJobs4[] = {3, 4004, 4026};
constexpr IdRange kMatchJobs5[] = {8, 4009, 4031, 4057, 4063, 4099};
constexpr IdRange kMatchJobs6[] = {6,    11,   17,   19,   20,   4007, 4012, 4018, 4020, 4021,
                                   4029, 4034, 4040, 4042, 4043, 4056, 4062, 4068, 4069, 4072,
                                   4075, 4076, 4079, 4084, 4085, 4098, 4104, 4105, 4108, 4111};
constexpr IdRange kMatchJobs7[] = {9, 4010, 4032, 4055, 4061, 4097, 4049};
constexpr IdRange kMatchJobs8[] = {10,   18,   4011, 4019, 4033, 4041, 4058, 4064,
                                   4071, 4078, 4086, 4087, 4100, 4107, 4112};
constexpr IdRange kMatchJobs10[] = {15, 4016, 4038, 4070, 4077, 4106};
constexpr IdRange kMatchJobs11[] = {16, 4017, 4039, 4067, 4074, 4103};
constexpr IdRange kMatchJobs12[] = {24};
constexpr IdRange kMatchJobs13[] = {25};
// No job is in two rows, so their order does not matter now. If a job were added to a second list,
// only the first row would count.
constexpr WeaponMatchRow kWeaponMatchRows[] = {
    {kHandModeJobs, {}, Classes({1}), Classes({2, 3, {6, 10}, 23})},
    {kMatchJobs2, Classes({1}), {}, {}},
    {kMatchJobs3, Classes({4, 5}), {}, {}},
    {kMatchJobs4, Classes({11}, true), {}, {}},
    {kMatchJobs5, Classes({15}), {}, {}},
    {kMatchJobs6, Classes({11}), {}, {}},
    {kMatchJobs7, {}, Classes({10, 23}), Classes({1})},
    {kMatchJobs8, Classes({2, 6, 7, 8}), {}, {}},
    {kDualWieldJobs, Classes({16, {25, 30}}), {}, {}},
    {kMatchJobs10, Classes({0, 12}), {}, {}},
    {kMatchJobs11, Classes({5, 10, 15, 23}), {}, {}},
    {kMatchJobs12, Classes({{18, 21}}), {}, {}},
    {kMatchJobs13, Classes({22}), {}, {}},
};

// The weapon classes a job's sprites are drawn with; any other job has class 1 only.
struct JobClassRow {
    IdSet jobs;
    ClassSet classes;
};
// The numbers in the kClassJobs and kMatchJobs names do not correspond: job 14 is in kMatchJobs3
// but in kClassJobs10.
constexpr IdRange kClassJobs2[] = {1,    7,    13,   4002, 4008, 4014,         4024, 4030,
                                   4036, 4054, 4060, 4080, 4081, {4088, 4096}, 4109};
constexpr IdRange kClassJobs3[] = {2, 9, 4003, 4010, 4025, 4032, 4049, 4055, 4061, 4097};
constexpr IdRange kClassJobs4[] = {3, 11, 4004, 4012, 4026, 4034, 4056, 4062, 4084, 4085, 4098, 4111};
constexpr IdRange kClassJobs5[] = {4, 4005, 4027};
constexpr IdRange kClassJobs6[] = {5, 10, 4006, 4011, 4028, 4033, 4058, 4064, 4086, 4087, 4100, 4112};
constexpr IdRange kClassJobs7[] = {6, 17, 4007, 4018, 4029, 4040, 4072, 4079, 4108};
constexpr IdRange kClassJobs10[] = {14, 21, 4015, 4022, 4037, 4044, 4066, 4073, 4082, 4083, 4102, 4110};
constexpr IdRange kClassJobs13[] = {18, 4019, 4041, 4071, 4078, 4107};
constexpr IdRange kClassJobs14[] = {19, 4020, 4042, 4068, 4075, 4104};
constexpr IdRange kClassJobs17[] = {4047, 4048};
constexpr IdRange kClassJobs18[] = {{4050, 4052}};
// Several rows reuse the kMatchJobs lists, kHandModeJobs and kDualWieldJobs, so editing one of
// those changes both the attack check and the sprite check. The last row is an exception to
// nothing, which accepts every class.
constexpr JobClassRow kJobClassRows[] = {
    {kHandModeJobs, Classes({1, 2, 6, 8, 10, 23})},
    {kClassJobs2, Classes({{1, 9}})},
    {kClassJobs3, Classes({1, 10, 23})},
    {kClassJobs4, Classes({1, 11})},
    {kClassJobs5, Classes({8, 10, 23})},
    {kClassJobs6, Classes({1, 2, 6, 7, 8})},
    {kClassJobs7, Classes({1, 2, 11})},
    {kMatchJobs5, Classes({8, 10, 15, 23})},
    {kDualWieldJobs, Classes({1, 2, 6, 16, {25, 30}})},
    {kClassJobs10, Classes({{1, 8}})},
    {kMatchJobs10, Classes({8, 10, 12, 23})},
    {kMatchJobs11, Classes({1, 2, 10, 15, 23})},
    {kClassJobs13, Classes({1, 2, 6, 7, 8, 10, 23})},
    {kClassJobs14, Classes({1, 11, 13})},
    {kMatchJobs12, Classes({{17, 21}})},
    {kMatchJobs13, Classes({22})},
    {kClassJobs17, Classes({15})},
    {kClassJobs18, Classes({}, true)},
};

// The shield classes a job's sprites are drawn with: 1-4, 1-2 or 1 alone; others none.
constexpr IdRange kShieldJobs4[] = {1,    7,    14,   4002, 4008, 4015, 4024, 4030,
                                    4037, 4054, 4060, 4066, 4073, 4096, 4102};
constexpr IdRange kShieldJobs2[] = {
    {4, 6}, 8,    10,           12,   17,           18,   {4005, 4007}, 4009, 4011,         4013,
    4018,   4019, {4027, 4029}, 4031, 4033,         4035, 4040,         4041, {4057, 4059}, {4063, 4065},
    4071,   4072, 4078,         4079, {4099, 4101}, 4107, 4108};
// No shown job of a mount rule is in the three shield lists: 13 gets no shield, while 7, its
// unmounted job, gets classes 1-4.
constexpr IdRange kShieldJobs1[] = {
    0,    2,    3,    9,    11,           16,           19,   20,   23,           4001, 4003, 4004, 4010,
    4012, 4017, 4020, 4021, 4023,         4025,         4026, 4032, 4034,         4039, 4042, 4043, 4045,
    4055, 4056, 4061, 4062, {4067, 4069}, {4074, 4076}, 4097, 4098, {4103, 4105}, 4190, 4191};

// Narrower than kHandModeJobs: 4001 and 4023 are left out and get the default factor.
constexpr IdRange kOneHandMotionJobs[] = {0, 23, 4045, 4190, 4191};

}  // namespace

// With several bits set the row order decides: job 4054 with bits 19 and 23 becomes 4080, not
// 4088.
int CJobRules::ApplyMountRules(int job, uint32_t effectState) {
    if ((effectState & MountBits()) == 0) return job;
    for (const MountRule& rule : kMountRules)
        if (((effectState >> rule.bit) & 1) && rule.job == job) return rule.shown;
    return job;
}

// Needs no effect state, because each shown job appears in one row only. Both 4080 and 4090 lead
// back to 4054.
int CJobRules::GetUnmountedJob(int job) {
    for (const MountRule& rule : kMountRules)
        if (rule.shown == job) return rule.job;
    return job;
}

int CJobRules::GetEffectiveJob() const {
    return ApplyMountRules(g_clientContext.PlayerStatus().GetJob(),
                           g_clientContext.PlayerStatus().m_effectState);
}

bool CJobRules::IsJobWeaponMatch(int job, int handMode, uint32_t weapon) {
    int weaponClass = static_cast<int>(weapon);
    // Up to 30 the value is a weapon class already. Above that it packs two item ids, the right
    // hand in the low 16 bits and the left in the high 16: 0x04B504B1 is right 1201 and left 1205.
    if (weapon > 30) {
        const int right = static_cast<int>(weapon & 0xFFFF);
        const int left = static_cast<int>(weapon >> 16);
        // The left item counts only for a dual-wield job and only if it has a weapon class;
        // otherwise the right item alone decides.
        weaponClass = InIdSet(kDualWieldJobs, job) && CIdClasses::GetWeaponClass(left) > 0
                          ? CIdClasses::GetDualWeaponClass(right, left)
                          : CIdClasses::GetWeaponClass(right);
    }
    // The sets are tested against this answer and not the class worked out above.
    const int c = g_clientContext.LuaDataFiles().GetRealWeaponId(weaponClass);
    for (const WeaponMatchRow& row : kWeaponMatchRows) {
        if (!InIdSet(row.jobs, job)) continue;
        // The job's first row settles the result. Job 0 with class 1 matches in hand mode 0 but
        // not in 1, and any other mode leaves only anyHand.
        return InClassSet(row.anyHand, c) || (handMode == 0 && InClassSet(row.hand0, c)) ||
               (handMode == 1 && InClassSet(row.hand1, c));
    }
    return false;
}

// Here the class is tested as given, without the GetRealWeaponId step of IsJobWeaponMatch.
bool CJobRules::IsWeaponClassOfJob(int job, int weaponClass) {
    for (const JobClassRow& row : kJobClassRows)
        if (InIdSet(row.jobs, job)) return InClassSet(row.classes, weaponClass);
    return weaponClass == 1;
}

bool CJobRules::HasJobShieldSprite(int job, int shield) {
    // Values above 2000 are item ids and are turned into a class first; smaller ones are taken as
    // the class itself.
    if (shield > 2000) shield = CIdClasses::GetItemClass(shield);
    if (InIdSet(kShieldJobs4, job)) return shield >= 1 && shield <= 4;
    if (InIdSet(kShieldJobs2, job)) return shield >= 1 && shield <= 2;
    if (InIdSet(kShieldJobs1, job)) return shield == 1;
    return false;
}

float CJobRules::GetAttackMotionFactor(int job, int handMode, int weaponClass, int kind) {
    if (kind == 0 && job == 5) return 5.85f;
    if (kind == 0 && job == 6) return 5.75f;
    if (kind == 1 && handMode == 1 && InIdSet(kOneHandMotionJobs, job)) return 5.85f;
    // The class matters as well as the job: for kind 1 in hand mode 0, job 12 gets 3.0 with class
    // 16 but 6.0 with class 1.
    if (kind == 1 && InIdSet(kDualWieldJobs, job) && InClassSet(Classes({16, {25, 30}}), weaponClass))
        return 3.0f;
    return 6.0f;
}

bool CJobRules::IsLastingScreenEffect() {
    return g_screenEffectState.counter != 0 && g_screenEffectState.kind == 2;
}
