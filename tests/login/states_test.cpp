// The login flow through its states against the scripted servers, with the windows' messages sent
// as the login windows will send them; the time-outs and keep-alives on a clock the test sets.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/client_info.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "data/inventory_item.h"
#include "login_fixture.h"
#include "net/connection.h"
#include "platform/socket.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "replay/replay_controls.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "replay/select_replay_data_wnd.h"
#include "support/game_folder.h"
#include "support/log_capture.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_mode_port.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/message_box.h"
#include "ui/windows/login/wait_wnd.h"
#include "writers/login_packet_writer.h"
#include "writers/login_server_script.h"

using namespace login_test;
using Script = LoginServerScript;

namespace {

// The time lives outside the fixture because TestClock is a plain function with no object to read
// it from. It is not set back between tests and only moves forward, so tests add to it and never
// rely on its absolute value.
uint32_t g_testNow = 1000;
uint32_t TestClock() { return g_testNow; }

// Drives m_mode by hand in place of the program's loop. Network waits run on real time, while the
// mode's time-outs and keep-alives see only g_testNow, so a slow machine cannot set them off.
class StateTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        m_mode.m_clock = &TestClock;
        // Counted from the present test time, which earlier tests may have moved on; the first
        // keep-alive is then a full interval away.
        m_mode.m_nextKeepAlive = g_testNow + CLoginMode::kKeepAliveMs;
        m_kept.Keep(g_startupState.isTokenLogin) = false;
        // Keep saves the token and returns the live string, so clear empties that string and not
        // the saved copy.
        m_kept.Keep(g_startupState.loginToken).clear();
        // Saved only, so that they can be put back; tests write the account address, its port and
        // the first state directly.
        m_kept.Keep(g_clientInfoValues.accountAddress, g_clientInfoValues.accountPort,
                    g_startupState.firstLoginState);
    }
    void TearDown() override {
        ResetClientInfo();
        // A test may point this at a window on its own stack. That window is gone by now, so the
        // pointer has to be dropped before the base class tears the windows down.
        g_windowMgr.m_modalWnd = nullptr;
        LoginTest::TearDown();
    }
    // One pass of the run loop: the pending state, then the frame's network, keep-alive and time-out.
    void Pass() {
        // -1 means that no state is pending. An open modal box holds the change back, and the
        // pending state stays until a later pass.
        if (!g_windowMgr.m_modalWnd && m_mode.m_nextState != -1) {
            m_mode.m_curState = m_mode.m_nextState;
            m_mode.m_stateFrameCount = 0;
            // Cleared before OnChangeState, because entering a state can itself ask for the next
            // one; clearing afterwards would lose that request.
            m_mode.m_nextState = -1;
            m_entered.push_back(m_mode.m_curState);
            m_mode.OnChangeState(m_mode.m_curState);
        }
        // An answer read here can set the next state, which is entered in the following pass. The
        // time-out is checked after it, so data that has come is handled first.
        m_mode.PollNetwork();
        m_mode.SendKeepAlive();
        m_mode.CheckStateTimeout(m_mode.m_curState);
        ++m_mode.m_stateFrameCount;
    }
    // Tests the condition before the first pass, so one that already holds runs no frame. The
    // limit uses the real clock, since g_testNow stands still here and would never end the loop.
    bool RunUntil(const std::function<bool()>& done) {
        const uint32_t start = platform::NowMs();
        while (!done()) {
            if (platform::NowMs() - start > 20000) return false;  // generous: suites share a busy machine
            Pass();
            // Gives the peer time to answer between two passes.
            platform::SleepMs(1);
        }
        return true;
    }
    // A state the peer answers at once is left in the pass that entered it, so look for it in the
    // states entered since the last one reached, not in the current state alone.
    bool ReachState(int state) {
        // The second half covers a state that an earlier call already took out of m_entered and
        // that is still the current one with nothing pending.
        const bool reached = RunUntil([&] {
            return std::find(m_entered.begin(), m_entered.end(), state) != m_entered.end() ||
                   (m_mode.m_curState == state && m_mode.m_nextState == -1);
        });
        auto at = std::find(m_entered.begin(), m_entered.end(), state);
        // Drops the found state and those before it, keeping the later ones. With MakeRequest,
        // CharList entered, asking for MakeRequest leaves CharList for the next call. If the state
        // is not in the list, the whole list is emptied.
        m_entered.erase(m_entered.begin(), at == m_entered.end() ? at : at + 1);
        return reached;
    }
    // States in the order they were entered and not yet used up by ReachState; Pass adds to it.
    std::vector<int> m_entered;
    // Writes a client info file with a single connection to the loopback port and loads it in
    // place of what was loaded before. Version 9 is what the account server is later expected to
    // receive.
    void LoadConnection(uint16_t port) {
        testing_support::WriteFile(
            m_dir / "data/clientinfo.xml",
            "<?xml version=\"1.0\" ?>\n<clientinfo>\n<servicetype>america</servicetype>\n"
            "<connection><display>Demo</display><address>127.0.0.1</address><port>" +
                std::to_string(port) +
                "</port><version>9</version></connection>\n"
                "</clientinfo>\n");
        ResetClientInfo();
        LoadClientInfo("clientinfo.xml");
        m_boxes.boxes.clear();  // the short document's complaints
    }
    testing_support::GameFolder m_dir;
};

}  // namespace

TEST_F(StateTest, TheRoadFromTheListToTheMapServer) {
    // The servers start from the last leg backwards, because each one has to name the port of the
    // next: the character server needs the map port, the account server the character port.
    auto map = Serve(Script::Leg::Map, {});
    LoginScriptSettings settings;
    settings.mapPort = map->Address().port;
    auto chars = Serve(Script::Leg::Character, settings);
    settings.charPort = chars->Address().port;
    auto account = Serve(Script::Leg::Account, settings);
    LoadConnection(account->Address().port);

    m_mode.m_nextState = kStateNotice;
    ASSERT_TRUE(ReachState(kStateNotice));
    EXPECT_NE(g_windowMgr.GetWindow(20), nullptr);
    // The notice confirmation answers Enter with its reply to the running mode.
    {
        testing_support::KeptValues kept;
        // Bound just for the Enter key; elsewhere the test sends the windows' messages to the mode
        // itself.
        kept.Keep(g_uiMode.sendModeMsg) = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3,
                                                 intptr_t v4) { return m_mode.SendMsg(msg, v1, v2, v3, v4); };
        g_windowMgr.SendEnterKey();
    }
    ASSERT_TRUE(ReachState(kStateConnectionList));
    EXPECT_EQ(m_mode.m_connections.size(), 1u);
    EXPECT_NE(g_windowMgr.GetWindow(2), nullptr);
    m_mode.SendMsg(10019, 0, 0, 0, 0);
    ASSERT_TRUE(ReachState(kStateLoginDecision));
    EXPECT_NE(g_windowMgr.GetWindow(3), nullptr) << "no login data: the login window";
    // What the login window's Connect sends.
    m_mode.SendText(10007, "demo", 0, 0, 0);
    m_mode.SendText(10008, "demo", 0, 0, 0);
    // The two texts sent before this are the login data; this message starts the login with them,
    // so it has to come last.
    m_mode.SendMsg(10000, 0, 0, 0, 0);
    ASSERT_TRUE(ReachState(kStateCharServerList));
    // The version follows the two-byte opcode, hence offset 2.
    EXPECT_EQ(U32(account->Received(), 2), 9u) << "the connection's version";
    // Plants one entry, so that the empty list checked below shows a reset and not a list that was
    // never filled.
    g_clientContext.WindowStates().m_partyBookingData.m_shownEntries[1] = {};
    m_mode.SendMsg(10003, 0, 0, 0, 0);
    ASSERT_TRUE(ReachState(kStateCharList));
    EXPECT_TRUE(g_clientContext.WindowStates().m_partyBookingData.m_shownEntries.empty())
        << "the character server resets the bookings";
    EXPECT_EQ(m_mode.m_charCount, 2);
    EXPECT_NE(g_windowMgr.GetWindow(5), nullptr);

    // Keep-alives in the character list, once per 12 seconds of the set clock.
    const size_t before = chars->ReceivedSize();
    // One millisecond over the interval. The first pass sends and sets a new due time, so the
    // second pass must send nothing: exactly six more bytes.
    g_testNow += 12001;
    Pass();
    Pass();
    ASSERT_TRUE(
        testing_support::PollUntil(*GetConnection(), [&] { return chars->ReceivedSize() == before + 6; }));
    // The opcode 0x187, low byte first.
    EXPECT_EQ(SplitPackets(chars->Received()).back().substr(0, 2), std::string("\x87\x01", 2));

    // The slot is read when the choice is handled, so it is set before the message. Message 0
    // carries the window's command in its next argument, here 10002.
    g_clientContext.LoginValues().m_selectedSlot = 1;
    m_mode.SendMsg(0, 10002, 0, 0, 0);
    // Entering the map is a change of mode and not of login state: the host gets mode 1 while the
    // login mode stays in kStateMapServerConnect.
    ASSERT_TRUE(RunUntil([&] { return g_modeHost.m_nextModeNumber == 1; }));
    EXPECT_EQ(m_mode.m_curState, kStateMapServerConnect);
    EXPECT_STREQ(g_modeHost.m_nextMapName, "demo_field.rsw");
    EXPECT_EQ(map->ReceivedSize(), 19u);
    EXPECT_FALSE(GetConnection()->m_holdSends) << "the acceptance releases the held sends";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(StateTest, CreationDeletionAndZones) {
    auto map = Serve(Script::Leg::Map, {});
    LoginScriptSettings settings;
    settings.mapPort = map->Address().port;
    settings.road = LoginScriptSettings::ListRoad::Page;
    auto chars = Serve(Script::Leg::Character, settings);
    // With the character server's address filled in by hand, the test starts at that leg and needs
    // no account server.
    std::strcpy(g_clientContext.LoginValues().m_charServer.address, "127.0.0.1");
    g_clientContext.LoginValues().m_charServer.port = chars->Address().port;
    m_mode.m_nextState = kStateCharServerConnect;
    ASSERT_TRUE(ReachState(kStateCharList));

    m_mode.SendMsg(0, 10001, 0, 0, 0);
    ASSERT_TRUE(ReachState(kStateCharCreation));
    EXPECT_NE(g_windowMgr.GetWindow(4), nullptr);
    // The creation window would fill these in; they have to be there before 10005 asks for the
    // character to be made.
    std::strcpy(g_clientContext.LoginValues().m_newCharacter.name, "Newbie");
    g_clientContext.LoginValues().m_newCharacter.slot = 4;
    m_mode.SendMsg(10005, 0, 0, 0, 0);
    ASSERT_TRUE(ReachState(kStateMakeRequest));
    const auto* wait = dynamic_cast<UIWaitWnd*>(g_windowMgr.GetWindow(6));
    ASSERT_NE(wait, nullptr);
    ASSERT_FALSE(wait->m_textViewer->m_rows.empty());
    // The viewer may break the text into rows, so only its first row is compared, as the beginning
    // of message 123.
    EXPECT_EQ(std::string(GetMsgStr(123)).find(wait->m_textViewer->m_rows[0]), 0u) << "the making text";
    ASSERT_TRUE(ReachState(kStateCharList));
    // The script's two characters and the new one; after the deletion below the count is back at
    // two.
    EXPECT_EQ(m_mode.m_charCount, 3);

    g_clientContext.LoginValues().m_selectedSlot = 4;
    // The typed answer is handed over first, then command 10010 starts the deletion of the
    // character in the selected slot.
    m_mode.SendText(10012, "answer", 0, 0, 0);
    m_mode.SendMsg(0, 10010, 0, 0, 0);
    ASSERT_TRUE(ReachState(kStateDeleteRequest));
    ASSERT_TRUE(ReachState(kStateCharList));
    EXPECT_EQ(m_mode.m_charCount, 2);

    // The character window made anew chose its remembered slot; the zone request names slot 4.
    g_clientContext.LoginValues().m_selectedSlot = 4;
    // The second zone's number, 3, differs from its row, 1, so the request shows which of the two
    // is sent.
    m_mode.m_zones = {{0, "a.gat"}, {3, "b.gat"}};
    m_mode.m_nextState = kStateZoneList;
    ASSERT_TRUE(ReachState(kStateZoneList));
    // The argument is the row in m_zones.
    m_mode.SendMsg(10028, 1, 0, 0, 0);
    // The map server may answer within the pass that connects, so having gone on to mode 1 counts
    // as well.
    ASSERT_TRUE(RunUntil(
        [&] { return m_mode.m_curState == kStateMapServerConnect || g_modeHost.m_nextModeNumber == 1; }));
    const auto sent = SplitPackets(chars->Received());
    auto zone =
        std::find_if(sent.begin(), sent.end(), [](const std::string& p) { return U16(p, 0) == 0x841; });
    ASSERT_NE(zone, sent.end());
    // Opcode 0x841 low byte first, then slot 4, then zone 3: the row was turned into the zone's
    // number.
    EXPECT_EQ(*zone, std::string("\x41\x08\x04\x03", 4));
}

TEST_F(StateTest, UsedLoginDataEndsTheProgram) {
    // This server takes what comes and answers with nothing, so the state can end only by its
    // time-out.
    Peer account({Peer::Serve([](std::string_view) { return std::string(); })});
    g_clientInfoValues.accountAddress = "127.0.0.1";
    g_clientInfoValues.accountPort = std::to_string(account.Address().port);
    // Login data given at the start takes the mode past the login window, straight to the account
    // login.
    g_startupState.isTokenLogin = true;
    g_startupState.loginToken = "token";
    m_mode.m_nextState = kStateLoginDecision;
    ASSERT_TRUE(ReachState(kStateAccountLogin));
    // No answer: the state's time-out gives up and goes back to the login decision, which now quits.
    g_testNow += 15001;
    // The data was used by the first attempt and the decision state has nothing left to log in
    // with, so it stops the program and does not open a window.
    ASSERT_TRUE(RunUntil([&] { return g_modeHost.m_isRunning == 0; }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m1"});
}

TEST_F(StateTest, ARefusedConnectionIsShownInTheFrameAfterTheRefusal) {
    uint16_t closedPort = 0;
    // Listening picks a free port and writes it to closedPort; closing the socket at once leaves a
    // port number where nobody listens.
    platform::net::Close(platform::net::ListenLoopback(closedPort));
    g_clientInfoValues.accountAddress = "127.0.0.1";
    g_clientInfoValues.accountPort = std::to_string(closedPort);
    m_mode.m_nextState = kStateAccountLogin;
    // Has to be in place before the first pass, where the connect begins; it keeps only lines with
    // this text.
    testing_support::LogCapture log(platform::log::Category::Network, {"Connection to"});
    Pass();                 // the connect is under way
    platform::SleepMs(50);  // the loopback's refusal has come
    Pass();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m1"});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Connection to 127.0.0.1:" + std::to_string(closedPort) + " failed: Connection refused");
    // The failure asks for the login decision. The check accepts it both while pending and once
    // entered.
    EXPECT_TRUE(m_mode.m_nextState == kStateLoginDecision || m_mode.m_curState == kStateLoginDecision);
}

TEST_F(StateTest, APendingStateWaitsForTheModalBox) {
    // Any window will do as the modal one: Pass looks only at whether the pointer is set.
    UIWindow box;
    g_windowMgr.m_modalWnd = &box;
    m_mode.m_curState = kStateCharList;
    // A count other than 0, so the 1 at the end proves the reset; without it two passes would give
    // 7.
    m_mode.m_stateFrameCount = 5;
    // Asks for the making request, which must stay pending as long as the box is open.
    m_mode.SendMsg(10005, 0, 0, 0, 0);
    Pass();
    EXPECT_EQ(m_mode.m_curState, kStateCharList);
    g_windowMgr.m_modalWnd = nullptr;
    // Replaces the state that was held back, so the next pass enters creation.
    m_mode.m_nextState = kStateCharCreation;
    Pass();
    EXPECT_EQ(m_mode.m_curState, kStateCharCreation);
    EXPECT_EQ(m_mode.m_stateFrameCount, 1) << "counted from 0 at the change";
}

TEST_F(StateTest, TimeOuts) {
    // The two server connections give up after 15001 ms. The account login under service type 5
    // outlasts that and gives up by 120001 ms. Both lists still wait after 999999 ms, and -1 means
    // that no state was asked for.
    struct Case {
        int state, serviceType;
        uint32_t after;
        int pending;
        bool quits;
    } cases[] = {
        {kStateCharServerConnect, 1, 15001, kStateLoginDecision, false},
        {kStateMapServerConnect, 1, 15001, kStateLoginDecision, false},
        {kStateCharServerList, 1, 999999, -1, false},  // the list waits for the player
        {kStateAccountLogin, 5, 15001, -1, false},
        {kStateAccountLogin, 5, 120001, kStateLoginDecision, false},
        {kStateCharList, 1, 999999, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        m_boxes.boxes.clear();
        g_modeHost.m_isRunning = 1;
        g_serviceSettings.serviceType = c.serviceType;
        m_mode.m_nextState = -1;
        // The wait is measured from the entry time, so the first check below sees 0 ms gone and
        // must do nothing.
        m_mode.m_stateEntryTime = g_testNow;
        // One capture per case, so a line from an earlier case is not counted again.
        testing_support::LogCapture log(platform::log::Category::Network, {"No answer from "});
        m_mode.CheckStateTimeout(c.state);
        EXPECT_TRUE(BoxTexts().empty()) << "not yet";
        g_testNow += c.after;
        m_mode.CheckStateTimeout(c.state);
        EXPECT_EQ(m_mode.m_nextState, c.pending);
        // The log says where the client waited and how long.
        EXPECT_EQ(log.Count(" in " + std::to_string(c.after) + " ms"),
                  c.pending == kStateLoginDecision ? 1u : 0u);
        EXPECT_EQ(g_modeHost.m_isRunning == 0, c.quits);
        // Giving up shows exactly one box; a wait that goes on shows none.
        EXPECT_EQ(BoxTexts().size(), c.pending == kStateLoginDecision || c.quits ? 1u : 0u);
    }
}

TEST_F(StateTest, ATimeOutWaitsForTheOpenBoxThenShowsItsOwn) {
    // The frames of an open box run the time-out check as the mode's frames do; the player answers
    // each box on its third frame.
    std::vector<std::string> seen;
    // Frames the open box has run; back to 0 when it is answered, so the next box is counted from
    // its start.
    int frames = 0;
    g_uiMode.runModeFrame = [&] {
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_modalWnd);
        // The counter moves only while a box is open. On a box's first frame its text is noted, so
        // each box appears once in seen, in the order shown.
        if (box && frames++ == 0) seen.push_back(box->m_countDown.m_format);
        // Runs with the time already up. If it acted under the open box, a second box or a pending
        // state would appear too early.
        m_mode.CheckStateTimeout(m_mode.m_curState);
        if (frames == 3) {
            frames = 0;
            // A result ends the box's own loop; without it ShowMsgBox would not return.
            g_windowMgr.m_modalResult = kIdOk;
        }
        return true;
    };
    for (int state : {kStateAccountLogin, kStateCharServerConnect, kStateMapServerConnect}) {
        SCOPED_TRACE(state);
        seen.clear();
        m_mode.m_curState = state;
        m_mode.m_nextState = -1;
        m_mode.m_stateEntryTime = g_testNow;
        // Longer than the longest limit used here, so all three states are overdue before the
        // first box opens.
        g_testNow += 120001;
        // Returns only once the hook above has answered on the third frame.
        m_mode.ShowMsgBox(300, 0);  // a handler's box, open when the time runs out
        EXPECT_EQ(m_mode.m_nextState, -1) << "the open box is answered first";
        // With no box open the same check now goes through: it shows m1, waits for that answer and
        // then asks for the login decision.
        m_mode.CheckStateTimeout(state);
        EXPECT_EQ(seen, (std::vector<std::string>{"m300", "m1"}));
        EXPECT_EQ(m_mode.m_nextState, kStateLoginDecision);
        EXPECT_EQ(g_modeHost.m_isRunning, 1);
    }
}

TEST_F(StateTest, TheAgreementAndItsAnswers) {
    m_mode.m_nextState = kStateAgreement;
    Pass();
    const UIWindow* agreement = g_windowMgr.GetWindow(16);
    ASSERT_NE(agreement, nullptr);
    EXPECT_EQ(agreement->GetWidth(), 400);
    // The window is placed in a 640 by 480 area centred on the screen. 120 is (640 - 400) / 2, so
    // it is also centred across; on a screen 1024 wide x is 192 + 120 = 312.
    EXPECT_EQ(agreement->GetX(), (g_windowMgr.GetScreenWidth() - 640) / 2 + 120);
    EXPECT_EQ(agreement->GetY(), (g_windowMgr.GetScreenHeight() - 480) / 2 + 90);
    // The third argument is the button: 177 agrees and leads to the connection list, 160
    // disagrees.
    m_mode.SendMsg(10018, 0, 177, 0, 0);
    EXPECT_EQ(m_mode.m_nextState, kStateConnectionList);
    m_mode.SendMsg(10018, 0, 160, 0, 0);
    EXPECT_EQ(g_modeHost.m_isRunning, 0) << "disagreeing quits";
}

TEST_F(StateTest, TheStartStateServesOneLoginMode) {
    // True only if the queue manager was made here; the end of the test destroys it only then, so
    // one that existed before is left alone.
    const bool ownQueue = CEntryQueueMgr::CreateInstance();
    EntryQueueInfo arena;
    // Points at a local object, so the login has to let go of it before the test returns.
    CEntryQueueMgr::GetInstance()->m_current = &arena;
    CEntryQueueMgr::GetInstance()->m_applied = 1;
    g_startupState.firstLoginState = kStateCharCreation;
    // A different state from the start state, to show that OnInit puts the start state in its
    // place.
    m_mode.m_nextState = kStateAccountLogin;
    m_mode.OnInit("login.rsw");
    EXPECT_EQ(m_mode.m_curState, kStateCharCreation);
    // OnInit enters the state itself, without a pass, so nothing is left pending.
    EXPECT_EQ(m_mode.m_nextState, -1);
    EXPECT_NE(g_windowMgr.GetWindow(4), nullptr) << "state 8 was entered";
    // Set back after use: the next login mode starts at the login decision and not at creation
    // again.
    EXPECT_EQ(g_startupState.firstLoginState, kStateLoginDecision);
    EXPECT_EQ(g_clientContext.LoginValues().m_isLoginEntered, 1);
    EXPECT_EQ(m_mode.m_makingParams[7], 1);
    EXPECT_EQ(CEntryQueueMgr::GetInstance()->m_current, nullptr) << "a new login forgets the queue";
    EXPECT_EQ(CEntryQueueMgr::GetInstance()->m_applied, 0);
    if (ownQueue) CEntryQueueMgr::DestroyInstance();
}

// Back at the character list the last character's items are gone before the next one's come.
TEST_F(StateTest, AReturnToTheLoginForgetsTheLastCharactersItems) {
    // One item goes into the four lists and an equipment slot, so a place that OnInit forgot to
    // empty would still hold it.
    InventoryItem item;
    item.m_itemIndex = 5;
    item.m_num = 2;
    CItemLists& lists = g_clientContext.ItemLists();
    lists.AddInventoryItem(item);
    lists.AddStoreItem(item);
    lists.AddMerchantItem(item);
    lists.AddMerchantPurchaseItem(item);
    g_clientContext.EquipmentSets().m_equip[2] = item;
    g_startupState.firstLoginState = kStateCharList;
    m_mode.OnInit("login.rsw");
    EXPECT_TRUE(lists.m_inventory.empty());
    EXPECT_TRUE(lists.m_storeList.empty());
    EXPECT_TRUE(lists.m_merchantItemList.empty());
    EXPECT_TRUE(lists.m_merchantPurchaseList.empty());
    // An equipment slot is not removed like a list entry; index 0 in place of 5 shows that it was
    // emptied.
    EXPECT_EQ(g_clientContext.EquipmentSets().m_equip[2].m_itemIndex, 0);
}

// The unified server's character list leads to its own choice window with the arrow forgotten, as
// the character list does.
TEST_F(StateTest, TheUnifiedServersCharacterChoiceForgetsTheArrow) {
    for (int state : {kStateCharList, kStateUnifiedCharChoice}) {
        SCOPED_TRACE(state);
        // Set again in each round, because the round before has reset it to 0.
        g_clientContext.EquipmentSets().m_arrowIndex = 9;
        // The unified choice is reached by the server's packet, whose handler asks for the state;
        // the plain list is asked for directly.
        if (state == kStateUnifiedCharChoice)
            Dispatch(login_packets::Variable(0x28b, std::string(20, '\0')));
        else
            m_mode.m_nextState = state;
        Pass();
        EXPECT_EQ(m_mode.m_curState, state);
        EXPECT_EQ(g_clientContext.EquipmentSets().m_arrowIndex, 0);
    }
    EXPECT_NE(g_windowMgr.GetWindow(127), nullptr);
}

// The list of the replay folder's files comes up once, as one window holding every file, also when
// state 26 shows it before entering state 27.
TEST_F(StateTest, TheReplayFileListIsOneWindowHoldingTheFiles) {
    testing_support::TempDir folder;
    for (const char* name : {"a_walk.qrp", "b_talk.qrp"}) testing_support::WriteFile(folder / name, "");
    CReplayFileMgr* files = GetReplayFileMgr();
    // The list is read from this folder, so it has to be set before the state that shows the
    // files.
    files->m_folder = folder.path();
    m_mode.m_nextState = kStateReplayServerList;
    // The first pass enters the server list state, which shows the window and asks for the file
    // list; the second pass enters that one.
    Pass();
    Pass();
    ASSERT_EQ(m_mode.m_curState, kStateReplayFileList);
    // The replay server list turned sending off on the connection, and later tests need it on.
    GetConnection()->m_sendingDisabled = false;
    // Counted in the draw list, because GetWindow returns a single window and would not show a
    // double.
    const auto lists = std::count_if(g_windowMgr.m_drawList.begin(), g_windowMgr.m_drawList.end(),
                                     [](UIWindow* window) { return window->m_id == 186; });
    EXPECT_EQ(lists, 1);
    auto* list = dynamic_cast<UISelectReplayDataWnd*>(g_windowMgr.GetWindow(186));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_list->m_rows, (std::vector<std::string>{"a_walk.qrp", "b_talk.qrp"}));
    EXPECT_EQ(list->m_list->m_selected, 0) << "the first file is chosen";
}

TEST_F(StateTest, TheReplayStates) {
    m_mode.m_nextState = kStateReplayNotice;
    Pass();
    EXPECT_NE(g_windowMgr.GetWindow(20), nullptr);
    EXPECT_EQ(m_mode.m_pictureName, "유저인터페이스\\login_interface\\warning2.bmp");

    m_mode.m_nextState = kStateReplayFileOpen;
    // No replay file is open here, so the state shows the box and asks for the server list, which
    // the next pass enters.
    Pass();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"리플레이 파일을 찾지 못하였습니다."});
    EXPECT_EQ(m_mode.m_nextState, kStateReplayServerList);

    CReplayFileMgr* files = GetReplayFileMgr();
    // One over the limit of 100. The state must cut the count to 100, in the file manager too, and
    // copy no entry past index 99.
    files->m_serverCount = 101;  // more than the list holds
    const CharServerInfo server{0x0100007F, 6121, "Recorded", 7, 0, 1};
    // Written in the last slot that fits, so finding its name shows that the copy reaches the end
    // of the list.
    WriteCharServerInfo(server, files->m_servers[99].data());
    Pass();
    EXPECT_EQ(m_mode.m_serverCount, 100);
    EXPECT_STREQ(m_mode.m_charServers[99].name, "Recorded");
    EXPECT_TRUE(GetConnection()->m_sendingDisabled);
    EXPECT_EQ(m_mode.m_nextState, kStateReplayFileList);
    // Already open although the file list state is only pending.
    EXPECT_NE(g_windowMgr.GetWindow(186), nullptr);
    EXPECT_EQ(files->m_serverCount, 100);
    GetConnection()->m_sendingDisabled = false;

    // The recording holds the bare map name; the start adds ".rsw" before it hands the name to the
    // host.
    std::strcpy(GetReplayMgr()->m_mapName, "field");
    m_mode.m_nextState = kStateReplayStart;
    Pass();
    EXPECT_EQ(g_modeHost.m_nextModeNumber, 1);
    EXPECT_STREQ(g_modeHost.m_nextMapName, "field.rsw");
    EXPECT_EQ(GetReplayMgr()->m_mode, 6);
}

// The playback opens on the recording's windows: the stored windows closed, the chat and the shortcut
// bar as the recording kept them; the player's own layout waits aside.
TEST_F(StateTest, AReplayStartsOnTheRecordingsWindows) {
    // A reference to the live layout, so the checks after the pass see what the start changed.
    UIRectInfo& layout = g_windowMgr.m_rectInfo;
    // The windows are then marked as shown, so a 0 afterwards can only come from the start of the
    // replay.
    layout.SetDefaults();
    *layout.Find("ITEMWNDINFO")->Field("SHOW") = 1;
    *layout.Find("SHORTCUTWNDINFO")->Field("SHOW") = 1;
    layout.m_chatWndShow = 1;
    CReplayMgr* replay = GetReplayMgr();
    // 0 in the recording's option block means not shown; the chat and the shortcut bar take their
    // state from these two entries.
    replay->m_optionBlock[CReplayMgr::kChattingOption] = 0;
    replay->m_optionBlock[CReplayMgr::kShortcutOption] = 0;
    std::strcpy(replay->m_mapName, "field");
    m_mode.m_nextState = kStateReplayStart;
    Pass();
    // The item window is closed without an option being set for it here.
    EXPECT_EQ(*layout.Find("ITEMWNDINFO")->Field("SHOW"), 0);
    EXPECT_EQ(*layout.Find("SHORTCUTWNDINFO")->Field("SHOW"), 0);
    EXPECT_EQ(layout.m_chatWndShow, 0);
    // Checked with ASSERT because the lines below dereference the optional.
    ASSERT_TRUE(g_windowMgr.m_layoutBeforeReplay.has_value());
    // The copy was taken before the windows were closed: it still holds 1 where the live layout
    // now has 0.
    EXPECT_EQ(*g_windowMgr.m_layoutBeforeReplay->Find("ITEMWNDINFO")->Field("SHOW"), 1);
    EXPECT_EQ(g_windowMgr.m_layoutBeforeReplay->m_chatWndShow, 1);
}
