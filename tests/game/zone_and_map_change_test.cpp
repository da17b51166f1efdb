// Zone entry, the server's time answers and the two map changes: what each stores, the mode it asks
// for, and the new map server's leg with its zone-entry request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "effect/weather_mgr.h"
#include "game/mode_actor_names.h"
#include "game/mode_server_link.h"
#include "game/mode_walk_and_camera.h"
#include "net/connection.h"
#include "net/packet_length_table.h"
#include "packet_pump.h"
#include "platform/clock.h"
#include "replay/replay_mgr.h"
#include "support/replay_memory.h"
#include "support/scripted_peer.h"
#include "ui/window_mgr.h"
#include "writers/game_packet_writer.h"
#include "writers/login_server_script.h"

namespace game_test {
namespace {

using testing_support::StageClock;

// Pumps zone, time and map-change packets into the game mode and checks the stored position and
// map name, the mode asked for and the state of the connection. The fixture starts on a known map
// with no next map asked for, so a filled next name means a switch. Server changes are tested in
// two ways: during replay playback, where nothing is connected, and against a scripted peer or a
// closed port on the local machine. Replay manager, connection and client context are global, so
// the playback tests set the replay mode back to idle.
constexpr uint32_t kLoopback = 0x0100007f;  // 127.0.0.1 in network order

class ZoneAndMapChange : public PacketPump {
protected:
    // The current map decides whether a change counts as the same map or another one, so each test
    // starts in "home_town". The base set-up has to run first.
    void SetUp() override {
        PacketPump::SetUp();
        std::strcpy(g_clientContext.LoginValues().m_curMapName, "home_town");
        g_modeHost.m_nextMapName[0] = 0;
    }
    std::string CurrentMap() const { return g_clientContext.LoginValues().m_curMapName; }
};

TEST_F(ZoneAndMapChange, ZoneAcceptanceSetsTheClockAndCellAsksForTheMapAndEndsThePump) {
    // Holding is switched on beforehand so that the acceptance can be seen to release it.
    GetConnection()->SetHoldSends(true);
    Pump(game_packets::ZoneAccept(777000, 81, 92, 5) + game_packets::ActorName(0x95, 9, "late"));
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    EXPECT_NEAR(status.GetServerTime(), 777000u, 1000u);
    EXPECT_EQ(status.GetStartX(), 81);
    EXPECT_EQ(status.GetStartY(), 92);
    EXPECT_EQ(status.GetStartDir(), 5);
    EXPECT_STREQ(g_modeHost.m_nextMapName, "home_town.rsw");
    EXPECT_EQ(g_modeHost.m_nextModeNumber, 1);
    EXPECT_FALSE(GetConnection()->m_holdSends);
    EXPECT_EQ(Game().GetActorName(9), "") << "the next packet belongs to the next mode";
    // The name packet was delivered in the same pump. Its 30 bytes must still be queued whole,
    // because the acceptance ends this mode's reading.
    EXPECT_EQ(GetConnection()->m_recvQueue.GetSize(), 30);
}

TEST_F(ZoneAndMapChange, ThePingIsTheAverageOfTheLastThreeAnsweredRequests) {
    // The average of the last three is (200 + 300 + 400) / 3 = 300; counting all four would give
    // 250.
    for (uint32_t roundTrip : {100u, 200u, 300u, 400u}) {
        // Stands in for sending a request: it is marked unanswered and stamped with the present
        // time, and the clock then moves on by the round trip before the answer is pumped.
        Game().Link().m_keepAliveAnswered = 0;
        Game().Link().m_keepAliveTime = StageClock::now;
        StageClock::now += roundTrip;
        Pump(game_packets::ServerTick(5000 + roundTrip));
    }
    EXPECT_EQ(g_clientContext.PlayerStatus().m_ping, 300u);
    EXPECT_EQ(Game().Link().m_tickCount, 4);
    // No new request is marked here, so the 5000 ms that pass must not become a sample and the
    // last one stays 400.
    StageClock::now += 5000;
    Pump(game_packets::ServerTick(9000));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_pingSamples.back(), 400u)
        << "an unasked answer measures nothing";
}

TEST_F(ZoneAndMapChange, AnotherMapIsAskedForByItsNameLessTheExtension) {
    struct Case {
        const char* file;
        const char* expected;
    };
    // Only the first name loses its ".gat". "abc" is shorter than a four-character extension and
    // "a.gt" is exactly that long, and both come through whole.
    for (const Case& c :
         {Case{"twelve_chars.gat", "twelve_chars"}, Case{"abc", "abc"}, Case{"a.gt", "a.gt"}}) {
        // Asking for another map ends the mode's loop, so the flag is put back before the next
        // case is pumped.
        Game().m_loopCond = 1;
        Pump(game_packets::MapChange(c.file, 33, 44));
        EXPECT_EQ(CurrentMap(), c.expected);
        EXPECT_EQ(g_modeHost.m_nextMapName, std::string(c.expected) + ".rsw");
        EXPECT_EQ(g_clientContext.PlayerStatus().GetStartX(), 33);
        EXPECT_EQ(g_clientContext.PlayerStatus().GetStartY(), 44);
        EXPECT_EQ(g_windowMgr.m_modalResult, 144);
        EXPECT_NE(g_windowMgr.GetWindow(6), nullptr) << "the wait window";
    }
}

TEST_F(ZoneAndMapChange, TheSameMapRebuildsTheWorldWithoutASwitch) {
    // The old player carries marks a new one is not built with: the allocator may hand the new
    // object the old one's address, so the addresses prove nothing.
    g_clientContext.PlayerStatus().m_accountId = 4321;
    CGameActor* old = Game().GetPlayer();
    ASSERT_NE(old, nullptr);
    old->m_gid = 1;
    old->m_targetId = 77;
    g_weatherMgr.SetMapLight({0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f});
    Game().SetScreenDarken(true);
    // Twenty updates let the tint take effect. The assertion after them makes sure that the light
    // really fell below 0.8, or its return would prove nothing.
    for (int frame = 0; frame < 20; ++frame) g_weatherMgr.UpdateTint();
    ASSERT_LT(g_weatherMgr.m_light.x, 0.8f);
    Pump(game_packets::MapChange("home_town.gat", 5, 6));
    EXPECT_FALSE(g_weatherMgr.m_darken) << "the tint starts over";
    EXPECT_EQ(g_weatherMgr.m_light.x, 0.8f);
    // With the light at 0.8 and 0.2 the scene light comes to 1 - 0.16 = 0.84.
    EXPECT_FLOAT_EQ(g_weatherMgr.m_sceneLight.x, 1 - 0.8f * 0.2f);
    // An empty next map and a loop still running together show that no mode switch was asked for.
    EXPECT_EQ(g_modeHost.m_nextMapName[0], 0);
    EXPECT_EQ(Game().m_loopCond, 1);
    const CGameActor* player = Game().GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_gid, 4321u) << "a new player object takes the account's id";
    EXPECT_EQ(player->m_targetId, 0) << "and nothing of the old one";
}

// A move within the server drops the first status bound to the map, whichever map it goes to; a
// move to another server drops every status, which that server tells again.
TEST_F(ZoneAndMapChange, MapChangesDropTheStatusesTheyEnd) {
    auto& statuses = g_clientContext.PlayerStatus().m_activeStatuses;
    auto ids = [&] {
        std::vector<int32_t> kept;
        for (const ActiveStatus& s : statuses) kept.push_back(s.id);
        return kept;
    };
    // 200 and 201 are bound to the map, 12 is not. Each change removes one entry, the first bound
    // one in list order: first the 201 before 200, then 200 itself, which leaves 12 and the second
    // 201.
    statuses = {{12, 999999}, {201, 999999}, {200, 999999}, {201, 999999}};
    Pump(game_packets::MapChange("home_town.gat", 5, 6));
    EXPECT_EQ(ids(), (std::vector<int32_t>{12, 200, 201}));
    Pump(game_packets::MapChange("far_field.gat", 5, 6));
    EXPECT_EQ(ids(), (std::vector<int32_t>{12, 201}));
    Game().m_loopCond = 1;
    const std::string change = game_packets::MapServerChange("far_field.gat", 7, 8, kLoopback, 6121);
    // Played back from a replay, the server change clears the statuses without opening a
    // connection.
    testing_support::PlayBackPackets(*GetReplayMgr(), {std::vector<uint8_t>(change.begin(), change.end())});
    Game().ProcessPackets();
    EXPECT_TRUE(statuses.empty());
    GetReplayMgr()->SetMode(CReplayMgr::kIdle);
}

TEST_F(ZoneAndMapChange, DuringPlaybackTheServerChangeStoresAndDisconnectsButConnectsNowhere) {
    // One entry in each name table gives the change something to clear.
    Game().Names().m_actorNames[4] = "seen";
    Game().Names().m_memberNames[5] = "member";
    const std::string change = game_packets::MapServerChange("far_field.gat", 7, 8, kLoopback, 6121);
    testing_support::PlayBackPackets(*GetReplayMgr(), {std::vector<uint8_t>(change.begin(), change.end())});
    Game().ProcessPackets();
    const CLoginValues& login = g_clientContext.LoginValues();
    EXPECT_EQ(CurrentMap(), "far_field");
    EXPECT_STREQ(login.m_mapServer.address, "127.0.0.1");
    EXPECT_EQ(login.m_mapServer.port, 6121);
    EXPECT_TRUE(Game().Names().m_actorNames.empty());
    EXPECT_TRUE(Game().Names().m_memberNames.empty());
    EXPECT_EQ(Game().Walk().m_walkBlocked, 1);
    EXPECT_EQ(GetConnection()->m_socket, platform::net::kInvalidSocket);
    EXPECT_TRUE(m_packets->packets.empty());
    GetReplayMgr()->SetMode(CReplayMgr::kIdle);
}

TEST_F(ZoneAndMapChange, TheNewMapServerGetsTheZoneEntryThenTheHeldRequestsInOrder) {
    testing_support::ScriptedPeer peer(
        {testing_support::ScriptedPeer::Serve([](std::string_view) { return ""; })});
    // These four values are what the zone entry carries; they are read back below at offsets 2, 6,
    // 10 and 18.
    CClientContext& c = g_clientContext;
    c.PlayerStatus().m_accountId = LoginServerScript::kAccountId;
    c.LoginValues().m_charId = 4242;
    c.LoginValues().m_loginId1 = LoginServerScript::kLoginId1;
    c.PlayerName().m_playerSex = 1;
    const ServerAddress address = peer.Address();
    Pump(game_packets::MapServerChange("far_field.gat", 7, 8, kLoopback, address.port));
    ASSERT_EQ(Game().Link().m_mapServerConnected, 1);
    EXPECT_TRUE(GetConnection()->m_holdSends);
    // The connection is holding sends at this point, so both two-byte requests wait until the zone
    // is accepted.
    for (uint16_t id : {uint16_t{0x7d}, uint16_t{0xba}}) {
        uint8_t request[2] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
        GetConnection()->SendPacket(2, request);
    }
    Pump(game_packets::ZoneAccept(5000, 1, 1, 0));
    LoginServerScript script(LoginServerScript::Leg::Map, {});
    // 23 bytes are the 19 of the zone entry and two for each held request. The entry arrives first
    // although the other two were queued before the acceptance.
    ASSERT_TRUE(testing_support::PollUntil(*GetConnection(), [&] { return peer.ReceivedSize() >= 23; }));
    script.Feed(peer.Received());
    ASSERT_EQ(script.Packets().size(), 3u);
    EXPECT_EQ(GetPacketId(script.Packets()[1].data()), 0x7d) << "held requests go out in their order";
    EXPECT_EQ(GetPacketId(script.Packets()[2].data()), 0xba);
    const std::string& enter = script.Packets()[0];
    ASSERT_EQ(enter.size(), 19u);
    // Puts the bytes together from the lowest up. The cast to uint8_t comes first because a plain
    // char may be signed, and a byte from 0x80 up would then spill ones into the higher bits.
    auto u32 = [&enter](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(enter[at + i])) << (8 * i);
        return v;
    };
    EXPECT_EQ(GetPacketId(enter.data()), 0x87c);
    EXPECT_EQ(u32(2), LoginServerScript::kAccountId);
    EXPECT_EQ(u32(6), 4242u);
    EXPECT_EQ(u32(10), LoginServerScript::kLoginId1);
    EXPECT_EQ(static_cast<uint8_t>(enter[18]), 1);
}

TEST_F(ZoneAndMapChange, ARefusedMapServerShowsMessageOneThenGoesBackToTheLogin) {
    uint16_t closedPort = 0;
    {
        // The peer exists only to obtain a port number. It is destroyed at the end of the block,
        // so nothing should be listening there when the game connects.
        testing_support::ScriptedPeer gone({}, 100);
        closedPort = gone.Address().port;
    }
    Pump(game_packets::MapServerChange("far_field.gat", 7, 8, kLoopback, closedPort));
    const uint32_t start = platform::NowMs();
    // The failed connection may show only after some pumps, so the loop waits for the first mode
    // message and gives up after 5000 ms of real time.
    while (ModeMessages().empty() && platform::NowMs() - start < 5000) {
        platform::SleepMs(1);
        Pump();
    }
    EXPECT_EQ(ModeMessages(), std::vector<int>{141});
    ASSERT_FALSE(m_boxes.boxes.empty());
    EXPECT_EQ(m_boxes.boxes.back().text, GetMsgStr(1));
}

}  // namespace
}  // namespace game_test
