// The character-selection screen's windows on a 640 x 480 screen through the real display device,
// against golden images: the selection window with two standing previews, one of them marked for
// deletion with its date; the rename window; the unified-server choice with its figures and a balloon.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/ui_resource_mgr.h"
#include "context/window_ids.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "panel_golden.h"
#include "render/scene_renderer.h"
#include "support/fixed_time_zone.h"
#include "ui/controls/choice_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/sel_char_for_userver_wnd.h"

namespace {

// Draws three character-selection windows and compares the finished frame with a stored image.
// SetUp replaces the shared name tables, slot counts and time zone that the picture depends on,
// and TearDown puts them back or clears them. A test calls OpenLoginScreen first, fills m_records
// through AddRecord and then makes its window, which gets its characters as pointers into that map
// through message 8. Records needed at opening must therefore be complete before MakeWindow.
class SelectCharGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        // The deletion date is shown in local time.
        m_zone.emplace();
        CClientContext& c = g_clientContext;
        // Copies the three tables before they are overwritten. TearDown restores them by index, so
        // the order here and there must agree.
        m_savedNames = {c.JobNameTables().m_sexNames, c.JobNameTables().m_jobSpriteNames,
                        c.JobNameTables().m_maleHeadNames};
        c.JobNameTables().m_sexNames = {"여", "남"};
        c.JobNameTables().m_jobSpriteNames = {"견본"};
        c.JobNameTables().m_maleHeadNames = NameTable(30, "견본");
        // AddRecord leaves the job at 0, so this is the job name that belongs to the test's
        // characters. TearDown erases the entry again.
        c.JobNameTables().m_jobNameTable[0] = "Wanderer";
        c.PlayerName().SetSex(1);
        c.LoginValues().m_charCount = 2;
        // The same five bytes that SetCounts fills in the window's unit tests: normal, premium,
        // billing, creatable, playable. Three normal slots make a single page of three.
        const uint8_t counts[5] = {3, 0, 0, 3, 3};
        std::memcpy(c.LoginValues().m_slotCounts, counts, sizeof counts);
        // Remembers whether this call created the manager, so that TearDown destroys it only when
        // the fixture made it.
        m_madeResourceMgr = CUIResourceMgr::CreateInstance();
    }
    void TearDown() override {
        CClientContext& c = g_clientContext;
        c.JobNameTables().m_sexNames = m_savedNames[0];
        c.JobNameTables().m_jobSpriteNames = m_savedNames[1];
        c.JobNameTables().m_maleHeadNames = m_savedNames[2];
        c.JobNameTables().m_jobNameTable.erase(0);
        c.PlayerName().SetSex(0);
        c.LoginValues().m_charCount = 0;
        std::memset(c.LoginValues().m_slotCounts, 0, sizeof c.LoginValues().m_slotCounts);
        if (m_madeResourceMgr) DestroyUIResourceMgr();
        ResetMsgStringTable();
        m_zone.reset();
        PanelGoldenTest::TearDown();
    }

    // The demo data mounted, the device and renderer open on the 640 x 480 screen, and the login
    // mode's message 8 answering from m_records; asserts.
    void OpenLoginScreen() {
        const char* demo = std::getenv("QN_DEMO_DIR");
        // A failed ASSERT leaves only this helper, not the test that called it. That is why the
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(demo, nullptr);
        ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
        LoadMsgStringTable();
        Open();
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
        g_windowMgr.SetScreenSize(640, 480);
        // Only message 8 with a known slot in v1 yields a record address; anything else answers 0.
        // Map elements do not move when others are added, so an address already handed out stays
        // valid.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) -> intptr_t {
            const auto found = m_records.find(int(v1));
            return msg == 8 && found != m_records.end() ? reinterpret_cast<intptr_t>(&found->second) : 0;
        };
    }
    // Levels and stats follow the slot, so neighbours differ: slot 1 gets level 11 and stats of 6.
    CHARACTER_INFO& AddRecord(int slot, uint32_t id, const char* name) {
        CHARACTER_INFO record{};
        record.charId = id;
        record.slot = uint8_t(slot);
        record.baseLevel = int16_t(10 + slot);
        record.hp = 120;
        record.sp = 40;
        for (uint8_t& stat : record.stats) stat = uint8_t(5 + slot);
        std::snprintf(record.name, sizeof record.name, "%s", name);
        // Returns the stored element, not the local copy, so a caller can still change fields such
        // as deleteDate.
        return m_records[slot] = record;
    }

    std::map<int, CHARACTER_INFO> m_records;
    std::array<NameTable, 3> m_savedNames;
    std::optional<testing_support::FixedTimeZone> m_zone;
    bool m_madeResourceMgr = false;
};

}  // namespace

TEST_F(SelectCharGoldenTest, TwoPreviewsAndADeletionDate) {
    ASSERT_NO_FATAL_FAILURE(OpenLoginScreen());
    AddRecord(0, 101, "Alda");
    // The date lies 483,647 seconds below the largest signed 32-bit value.
    AddRecord(1, 102, "Brenholt").deleteDate =
        2147000000u;  // 2038-01-13 UTC: as far ahead as the 32-bit date goes
    UIWindow* window = g_windowMgr.MakeWindow(5);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_x, 33);
    EXPECT_EQ(window->m_y, 65);
    ExpectFrameMatches("tests/ui/golden/select_char.png");
}

TEST_F(SelectCharGoldenTest, TheRenameWindowWithTheCharactersName) {
    ASSERT_NO_FATAL_FAILURE(OpenLoginScreen());
    CHARACTER_INFO& record = AddRecord(0, 101, "Alda");
    UIWindow* window = g_windowMgr.MakeWindow(window_ids::kChangeNameWnd);
    ASSERT_NE(window, nullptr);
    // Message 34 carries the address of the record itself; it points into m_records, which lives
    // as long as the fixture.
    window->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/change_name.png");
}

TEST_F(SelectCharGoldenTest, TheUnifiedChoiceWithFiguresTicksAndABalloon) {
    ASSERT_NO_FATAL_FAILURE(OpenLoginScreen());
    const char* names[] = {"Alda", "Brenholt", "Corvin", "Dunmere", "Elsa", "Fenwick", "Gale"};
    for (int slot = 0; slot < 7; ++slot) AddRecord(slot, 101 + uint32_t(slot), names[slot]);
    // The count is needed while the window is made. It is reset before the assertion, so a failed
    // one cannot leave 7 behind for later tests.
    g_clientContext.LoginValues().m_unifiedCharCount = 7;
    auto* window =
        dynamic_cast<UISelCharForUServerWnd*>(g_windowMgr.MakeWindow(window_ids::kSelCharForUServerWnd));
    g_clientContext.LoginValues().m_unifiedCharCount = 0;
    ASSERT_NE(window, nullptr);
    window->m_checkBoxes[1]->OnLBtnDown(0, 0);
    window->m_checkBoxes[6]->OnLBtnDown(0, 0);
    // The columns are 81 pixels apart and start at x = 27. Index 2 begins at 27 + 162 = 189, and
    // 30 more puts the pointer at 219, inside that column.
    window->OnMouseMove(27 + 81 * 2 + 30, 140);  // over Corvin
    ASSERT_NE(window->m_balloon, nullptr);
    ExpectFrameMatches("tests/ui/golden/unified_select.png");
}
