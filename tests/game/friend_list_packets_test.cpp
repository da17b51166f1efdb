// Friends: the list, a friend's state, requests from others (refused at once or shown), the
// results of the player's own request and removals by character id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/client_info.h"
#include "community_fixture.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/party_friends.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/packet_id_generator.h"
#include "net/connection.h"
#include "net/net_settings.h"
#include "support/scripted_peer.h"
#include "writers/community_packet_writer.h"

namespace game_test {
namespace {

namespace cp = community_packets;

// The messenger window is replaced by a recording one, so tests can check both the friend list
// itself and whether the window was told to refresh.
class FriendListPackets : public CommunityPump {
protected:
    void SetUp() override {
        CommunityPump::SetUp();
        m_window = Open(window_ids::kMessengerGroupWnd);
        // Requests are shown by default; the refusal tests switch this on themselves.
        Friends().m_refuseFriendRequests = 0;
        // The shell's route for the context's chat lines.
        g_clientContext.Owners().showChatLineOfKind = [](const char* text, uint32_t colour, int kind) {
            // A friend's chat lines leave the context through this callback. Passing them to the
            // window manager lets the tests read them back with Lines.
            g_windowMgr.SendText(1, text, colour, kind, 0);
        };
    }
    void TearDown() override {
        // The context and the administrator list are global, so both are put back before the base
        // TearDown and the next test does not inherit them.
        g_clientContext.Owners().showChatLineOfKind = nullptr;
        g_yellowAids.clear();
        CommunityPump::TearDown();
    }
    static CPartyFriends& Friends() { return g_clientContext.PartyFriends(); }
    std::vector<std::pair<std::string, int32_t>> Listed() const {
        std::vector<std::pair<std::string, int32_t>> listed;
        for (const auto& f : Friends().m_friendList) listed.emplace_back(f.name, f.offline);
        return listed;
    }
    static std::string Request(uint32_t accountId, uint32_t charId, const std::string& name) {
        // The 34 bytes are the id (2), the account (4), the character (4) and a name field of 24.
        return cp::Fixed(0x207, 34, {{2, 4, accountId}, {6, 4, charId}}, {{10, name}});
    }
    static std::string AddResult(uint16_t result, uint32_t accountId, uint32_t charId, const char* name) {
        // The two-byte result comes before the ids, which moves the name to offset 12 and the
        // length to 36.
        return cp::Fixed(0x209, 36, {{2, 2, result}, {4, 4, accountId}, {8, 4, charId}}, {{12, name}});
    }
    RecordingWindow* m_window = nullptr;
};

TEST_F(FriendListPackets, TheListComesOfflineAndAnEmptyOneOnlyClearsIt) {
    // The second name fills its 24 bytes with no closing zero, so the reader must stop at the end
    // of the field. Both friends start offline until a state packet says otherwise.
    Pump(cp::FriendList({{501, 601, "Corvin"}, {502, 602, std::string(24, 'y')}}));
    EXPECT_EQ(Listed(),
              (std::vector<std::pair<std::string, int32_t>>{{"Corvin", 1}, {std::string(24, 'y'), 1}}));
    EXPECT_EQ(m_window->Numbers(), std::vector<int>{23});

    m_window->messages.clear();
    // An empty list empties the old one but sends the window no message 23.
    Pump(cp::FriendList({}));
    EXPECT_TRUE(Friends().m_friendList.empty());
    EXPECT_TRUE(m_window->messages.empty());
}

TEST_F(FriendListPackets, StatesChangeOnlyAKnownPairAndSpeakOnlyWithTheOption) {
    Pump(cp::FriendList({{501, 601, "Corvin"}}));
    m_window->messages.clear();
    g_clientContext.GameOptionFlags().m_switches.loginOut = 0;
    // A zero at offset 10 means online. The second packet has the right account but character 699,
    // which is not listed, so just the first one changes Corvin and refreshes the window.
    Pump(cp::Fixed(0x206, 11, {{2, 4, 501}, {6, 4, 601}, {10, 1, 0}}) +
         cp::Fixed(0x206, 11, {{2, 4, 501}, {6, 4, 699}, {10, 1, 0}}));
    EXPECT_EQ(Listed(), (std::vector<std::pair<std::string, int32_t>>{{"Corvin", 0}}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_window->Numbers(), std::vector<int>{23}) << "an unknown pair refreshes nothing";

    g_clientContext.GameOptionFlags().m_switches.loginOut = 1;
    // The same friend goes offline with the option on, and now message 1042 is written with the
    // name.
    Pump(cp::Fixed(0x206, 11, {{2, 4, 501}, {6, 4, 601}, {10, 1, 1}}));
    EXPECT_EQ(Lines(), LinesOf({{FormatMsgText(M(1042).c_str(), {"Corvin"}), 0xFFFF00}}, 0));
}

TEST_F(FriendListPackets, ARequestIsRefusedAtOnceOrShown) {
    RecordingWindow* ask = Open(109, 2);
    Pump(Request(501, 601, std::string(24, 'w')));
    ASSERT_EQ(ask->messages.size(), 1u);
    EXPECT_EQ(ask->messages[0].number, 95);
    EXPECT_EQ(ask->messages[0].values[0], 501);
    EXPECT_EQ(ask->messages[0].values[1], 601);
    EXPECT_EQ(ask->messages[0].text(), std::string(24, 'w')) << "a name without a zero ends at its field";
    EXPECT_TRUE(ModeMessages().empty());

    // Each ground for refusal is tried alone: first the player's own account is in the
    // administrator list with the option off, then the list is empty and the option is on.
    for (const bool yellow : {true, false}) {
        SCOPED_TRACE(yellow ? "administrator" : "refuse option");
        Stage().m_sent.clear();
        ask->messages.clear();
        g_yellowAids = yellow ? std::vector<uint32_t>{kAccountId} : std::vector<uint32_t>{};
        Friends().m_refuseFriendRequests = !yellow;
        Pump(Request(501, 601, "Corvin"));
        // Mode message 176 carries the refusal, and the asking window hears nothing.
        EXPECT_EQ(ModeMessages(), std::vector<int>{176});
        EXPECT_TRUE(ask->messages.empty());
    }
}

TEST_F(FriendListPackets, ARefusalReachesTheServerAsTheAnswerPacket) {
    Friends().m_refuseFriendRequests = 1;
    const PacketIdSeed seed = GetMapServerSeed();
    // This generator runs beside the client's from the same seed. Its first value, combined by
    // exclusive or with 0x208, gives the id the client must put on the wire, low byte first.
    CPacketIdGenerator wire;
    wire.Init(seed.state, seed.multiplier, seed.increment);
    std::string expected(14, '\0');
    const uint16_t id = static_cast<uint16_t>(0x208 ^ wire.Next());
    expected[0] = static_cast<char>(id & 0xff);
    expected[1] = static_cast<char>(id >> 8);
    expected.replace(2, 8, std::string("\xf5\x01\x00\x00\x59\x02\x00\x00", 8));  // 501, 601, then 0

    using testing_support::ScriptedPeer;
    // The peer sends the request, then keeps receiving and answers nothing, so what it holds at
    // the end is the client's reply.
    ScriptedPeer peer({ScriptedPeer::Send(Request(501, 601, "Corvin")),
                       ScriptedPeer::Serve([](std::string_view) { return ""; })});
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(GetConnection()->Connect(&address));
    // The client's generator is seeded before any packet is processed, so the refusal takes the
    // first value of the sequence, as the expected bytes do. A packet sent earlier would shift the
    // id.
    GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
    // Each poll lets the game handle what has arrived; the wait ends once all 14 bytes of the
    // answer have reached the peer.
    ASSERT_TRUE(testing_support::PollUntil(*GetConnection(), [&] {
        Game().ProcessPackets();
        return peer.ReceivedSize() >= expected.size();
    }));
    EXPECT_EQ(peer.Received(), expected);
}

TEST_F(FriendListPackets, AddResultsAndRemovals) {
    Pump(cp::FriendList({{501, 601, "Corvin"}}));
    // Result 0 brings Corvin online and adds Ysolde. Results 1, 2 and 3 write just a message, and
    // the unknown result 9 does nothing, so six packets leave five lines.
    Pump(AddResult(0, 501, 601, "Corvin") + AddResult(0, 502, 602, "Ysolde") +
         AddResult(1, 503, 603, "Wren") + AddResult(2, 0, 0, "") + AddResult(3, 504, 604, "Tobin") +
         AddResult(9, 505, 605, "Nobody"));
    EXPECT_EQ(Listed(), (std::vector<std::pair<std::string, int32_t>>{{"Corvin", 0}, {"Ysolde", 0}}))
        << "a known name is updated in place";
    EXPECT_EQ(Lines(), (LinesOf({{FormatMsgText(M(821).c_str(), {"Corvin"}), 0xFFFF00},
                                 {FormatMsgText(M(821).c_str(), {"Ysolde"}), 0xFFFF00},
                                 {FormatMsgText(M(822).c_str(), {"Wren"}), 255},
                                 {M(819), 255},
                                 {FormatMsgText(M(820).c_str(), {"Tobin"}), 255}},
                                0)));

    m_window->messages.clear();
    // The first packet has a wrong account but Ysolde's character 602, and removes her. The second
    // has Corvin's account but an unknown character, so he stays and the window is refreshed once,
    // not twice.
    Pump(cp::Fixed(0x20a, 10, {{2, 4, 999}, {6, 4, 602}}) + cp::Fixed(0x20a, 10, {{2, 4, 501}, {6, 4, 777}}));
    EXPECT_EQ(Listed(), (std::vector<std::pair<std::string, int32_t>>{{"Corvin", 0}}))
        << "removed by character id alone";
    EXPECT_EQ(m_window->Numbers(), std::vector<int>{23});
}

}  // namespace
}  // namespace game_test
