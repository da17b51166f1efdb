// The description windows: the skill text and its height, the quest details with their targets,
// the end date and the target list, the card illustration's toggle and the monster name's check.
#include "ui/windows/items/describe_wnds.h"

#include <memory>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/small_queries.h"
#include "core/lua_host.h"
#include "platform/codepage.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_fixture.h"
#include "ui/ui_text_port.h"

namespace {

// GetSkillDescript covers three outcomes that the skill test drives by id: 5 yields four long
// words, 6 an empty text, and any other id, such as 7, raises a Lua error.
constexpr char kSkillScript[] =
    "function GetSkillDescript(job, skill, flag)\n"
    // Four words, each too wide to share a line of the view with another.
    "  if skill == 5 then return string.rep(string.rep('x', 40) .. ' ', 4) end\n"
    "  if skill == 6 then return '' end\n"
    "  error('no such skill')\n"
    "end\n";

// The fixture runs these windows against its own Lua host, small item tables and an emptied quest
// list. A test opens a window by number, then drives it with numbered messages and reads its
// fields back.
class DescribeWnds : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        // The running host is moved out, not copied, so this member owns it until TearDown hands
        // it back.
        m_oldLua = std::move(g_clientContext.LuaDataFiles().m_luaHost);
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        g_clientContext.LuaDataFiles().m_luaHost->Open();
        // The size less one leaves the literal's closing zero byte out of the Lua chunk.
        ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
            "skills", reinterpret_cast<const uint8_t*>(kSkillScript), sizeof kSkillScript - 1));
        m_kept.Keep(g_clientContext.SmallQueries().m_questList).clear();
        // Code page 949 is Korean, so a two-byte character counts as one step and a line break
        // cannot split it.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return platform::CharNextEx(949, text, pos);
        };
    }
    void TearDown() override {
        // The base teardown runs while the test's host is still installed. The assignment after it
        // destroys that host and restores the earlier one.
        UITest::TearDown();
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_oldLua);
    }
    // Builds an entry that ends on 3 March 2026. The hunt arrays must have room for each target
    // passed, since the loop checks no bound. Leaving out hour and minute gives 0:00, which the
    // detail window treats as having no end time to show.
    static QuestListEntry Quest(int id, std::vector<std::pair<std::string, int>> targets, uint16_t hour = 0,
                                uint16_t minute = 0) {
        QuestListEntry quest;
        quest.questId = id;
        quest.endYear = 2026, quest.endMonth = 3, quest.endDay = 3, quest.endHour = hour,
        quest.endMinute = minute;
        quest.huntCount = uint8_t(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) {
            quest.huntMonsterIds[i] = uint32_t(1000 + i);
            quest.huntNames[i] = targets[i].first;
            quest.huntCounts[i] = int16_t(targets[i].second);
        }
        return quest;
    }
    static UIQuestDetailWnd* Quests() { return dynamic_cast<UIQuestDetailWnd*>(g_windowMgr.MakeWindow(135)); }

    std::unique_ptr<CLuaHost> m_oldLua;
    // Item 4001 is in both tables and 501 in the first alone, which gives the illustration test
    // one card and one ordinary item. The last column of the second table ends up as the picture's
    // file name.
    testing_support::ItemTablesFixture m_tables{
        {{4001, "Moth Card", "Card", 0}, {501, "Tonic", "Tonic", 0}},
        {{4001, "Moth", false, "moth"}, {4002, "Wisp", false, "wisp"}}};
};

TEST_F(DescribeWnds, ASkillsLinesSizeTheWindowAndTheSameSkillChangesNothing) {
    auto* skill = dynamic_cast<UISkillDescribeWnd*>(g_windowMgr.MakeWindow(46));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->SendMsg(nullptr, 61, 5, 0, 0, 0), 0);
    EXPECT_EQ(skill->m_textViewer->RowCount(), 4);
    // The height grows by 18 for each row on top of 10: four rows give 4 * 18 + 10 = 82, and the
    // single error row below gives 28. The viewer takes the window's height less 6.
    EXPECT_EQ(std::pair(skill->m_w, skill->m_h), std::pair(280, 82));
    EXPECT_EQ(skill->m_textViewer->m_h, 76);
    EXPECT_EQ(skill->m_closeButton->m_x, 280 - 14);
    // The same skill from the list's hover: only the close button moves out of sight.
    EXPECT_EQ(skill->SendMsg(nullptr, 61, 5, 0, 0, 1), -1);
    EXPECT_EQ(skill->m_closeButton->m_x, -100);
    EXPECT_EQ(skill->m_textViewer->RowCount(), 4);
    // A failing script says so; an empty text adds nothing.
    skill->SendMsg(nullptr, 61, 7, 0, 0, 0);
    EXPECT_EQ(skill->m_textViewer->m_rows, std::vector<std::string>{"Unknown Skill"});
    EXPECT_EQ(skill->m_h, 28);
    // Zero rows also prove that the error line left by skill 7 was cleared before the empty text
    // was added.
    skill->SendMsg(nullptr, 61, 6, 0, 0, 0);
    EXPECT_EQ(skill->m_textViewer->RowCount(), 0);
}

TEST_F(DescribeWnds, TheTargetListIsSizedByTheNamesAndAPickShowsItsNameAndCount) {
    std::vector<QuestListEntry>& quests = g_clientContext.SmallQueries().m_questList;
    quests = {Quest(10, {{"Moth", 3}, {"Wisp", 1}}),
              Quest(11, {{"Bat", 7}, {"Toad", 2}, {"Newt", 9}}, 14, 5)};
    UIQuestDetailWnd* quest = Quests();
    // Each target takes 16 pixels of height: two names give 32 and three give 48.
    const struct { int id, listHeight; } cases[] = {{10, 32}, {11, 48}};
    for (const auto& c : cases) {
        quest->SendMsg(nullptr, 61, c.id, 0, 0, 0);
        quest->SendMsg(nullptr, 6, 188, 0, 0, 0);
        UIWindow* list = g_windowMgr.GetWindow(26);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(std::pair(list->m_w, list->m_h), std::pair(140, c.listHeight));
        EXPECT_EQ(std::pair(list->m_x, list->m_y), std::pair(quest->m_x + 21, quest->m_y + 340));
    }
    // The pick is a zero-based index into the names, so 2 is the third target, Newt.
    quest->SendMsg(nullptr, 39, 2, 0, 0, 0);
    EXPECT_EQ(quest->m_targetName->GetText(), "Newt");
    EXPECT_EQ(quest->m_selected, 2);
    // The minute is padded with a space to two places, not with a zero, hence "14: 5" for 14:05.
    EXPECT_EQ(quest->EndDateText(), "3/3 14: 5");
    // The previous quest again: its first target, and no end time.
    quest->SendMsg(nullptr, 61, 10, 0, 0, 0);
    EXPECT_EQ(quest->m_targetName->GetText(), "Moth");
    EXPECT_EQ(quest->m_selected, 0);
    EXPECT_EQ(quest->m_counts[quest->m_selected], 3);
    EXPECT_EQ(quest->EndDateText(), "");
}

TEST_F(DescribeWnds, AQuestGoneFromTheListEmptiesTheNamesAndAPickPastThemIsRefused) {
    std::vector<QuestListEntry>& quests = g_clientContext.SmallQueries().m_questList;
    quests = {Quest(11, {{"Bat", 7}, {"Toad", 2}, {"Newt", 9}})};
    UIQuestDetailWnd* quest = Quests();
    quest->SendMsg(nullptr, 61, 11, 0, 0, 0);
    // A missing quest empties the names but leaves the target count at 3. The pick of 2 below
    // would pass a check against that count, so it has to be checked against the names.
    quest->SendMsg(nullptr, 61, 12, 0, 0, 0);  // not in the list
    EXPECT_TRUE(quest->m_names.empty());
    EXPECT_EQ(quest->m_targetCount, 3);
    quest->SendMsg(nullptr, 39, 2, 0, 0, 0);
    // Bat was set by the first load; neither the missing quest nor the refused pick rewrote it.
    EXPECT_EQ(quest->m_targetName->GetText(), "Bat");
    // The hunting counts refresh without the names.
    quests[0].huntCounts[1] = 5;
    // Message 61 reloads names and counts, so the window holds Toad with 5 before the list changes
    // again. Message 23 then takes over the 6 but not Frog.
    quest->SendMsg(nullptr, 61, 11, 0, 0, 0);
    quests[0].huntCounts[1] = 6;
    quests[0].huntNames[1] = "Frog";
    quest->SendMsg(nullptr, 23, 0, 0, 0, 0);
    EXPECT_EQ(quest->m_counts[1], 6);
    EXPECT_EQ(quest->m_names[1], "Toad");
}

TEST_F(DescribeWnds, TheCardPictureTogglesAndAnythingButACardClosesIt) {
    auto* illust = dynamic_cast<UICardItemIllustWnd*>(g_windowMgr.MakeWindow(47));
    // The item id travels as a pointer to its text, cast to an integer. The 5 after it is stored
    // as a plain 1.
    illust->SendMsg(nullptr, 62, reinterpret_cast<intptr_t>("4001"), 5, 0, 0);
    EXPECT_EQ(illust->m_isIdentified, 1);
    EXPECT_EQ(illust->m_illustPath, "유저인터페이스\\cardBmp\\moth.bmp");
    // The first pass depends on the picture still open from above: sending 4001 again closes it.
    // The second pass starts with no window, shows 4001 and closes it with 501. The pointer is
    // fetched anew on each pass because the previous one belongs to a closed window.
    for (const char* id : {"4001", "501"}) {
        illust = dynamic_cast<UICardItemIllustWnd*>(g_windowMgr.MakeWindow(47));
        illust->SendMsg(nullptr, 62, reinterpret_cast<intptr_t>("4001"), 1, 0, 0);
        if (std::string(id) == "501") illust->SendMsg(nullptr, 62, reinterpret_cast<intptr_t>(id), 1, 0, 0);
        EXPECT_EQ(g_windowMgr.GetWindow(47), nullptr) << id;
    }
}

TEST_F(DescribeWnds, AMonsterNameThatLeavesTheNpcFolderIsRefused) {
    auto* monster = dynamic_cast<UIMonsterDisplayWnd*>(g_windowMgr.MakeWindow(201));
    // A valid name goes in first, so a refusal can be told by the old name staying. The refused
    // ones hold a parent step, either kind of slash, or nothing.
    monster->SendMsg(nullptr, 62, reinterpret_cast<intptr_t>("guide"), 0, 0, 0);
    for (const char* name : {"..\\guide", "a/b", "x\\y", ""}) {
        monster->SendMsg(nullptr, 62, reinterpret_cast<intptr_t>(name), 0, 0, 0);
        EXPECT_EQ(monster->m_spriteName, "guide") << name;
    }
}

}  // namespace
