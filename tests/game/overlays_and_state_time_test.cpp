// The game mode's own overlays: name balloons live while shown, the target-mode titles, the quest
// progress balloon and the remaining time of the state icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/player.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "game/actor_names_and_balloons.h"
#include "game/mode_actor_names.h"
#include "game/mode_name_balloons.h"
#include "game/mode_targeting.h"
#include "game/overlays_and_minimap_marks.h"
#include "game/request_fixture.h"
#include "support/bare_actor.h"
#include "ui/controls/name_balloon_text.h"
#include "world/world.h"

namespace {

using testing_support::StageClock;

// The overlays are brought up to date by UpdateOverlays, called once a pass, and these tests call
// it by hand to see when a balloon or title appears and goes. The clock is StageClock::now, held
// at kNow unless a test moves it, which makes the time limits exact to the millisecond. The
// player's id is 7, the id the name balloon test uses. State icon times are formatted directly,
// without a pass.
class Overlays : public testing_support::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        StageClock::now = kNow;
        Player().m_gid = 7;
    }
};

TEST_F(Overlays, NameBalloonLivesOnlyWhileSomethingShowsIt) {
    Game().Names().m_actorNames[7] = "Tamsin";
    // The name is entered in both tables, the plain names and the full records, before the balloon
    // asks for it.
    Game().Names().m_nameRecords[7] = {"Tamsin", "", "", ""};
    ShowHoverName(Game(), 7);
    ASSERT_NE(Game().Balloons().m_hoverNameBalloon, nullptr);
    // Showing the name marks the balloon for one pass. This pass uses the mark up and keeps the
    // balloon; the next finds no new mark and removes it. Whoever wants the name to stay must show
    // it again before each pass.
    UpdateOverlays(Game());
    EXPECT_NE(Game().Balloons().m_hoverNameBalloon, nullptr) << "shown this pass";
    UpdateOverlays(Game());
    EXPECT_EQ(Game().Balloons().m_hoverNameBalloon, nullptr) << "not shown since";
}

TEST_F(Overlays, TargetModeTitlesFollowTheSkillAndVanishAfterIt) {
    Game().Targeting().m_targetMode = 1;
    Game().Targeting().m_targetSkillId = 20000;
    UpdateOverlays(Game());
    ASSERT_NE(Game().Targeting().m_targetModeTitle, nullptr);
    ASSERT_NE(Game().Targeting().m_targetModeHint, nullptr);
    EXPECT_EQ(Game().Targeting().m_targetModeTitle->m_lines, std::vector<std::string>{"Please Marry Me"});
    EXPECT_EQ(Game().Targeting().m_targetModeHint->m_lines, std::vector<std::string>{"m234"});
    EXPECT_EQ(Game().Targeting().m_targetModeTitle->m_fontColor, 0x32FF32u);

    // The mode stays on, so a change of skill alone must replace the title in the next pass.
    Game().Targeting().m_targetSkillId = 10000;
    UpdateOverlays(Game());
    EXPECT_EQ(Game().Targeting().m_targetModeTitle->m_lines, std::vector<std::string>{"Capture Monster"});

    // The skill id is still 10000 here: it is the mode that decides whether title and hint exist.
    Game().Targeting().m_targetMode = 0;
    UpdateOverlays(Game());
    EXPECT_EQ(Game().Targeting().m_targetModeTitle, nullptr);
    EXPECT_EQ(Game().Targeting().m_targetModeHint, nullptr);
}

TEST_F(Overlays, QuestProgressShowsCountsOrDoneForFiveSeconds) {
    // Two hunts: the first stands at 3 of 10, the second is complete at 4 of 4. The second name
    // has 60 letters, more than its field holds.
    QuestListEntry quest;
    quest.huntCount = 2;
    quest.huntNames = {"Hollow Newt", std::string(60, 'x'), ""};
    quest.huntCounts[0] = 3;
    quest.huntRequired[0] = 10;
    quest.huntCounts[1] = quest.huntRequired[1] = 4;
    ShowQuestProgressBalloon(Game(), quest, 0);
    ASSERT_NE(Game().Balloons().m_questProgressBalloon, nullptr);
    EXPECT_EQ(Game().Balloons().m_questProgressBalloon->m_lines,
              std::vector<std::string>{"Hollow Newt [ 3 / 10 ]"});
    // Called while the first balloon is still up; the new lines take the place of the old ones.
    ShowQuestProgressBalloon(Game(), quest, 1);
    const std::vector<std::string>& lines = Game().Balloons().m_questProgressBalloon->m_lines;
    ASSERT_FALSE(lines.empty());
    // Of the 60 letters 50 are left, then the space before the progress text, which makes the 51
    // characters compared.
    EXPECT_EQ(lines.front().substr(0, 51), std::string(50, 'x') + " ") << "the name is read within its field";

    // The limit is inclusive: at exactly 5000 ms the balloon is still there, and one millisecond
    // later it goes.
    StageClock::now = kNow + 5000;
    UpdateOverlays(Game());
    EXPECT_NE(Game().Balloons().m_questProgressBalloon, nullptr);
    StageClock::now = kNow + 5001;
    UpdateOverlays(Game());
    EXPECT_EQ(Game().Balloons().m_questProgressBalloon, nullptr);
}

TEST_F(Overlays, StateIconTimeNamesTheNonZeroParts) {
    struct Case {
        int icon;
        uint32_t endTime;
        int found;
        std::string text;
    };
    // 3725000 ms are 3600 + 120 + 5 seconds, so 1 hour, 2 minutes and 5 seconds. Parts that are
    // zero are left out, but the minutes keep their leading space when no hour precedes them. Icon
    // 42 finds the status stored as 12, and the number found is the stored one. An end time of
    // 999999 or one already past gives an empty text although the icon is found; 77 matches
    // nothing and gives -1.
    const Case cases[] = {
        {12, kNow + 3725000, 12, "1 시간 2 m1807 5 m1808"},
        {42, kNow + 120000, 12, " 2 m1807"},
        {12, kNow + 3600000, 12, "1 시간"},
        {12, 999999, 12, ""},
        {12, kNow - 5000, 12, ""},
        {77, kNow + 3725000, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        g_clientContext.PlayerStatus().m_activeStatuses = {ActiveStatus{12, c.endTime, 0, 0, 0}};
        // Starts at 0, which is neither expected result, so the call has to write it in every
        // case.
        int found = 0;
        EXPECT_EQ(FormatStateIconTime(Game(), c.icon, found), c.text);
        EXPECT_EQ(found, c.found);
    }
}

}  // namespace
