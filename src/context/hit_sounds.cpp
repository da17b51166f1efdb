// The hit sound tables by the struck player's job and by weapon, and the sounds they choose.
#include <cstdlib>

#include "context/client_context.h"
#include "context/hit_sound_tables.h"
#include "context/job_name_tables.h"
#include "context/job_rules.h"
#include "context/lua_data_files.h"
#include "core/lua_call_loop.h"

namespace {

// Chooses the sound file for a hit from two tables, one by the struck player's sprite index and
// one by real weapon id. Both are first filled with a default and then overwritten, the job table
// from the fixed ranges below and the weapon table from a Lua function, so the two Init methods
// must run before the lookups can give table sounds. Lookups that the tables do not cover fall
// back to enemy or mace sounds, and where several variants exist one is drawn at random.
constexpr size_t kHitSoundJobCount = 21068;
constexpr size_t kHitSoundWeaponCount = 31;
constexpr char kHitSoundClothes[] = "player_clothes.wav";
constexpr char kHitSoundMace[] = "_hit_mace.wav";

// Both ends belong to the range: {14, 15} sets entries 14 and 15.
struct HitSoundRange {
    int first, last;
};

// clang-format off
constexpr HitSoundRange kHitSoundMetal[] = {
    {1, 1}, {7, 7}, {14, 15}, {52, 52}, {58, 58}, {65, 66}, {74, 74}, {80, 80}, {87, 88}, {97, 98},
    {101, 101}, {104, 104}, {110, 110}, {116, 116}, {120, 120}, {123, 123}, {127, 127}};
constexpr HitSoundRange kHitSoundWooden[] = {
    {3, 3}, {6, 6}, {11, 12}, {17, 17}, {19, 20}, {24, 25}, {54, 54}, {57, 57}, {62, 63}, {68, 68},
    {70, 71}, {76, 76}, {79, 79}, {84, 85}, {90, 90}, {92, 93}, {96, 96}, {100, 100}, {106, 106},
    {109, 109}, {112, 112}, {115, 115}, {118, 119}, {122, 122}, {125, 126}, {129, 129}, {261, 262}};
constexpr HitSoundRange kHitSoundClothesRows[] = {
    {0, 0}, {2, 2}, {4, 5}, {8, 10}, {16, 16}, {18, 18}, {23, 23}, {51, 51}, {53, 53}, {55, 56},
    {59, 61}, {67, 67}, {69, 69}, {73, 73}, {75, 75}, {77, 78}, {81, 83}, {89, 89}, {91, 91}, {95, 95},
    {99, 99}, {102, 102}, {105, 105}, {107, 108}, {111, 111}, {113, 114}, {117, 117}, {121, 121},
    {124, 124}, {128, 128}, {240, 241}};
// clang-format on

const char* const kHitSoundEnemyNormal[] = {"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav",
                                            "_enemy_hit_normal3.wav", "_enemy_hit_normal4.wav"};
const char* const kHitSoundFist[] = {"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"};

void SetHitSounds(NameTable& table, std::span<const HitSoundRange> ranges, const char* sound) {
    for (const HitSoundRange& range : ranges)
        for (int i = range.first; i <= range.last; ++i) table.Set(static_cast<size_t>(i), sound);
}

}  // namespace

void CHitSoundTables::InitHitSounds() {
    // Every entry starts as clothes, so a sprite index that no range names still has a sound.
    m_jobHitSounds.assign(kHitSoundJobCount, kHitSoundClothes);
    SetHitSounds(m_jobHitSounds, kHitSoundMetal, "player_metal.wav");
    SetHitSounds(m_jobHitSounds, kHitSoundWooden, "player_wooden_male.wav");
    SetHitSounds(m_jobHitSounds, kHitSoundClothesRows, kHitSoundClothes);
}

void CHitSoundTables::InitWeaponHitSounds() {
    m_weaponHitSounds.assign(kHitSoundWeaponCount, kHitSoundMace);
    CLuaCallLoop loop(g_clientContext.LuaDataFiles().m_luaHost.get());
    // Stops early once the loop reports its end; the classes not yet asked keep the mace sound.
    for (int weaponClass = 0; weaponClass < static_cast<int>(kHitSoundWeaponCount) && !loop.Ended();
         ++weaponClass) {
        const char* sound = nullptr;
        // A failed call, a null or an empty name leaves the default in place.
        if (loop.Call("ReqWeaponHitWaveName", "d>s", weaponClass, &sound) && sound && *sound)
            m_weaponHitSounds.Set(static_cast<size_t>(weaponClass), sound);
    }
}

const char* CHitSoundTables::GetEnemyHitSound(int kind) {
    // Kinds 3 and 4 have two variants each; any other kind draws from the four normal sounds.
    if (kind == 3) return std::rand() % 2 ? "_enemy_hit_fire2.wav" : "_enemy_hit_fire1.wav";
    if (kind == 4) return std::rand() % 2 ? "_enemy_hit_wind2.wav" : "_enemy_hit_wind1.wav";
    return kHitSoundEnemyNormal[std::rand() % 4];
}

const char* CHitSoundTables::GetWeaponHitSound(int weaponClass) {
    const int id = g_clientContext.LuaDataFiles().GetRealWeaponId(weaponClass);
    // Must come before the range test below, which would answer -1 with the mace sound.
    if (id == -1) return kHitSoundEnemyNormal[std::rand() & 3];
    // Id 0 gives a fist sound, except for effective job 4046, which goes on to entry 0 of the
    // table.
    if (id == 0 && g_clientContext.JobRules().GetEffectiveJob() != 4046)
        return kHitSoundFist[std::rand() & 3];
    // A script that names a weapon outside the table gets the default sound.
    if (id < 0 || static_cast<size_t>(id) >= m_weaponHitSounds.size()) return kHitSoundMace;
    return m_weaponHitSounds[static_cast<size_t>(id)].c_str();
}

// Jobs beyond the table answer as monsters and NPCs do.
const char* CHitSoundTables::GetJobHitSound(int job) {
    // A negative sprite index turns into a huge unsigned value, so the size test below catches it
    // as well.
    const size_t index = static_cast<size_t>(CJobNameTables::GetSpriteIndex(job));
    // Jobs 0 to 28 and those from 4001 up are looked up; 29 to 4000 and negative ones are not.
    if (job < 0 || (job > 28 && job < 4001) || index >= m_jobHitSounds.size()) return GetWeaponHitSound(-1);
    return m_jobHitSounds[index].c_str();
}
