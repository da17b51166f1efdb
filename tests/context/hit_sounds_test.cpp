// The hit sound tables and the sounds chosen by job, weapon and enemy kind.
#include <gtest/gtest.h>

#include <cstdlib>

#include "context/hit_sound_tables.h"
#include "context/player_status.h"
#include "context_fixture.h"

namespace {

class HitSounds : public ContextTest {
protected:
    // The rand() value the next pick reads, the generator then seeded again to give it.
    static int NextRand(unsigned seed) {
        // Seeded once to read the value and again to rewind the generator. The prediction holds as
        // long as nothing else calls rand() before the sound is picked, so call this directly
        // before the lookup.
        std::srand(seed);
        const int value = std::rand();
        std::srand(seed);
        return value;
    }
};

// The table has one entry per sprite index, 0 to 21067, and the cases sample both ends and places
// where the sound changes.
TEST_F(HitSounds, JobTableBySpriteIndex) {
    g_clientContext.HitSoundTables().InitHitSounds();
    const NameTable& table = g_clientContext.HitSoundTables().m_jobHitSounds;
    // Stops the test on a wrong size, since the cases below index up to 21067.
    ASSERT_EQ(table.size(), 21068u);
    const struct {
        size_t index;
        const char* sound;
    } cases[] = {
        {0, "player_clothes.wav"},       {1, "player_metal.wav"},         {3, "player_wooden_male.wav"},
        {13, "player_clothes.wav"},      {14, "player_metal.wav"},        {15, "player_metal.wav"},
        {21, "player_clothes.wav"},      {58, "player_metal.wav"},        {127, "player_metal.wav"},
        {129, "player_wooden_male.wav"}, {130, "player_clothes.wav"},     {240, "player_clothes.wav"},
        {261, "player_wooden_male.wav"}, {262, "player_wooden_male.wav"}, {263, "player_clothes.wav"},
        {21067, "player_clothes.wav"},
    };
    for (const auto& k : cases) EXPECT_EQ(table[k.index], k.sound) << k.index;
}

TEST_F(HitSounds, WeaponTableFromScript) {
    g_clientContext.HitSoundTables()
        .InitWeaponHitSounds();  // no script function: every class keeps the default
    EXPECT_EQ(g_clientContext.HitSoundTables().m_weaponHitSounds, NameTable(31, "_hit_mace.wav"));
    // The script answers class 5 with an empty name, which counts as no answer and leaves the
    // default in place.
    ASSERT_TRUE(
        Run("function ReqWeaponHitWaveName(c) if c == 5 then return '' end return 'w' .. c .. '.wav' end"));
    // Filling again replaces the defaults of the first run with the script's names.
    g_clientContext.HitSoundTables().InitWeaponHitSounds();
    const NameTable& table = g_clientContext.HitSoundTables().m_weaponHitSounds;
    ASSERT_EQ(table.size(), 31u);
    EXPECT_EQ(table[0], "w0.wav");
    EXPECT_EQ(table[5], "_hit_mace.wav");
    EXPECT_EQ(table[30], "w30.wav");
}

TEST_F(HitSounds, JobAndWeaponLookups) {
    // The weapon id goes through GetRealWeaponId before it indexes the table. Weapon 7 becomes 45
    // here, past the 31 entries, and so gets the default sound.
    ASSERT_TRUE(
        Run("function ReqWeaponHitWaveName(c) return 'w' .. c .. '.wav' end\n"
            "function GetRealWeaponId(c) if c == 7 then return 45 end return c end"));
    CClientContext& c = g_clientContext;
    c.HitSoundTables().InitHitSounds();
    c.HitSoundTables().InitWeaponHitSounds();
    const char* const normal[] = {"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav",
                                  "_enemy_hit_normal3.wav", "_enemy_hit_normal4.wav"};
    const char* const fist[] = {"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"};

    EXPECT_STREQ(c.HitSoundTables().GetJobHitSound(4008), "player_metal.wav");
    EXPECT_STREQ(c.HitSoundTables().GetJobHitSound(14), "player_metal.wav");
    // These jobs have no sound of their own and get one of the four normal hits at random.
    for (int job : {1002, 29, -1, 25018, 30000}) {
        // The seed varies with the job. For job -1 the unsigned sum wraps round to 10, which is
        // well defined.
        const int r = NextRand(11u + static_cast<unsigned>(job));
        // The low two bits pick the sound: a value of 6 gives index 2, the third name.
        EXPECT_STREQ(c.HitSoundTables().GetJobHitSound(job), normal[r & 3]) << job;
    }
    EXPECT_STREQ(c.HitSoundTables().GetWeaponHitSound(3), "w3.wav");
    EXPECT_STREQ(c.HitSoundTables().GetWeaponHitSound(7), "_hit_mace.wav");  // a real id beyond the table
    // For this job weapon 0 means bare fists, so the sound is one of four fist hits picked by
    // rand() and not the table's "w0.wav".
    c.PlayerStatus().SetJob(1);
    int r = NextRand(5);
    EXPECT_STREQ(c.HitSoundTables().GetWeaponHitSound(0), fist[r & 3]);
    r = NextRand(6);
    EXPECT_STREQ(c.HitSoundTables().GetWeaponHitSound(0), fist[r & 3]);
    c.PlayerStatus().SetJob(4046);  // bare hands of this job strike as weapon 0
    EXPECT_STREQ(c.HitSoundTables().GetWeaponHitSound(0), "w0.wav");
}

// Kinds 3 and 4 choose between two sounds by whether rand() is odd; kind 0 chooses among four.
TEST_F(HitSounds, EnemyHitSoundsByKind) {
    int r = NextRand(3);
    EXPECT_STREQ(CHitSoundTables::GetEnemyHitSound(3),
                 r % 2 ? "_enemy_hit_fire2.wav" : "_enemy_hit_fire1.wav");
    r = NextRand(4);
    EXPECT_STREQ(CHitSoundTables::GetEnemyHitSound(4),
                 r % 2 ? "_enemy_hit_wind2.wav" : "_enemy_hit_wind1.wav");
    for (unsigned seed = 1; seed < 9; ++seed) {
        r = NextRand(seed);
        // The file names count from 1, hence the added one: a value of 6 leaves 2 and gives
        // "_enemy_hit_normal3.wav".
        const std::string expected = "_enemy_hit_normal" + std::to_string(r % 4 + 1) + ".wav";
        EXPECT_EQ(CHitSoundTables::GetEnemyHitSound(0), expected) << seed;
    }
}

}  // namespace
