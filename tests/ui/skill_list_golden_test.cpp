// The skill window as a player sees it: the tree view of the demo's skills, named as the demo names
// them, with a pinned prerequisite highlight and planned points, and the list view with a hovered row,
// a passive and an unlearned skill.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/options.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/ui_resource_mgr.h"
#include "core/msg_string_table.h"
#include "panel_golden.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/skill_list_wnd.h"
#include "windows/skill_test_support.h"
#include "writers/login_server_script.h"

namespace {

constexpr uint32_t kSkillGoldenNow = 50000;

PlayerSkillInfo GoldenSkill(int id, const char* name, int position, int maxLevel, int level, uint32_t type,
                            int needId = 0, int needLevel = 0) {
    PlayerSkillInfo skill;
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_skillName = name;
    skill.m_treeX = position;
    skill.m_treeY = maxLevel;
    skill.m_treeValue = 1;
    skill.m_level = level;
    skill.m_spCost = 3 * uint32_t(level);
    skill.m_isUpgradable = level < maxLevel ? 1 : 0;
    skill.m_type = type;
    if (needId != 0) skill.m_needSkills.emplace_back(needId, needLevel);
    return skill;
}

class SkillListGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        g_uiInput.now = [] { return kSkillGoldenNow; };
        // The program state is built afresh for each test, so these need no restoring.
        g_clientContext.Options().m_isSimpleSkillWnd = 0;
        g_clientContext.Options().m_bShowSkillDescript = 0;
        g_clientContext.PlayerStatus().m_skillPoints = 5;
        g_clientContext.PlayerStatus().InitSkillValueTables();
        LoadMsgStringTable();
        // The player's figure: the demo data's novice body and hair, found through the names the
        // start-up tables and the path builder give in the game.
        CJobNameTables& names = g_clientContext.JobNameTables();
        names.m_sexNames = {"여", "남"};
        names.m_jobSpriteNames = {"초보자"};
        names.m_maleHeadNames = NameTable(30, "2");
        g_clientContext.PlayerName().SetSex(1);
        m_madeResourceMgr = CUIResourceMgr::CreateInstance();
        g_clientContext.SkillLists().m_skillTreePages[0] = {
            GoldenSkill(1, "DEMO_BASICS", 0, 9, 5, 0), GoldenSkill(2, "DEMO_SLASH", 1, 10, 3, 1, 1, 7),
            GoldenSkill(3, "DEMO_MEND", 7, 10, 2, 4), GoldenSkill(4, "DEMO_GUARD", 9, 5, 0, 4, 2, 5)};
    }
    void TearDown() override {
        if (m_madeResourceMgr) DestroyUIResourceMgr();
        ResetMsgStringTable();
        g_uiInput.now = nullptr;
        PanelGoldenTest::TearDown();
    }
    bool m_madeResourceMgr = false;
    UINewSkillListWnd* Open() {
        auto* wnd = dynamic_cast<UINewSkillListWnd*>(g_windowMgr.MakeWindow(37));
        EXPECT_NE(wnd, nullptr);
        if (wnd) wnd->Move(20, 20);
        return wnd;
    }
};

// The demo's display names of its skills, as its skill script answers them.
std::string DemoSkillNameScript() {
    std::string script = "local names = {";
    for (const LoginServerScript::DemoSkill& skill : LoginServerScript::kDemoSkills)
        script += " [" + std::to_string(skill.id) + "] = '" + std::string(skill.name) + "',";
    return script + " }\nfunction GetSkillName(id) return names[id] end\n";
}

}  // namespace

// Each name fits the tree's name column whole.
TEST_F(SkillListGoldenTest, TheTreeViewWithAPinnedHighlightAndPlannedPoints) {
    const SkillScriptHost names(DemoSkillNameScript());
    ASSERT_TRUE(names.ok());
    OpenPanel();
    UINewSkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    // The slash needs the basics at 7: a click plans both, a right click pins the slash's highlight.
    const int x = 76 + 68 + 5, y = 44 + 5;
    wnd->OnMouseHover(x, y);
    wnd->OnLBtnUp(x, y);
    wnd->OnRBtnUp(x, y);
    ASSERT_EQ(wnd->m_workingPoints, 2);
    ExpectFrameMatches("tests/ui/golden/skill_tree.png");
}

TEST_F(SkillListGoldenTest, TheListViewWithAHoveredRow) {
    g_clientContext.Options().m_isSimpleSkillWnd = 1;
    OpenPanel();
    UINewSkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    wnd->SendMsg(nullptr, 14, 3, 280, 240, 0);
    wnd->Move(40, 20);
    wnd->OnMouseHover(60, 34 + 32 + 5);
    ExpectFrameMatches("tests/ui/golden/skill_list.png");
}

// The window standing open while the pointer rests outside it: the frames' input passes leave it
// alone until the player's figure takes its next step, 300 ms on.
TEST_F(SkillListGoldenTest, AnOpenWindowLeftAloneIsRedrawnOnlyForTheFiguresSteps) {
    static uint32_t now = kSkillGoldenNow;
    now = kSkillGoldenNow;
    g_uiInput.now = [] { return now; };
    OpenPanel();
    UINewSkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    const auto frame = [] {
        g_windowMgr.ProcessInput();
        g_windowMgr.ProcessWindows();
    };
    frame();
    ASSERT_TRUE(DrawWindowsFrame(0xFF6080A0));
    for (int i = 0; i < 3; ++i) {
        now += 90;
        frame();
        EXPECT_FALSE(wnd->WantsRedraw()) << "frame " << i;
        ASSERT_TRUE(DrawWindowsFrame(0xFF6080A0));
    }
    bool stepped = false;
    for (int i = 0; i < 40 && !stepped; ++i) {
        now += 90;
        frame();
        stepped = wnd->WantsRedraw();
    }
    EXPECT_TRUE(stepped);
}
