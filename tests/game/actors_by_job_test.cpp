// Actors by job and the windows over them: the actor class a job's resource chooses, the emblem and
// word windows, the name colour, the balloon's place and its style in the registry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "actor/granny/granny_game_actor.h"
#include "actor/npc.h"
#include "app/client_info.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/player_status.h"
#include "game/actors_by_job.h"
#include "game/mode_name_balloons.h"
#include "game/name_balloon_place.h"
#include "platform/registry.h"
#include "support/bare_actor.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/test_env.h"

namespace {

// Gives each test its own settings folder and an entered game stage, and puts the environment
// variable back afterwards, since the registry's place on disk depends on it.
class ActorsByJob : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        // The value is copied into a string before the settings are moved, because the pointer
        // from getenv may not outlive a change to the variable. If it is unset, the string stays
        // empty and TearDown unsets it again.
        if (const char* home = std::getenv("XDG_CONFIG_HOME")) m_previousHome = home;
        testing_support::UseSettingsIn(m_settings.path(), "Software\\Test");
        m_stage.emplace();
        // A fatal failure inside Enter returns from Enter alone. This wrapper makes it stop SetUp
        // as well.
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter());
    }
    void TearDown() override {
        // The stage goes first, while the temporary settings and the base fixture's state are
        // still in place.
        m_stage.reset();
        if (m_previousHome.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", m_previousHome.c_str(), 1);
        // Read again after the variable is back, so that the registry does not keep the temporary
        // folder's values.
        platform::registry::Reload();
        FreshStateTest::TearDown();
    }
    CGameMode& game() { return m_stage->game; }

    std::string m_previousHome;
    testing_support::TempDir m_settings;
    // Optional, so that the stage is built in SetUp after the settings have moved and is gone
    // before the variable is restored.
    std::optional<testing_support::GameStage> m_stage;
};

TEST_F(ActorsByJob, ASkeletalModelNameAnywhereInTheJobsResourceMakesA3dActor) {
    NameTable& names = g_clientContext.JobNameTables().m_jobNames;
    // The table ends at 1099, so job 5000 below tests a job past its end, which must fall back to
    // the sprite actor.
    names.assign(1100, "");
    names.Set(1001, "wolf_pup");
    // The model ending stands in the middle of the name, so a test of the last characters alone
    // would miss it.
    names.Set(1002, "golem.gr2_old");
    std::unique_ptr<CGameActor> sprite(NewActorForJob(1001));
    std::unique_ptr<CGameActor> skeletal(NewActorForJob(1002));
    std::unique_ptr<CGameActor> beyond(NewActorForJob(5000));
    EXPECT_NE(dynamic_cast<CNpc*>(sprite.get()), nullptr);
    auto* model = dynamic_cast<C3dGrannyGameActor*>(skeletal.get());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_modelName, "golem.gr2_old");
    EXPECT_NE(dynamic_cast<CNpc*>(beyond.get()), nullptr);
}

TEST_F(ActorsByJob, AnEmblemWindowIsMadeOnceAndNotForNoGuildOrAHiddenActor) {
    testing_support::BareActor actor, hidden;
    actor.m_gid = 300;
    // Guild 0 means no guild, so no window is made.
    game().AttachEmblemWnd(&actor, 0, 1);
    EXPECT_EQ(actor.m_emblemWnd, nullptr);
    game().AttachEmblemWnd(&actor, 12, 1);
    UIWindow* first = actor.m_emblemWnd;
    ASSERT_NE(first, nullptr);
    // The second call differs in its last argument, yet the actor keeps the very same window.
    game().AttachEmblemWnd(&actor, 12, 2);
    EXPECT_EQ(actor.m_emblemWnd, first);

    // Bit 6 of the effect state counts as hidden; the next test uses bit 2 for the same purpose.
    hidden.m_effectState = 1 << 6;
    game().AttachEmblemWnd(&hidden, 12, 1);
    game().AttachWordDisplayWnd(&hidden);
    EXPECT_EQ(hidden.m_emblemWnd, nullptr);
    EXPECT_EQ(hidden.m_wordWnd, nullptr);
    game().AttachWordDisplayWnd(&actor);
    EXPECT_NE(actor.m_wordWnd, nullptr);
}

TEST_F(ActorsByJob, AnAdministratorsActorCarriesNoWindowsAndAnAdministratorSeesHiddenOnes) {
    // The list names the administrators by account, and an actor is matched to it by its m_gid,
    // here 500.
    g_adminAids = {500};
    testing_support::BareActor admin, hidden;
    admin.m_gid = 500;
    hidden.m_gid = 301;
    hidden.m_effectState = 1 << 2;
    game().AttachEmblemWnd(&admin, 12, 1);
    game().AttachWordDisplayWnd(&admin);
    game().AttachEmblemWnd(&hidden, 12, 1);
    EXPECT_EQ(admin.m_emblemWnd, nullptr);
    EXPECT_EQ(admin.m_wordWnd, nullptr);
    EXPECT_EQ(hidden.m_emblemWnd, nullptr);

    // Now the player is the administrator. That lets the hidden actor have its emblem window, but
    // the administrator's own actor is still refused.
    g_clientContext.PlayerStatus().m_accountId = 500;
    game().AttachEmblemWnd(&admin, 12, 1);
    game().AttachEmblemWnd(&hidden, 12, 1);
    EXPECT_EQ(admin.m_emblemWnd, nullptr) << "refused whoever looks";
    EXPECT_NE(hidden.m_emblemWnd, nullptr);
}

TEST_F(ActorsByJob, NamesAreColouredByJob) {
    // The second argument stays at 5, so the differences come from the job alone. Jobs 100 and
    // 12000 lie far apart but share a colour.
    EXPECT_EQ(GetNameColor(100, 5), 0xF7B895u);
    EXPECT_EQ(GetNameColor(12000, 5), 0xF7B895u);
    EXPECT_EQ(GetNameColor(1002, 5), 0xC3C3FFu);
    EXPECT_EQ(GetNameColor(4, 5), 0xFFFFFFu);
}

TEST_F(ActorsByJob, TheBalloonStandsBelowAboveLeftOrRightAndStaysOnScreen) {
    struct Case {
        int32_t placement, x, y;
        float scale;
        BalloonPoint expected;
    };
    // The balloon is 60 by 20 on a 640 by 480 screen. Placement 1 centres it, 300 - 30 = 270, and
    // lifts it by 100 times the scale: 200 - 100 = 100, or 150 at scale 0.5. Placement 0 sets it
    // 20 below. In the last case -30 and 490 are held to -3 and 463, so it may overhang the edge
    // by 3 pixels.
    const Case cases[] = {
        {1, 300, 200, 1, {270, 100}}, {0, 300, 200, 1, {270, 220}},    {2, 300, 200, 1, {240, 165}},
        {3, 300, 200, 1, {300, 165}}, {1, 300, 200, 0.5f, {270, 150}}, {0, 0, 470, 1, {-3, 463}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameBalloonPoint(c.placement, 640, 480, c.x, c.y, c.scale, 60, 20), c.expected)
            << c.placement;
}

TEST_F(ActorsByJob, TheBalloonStyleIsSavedAndReadBackAsZeroOrOne) {
    game().Balloons().m_nameBalloonStyle = 0;
    // Nothing has been saved yet, so this load must leave the style at 0.
    LoadNameBalloonPos(game());
    EXPECT_EQ(game().Balloons().m_nameBalloonStyle, 0);
    // The stored 1 comes first, so each later save must also overwrite it: 2, 3 and 7 all read
    // back as 0.
    for (const int32_t stored : {1, 2, 3, 7}) {
        game().Balloons().m_nameBalloonStyle = stored;
        SaveNameBalloonPos(game());
        // Cleared between saving and loading, so that a 1 can come from the registry alone.
        game().Balloons().m_nameBalloonStyle = 0;
        LoadNameBalloonPos(game());
        EXPECT_EQ(game().Balloons().m_nameBalloonStyle, stored == 1 ? 1 : 0) << stored;
    }
}

}  // namespace
