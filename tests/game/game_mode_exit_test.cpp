// Leaving the game mode keeps the character's shortcut bar and chosen skill levels in the settings, in
// one save.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "game/game_mode.h"
#include "platform/registry.h"
#include "support/kept_values.h"
#include "support/saves_into.h"
#include "support/test_env.h"
#include "ui/ui_ports.h"

namespace reg = platform::registry;

TEST(GameModeExit, SavesTheShortcutBarAndTheSkillLevels) {
    testing_support::TempDir home;
    testing_support::UseSettingsIn(home.path(), "Software\\Test");
    testing_support::KeptValues kept;
    // The shortcut texts and the skill values are set through their groups, which go back whole.
    kept.Keep(g_uiPorts, g_clientContext.LoginValues().m_serverName,
              g_clientContext.LoginValues().m_playerSlot, g_clientContext.ShortcutSlots(),
              g_clientContext.PlayerStatus());
    g_clientContext.LoginValues().m_serverName = "Alpha";
    g_clientContext.LoginValues().m_playerSlot = 1;
    g_clientContext.ShortcutSlots().SetShortcutText("Apple", 3);
    g_clientContext.PlayerStatus().InitSkillValueTables();

    const std::filesystem::path store = reg::StoreFile();
    const testing_support::SavesInto saves(store.parent_path());
    CGameMode game;
    game.OnExit();

    // One save for all: each is a write and two syncs, which a player waits for on quitting.
    EXPECT_EQ(saves.Count(store.filename().string()), 1);

    EXPECT_EQ(reg::QueryString(reg::Root::LocalMachine, "Software\\Test\\ShortcutItem\\Alpha", "SITEM301"),
              "Apple");
    // Without a script every skill is named "Zero Skill".
    EXPECT_TRUE(reg::QueryDword(reg::Root::LocalMachine, "Software\\Test\\SkillUseLevelInfo", "Zero Skill1"));
    reg::Reload();
}
