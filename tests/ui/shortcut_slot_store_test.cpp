// The stored shortcut bar: one key for every test server, 32-byte slot texts, skill entries with
// their levels, same-bar clearing on load, and names that keep two-digit character slots apart.
#include <gtest/gtest.h>

#include <cstring>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/shortcut_slots.h"
#include "core/service_settings.h"
#include "platform/registry.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"

namespace {

namespace reg = platform::registry;
// Checks how the shortcut bar is written to the registry and read back. Tests set slot texts and
// levels in the shared context, save or load through the window manager, and compare with the raw
// values under this key plus the server's name. The fixture keeps the registry in a temporary
// directory and empties the slots around each test. Clearing them between a save and a load is
// what proves that a value came from the store. The server name and character slot must be set
// before either call, as they choose the key and value names.
const std::string kShortcutTestKey = "Software\\Test\\ShortcutItem\\";

class ShortcutSlotStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::UseSettingsIn(m_dir.path(), "Software\\Test");
        // Keep remembers a value and returns a reference to the live one, so the lines below save
        // and replace in one step.
        m_kept.Keep(g_uiPorts);
        m_kept.Keep(g_serviceSettings.serviceType) = 1;
        m_kept.Keep(g_clientContext.LoginValues().m_serverName) = "Alpha";
        m_kept.Keep(g_clientContext.LoginValues().m_playerSlot) = 0;
        m_kept.Keep(g_clientContext.ShortcutSlots().m_shortcutPage);
        ClearSlots();
    }
    void TearDown() override {
        ClearSlots();
        reg::Reload();
    }
    // Texts and skill levels are held apart, so both have to be cleared or an old level would
    // survive its text.
    static void ClearSlots() {
        for (int slot = 0; slot < CShortcutSlots::kShortcutSlots; ++slot)
            g_clientContext.ShortcutSlots().SetShortcutText("", slot);
        g_clientContext.ShortcutSlots().ClearNamedSlotLevels();
    }
    // Writes a raw value past the saving code, so a test can offer texts that a save would not
    // produce, such as one of 33 letters.
    static void Store(const std::string& key, const std::string& name, const std::string& text) {
        reg::SetString(reg::Root::LocalMachine, key, name, text);
    }

    testing_support::TempDir m_dir;
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(ShortcutSlotStoreTest, TestServersShareOneKeyAndSlotTextsAreAlwaysThirtyTwoBytes) {
    // The number after the space is dropped from the key, so this server and "빈델 2" below both use
    // "빈델".
    g_clientContext.LoginValues().m_serverName = "빈델 1";
    g_clientContext.ShortcutSlots().SetShortcutText("Rose Tonic", 4);
    g_clientContext.ShortcutSlots().SetShortcutText("#Heal", 5);
    g_clientContext.ShortcutSlots().SetNamedSlotLevel(5, 5);
    g_windowMgr.SaveShortcutSlots();

    const std::string key = kShortcutTestKey + "빈델";
    // The name is SITEM, the slot, a 1 and the character slot: slot 4 of character 0 gives
    // SITEM410.
    const auto stored = reg::Query(reg::Root::LocalMachine, key, "SITEM410");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, uint32_t(reg::kString));
    std::vector<uint8_t> expected(32, 0);
    // Copies the ten letters without a terminator; the other 22 of the 32 bytes stay zero, as the
    // stored value must.
    std::memcpy(expected.data(), "Rose Tonic", sizeof("Rose Tonic") - 1);
    EXPECT_EQ(stored->data, expected);
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, key, "S_SKILL_USE_LEVEL510"), 5u);

    ClearSlots();
    g_clientContext.LoginValues().m_serverName = "빈델 2";
    g_windowMgr.LoadShortcutSlots();
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(4), "Rose Tonic");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(5), "#Heal");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetNamedSlotLevel(5), 5);

    // Another server has no key yet: its load changes nothing.
    g_clientContext.LoginValues().m_serverName = "Alpha";
    g_clientContext.ShortcutSlots().m_shortcutPage = 2;
    g_windowMgr.LoadShortcutSlots();
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(4), "Rose Tonic");
    // The slot texts survive a load without a key, but the page still goes from 2 back to 0.
    EXPECT_EQ(g_clientContext.ShortcutSlots().m_shortcutPage, 0);
}

TEST_F(ShortcutSlotStoreTest, LoadingTakesSkillLevelsAndClearsRepeatsWithinABar) {
    const std::string key = kShortcutTestKey + "Alpha";
    Store(key, "SITEM010", "#Bash");
    reg::SetDword(reg::Root::LocalMachine, key, "S_SKILL_USE_LEVEL010", 5);
    // Slots 0 and 1 hold the same skill, yet both stay: their levels are 5 and 0, the missing
    // level being read as 0.
    Store(key, "SITEM110", "#Bash");  // no level stored
    Store(key, "SITEM210", "Apple");
    Store(key, "SITEM710", "Apple");               // same bar: the earlier slot gives way
    Store(key, "SITEM1010", "Apple");              // another bar keeps its own
    // One byte more than the 32 a slot text may take, so slot 3 must end up empty rather than hold
    // a cut text.
    Store(key, "SITEM310", std::string(33, 'x'));  // too long to read
    // Slot 20 has no stored value, so this text must be gone after the load.
    g_clientContext.ShortcutSlots().SetShortcutText("Old", 20);
    g_windowMgr.LoadShortcutSlots();

    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(0), "#Bash");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetNamedSlotLevel(0), 5);
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(1), "#Bash");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetNamedSlotLevel(1), 0);
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(2), "nothing");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(7), "Apple");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(10), "Apple");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(3), "nothing");
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(20),
              "nothing");  // a missing value empties the slot
}

TEST_F(ShortcutSlotStoreTest, TwoDigitCharacterSlotsKeepTheirOwnBars) {
    // Joined digits would give "SITEM1112" for slot 1 of character 12 and slot 11 of character 2.
    g_clientContext.LoginValues().m_playerSlot = 12;
    g_clientContext.ShortcutSlots().SetShortcutText("Twelve", 1);
    g_windowMgr.SaveShortcutSlots();
    // Without this, "Twelve" would still be in slot 1 and be saved for character 2 as well.
    ClearSlots();
    g_clientContext.LoginValues().m_playerSlot = 2;
    g_clientContext.ShortcutSlots().SetShortcutText("Two", 11);
    g_windowMgr.SaveShortcutSlots();

    const std::string key = kShortcutTestKey + "Alpha";
    // With a two-digit character slot the parts are separated by underscores, while character 2
    // keeps the joined form. The two names therefore differ, and neither save overwrites the
    // other.
    EXPECT_EQ(reg::QueryString(reg::Root::LocalMachine, key, "SITEM1_1_12"), "Twelve");
    EXPECT_EQ(reg::QueryString(reg::Root::LocalMachine, key, "SITEM1112"), "Two");
    // Tests only that a level was written, even though the slot holds no skill; a stored 0 passes
    // too, because the optional then has a value.
    EXPECT_TRUE(reg::QueryDword(reg::Root::LocalMachine, key, "S_SKILL_USE_LEVEL1_1_12"));

    ClearSlots();
    g_clientContext.LoginValues().m_playerSlot = 12;
    g_windowMgr.LoadShortcutSlots();
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(1), "Twelve");
    // Slot 11 was filled for character 2 alone, so character 12 must find it empty.
    EXPECT_EQ(g_clientContext.ShortcutSlots().GetShortcutText(11), "nothing");
}
