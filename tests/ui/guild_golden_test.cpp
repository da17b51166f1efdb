// The guild window's information, member and position pages on the screen through the real display
// device, against golden images: the master's view with the emblem and relations, the member table
// with the heads of the online members and a selection, and the positions as the master and a member
// see them.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/player_name.h"
#include "context/skill_lists.h"
#include "context/ui_resource_mgr.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "data/guild_info.h"
#include "panel_golden.h"
#include "support/game_folder.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "writers/bmp_writer.h"
#include "writers/emblem_writer.h"

namespace {

// Draws one guild page at a time into a panel and compares the frame with a stored image. The
// fixtures fill the global guild object, OpenPanel prepares the panel, Open makes a page by its
// window id, and some tests then click or send messages before ExpectFrameMatches. The data has to
// be in place before the page is made. Derived fixtures add members, positions or skills after the
// base SetUp, and they undo in their own TearDown what they changed outside the guild object.
class GuildGoldenTest : public PanelGoldenTest {
public:
    // The derived fixtures inherit this, so all their suites get a panel of the same size. A page
    // placed at 20, 20 by Open has to fit into it.
    static void SetUpTestSuite() { SetUpSizedSuite(440, 360); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        m_folder.emplace();  // the emblem cache lies below the working folder
        LoadMsgStringTable();
        CGuildInfo& guild = Guild();
        guild.Clear();
        guild.m_guildId = 7;
        guild.m_emblemId = 3;
        guild.m_guildName = "Lanterns";
        guild.m_masterName = "Me";
        guild.m_isMaster = 1;
        guild.m_pageAccessMask = 0x01;
        guild.m_guildText = "harbor";
        guild.m_figures = {12, 14, 5, 30, 41, 98765, 0, 250, 50, -25, 0};
        // The middle value is 1 for Thorn alone, which stands between the others. Place in the
        // list and place among equals therefore differ: Birch is third in the list but second
        // among those with 0.
        guild.m_relations = {
            {11, 0, "Ash"}, {12, 1, "Thorn"}, {13, 0, "Birch"}, {14, 0, "Cedar"}, {15, 0, "Dogwood"}};
        g_clientContext.PlayerName().SetPlayerName("Me");
    }
    void TearDown() override {
        Guild().Clear();
        g_clientContext.PlayerName().SetPlayerName("");
        ResetMsgStringTable();
        PanelGoldenTest::TearDown();
        // Released after the base teardown, so the folder outlives whatever is still closed there.
        m_folder.reset();
    }
    static CGuildInfo& Guild() { return g_guildInfoObject.Object(); }
    // Uses EXPECT because the ASSERT macros need a function returning void. A failure therefore
    // still returns null, and each caller asserts on the result before using the page.
    static UIWindow* Open(int id) {
        UIWindow* page = g_windowMgr.MakeWindow(id);
        EXPECT_NE(page, nullptr);
        if (page) page->Move(20, 20);
        return page;
    }

    // Optional so that SetUp can create the folder after the base is ready and TearDown can drop
    // it at a chosen moment, instead of at the fixture's destruction.
    std::optional<testing_support::GameFolder> m_folder;
};

TEST_F(GuildGoldenTest, TheMastersInformationPageWithEmblemAndRelations) {
    std::vector<uint32_t> pixels(24 * 24, 0x3060C0);
    // Draws both diagonals as an X over the plain ground: row 0 sets pixels 0 and 23, row 1 sets
    // 25 and 46.
    for (int i = 0; i < 24; ++i) pixels[size_t(i * 24 + i)] = pixels[size_t(i * 24 + 23 - i)] = 0xF0E040;
    // The 7 and the 3 in the file name are the guild id and emblem id from SetUp, so they must
    // change together. The file is written before the page is opened, so that the emblem can be
    // found.
    m_folder->Put("_tmpEmblem/_7_3.ebm", WriteEmblem(WriteBmp24(24, 24, pixels)));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* page = Open(window_ids::kGuildWnd);
    ASSERT_NE(page, nullptr);
    // The second ally row selected, its menu open where the button came up.
    g_uiInput.readMouse = [] { return UIMouseInput{290, 195}; };
    // The mouse hook above has to be set before this call, because the menu opens during it.
    page->OnRBtnUp(250, 175);
    ExpectFrameMatches("tests/ui/golden/guild_info_master.png");
}

// Adds seven members together with the name tables for sex, head and job. Those tables and the
// resource manager lie outside the guild object, so this fixture restores them itself.
class GuildMembersGoldenTest : public GuildGoldenTest {
protected:
    void SetUp() override {
        GuildGoldenTest::SetUp();
        CJobNameTables& tables = g_clientContext.JobNameTables();
        // TearDown puts these back by index, so the order here and there must stay the same: sex,
        // male heads, female heads, jobs.
        m_savedNames = {tables.m_sexNames, tables.m_maleHeadNames, tables.m_femaleHeadNames,
                        tables.m_jobNames};
        // The Korean words mean woman and man, so sex 0 in the loop below is a woman and sex 1 a
        // man.
        tables.m_sexNames = {"여", "남"};
        tables.m_maleHeadNames = NameTable(30, "2");
        tables.m_femaleHeadNames = NameTable(30, "2");
        tables.m_jobNames = {"Sprout", "Bladehand", "Runecaller"};
        // The result tells whether this call made the manager. TearDown destroys it only then, so
        // one that already existed is left alone.
        m_madeResourceMgr = CUIResourceMgr::CreateInstance();
        const char* names[] = {"Me", "Ash", "Birch", "Cedar", "Dogwood", "Elm", "Fir"};
        for (int i = 0; i < 7; ++i) {
            GuildMemberInfo member;
            member.m_accountId = 3000 + i;
            member.m_charId = 160000 + i;
            member.m_name = names[i];
            member.m_headStyle = 2;
            member.m_sex = i % 2;
            member.m_job = i % 3;
            member.m_positionId = i == 0 ? 0 : 1;
            member.m_positionName = i == 0 ? "Master" : "Scout";
            member.m_number = 30 + 7 * i;
            member.m_memo = i == 2 ? "back at dusk" : "";
            member.m_contribution = 100 * (7 - i);
            // Members 0, 3 and 6 are online: Me, Cedar and Fir. The job follows the same
            // remainder, so all three have job 0, Sprout, while their sex still varies as 0, 1, 0.
            member.m_online = i % 3 == 0 ? 1 : 0;
            Guild().AddMember(member);
        }
        Guild().m_positionNames = {{0, "Master"}, {1, "Scout"}};
        // Runs after the loop so that it sees all seven members, whose contributions fall from 700
        // to 100 and add up to 2800.
        Guild().GetMemberShare();
    }
    void TearDown() override {
        CJobNameTables& tables = g_clientContext.JobNameTables();
        tables.m_sexNames = m_savedNames[0];
        tables.m_maleHeadNames = m_savedNames[1];
        tables.m_femaleHeadNames = m_savedNames[2];
        tables.m_jobNames = m_savedNames[3];
        if (m_madeResourceMgr) DestroyUIResourceMgr();
        GuildGoldenTest::TearDown();
    }

    std::array<NameTable, 4> m_savedNames;
    bool m_madeResourceMgr = false;
};

TEST_F(GuildMembersGoldenTest, HeadsOfOnlineMembersAndASelection) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* page = Open(window_ids::kGuildMemberManageWnd);
    ASSERT_NE(page, nullptr);
    // The rows begin at y 81 and are 35 high, so y 156 lies five pixels inside index 2. That is
    // Birch, the offline member with the memo.
    page->OnLBtnDown(60, 81 + 35 * 2 + 5);  // the third row
    ExpectFrameMatches("tests/ui/golden/guild_members.png");
}

// Adds three positions to the guild data. They need no TearDown of their own, since the base
// clears the guild object.
class GuildPositionsGoldenTest : public GuildGoldenTest {
protected:
    void SetUp() override {
        GuildGoldenTest::SetUp();
        Guild().m_pageAccessMask = 0x03;
        const char* titles[] = {"Master", "Herald", "Scout"};
        for (int i = 0; i < 3; ++i) {
            GuildPositionInfo position;
            // Counts from 1 while the position id counts from 0, so a mix-up of the two would
            // show.
            position.m_first = i + 1;
            position.m_positionId = i;
            position.m_title = titles[i];
            // The rows get 1, 1, 0 for Master, 1, 0, 5 for Herald and 0, 0, 10 for Scout. Each of
            // the first two values thus occurs both set and unset.
            position.m_values[0] = i < 2 ? 1 : 0;
            position.m_values[1] = i == 0 ? 1 : 0;
            position.m_values[2] = 5 * i;
            Guild().m_positions.push_back(position);
        }
    }
};

// Three rows of eleven filled, the first highlighted: the master's edits and boxes, a member's texts
// and pictures.
TEST_F(GuildPositionsGoldenTest, TheMastersView) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NE(Open(window_ids::kGuildPositionManageWnd), nullptr);
    ExpectFrameMatches("tests/ui/golden/guild_positions_master.png");
}

TEST_F(GuildPositionsGoldenTest, AMembersView) {
    // The flag alone changes. The master's name still equals the player's, so the image shows the
    // view that m_isMaster selects.
    Guild().m_isMaster = 0;
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NE(Open(window_ids::kGuildPositionManageWnd), nullptr);
    ExpectFrameMatches("tests/ui/golden/guild_positions_member.png");
}

// Fills the skill lists of the client context, which the guild object's Clear does not reach,
// hence the extra TearDown.
class GuildSkillsGoldenTest : public GuildGoldenTest {
protected:
    void SetUp() override {
        GuildGoldenTest::SetUp();
        Guild().m_pageAccessMask = 0xFF;
        CSkillLists& lists = g_clientContext.SkillLists();
        // Learned and active, learned and passive, not learned but raisable, free of SP.
        const int32_t levels[] = {2, 1, 0, 1}, types[] = {4, 0, 4, 16}, costs[] = {30, 0, 10, 0};
        for (int i = 0; i < 4; ++i) {
            PlayerSkillInfo skill;
            skill.m_isValid = 1;
            skill.m_skillId = 10000 + i;
            skill.m_type = uint32_t(types[i]);
            skill.m_level = levels[i];
            skill.m_spCost = uint32_t(costs[i]);
            skill.m_isUpgradable = i != 1;
            // Appends to a shared list without emptying it first. If TearDown did not clear it, a
            // second test in this suite would start with eight skills.
            lists.m_guildSkills.push_back(skill);
        }
        lists.m_guildSkillPoints = 3;
    }
    void TearDown() override {
        g_clientContext.SkillLists().m_guildSkills.clear();
        g_clientContext.SkillLists().m_guildSkillPoints = 0;
        GuildGoldenTest::TearDown();
    }
};

// The master's view with points: raise buttons on the raisable rows, the grey unlearned name, the
// passive mark and the selection chip of a learned skill.
TEST_F(GuildSkillsGoldenTest, TheMastersViewWithASelection) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* page = Open(window_ids::kGuildSkillWnd);
    ASSERT_NE(page, nullptr);
    // The rows begin at y 41 and are 34 high, so y 51 hits the first one, skill 10000 with level
    // 2.
    page->OnRBtnDown(120, 41 + 34 * 0 + 10);
    ExpectFrameMatches("tests/ui/golden/guild_skills.png");
}

// Banished members with one name and one reason cut to their cells, the second row selected.
TEST_F(GuildGoldenTest, TheBanishedTable) {
    Guild().m_pageAccessMask = 0xFF;
    // The third reason is 99 characters long, 39 of words and 60 of x, so that it surely overruns
    // its cell.
    Guild().m_expelled = {
        {{"Corvin", "left the lantern unlit", ""}},
        {{"Bartholomew the unpronounceable", "", ""}},
        {{"Ysolde", std::string("sold the ledger to a rival guild, then ") + std::string(60, 'x'), ""}}};
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* page = Open(window_ids::kGuildBanishedMemberWnd);
    ASSERT_NE(page, nullptr);
    // The rows begin at y 65 and are 19 high, so y 89 lies five pixels inside the second row, the
    // one with the long name.
    page->OnLBtnDown(40, 65 + 19 + 5);
    ExpectFrameMatches("tests/ui/golden/guild_banished.png");
}

TEST_F(GuildGoldenTest, TheNoticeWithTheMastersSendButton) {
    Guild().m_pageAccessMask = 0xFF;
    Guild().m_noticeSubject = "Moot at dusk";
    Guild().m_noticeText = "Bring lanterns and the ledger";
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* page = Open(window_ids::kGuildNoticeWnd);
    ASSERT_NE(page, nullptr);
    // Both messages go out once the page exists and before the frame is compared, so whatever they
    // change is part of the image.
    page->SendMsg(nullptr, 6, 240, 0, 0, 0);
    page->SendMsg(nullptr, 6, 241, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/guild_notice.png");
}

TEST_F(GuildGoldenTest, TheSummaryTable) {
    Guild().m_totalInfo = {{{0, 12, 30, 56, 1}, "Lanterns"}, {{0, 7, 12, 40, 2}, "Thornwatch"}};
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* page = Open(window_ids::kGuildTotalInfoWnd);
    ASSERT_NE(page, nullptr);
    ExpectFrameMatches("tests/ui/golden/guild_summary.png");
}

}  // namespace
