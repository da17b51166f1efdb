// The demo map server's party and quit roads taken by the game mode: the party line's invitation,
// accepted, fills the party page that the acceptance opened, under the party's own name; a quit
// request is granted and the client closes its connection and quits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "map_leg_answer.h"
#include "packet_pump.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/messenger_group_wnd.h"
#include "writers/login_server_script.h"

namespace game_test::demo_party_and_quit {
namespace {

class DemoRoads : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            return Game().SendMsg(msg, v1, v2, v3, v4);
        };
    }
    std::string AnswerToLastSent() {
        EXPECT_FALSE(m_packets->packets.empty());
        return m_packets->packets.empty() ? std::string() : MapLegAnswer(m_packets->packets.back());
    }
};

TEST_F(DemoRoads, AnAcceptedInvitationFillsThePartyPageItOpened) {
    Pump(MapLegAnswerToLine("Demo : party"));
    UIWindow* invitation = g_windowMgr.GetWindow(window_ids::kJoinPartyAcceptWnd);
    ASSERT_NE(invitation, nullptr);
    m_packets->Clear();
    invitation->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    auto* party = dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd));
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->m_list.empty());
    Pump(AnswerToLastSent());
    CPartyFriends& lists = g_clientContext.PartyFriends();
    EXPECT_EQ(lists.m_partyName, "Meadow Wanderers");
    ASSERT_EQ(lists.m_partyList.size(), 2u);
    EXPECT_EQ(party->m_list.size(), 2u) << "the open page shows the party without a reopening";
    lists.ClearPartyList();
}

TEST_F(DemoRoads, AQuitRequestIsGrantedAndTheClientQuits) {
    m_packets->Clear();
    Game().SendMsg(mode_msgs::kDisconnectAsked, 0, 0, 0, 0);
    ASSERT_EQ(m_packets->Ids(), std::vector<uint16_t>{0x18a});
    Pump(AnswerToLastSent());
    const std::vector<int> sent = ModeMessages();
    EXPECT_NE(std::find(sent.begin(), sent.end(), int(mode_msgs::kQuit)), sent.end());
}

}  // namespace
}  // namespace game_test::demo_party_and_quit
