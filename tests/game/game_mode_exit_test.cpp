// Leaving the game mode keeps the character's shortcut bar and chosen skill levels in the settings.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "game/game_mode.h"
#include "platform/registry.h"
#include "support/test_env.h"
#include "ui/ui_services.h"

namespace {

namespace reg = platform::registry;

}  // namespace

TEST(GameModeExit, SavesTheShortcutBarAndTheSkillLevels) {
    testing_support::TempDir home;
    testing_support::UseSettingsIn(home.path(), "Software\\Test");
    g_clientContext.LoginValues().m_serverName = "Alpha";
    g_clientContext.LoginValues().m_playerSlot = 1;
    g_clientContext.ShortcutSlots().SetShortcutText("Apple", 3);
    g_clientContext.PlayerStatus().InitSkillValueTables();

    CGameMode game;
    game.OnExit();

    EXPECT_EQ(reg::QueryString(reg::Root::LocalMachine, "Software\\Test\\ShortcutItem\\Alpha", "SITEM301"),
              "Apple");
    // Without a script every skill is named "Zero Skill".
    EXPECT_TRUE(reg::QueryDword(reg::Root::LocalMachine, "Software\\Test\\SkillUseLevelInfo", "Zero Skill1"));
    g_uiServices = UIServices{};
    g_clientContext.ShortcutSlots().SetShortcutText("nothing", 3);
    reg::Reload();
}
