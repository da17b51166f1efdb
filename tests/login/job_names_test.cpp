// The job names that the login overrides by the account's sex and the service.
#include "app/client_info.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/player_name.h"
#include "login_fixture.h"

using login_test::LoginTest;

namespace {

// The tests call SetSexAndJobNames directly and read the names back from the client context's
// table, without any packets.
class JobNameTest : public LoginTest {
protected:
    // A job that has no entry reads as an empty name, which is what the "" rows of the service
    // table expect.
    std::string Name(int job) { return g_clientContext.JobNameTables().m_jobNameTable[job]; }
};

}  // namespace

TEST_F(JobNameTest, TheKoreanServiceNames) {
    g_serviceSettings.serviceType = 0;
    // Job 7 is not among the overrides tested here, so this marker would show a call that rebuilt
    // the whole table.
    g_clientContext.JobNameTables().m_jobNameTable[7] = "start-up's";
    m_mode.SetSexAndJobNames(1);
    EXPECT_EQ(g_clientContext.PlayerName().GetSex(), 1);
    EXPECT_EQ(Name(4046), "솔마소년");
    EXPECT_EQ(Name(4047), "嵐翔");
    EXPECT_EQ(Name(4048), "嵐翔");
    EXPECT_EQ(Name(4049), "셰이드노터");
    EXPECT_EQ(Name(4050), "Pelrin");
    EXPECT_EQ(Name(7), "start-up's") << "the other entries stay";
    // The second call works on the table left by the first, so it must overwrite 4046 and 4050,
    // while 4047 has the same name for both sexes.
    m_mode.SetSexAndJobNames(0);
    EXPECT_EQ(Name(4046), "솔마소녀");
    EXPECT_EQ(Name(4047), "嵐翔");
    EXPECT_EQ(Name(4050), "Tosal");
}

TEST_F(JobNameTest, SexTablesOfTheServices) {
    // Service 5 renames the ordinary jobs and those from 4046 on, whereas services 10 and 1 leave
    // job 0 without a name.
    struct Case {
        int serviceType, sex, job;
        std::string name;
    } cases[] = {
        {5, 1, 0, "m861"},      {5, 0, 0, "m874"},      {5, 1, 12, "m873"},           {5, 0, 13, "m881"},
        {5, 1, 18, "m962"},     {5, 1, 19, "m963"},     {5, 0, 20, "m969"},           {5, 0, 21, "m964"},
        {5, 1, 23, "m1115"},    {5, 0, 4007, "m983"},   {5, 1, 4013, "m989"},         {5, 0, 4014, "m990"},
        {5, 1, 4019, "m1000"},  {5, 1, 4020, "m1001"},  {5, 0, 4021, "m1007"},        {5, 0, 4022, "m1002"},
        {5, 1, 4046, "m1117"},  {5, 0, 4048, "m1120"},  {5, 1, 4049, "m1121"},        {5, 0, 4046, "m1118"},
        {6, 1, 4008, "m984"},   {5, 1, 4050, "Pelrin"}, {10, 1, 4046, "m1117"},       {10, 0, 4047, "m1120"},
        {10, 0, 4049, "m1122"}, {10, 1, 0, ""},         {1, 0, 4046, "SolMaru Girl"}, {1, 1, 0, ""},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so a name can only come from this row's call.
        g_clientContext.JobNameTables().m_jobNameTable.clear();
        g_serviceSettings.serviceType = c.serviceType;
        m_mode.SetSexAndJobNames(c.sex);
        EXPECT_EQ(Name(c.job), c.name) << c.serviceType << "/" << c.sex << "/" << c.job;
    }
    // A job that belongs to the other sex keeps its name from the first call.
    g_serviceSettings.serviceType = 5;
    // The table is not cleared between these two calls. Job 19 is written only for sex 1 and so
    // keeps m963, while job 0 is written for both and changes from m861 to m874.
    m_mode.SetSexAndJobNames(1);
    m_mode.SetSexAndJobNames(0);
    EXPECT_EQ(Name(19), "m963");
    EXPECT_EQ(Name(0), "m874");
}

TEST_F(JobNameTest, TheMiniNamesOfServiceTwelve) {
    g_serviceSettings.serviceType = 12;
    m_mode.SetSexAndJobNames(0);
    EXPECT_EQ(Name(4039), "Mini S?ia ") << "with its trailing blank";
    EXPECT_EQ(Name(4027), "Mini Novi?");
    EXPECT_EQ(Name(24), "Pistoleira");
    EXPECT_EQ(Name(4045), "S.Aprendiz - Jr.");
    EXPECT_EQ(Name(0), "m874") << "the sex table comes first";
    EXPECT_EQ(Name(4046), "m1118");
    // Called on the names already set, to show that both the sex table and the mini names are
    // replaced when the sex changes.
    m_mode.SetSexAndJobNames(1);
    EXPECT_EQ(Name(4039), "Mini S?io");
    EXPECT_EQ(Name(4037), "Mini Templ?io");
    EXPECT_EQ(Name(4044), "Mini Templ?io");
    EXPECT_EQ(Name(4034), "Mini Ca?dor");
    EXPECT_EQ(Name(0), "m861");
}
