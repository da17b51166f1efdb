// The homunculus's skill list as a player sees it: a selected row, level-up buttons while points
// are left, the use-level arrows of a skill used below its level, and a passive skill.
#include <gtest/gtest.h>

#include <optional>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "skill_test_support.h"
#include "ui/panel_golden.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/companion_skill_list_wnd.h"

namespace {

constexpr char kCompanionSkillScripts[] =
    "Names = { [8001] = 'Ember Bolt', [8002] = 'Quiet Hide', [8003] = 'Soft Mend', [8004] = 'Stone Skin' }\n"
    "function GetSkillName(id) return Names[id] end\n"
    "function IsLevelUseSkill(id) return id == 8003 end\n"
    "function GetLevelUseSpAmount(id, level) return tostring(4 * level) end\n";

// The program state is built afresh for each test: the scripts go in after it and leave before.
class CompanionSkillsGoldenTest : public ScreenGoldenTest {
protected:
    void SetUp() override {
        ScreenGoldenTest::SetUp();
        m_scripts.emplace(kCompanionSkillScripts);
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        m_scripts.reset();
        ScreenGoldenTest::TearDown();
    }
    std::optional<SkillScriptHost> m_scripts;
};

}  // namespace

TEST_F(CompanionSkillsGoldenTest, ASelectedRowWithLevelUpsAndUseLevelArrows) {
    ASSERT_TRUE(m_scripts->ok());
    g_clientContext.Companions().m_homunSkillPoints = 2;
    UISkillListWnd::s_shared = {};
    g_clientContext.PlayerStatus().InitSkillValueTables();
    g_clientContext.PlayerStatus().SetHomunSkillValue(8003, 2);
    g_clientContext.SkillLists().m_homunSkills = {
        ListedSkill(8001, "DEMO_SLASH", 3, 1, 4, 12), ListedSkill(8002, "DEMO_BASICS", 2, 0, 0, 0),
        ListedSkill(8003, "DEMO_MEND", 5, 1, 4, 9), ListedSkill(8004, "DEMO_GUARD", 0, 1, 4, 6)};
    auto* wnd = dynamic_cast<UISkillListWnd*>(g_windowMgr.MakeWindow(window_ids::kHomunSkillListWnd));
    ASSERT_NE(wnd, nullptr);
    wnd->SendMsg(nullptr, 14, 3, 280, 184, 0);
    wnd->Move(40, 30);
    wnd->OnRBtnDown(150, 17 + 32 * 2 + 5);
    ASSERT_EQ(wnd->m_selectedIndex, 2);
    ExpectFrameMatches("tests/ui/golden/companion_skills.png");
}
