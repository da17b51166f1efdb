// The server's close with its reason box and the quit after it, the way back to character selection,
// the operator's disconnect answer and the user count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/client_info.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "chat_fixture.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "game/request_fixture.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "quest/navigation/navi_mgr.h"
#include "support/scripted_peer.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using testing_support::ScriptedPeer;

// Quit looks for mode message 2 among the messages the fixture recorded, so a test can tell that
// the client asked to leave without the test program ending.
class DisconnectPackets : public ChatPump {
protected:
    bool Quit() const {
        const std::vector<int> sent = ModeMessages();
        return std::find(sent.begin(), sent.end(), 2) != sent.end();
    }
};

// This runs over a real socket, because the closing of the connection is part of what is checked.
// In Fixed each triple is offset, size and value, so the three-byte packet 0x81 carries reason 7
// in the byte after its id.
TEST_F(DisconnectPackets, TheServersCloseShowsItsReasonInABoxThenQuits) {
    ScriptedPeer peer({ScriptedPeer::Send(Fixed(0x81, 3, {{2, 1, 7}})), ScriptedPeer::Pause(50)});
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(GetConnection()->Connect(&address));
    const uint32_t start = platform::NowMs();
    // The packet arrives whenever the socket delivers it, so the loop pumps once a millisecond
    // until the quit is seen. After five seconds it gives up, and the assertion below reports the
    // failure instead of a hang.
    while (!Quit() && platform::NowMs() - start < 5000) {
        platform::SleepMs(1);
        Pump();
    }
    ASSERT_TRUE(Quit());
    EXPECT_EQ(GetConnection()->m_socket, platform::net::kInvalidSocket) << "closed before the box";
    // Reason 7 has no text of its own here, so the box shows message 3 with the number in
    // brackets.
    EXPECT_EQ(testing_support::BoxesSaying(m_boxes, std::string(GetMsgStr(3)) + "(7)"), 1);
}

TEST_F(DisconnectPackets, EachReasonHasItsMessageAndFifteenOnlyOnItsService) {
    struct Case {
        uint8_t reason;
        int service;
        std::string text;
    };
    const auto m = [](int n) { return std::string(GetMsgStr(n)); };
    // Reasons 0 and 200 fall back to message 3. Reason 15 depends on the service: on service 4 it
    // gives message 579 with "(15)", on service 1 message 1816 with no number.
    const std::vector<Case> cases = {
        {0, 0, m(3) + "(0)"}, {4, 0, m(264) + "(4)"},      {15, 4, m(579) + "(15)"},
        {15, 1, m(1816)},     {113, 0, m(2021) + "(113)"}, {200, 0, m(3) + "(200)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reason));
        // Cleared for each case, so that the count of one below belongs to this reason alone.
        m_boxes.boxes.clear();
        Game().m_loopCond = 1;  // the last case's quit ended the pump
        g_serviceSettings.serviceType = c.service;
        Pump(Fixed(0x81, 3, {{2, 1, c.reason}}));
        EXPECT_EQ(testing_support::BoxesSaying(m_boxes, c.text), 1);
    }
}

TEST_F(DisconnectPackets, OnlyAnAcceptedRestartLeavesForTheCharacterServer) {
    CNaviMgr& navi = g_naviMgrObject.Object();
    g_startupState.firstLoginState = 0;
    // Both start values differ from what an accepted restart writes (5 and 0), so a change cannot
    // be missed.
    g_modeHost.m_nextModeNumber = 1;
    // A route reset puts the navigation window back on its first page.
    navi.m_windowTab = 2;
    Pump(Fixed(0xb3, 3, {{2, 1, 0}}));
    EXPECT_EQ(navi.m_windowTab, 0);
    EXPECT_EQ(g_startupState.firstLoginState, 0);
    EXPECT_EQ(g_modeHost.m_nextModeNumber, 1);
    // The refused answer has already reset the tab, so it is moved again to show that the accepted
    // one resets it too.
    navi.m_windowTab = 2;
    Pump(Fixed(0xb3, 3, {{2, 1, 1}}));
    EXPECT_EQ(navi.m_windowTab, 0);
    EXPECT_EQ(g_startupState.firstLoginState, 5);
    EXPECT_EQ(g_modeHost.m_nextModeNumber, 0);
    EXPECT_STREQ(g_modeHost.m_nextMapName, "login.rsw");
}

TEST_F(DisconnectPackets, TheUserCountIsACrowdWordOnlyForPlayersOfServiceThree) {
    struct Case {
        int service;
        bool admin;
        int32_t count;
        std::string line;
    };
    const auto m = [](int n) { return std::string(GetMsgStr(n)); };
    // The word changes just above 3000: 3000 still gives 826 and 3001 gives 827. The count 0x10000
    // + 5 gives 825, as its low 16 bits (5) would, and not the 829 that 10001 gets. An
    // administrator, or a player on service 0, sees the number itself in message 178.
    const std::vector<Case> cases = {
        {3, false, 1000, m(825)},
        {3, false, 3000, m(826)},
        {3, false, 3001, m(827)},
        {3, false, 10001, m(829)},
        {3, false, 0x10000 + 5, m(825)},
        {3, true, 3001, FormatMsgText(GetMsgStr(178), {3001})},
        {0, false, 3001, FormatMsgText(GetMsgStr(178), {3001})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Lines().clear();
        g_serviceSettings.serviceType = c.service;
        g_adminAids = c.admin ? std::vector<uint32_t>{kAccountId} : std::vector<uint32_t>{};
        Pump(Fixed(0xc2, 6, {{2, 4, uint32_t(c.count)}}));
        EXPECT_EQ(Lines(), (std::vector<ShownLine>{{c.line, 0xFFFF, 0, ""}}));
    }
    Lines().clear();
    // Two packets joined in one pump are both handled, in order: 0 shows message 152 and 1 shows
    // message 151.
    Pump(Fixed(0xcd, 3, {{2, 1, 0}}) + Fixed(0xcd, 3, {{2, 1, 1}}));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{m(152), 0x32FF, 0, ""}, {m(151), 0x32FF, 0, ""}}));
}

}  // namespace
}  // namespace game_test
