// The party-booking windows: the map list reader, the search with its request and title, the entry
// action, registration, the own booking's cancel and job list, and the window toggles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking_fixture.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/data_hooks.h"
#include "support/test_env.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/list_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/community/seek_party_list_wnd.h"
#include "ui/windows/community/seek_party_mb_wnd.h"
#include "ui/windows/community/seek_party_wnd.h"
#include "ui_fixture.h"

namespace {

using namespace mode_msgs;
// A booking request the windows sent: its message, then its values, a list's entries in place of the
// list's address and count.
using Request = std::vector<intptr_t>;

// Runs the booking windows without a server. A test fills the shared booking data, sends commands
// or picks to a window, and then checks three things: the requests caught by the mode hook, the
// message boxes and the shared data. The windows are opened by number through the global manager,
// so what one step leaves open affects the next.
class PartyBookingTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        // Stands in for the game mode: it records each message and answers 0. The default record
        // holds the message and its four values in slots 0 to 4, so slot 1 is the first value.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3,
                                      intptr_t v4) -> intptr_t {
            Request request{msg, v1, v2, v3, v4};
            if (msg == kBookingRegister) {
                // Here the third value is the address of the job ids and the fourth their count.
                // The ids are copied during the call, so the record keeps no pointer into the
                // window's memory and can be compared by value.
                const auto* jobs = reinterpret_cast<const int16_t*>(v3);
                request = {msg, v1, v2};
                request.insert(request.end(), jobs, jobs + v4);
            } else if (msg == kBookingRecruitJobs) {
                const auto* jobs = reinterpret_cast<const uint16_t*>(v1);
                request = {msg};
                // The ids arrive unsigned. Going through int16_t turns 0xFFFF back into -1, the
                // mark of an empty slot that the tests compare with.
                for (intptr_t i = 0; i < v2; ++i) request.push_back(int16_t(jobs[i]));
            }
            m_requests.push_back(request);
            return 0;
        };
    }
    void TearDown() override {
        // Closes the windows while the base fixture's state and the members below are still there.
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    static CPartyBookingData& Data() { return g_clientContext.WindowStates().m_partyBookingData; }
    // Asking for a window that is already open closes it and returns null, and the cast passes the
    // null on. A test that wants a fresh window must therefore close the old one first.
    static UISeekPartyListWnd* List() {
        return dynamic_cast<UISeekPartyListWnd*>(g_windowMgr.MakeWindow(169));
    }
    static UISeekPartyMBWnd* Form() { return dynamic_cast<UISeekPartyMBWnd*>(g_windowMgr.MakeWindow(168)); }
    // Gives the window a control's id directly, so a test needs no button positions.
    static void Command(UIWindow* window, int id) { window->SendMsg(nullptr, 6, id, 0, 0, 0); }
    // A pick in the combo's list, which the combo shows and passes on to its window.
    static void Pick(UIComboBoxDefWnd* combo, int index) { combo->SendMsg(nullptr, 39, index, 0, 0, 0); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        // The test folder has no pictures: only the windows' own boxes count.
        for (const auto& box : m_boxes.boxes)
            if (box.text.rfind("ResourceError", 0) != 0) texts.push_back(box.text);
        return texts;
    }
    static int Rows(UIComboBoxDefWnd* combo) { return combo->m_list->RowCount(); }
    // A shown booking row under its index.
    static void AddRow(int32_t index, const std::string& leader, bool more = false) {
        PartyBookingEntry row;
        // Both name fields get the leader, so a row reads the same whichever of the two a window
        // uses.
        row.m_name = row.m_nameAgain = leader;
        row.m_more = more ? 1 : 0;
        Data().m_shownEntries[index] = row;
    }

    // Members are constructed before SetUp runs, so the scripts are in place before a test makes
    // its first window.
    BookingScripts m_scripts;
    testing_support::BoxRecorder m_boxes;
    std::vector<Request> m_requests;
};

TEST_F(PartyBookingTest, TheMapListsStartAtTheirFirstRegionAndEndAtTheFirstFailedCall) {
    UISeekPartyListWnd* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(list->m_regionCombo), 3) << "the search lists the any-region entry";
    EXPECT_EQ(list->m_mapCombo->GetText(), "Any map");
    Pick(list->m_regionCombo, 1);
    EXPECT_EQ(Rows(list->m_mapCombo), 2);
    // By the layout in the message, 0x1428C8 is red 0xC8 (200), green 0x28 (40) and blue 0x14
    // (20).
    EXPECT_EQ(list->m_mapCombo->m_list->m_rowColours[0], 0x1428C8u) << "red | green << 8 | blue << 16";

    UISeekPartyMBWnd* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Rows(form->m_regionCombo), 2) << "the registration starts at region 2";
    EXPECT_EQ(form->m_mapCombo->GetText(), "Reedholm");
    // The list is still open, and asking for it again would only close it, so the windows go
    // before the scripts are replaced.
    g_windowMgr.RemoveAllWindows();

    // Without the region script every call fails: the list ends at once, with one box.
    BookingScripts missing("function queryMapInfo(r, m) return r, m, 'x', 0, 0, 0 end\n");
    list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(list->m_regionCombo), 0);
    EXPECT_EQ(Rows(list->m_mapCombo), 0);
    // No box is cleared in this test, so the bound covers the part with working scripts too.
    EXPECT_LE(BoxTexts().size(), 1u);
}

// Text that is no number and a number out of range get different boxes. An empty text is accepted
// and sent as level 0, and 150 is still in range.
TEST_F(PartyBookingTest, TheSearchChecksItsLevelText) {
    struct Case {
        const char* text;
        int box;  // 0: sent
        int level;
    };
    for (const Case& c : {Case{"abc", 1770, 0}, Case{"200", 1771, 0}, Case{"", 0, 0}, Case{"150", 0, 150}}) {
        SCOPED_TRACE(c.text);
        UISeekPartyListWnd* list = List();
        ASSERT_NE(list, nullptr);
        // Requests and boxes pile up in the fixture, so they are cleared to judge each case alone.
        m_requests.clear();
        m_boxes.boxes.clear();
        list->m_levelEdit->SetText(c.text);
        Command(list, 324);
        if (c.box) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetMsgStr(c.box)});
            EXPECT_TRUE(m_requests.empty());
        } else {
            ASSERT_EQ(m_requests.size(), 1u);
            EXPECT_EQ(m_requests[0][1], c.level);
        }
        // Without this the next round's call would close the open window and return null.
        g_windowMgr.DeleteWindow(169);
    }
}

TEST_F(PartyBookingTest, TheSearchCarriesLevelMapAndJobOnceForTheSameCriteria) {
    UISeekPartyListWnd* list = List();
    ASSERT_NE(list, nullptr);
    // A leftover row, there to show that sending a search empties the shown results.
    AddRow(3, "Old");
    Command(list, 324);
    Command(list, 324);
    ASSERT_EQ(m_requests.size(), 1u) << "unchanged criteria send nothing";
    EXPECT_EQ(m_requests[0], (Request{kBookingSearch, 0, 0, -1, 0})) << "all jobs -1, region 0 any map";
    EXPECT_TRUE(Data().m_shownEntries.empty()) << "a new search clears the results";

    list->m_levelEdit->SetText("42");
    // The search lists the any-region entry at index 0, so index 2 is region 2. The location holds
    // the region in its high byte and the map in its low byte: 2 << 8 | 0 = 0x200.
    Pick(list->m_regionCombo, 2);
    // The search's group index 3 is the registration form's group 2, whose ids start at 11. Job
    // index 2 is then 11 + 2 = 13.
    Pick(list->m_groupCombo, 3);
    Pick(list->m_jobCombo, 2);
    Command(list, 324);
    ASSERT_EQ(m_requests.size(), 2u);
    EXPECT_EQ(m_requests[1], (Request{kBookingSearch, 42, 0x200, 13, 0}))
        << "region index 2, its first map; group index 3's third job is 13";
    // The criteria are also kept in the shared booking data, apart from the request that was sent.
    EXPECT_EQ(std::vector<int>({Data().m_filterLevel, Data().m_filterLocation, Data().m_filterJob}),
              std::vector<int>({42, 0x200, 13}));
    const std::string title = list->m_titleText;
    EXPECT_EQ(title.rfind(GetMsgStr(1765), 0), 0u) << title;
    // The match stops after "Job: ", so the job's name itself is not pinned here.
    EXPECT_NE(title.find(" Level: 42 Map: Uplands Cragton Job: "), std::string::npos) << title;

    // The new booking's test uses the same criteria.
    PartyBookingRecord record;
    // The level may differ from the one searched for: 57 is 15 above 42 and still matches, while
    // 58 is 16 above and does not. The job sits in slot 5, so a match has to look past the first
    // slots.
    record.m_level = 57;
    record.m_location = 0x200;
    record.m_jobs[5] = 13;
    EXPECT_TRUE(list->MatchesCriteria(record));
    record.m_level = 58;
    EXPECT_FALSE(list->MatchesCriteria(record));
}

TEST_F(PartyBookingTest, TheMoreRowAsksForTheNextPageAndGoes) {
    UISeekPartyListWnd* list = List();
    ASSERT_NE(list, nullptr);
    AddRow(7, "Aldous");
    AddRow(8, "", true);
    Data().m_lastId = 7;
    Data().m_hasMore = 1;
    // Rows start at y 120 and are 40 high, so 165 is 5 pixels into the second row, the one marked
    // as having more.
    list->OnLBtnDblClk(100, 120 + 40 + 5);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0][4], 7) << "continues after the last booking";
    // The row goes as soon as the request is sent, without waiting for an answer.
    EXPECT_EQ(Data().m_shownEntries.count(8), 0u);

    // Nothing more on the server: the held rows show instead.
    Data().m_hasMore = 0;
    PartyBookingEntry held;
    held.m_name = "Held";
    Data().m_pendingEntries[20] = held;
    // With nothing more to fetch, this command moves the pending rows into the shown ones and the
    // request count stays at 1.
    Command(list, 339);
    EXPECT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(Data().m_shownEntries.count(20), 1u);
}

TEST_F(PartyBookingTest, TheEntryActionWhispersOthersOnly) {
    // The name decides which booking counts as the player's own. It lives in the global context,
    // so it is emptied again at the end.
    g_clientContext.PlayerName().SetPlayerName("Myself");
    UISeekPartyListWnd* list = List();
    ASSERT_NE(list, nullptr);
    AddRow(1, "Myself");
    AddRow(2, "Brannoc");
    // y 130 falls in the first row, the player's own booking, and y 170 in the second, so only the
    // second double-click opens a whisper window.
    list->OnLBtnDblClk(60, 130);
    EXPECT_TRUE(g_windowMgr.m_whisperWnds.empty());
    list->OnLBtnDblClk(60, 170);
    EXPECT_EQ(g_windowMgr.m_whisperWnds.count("Brannoc"), 1u);
    list->OnLBtnDown(60, 100);
    EXPECT_EQ(list->m_selected, 1) << "a press above the rows keeps the selection";
    g_clientContext.PlayerName().SetPlayerName("");
}

TEST_F(PartyBookingTest, SevenRowsScrollByThreeClamped) {
    for (int i = 0; i < 7; ++i) AddRow(i, "R" + std::to_string(i));
    UISeekPartyListWnd* list = List();
    ASSERT_NE(list, nullptr);
    // The window shows five rows at a time, so seven leave 7 - 5 = 2 as the last first row.
    EXPECT_EQ(list->m_scrollBar->m_max, 2);
    // One notch moves three rows: 0 + 3 is clamped to 2, and on the way back 2 - 3 is clamped to
    // 0.
    list->OnWheel(-120);
    EXPECT_EQ(list->m_firstRow, 2);
    // y 125 is the first place on screen, which holds row 0 + 2 = 2 after the scroll. The later
    // probe at 365 is the seventh place, past the five shown.
    EXPECT_EQ(list->HitTestRow(100, 125), 2);
    list->OnWheel(120);
    EXPECT_EQ(list->m_firstRow, 0);
    EXPECT_EQ(list->HitTestRow(100, 125 + 40 * 6), -1) << "below the rows";
}

TEST_F(PartyBookingTest, OkKeepsTheAlarmChoiceAndTheWindowsToggle) {
    UISeekPartyListWnd* list = List();
    ASSERT_NE(list, nullptr);
    list->m_alarmBox->m_state = 1;
    // OK copies the box's state into the shared booking data and closes the window. The next
    // window reads its box from there, which is how the choice outlives it.
    Command(list, 160);
    EXPECT_EQ(Data().m_alarmOn, 1);
    list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_alarmBox->m_state, 1);
    EXPECT_EQ(g_windowMgr.MakeWindow(169), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(169), nullptr) << "asked again it goes";

    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(168), nullptr);
    // Window 164 blocks the registration form: asking for the form then returns null and opens
    // nothing.
    ASSERT_NE(g_windowMgr.MakeWindow(164), nullptr);
    EXPECT_EQ(Form(), nullptr) << "not while the own booking's window is open";
    EXPECT_EQ(g_windowMgr.GetWindow(168), nullptr);
}

// What the alarm plays and prints, through the data floor's hooks.
std::vector<std::string> g_alarmEvents;

TEST_F(PartyBookingTest, TheAlarmSoundsOnlyWhileItsBoxIsTicked) {
    // The hooks are global, so the current set is kept to be put back. Working on a copy leaves
    // the hooks not replaced here as they were.
    const DataHooks saved = GetDataHooks();
    DataHooks hooks = saved;
    // The lambdas capture nothing and write to the list at namespace level, which outlives a test
    // and so is cleared before use.
    hooks.playWave = [](const char* name) { g_alarmEvents.push_back(name); };
    hooks.chatLine = [](const char* text, uint32_t colour, int kind) {
        g_alarmEvents.push_back(std::string(text) + "/" + std::to_string(colour) + "/" +
                                std::to_string(kind));
    };
    SetDataHooks(hooks);
    g_alarmEvents.clear();
    UISeekPartyListWnd* list = List();
    ASSERT_NE(list, nullptr);
    list->NotifyNewBooking();
    EXPECT_TRUE(g_alarmEvents.empty());
    list->m_alarmBox->m_state = 1;
    list->NotifyNewBooking();
    // The sound comes before the chat line. The line is recorded as text/colour/kind, where
    // 16776960 is 0xFFFF00.
    EXPECT_EQ(g_alarmEvents,
              (std::vector<std::string>{"party_alarm.wav", GetMsgStr(1753) + std::string("/16776960/14")}));
    SetDataHooks(saved);
}

TEST_F(PartyBookingTest, TheHelpWindowShowsTheScriptsTextOnce) {
    UIWindow* help = g_windowMgr.MakeWindow(173);
    ASSERT_NE(help, nullptr);
    UITextViewer* viewer = nullptr;
    // The viewer is found by its type among the children, so the test does not depend on their
    // order.
    for (UIWindow* child : help->m_children)
        if (auto* found = dynamic_cast<UITextViewer*>(child)) viewer = found;
    ASSERT_NE(viewer, nullptr);
    std::string shown;
    // Joining the rows makes the check independent of which row the phrase lands on.
    for (const std::string& row : viewer->m_rows) shown += row;
    EXPECT_NE(shown.find("Find a party"), std::string::npos) << shown;
    // The second request returns null, yet the steps below still use the first window: unlike the
    // list, it has to stay open until its own OK.
    EXPECT_EQ(g_windowMgr.MakeWindow(173), nullptr) << "asked again while open";
    help->SendMsg(nullptr, 6, 160, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(173), nullptr);
}

class RegisterTest : public PartyBookingTest {
protected:
    // Sets the boxes' state directly, so boxes of hidden groups can be ticked too. Ids found in no
    // group are skipped, and earlier ticks stay.
    void Tick(UISeekPartyMBWnd* form, std::initializer_list<int> ids) {
        for (int id : ids)
            for (auto& group : form->m_jobChecks)
                if (auto box = group.find(id); box != group.end()) box->second->m_state = 1;
    }
};

TEST_F(RegisterTest, TheJobBoxesSitInColumnsOfEightAndOnlyTheShownGroupTakesClicks) {
    UISeekPartyMBWnd* form = Form();
    ASSERT_NE(form, nullptr);
    const auto& group2 = form->m_jobChecks[2];
    ASSERT_EQ(group2.size(), 13u);
    // Ids run down a column of eight: 11 opens the first column and 11 + 8 = 19 the second, at the
    // same y and 126 pixels further right. The 13 boxes fill 8 and 5 places.
    EXPECT_EQ(
        std::vector<int>({group2.at(11)->m_x, group2.at(11)->m_y, group2.at(19)->m_x, group2.at(19)->m_y}),
        std::vector<int>({54, 99, 180, 99}));
    EXPECT_FALSE(group2.at(11)->m_show);
    EXPECT_TRUE(form->m_jobChecks[0].at(1)->m_show);
    // The press goes straight to the box and not through the window, so the box itself has to
    // refuse it while hidden.
    group2.at(11)->OnLBtnDown(1, 1);
    EXPECT_EQ(group2.at(11)->m_state, 0) << "a hidden box is disabled";
    Pick(form->m_groupCombo, 2);
    group2.at(11)->OnLBtnDown(1, 1);
    EXPECT_EQ(group2.at(11)->m_state, 1);
    Pick(form->m_groupCombo, 0);
    EXPECT_EQ(group2.at(11)->m_state, 1) << "ticks of a hidden group stay";
    EXPECT_FALSE(group2.at(11)->m_show);
}

// The jobs are checked before the level. In the first two cases the level 20 is valid but is not
// stored, because the job count has already refused the booking. 151 is stored and then refused,
// while "15a" is refused before anything is stored.
TEST_F(RegisterTest, RegistrationRefusesByJobCountAndLevel) {
    struct Case {
        std::vector<int> jobs;
        const char* level;
        std::string box;
        int storedLevel;
    };
    const Case cases[] = {
        {{}, "20", GetMsgStr(1768), 0},
        {{1, 2, 3, 4, 5, 6, 7},
         "20",
         "선택된 직업은 7개입니다. 최대 6개까지만 직업을 선택할 수 있습니다.",
         0},
        {{1}, "0", GetMsgStr(1771), 0},
        {{1}, "151", GetMsgStr(1771), 151},
        {{1}, "15a", GetMsgStr(1770), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UISeekPartyMBWnd* form = Form();
        ASSERT_NE(form, nullptr);
        m_boxes.boxes.clear();
        // Reset each round, so that a stored level can only come from this case.
        Data().m_registeredLevel = 0;
        // Ids 1 to 4 are in the first group and 5 to 7 in the second. The seven jobs therefore
        // span two groups, and the limit counts them together.
        for (int id : c.jobs) form->m_jobChecks[id <= 4 ? 0 : 1].at(id)->m_state = 1;
        form->m_levelEdit->SetText(c.level);
        Command(form, 143);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        EXPECT_EQ(Data().m_registeredLevel, c.storedLevel) << "the level is kept even out of range";
        EXPECT_TRUE(m_requests.empty());
        EXPECT_EQ(g_windowMgr.GetWindow(168), form) << "a refusal keeps the window";
        g_windowMgr.DeleteWindow(168);
    }
}

TEST_F(RegisterTest, SixJobsGoInGroupThenIdOrderWithTheRegionsHighByteFromOne) {
    UISeekPartyMBWnd* form = Form();
    ASSERT_NE(form, nullptr);
    // Ticked out of order on purpose: the request lists them as 1, 2, 5, 11, 12, 56, also from
    // groups that are not shown.
    Tick(form, {56, 12, 2, 11, 5, 1});
    // This form has no any-region entry, so its region index counts from one in the high byte: (0
    // + 1) << 8 | 1 = 0x101.
    Pick(form->m_mapCombo, 1);
    form->m_levelEdit->SetText("30");
    Command(form, 143);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0], (Request{kBookingRegister, 30, 0x101, 1, 2, 5, 11, 12, 56}));
    EXPECT_EQ(Data().m_registeredLevel, 30);

    // A new region puts the map back to its first entry, which gives (1 + 1) << 8 | 0 = 0x200
    // below. The form is still open after its first request.
    Pick(form->m_regionCombo, 1);
    EXPECT_EQ(form->m_mapIndex, 0);
    // The empty list changes nothing, so the six ticks from before still satisfy the job check.
    Tick(form, {});
    m_requests.clear();
    // An open recruiting window is closed instead, and nothing goes.
    ASSERT_NE(g_windowMgr.MakeWindow(164), nullptr);
    Command(form, 143);
    EXPECT_EQ(g_windowMgr.GetWindow(164), nullptr);
    EXPECT_TRUE(m_requests.empty());
    // The first press was used up by closing window 164, so the same command now sends.
    Command(form, 143);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0][2], 0x200) << "second region, first map";
}

TEST_F(RegisterTest, MinimisingHalvesToTheTitleAndBack) {
    struct Case {
        int id, minimised;
    };
    // The windows stay open from round to round. The form 168 must come before 164, since it is
    // not made while 164 is open.
    for (const Case& c : {Case{168, 17}, Case{164, 44}, Case{169, 17}}) {
        SCOPED_TRACE(c.id);
        UIWindow* window = g_windowMgr.MakeWindow(c.id);
        ASSERT_NE(window, nullptr);
        const int height = window->m_h;
        Command(window, 161);
        EXPECT_EQ(window->m_h, c.minimised);
        Command(window, 161);
        EXPECT_EQ(window->m_h, height);
    }
}

class RecruitTest : public PartyBookingTest {
protected:
    UISeekPartyWnd* Recruit() { return dynamic_cast<UISeekPartyWnd*>(g_windowMgr.MakeWindow(164)); }
    // Looks the window up and does not make it, because making it again could close it. Null means
    // that it is closed.
    UIJobListWnd* JobList() { return dynamic_cast<UIJobListWnd*>(g_windowMgr.GetWindow(170)); }
};

TEST_F(RecruitTest, TheRecruitingWindowShowsLevelsElapsedTimeAndCancels) {
    Data().m_registeredLevel = 165;
    // 3723000 ms is 1 hour, 2 minutes and 3 seconds before the test's clock.
    g_clientContext.WindowStates().m_bookingPostTime = m_now - 3723000;
    UISeekPartyWnd* recruit = Recruit();
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(g_clientContext.WindowStates().m_bookingWndOpen, 1);
    EXPECT_EQ(recruit->m_elapsedMs, 3723000u);
    EXPECT_EQ(recruit->m_frame, 1);
    // The test accepts any type from 0 to 4 here, then sets type 0 and its last frame so that the
    // wrap can be predicted.
    EXPECT_GE(recruit->m_animationType, 0);
    EXPECT_LT(recruit->m_animationType, 5);
    recruit->m_animationType = 0;
    recruit->m_frame = 5;
    m_now += 1000;
    recruit->OnProcess();
    EXPECT_EQ(recruit->m_frame, 5) << "exactly a second is not yet a step";
    m_now += 1;
    recruit->OnProcess();
    EXPECT_EQ(recruit->m_frame, 0) << "type 0 wraps after frame 5";
    // The clock has moved 1001 ms but the count only 1000: it does not follow the raw difference.
    EXPECT_EQ(recruit->m_elapsedMs, 3724000u);

    // The job list is opened to show that cancelling closes it along with sending the request.
    ASSERT_NE(g_windowMgr.MakeWindow(170), nullptr);
    Command(recruit, 160);
    EXPECT_EQ(m_requests, (std::vector<Request>{{kBookingCancelRecruit, 0, 0, 0, 0}}));
    EXPECT_EQ(g_windowMgr.GetWindow(170), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(164), recruit) << "the server's answer closes it";
}

TEST_F(RecruitTest, TheRecruitedJobsStopAtTheFirstNegativeId) {
    // 20, 21 and 22 come after the -1 and are dropped though they are valid ids. The map sorts
    // what is kept, so 3 comes before 14, each with flag 1.
    const int16_t jobs[6] = {14, 3, -1, 20, 21, 22};
    UISeekPartyWnd::SetRecruitedJobs(jobs);
    EXPECT_EQ(Data().m_recruitedJobs, (std::map<int16_t, uint8_t>{{3, 1}, {14, 1}}));
}

TEST_F(RecruitTest, TheJobListSendsTheTickedJobsAndWritesTheFlagsOnlyWhenItSends) {
    const int16_t jobs[6] = {14, 3, 40, -1, -1, -1};
    UISeekPartyWnd::SetRecruitedJobs(jobs);
    // A job with flag 0 remains in the booking's list and gets a box, only unticked.
    Data().m_recruitedJobs[40] = 0;
    UISeekPartyWnd* recruit = Recruit();
    ASSERT_NE(recruit, nullptr);
    Command(recruit, 243);
    UIJobListWnd* list = JobList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->m_checks[2], nullptr);
    EXPECT_EQ(list->m_checks[3], nullptr);
    // The boxes follow the map's order: 3, 14, 40.
    EXPECT_EQ(std::vector<int>(
                  {list->m_checks[0]->m_state, list->m_checks[1]->m_state, list->m_checks[2]->m_state}),
              std::vector<int>({1, 1, 0}));
    EXPECT_EQ(list->m_checks[1]->m_y, 50);

    // Every job unticked: refused, and the booking's jobs stay as they were.
    list->m_checks[0]->m_state = list->m_checks[1]->m_state = 0;
    Command(list, 143);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetMsgStr(1767)});
    EXPECT_TRUE(m_requests.empty());
    // A refusal must leave the flags alone, so the boxes are written back only once a request goes
    // out.
    EXPECT_EQ(Data().m_recruitedJobs, (std::map<int16_t, uint8_t>{{3, 1}, {14, 1}, {40, 0}}));

    list->m_checks[2]->m_state = 1;
    Command(list, 143);
    // There are six slots, one for each listed job in order. The unticked 3 and 14 leave -1 in
    // theirs, 40 keeps the third, and the unused ones are -1.
    EXPECT_EQ(m_requests, (std::vector<Request>{{kBookingRecruitJobs, -1, -1, 40, -1, -1, -1}}));
    EXPECT_EQ(Data().m_recruitedJobs, (std::map<int16_t, uint8_t>{{3, 0}, {14, 0}, {40, 1}}));
    EXPECT_EQ(JobList(), nullptr);
}

}  // namespace
