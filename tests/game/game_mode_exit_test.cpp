// Leaving the game mode keeps the character's shortcut bar and chosen skill levels in the settings, in
// one save.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "game/game_mode.h"
#include "platform/registry.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "ui/ui_ports.h"

namespace {

namespace reg = platform::registry;

// Counts the saves of a file in a folder from now on: each writes a new file named after it with a
// suffix of its own (then renamed over it), and the lock beside it is named after it too.
class SavesInto {
public:
    explicit SavesInto(const std::filesystem::path& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        std::filesystem::create_directories(folder);
        inotify_add_watch(m_fd, folder.c_str(), IN_CREATE);
    }
    ~SavesInto() { close(m_fd); }
    SavesInto(const SavesInto&) = delete;
    SavesInto& operator=(const SavesInto&) = delete;

    int Count(const std::string& name) const {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string created = event->len ? event->name : "";
                if (created.starts_with(name + ".") && created != name + ".lock") ++count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return count;
    }

private:
    int m_fd;
};

}  // namespace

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
    const SavesInto saves(store.parent_path());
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
