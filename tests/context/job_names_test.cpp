// The job name and sprite-name tables: fixed entries per service and the names scripts give.
#include <gtest/gtest.h>

#include "context/job_name_tables.h"
#include "context/player_status.h"
#include "context_fixture.h"

namespace {

class JobNames : public ContextTest {
protected:
    // The service type is set before the tables are built, because several names depend on it. A
    // test may call this again to rebuild the tables for another service, which overwrites the
    // global setting.
    void Build(int serviceType) {
        g_serviceSettings.serviceType = serviceType;
        g_clientContext.JobNameTables().InitKoreanJobNames();
        g_clientContext.JobNameTables().InitJobNames();
    }
};

TEST_F(JobNames, FixedEntriesAndSizes) {
    // This chunk sets one global and defines no name function, so the values below are the fixed
    // entries and the fallbacks.
    ASSERT_TRUE(Run("ScriptsLoaded = true"));
    Build(0);
    const CClientContext& c = g_clientContext;
    // The size is one more than the last valid id, here 25017, and 21067 for the sprite names.
    EXPECT_EQ(c.JobNameTables().m_jobNames.size(), 25018u);
    EXPECT_EQ(c.JobNameTables().m_jobSpriteNames.size(), 21068u);
    EXPECT_EQ(c.JobNameTables().m_jobNames[0], "Tironel");
    // Ids 22, 26 and 4053 have neither a fixed name nor one from a script, so they hold the common
    // fallback text and not an empty string.
    EXPECT_EQ(c.JobNameTables().m_jobNames[22], "Jellop");
    EXPECT_EQ(c.JobNameTables().m_jobNames[26], "Jellop");
    EXPECT_EQ(c.JobNameTables().m_jobNames[4053], "Jellop");
    EXPECT_EQ(c.JobNameTables().m_jobNames[4111], "Fenwalker");
    EXPECT_EQ(c.JobNameTables().m_jobNames[6020], "여\\활용병");
    EXPECT_EQ(c.JobNameTables().m_jobNames[2], "Vesperan");
    EXPECT_EQ(c.JobNameTables().m_jobNames[4047], "Orbit Brawler");
    EXPECT_EQ(c.JobNameTables().m_jobSpriteNames[51], "초보자");
    EXPECT_EQ(c.JobNameTables().m_jobSpriteNames[58], "엘도라이스");
    for (int i = 29; i <= 50; ++i) EXPECT_EQ(c.JobNameTables().m_jobSpriteNames[i], "초보자") << i;
    EXPECT_EQ(c.JobNameTables().m_jobSpriteNames[264], "frog_yomira");
    EXPECT_EQ(c.JobNameTables().m_jobImfNames[170], "코락코락_두헨");
    EXPECT_EQ(c.JobNameTables().m_jobFolderNames[13], "토루토루_기사\\토루토루_기사");
    EXPECT_EQ(c.JobNameTables().m_jobFolderNames[300], "초보자\\초보자");
    EXPECT_EQ(c.JobNameTables().m_jobPaletteNames[14], "크루");
    EXPECT_EQ(c.JobNameTables().m_maleHeadNames[2], "1");
    EXPECT_EQ(c.JobNameTables().m_femaleHeadNames[8], "12");
    EXPECT_EQ(c.JobNameTables().m_femaleHeadNames[99], "2");
    EXPECT_EQ(c.JobNameTables().m_sexNames, (NameTable{"여", "남"}));
    EXPECT_EQ(c.JobNameTables().m_shieldSuffixes[4], "_반짝방패");
    EXPECT_EQ(c.JobNameTables().m_accessoryNames[0], "");
    EXPECT_EQ(c.JobNameTables().m_accessoryNames[1], "_햇닭모자");
    // Without a script the table still has its 31 entries, all of them empty, so weapon kinds 0 to
    // 30 can be read.
    EXPECT_EQ(c.JobNameTables().m_weaponNames, NameTable(31, ""));
    // The value tables sized: the last id of each holds a value, the id past it none.
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    status.SetSkillValue(5300, 1);
    status.SetHomunSkillValue(8044, 2);
    status.SetHomunSkillValue(8045, 2);
    status.SetMercenarySkillValue(8442, 3);
    status.SetMercenarySkillValue(8443, 3);
    EXPECT_EQ(status.GetSkillValue(5300), 1);
    EXPECT_EQ(status.GetHomunSkillValue(8044), 2);
    EXPECT_EQ(status.GetHomunSkillValue(8045), 0);
    EXPECT_EQ(status.GetMercenarySkillValue(8442), 3);
    EXPECT_EQ(status.GetMercenarySkillValue(8443), 0);
    EXPECT_EQ(status.m_guildSkillValues.size(), 17u);
    // each missing script function once, however many ids asked for it
    EXPECT_EQ(m_boxes.boxes.size(), 3u);
}

// The name the windows show: the login's override of a job when it has one, else the fixed display
// name, so a job the login leaves alone is never shown empty.
TEST_F(JobNames, TheShownNameFallsBackFromTheOverrideToTheDisplayName) {
    ASSERT_TRUE(Run("ScriptsLoaded = true"));
    Build(0);
    CJobNameTables& tables = g_clientContext.JobNameTables();
    // Job 4046 gets an override while job 0 does not, so both branches of the lookup are
    // exercised.
    tables.m_jobNameTable[4046] = "Own Name";
    EXPECT_EQ(tables.GetJobDisplayName(0), "Tironel");
    EXPECT_EQ(tables.GetJobDisplayName(4046), "Own Name");
    EXPECT_EQ(tables.GetJobDisplayName(-1), "");
    // 30000 lies past the 25018 entries and must give an empty name, as the negative id above
    // does.
    EXPECT_EQ(tables.GetJobDisplayName(30000), "");
    // The table belongs to the global context, so the override is taken out again by hand.
    tables.m_jobNameTable.clear();
}

TEST_F(JobNames, ServiceVariants) {
    struct Case {
        int service;
        int id;
        const char* name;
    } const cases[] = {
        {1, 2, "Vesper"},           {1, 4047, "Haerang Master"}, {1, 4048, "Haerang Master"},
        {1, 4011, "Masterwright"},  {2, 4018, "Runner"},         {6, 21, "Shieldor"},
        {6, 4044, "Tyke Shieldor"}, {7, 4020, "Lutenor"},        {3, 2, "Vesperan"},
        {0, 4018, "Prowlin"},
    };
    // Each row rebuilds the tables over those of the row before, so a service's own names must not
    // linger: id 4018 is "Runner" for service 2 and has to be "Prowlin" in the last row, for
    // service 0.
    for (const Case& c : cases) {
        Build(c.service);
        EXPECT_EQ(g_clientContext.JobNameTables().m_jobNames[static_cast<size_t>(c.id)], c.name)
            << c.service << " " << c.id;
    }
    // Palette names vary by service too: id 14 held another name when built for service 0.
    Build(3);
    EXPECT_EQ(g_clientContext.JobNameTables().m_jobPaletteNames[14], "기사");
    EXPECT_EQ(g_clientContext.JobNameTables().m_jobPaletteNames[98], "솔마소년");
    EXPECT_EQ(g_clientContext.JobNameTables().m_jobPaletteNames[100], "성직자");
}

TEST_F(JobNames, ScriptNamesAreOwnedByTheTables) {
    // The script covers four kinds of answer: a number for 46, a table for 47, a raised error for
    // 48 and plain text for the rest.
    ASSERT_TRUE(
        Run("function ReqJobName(id)\n"
            "  if id == 46 then return 1234 end\n"
            "  if id == 47 then return {} end\n"
            "  if id == 48 then error('no such monster') end\n"
            "  return 'Mob' .. id\n"
            "end\n"
            "function ReqAccName(id) return '_acc' .. id end\n"
            "function ReqWeaponName(kind) return '_w' .. kind end"));
    // Build must copy each text while the script still holds it. The chunk run next collects the
    // script's strings and creates a thousand new ones, so a table that had kept pointers would be
    // likely to show changed text.
    Build(0);
    // Every text the script made is garbage now; the tables kept their own copies.
    ASSERT_TRUE(Run(
        "collectgarbage('collect') for i = 1, 1000 do local s = 'junk' .. i end collectgarbage('collect')"));
    const CClientContext& c = g_clientContext;
    EXPECT_EQ(c.JobNameTables().m_jobNames[45], "Mob45");
    // A number is accepted and stored as its text, whereas the table returned for 47 and the error
    // for 48 leave the fallback name.
    EXPECT_EQ(c.JobNameTables().m_jobNames[46], "1234");
    EXPECT_EQ(c.JobNameTables().m_jobNames[47], "Jellop");
    EXPECT_EQ(c.JobNameTables().m_jobNames[48], "Jellop");
    // 19998 still gets the script's name and 19999 does not, though the script would have answered
    // it. Id 126 is not taken from the script either.
    EXPECT_EQ(c.JobNameTables().m_jobNames[19998], "Mob19998");
    EXPECT_EQ(c.JobNameTables().m_jobNames[19999], "Jellop");
    EXPECT_EQ(c.JobNameTables().m_jobNames[126], "Jellop");
    EXPECT_EQ(c.JobNameTables().m_jobNames[6001], "NOL");
    // Accessory 0 stays empty although the script would return "_acc0" for it.
    EXPECT_EQ(c.JobNameTables().m_accessoryNames[0], "");
    EXPECT_EQ(c.JobNameTables().m_accessoryNames[1999], "_acc1999");
    EXPECT_EQ(c.JobNameTables().m_weaponNames[30], "_w30");
    // The table returned for id 47 is not a text but raises no box; only the error for 48 does.
    ASSERT_EQ(m_boxes.boxes.size(), 1u);  // the one failing id
    EXPECT_EQ(m_boxes.boxes[0].caption, "ReqJobName");
}

}  // namespace
