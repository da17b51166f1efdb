// The party-booking windows and the memorial dungeon window as a player sees them on a 640 x 480
// screen, drawn with the demo data's pictures.
#include <gtest/gtest.h>

#include <optional>

#include "booking_fixture.h"
#include "context/client_context.h"
#include "context/window_states.h"
#include "core/language_bridge.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "panel_golden.h"
#include "support/fixed_time_zone.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_input_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/seek_party_list_wnd.h"
#include "ui/windows/community/seek_party_mb_wnd.h"
#include "ui/windows/community/seek_party_wnd.h"

namespace {

// Opens the booking and memorial dungeon windows on prepared data and compares each frame with a
// golden picture. The windows read their rows, times and states from the global CWindowStates, so
// a test fills these first, then makes the window and sets its controls. SetUp also swaps in the
// Lua scripts, the message table and the text stepping, and TearDown puts them back before the
// base fixture is taken down.
class BookingGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        OpenPanel();
        // The panel that OpenPanel makes isn't wanted here; it is removed so that it doesn't
        // appear in the pictures.
        g_windowMgr.DestroyWindowNow(m_panel);
        g_serviceSettings.serviceType = 0;
        LoadMsgStringTable();
        // Built here and not as a plain member, since a member's constructor would run before
        // SetUp and its changes to the context could be overwritten.
        m_scripts.emplace();
        // Double-byte characters step whole, as the language object steps them in the client.
        m_charNext = g_uiText.charNext;
        m_codePage = g_serviceSettings.codePage;
        // Code page 949 is the Korean double-byte set; the old value is kept for TearDown because
        // the settings are global.
        g_serviceSettings.codePage = 949;
        g_uiText.charNext = [](std::string_view text, size_t pos) { return NextTextChar(text, pos); };
    }
    void TearDown() override {
        g_uiText.charNext = m_charNext;
        g_serviceSettings.codePage = m_codePage;
        // Destroying the scripts empties the booking state and returns the earlier Lua host.
        m_scripts.reset();
        ResetMsgStringTable();
        PanelGoldenTest::TearDown();
    }
    static CWindowStates& States() { return g_clientContext.WindowStates(); }
    static UIWindow* MakeAt(int id, int x, int y) {
        UIWindow* window = g_windowMgr.MakeWindow(id);
        // A window that couldn't be made is passed on as null, so the caller's ASSERT_NE reports
        // it instead of a crash here.
        if (window) window->Move(x, y);
        return window;
    }
    static void Row(int32_t index, const char* time, const char* leader, const char* levels, const char* map,
                    const char* jobs) {
        // The rows are keyed by index, so writing the same index again replaces the row.
        States().m_partyBookingData.m_shownEntries[index] = {time, leader, levels, map, jobs, leader, 0};
    }

    // Made once the display fixture has rebuilt what the windows read.
    std::optional<BookingScripts> m_scripts;
    decltype(g_uiText.charNext) m_charNext;
    decltype(g_serviceSettings.codePage) m_codePage{};
};

TEST_F(BookingGoldenTest, TheSearchListWithResultsAndTheMoreRow) {
    Row(11, " 09 : 05 ", "Aldous", "20~35", "Fenlands Reedholm", "공격,회복");
    Row(12, " 09 : 12 ", "Brannoc the Unusually Long-Named", "40~55", "Uplands Cragton", "방어");
    Row(13, " 10 : 40 ", "Corwen", "95~110", "Fenlands Mirewatch", "보조,공격,방어");
    PartyBookingEntry more;
    // An entry with m_more set carries no party; it stands for the row that offers further
    // results.
    more.m_more = 1;
    States().m_partyBookingData.m_shownEntries[14] = more;
    // The cast gives null both when no window was made and when it is of another type, so one
    // check covers both.
    auto* list = dynamic_cast<UISeekPartyListWnd*>(MakeAt(169, 45, 60));
    ASSERT_NE(list, nullptr);
    list->m_levelEdit->SetText("20");
    list->m_regionCombo->SendMsg(nullptr, 39, 1, 0, 0, 0);
    list->m_alarmBox->m_state = 1;
    list->SendMsg(nullptr, 6, 324, 0, 0, 0);
    Row(11, " 09 : 05 ", "Aldous", "20~35", "Fenlands Reedholm", "공격,회복");
    Row(13, " 10 : 40 ", "Corwen", "95~110", "Fenlands Mirewatch", "보조,공격,방어");
    States().m_partyBookingData.m_shownEntries[14] = more;
    list->OnLBtnDown(100, 170);
    ExpectFrameMatches("tests/ui/golden/booking_list_640.png");
}

TEST_F(BookingGoldenTest, TheRegistrationFormWithTicksInTheShownGroup) {
    auto* form = dynamic_cast<UISeekPartyMBWnd*>(MakeAt(168, 140, 60));
    ASSERT_NE(form, nullptr);
    form->m_groupCombo->SendMsg(nullptr, 39, 0, 0, 0, 0);
    // The ticks are set directly in group 0, the group the combo box was just sent, so they are in
    // view without any click being handled.
    form->m_jobChecks[0].at(1)->m_state = 1;
    form->m_jobChecks[0].at(3)->m_state = 1;
    form->m_levelEdit->SetText("45");
    ExpectFrameMatches("tests/ui/golden/booking_register_640.png");
}

TEST_F(BookingGoldenTest, TheRecruitingWindowAndTheJobList) {
    States().m_partyBookingData.m_registeredLevel = 165;
    // 3723000 ms are 1 hour, 2 minutes and 3 seconds, so the post appears to have been made that
    // long ago.
    States().m_bookingPostTime = g_uiInput.Now() - 3723000;
    // A list of jobs has six places; -1 fills those not used.
    const int16_t jobs[6] = {1, 3, 14, -1, -1, -1};
    UISeekPartyWnd::SetRecruitedJobs(jobs);
    // Has to follow SetRecruitedJobs, which has just stored job 14; its value goes to 0 while jobs
    // 1 and 3 keep theirs.
    States().m_partyBookingData.m_recruitedJobs[14] = 0;
    auto* recruit = dynamic_cast<UISeekPartyWnd*>(MakeAt(164, 120, 100));
    ASSERT_NE(recruit, nullptr);
    // The animation, its frame and the elapsed time are pinned, so the picture doesn't depend on
    // how long the test took to get here.
    recruit->m_animationType = 2;
    recruit->m_frame = 4;
    recruit->m_elapsedMs = 3723000;
    ExpectFrameMatches("tests/ui/golden/booking_recruit_640.png");
    // The window is only hidden, not destroyed, because it still has to handle the next message,
    // which opens the job list as window 170.
    recruit->SetShow(0);
    recruit->SendMsg(nullptr, 6, 243, 0, 0, 0);
    UIWindow* jobList = g_windowMgr.GetWindow(170);
    ASSERT_NE(jobList, nullptr);
    jobList->Move(300, 100);
    ExpectFrameMatches("tests/ui/golden/job_list_640.png");
}

// The zone is a member, so it is in force before SetUp and until after TearDown, and the hours in
// the pictures don't depend on the machine.
class MemorialGoldenTest : public BookingGoldenTest {
protected:
    // The limits are shown in local time.
    testing_support::FixedTimeZone m_zone;
};

TEST_F(MemorialGoldenTest, EachStateShowsItsLines) {
    States().m_memorialDungeonName = "Sunken Vault";
    States().m_memorialQueuePosition = 3;
    States().m_memorialEnterLimit = 1800000000;   // 2027-01-15 08:00 UTC
    States().m_memorialDestroyTime = 1800003600;  // an hour later
    // Set before the window is made, as the test doesn't move it afterwards.
    g_windowMgr.m_rectInfo.m_memorialDunX = 220;
    g_windowMgr.m_rectInfo.m_memorialDunY = 160;
    for (int state : {0, 1, 2}) {
        // Names the state in a failure, which the loop's single comparison line couldn't tell.
        SCOPED_TRACE(state);
        States().m_memorialState = state;
        ASSERT_NE(g_windowMgr.MakeWindow(137), nullptr);
        // Nothing closes the window between the states, so it is told to redraw once the new state
        // is stored.
        g_windowMgr.GetWindow(137)->Invalidate();
        ExpectFrameMatches("tests/ui/golden/memorial_dungeon_" + std::to_string(state) + "_640.png");
    }
}

}  // namespace
