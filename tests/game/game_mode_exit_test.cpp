// Leaving the game mode keeps the character's shortcut bar and chosen skill levels in the settings.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "game/game_mode.h"
#include "platform/registry.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "ui/ui_services.h"

namespace {

namespace reg = platform::registry;

}  // namespace

TEST(GameModeExit, SavesTheShortcutBarAndTheSkillLevels) {
    testing_support::TempDir home;
    testing_support::UseSettingsIn(home.path(), "Software\\Test");
    testing_support::KeptValues kept;
    kept.Keep(g_uiServices, g_clientContext.m_serverName, g_clientContext.m_playerSlot,
              g_clientContext.m_shortcutTexts, g_clientContext.m_skillValues);
    g_clientContext.m_serverName = "Alpha";
    g_clientContext.m_playerSlot = 1;
    g_clientContext.m_shortcutTexts[3] = "Apple";
    g_clientContext.m_skillValues.assign(5301, 0);

    CGameMode game;
    game.OnExit();

    EXPECT_EQ(reg::QueryString(reg::Root::LocalMachine, "Software\\Test\\ShortcutItem\\Alpha", "SITEM301"),
              "Apple");
    // Without a script every skill is named "Zero Skill".
    EXPECT_TRUE(reg::QueryDword(reg::Root::LocalMachine, "Software\\Test\\SkillUseLevelInfo", "Zero Skill1"));
    reg::Reload();
}
