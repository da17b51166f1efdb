// The game mode's first requests as the scripted map server reads them off the wire, their ids
// scrambled by the map server's seed: the map's readiness, then the keep-alive the map settings force,
// then the item, skill, party and walk requests a test sends.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/packet_id_generator.h"
#include "game/packed_cells.h"
#include "net/connection.h"
#include "net/net_settings.h"
#include "net/packet_length_table.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/scripted_peer.h"
#include "writers/login_server_script.h"

namespace {

class MapLeg : public testing_support::FreshStateTest {
protected:
    // Connected to the peer, ids scrambled by the map server's seed.
    void Connect(const testing_support::ScriptedPeer& peer) {
        const ServerAddress address = peer.Address();
        ASSERT_TRUE(GetConnection()->Connect(&address));
        const PacketIdSeed seed = GetMapServerSeed();
        GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
    }
    void TearDown() override {
        GetConnection()->Disconnect();
        GetConnection()->ResetQueues();
        FreshStateTest::TearDown();
    }
};

// The ids the map leg takes from the bytes the client sent.
std::vector<uint16_t> MapLegIds(const std::string& received) {
    LoginServerScript script(LoginServerScript::Leg::Map, {});
    script.Feed(received);
    std::vector<uint16_t> ids;
    for (const std::string& packet : script.Packets()) ids.push_back(GetPacketId(packet.data()));
    return ids;
}

TEST_F(MapLeg, TheMapServerSeesTheMapReadinessThenTheForcedKeepAlive) {
    testing_support::ScriptedPeer peer(
        {testing_support::ScriptedPeer::Serve([](std::string_view) { return ""; })});
    CQelConnection& connection = *GetConnection();
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    {
        testing_support::GameStage stage;
        ASSERT_NO_FATAL_FAILURE(stage.Enter());
    }
    std::vector<uint16_t> ids;
    ASSERT_TRUE(testing_support::PollUntil(connection, [&] {
        ids = MapLegIds(peer.Received());
        return ids.size() >= 2;
    })) << ids.size();
    EXPECT_EQ(ids[0], 0x007D);
    EXPECT_EQ(ids[1], 0x035F);
}

TEST_F(MapLeg, ItemSkillPartyAndWalkRequestsReachTheMapServerWithTheirLengths) {
    testing_support::ScriptedPeer peer(
        {testing_support::ScriptedPeer::Serve([](std::string_view) { return ""; })});
    CQelConnection& connection = *GetConnection();
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    testing_support::GameStage stage;
    ASSERT_NO_FATAL_FAILURE(stage.Enter());
    testing_support::StageClock::now += 5000;
    stage.game.SendMsg(87, 3, 0x10, 0, 0);
    stage.game.SendMsg(69, 28, 0x77, 2, 0);
    stage.game.SendMsg(59, reinterpret_cast<intptr_t>("Quillon"), 0, 0, 0);
    stage.game.SendMsg(138, 61, 47, 0, 0);
    std::vector<std::string> packets;
    ASSERT_TRUE(testing_support::PollUntil(connection, [&] {
        LoginServerScript script(LoginServerScript::Leg::Map, {});
        script.Feed(peer.Received());
        packets = script.Packets();
        return packets.size() >= 6;
    })) << packets.size();
    const std::pair<uint16_t, size_t> expected[] = {{0x0998, 8}, {0x083C, 10}, {0x0870, 26}, {0x0437, 5}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string& packet = packets[packets.size() - std::size(expected) + i];
        EXPECT_EQ(GetPacketId(packet.data()), expected[i].first);
        ASSERT_EQ(packet.size(), expected[i].second);
    }
    int32_t x = 0, y = 0, direction = -1;
    DecodeCellDir(reinterpret_cast<const uint8_t*>(packets.back().data()) + 2, x, y, direction);
    EXPECT_EQ((std::vector<int32_t>{x, y, direction}), (std::vector<int32_t>{61, 47, 0}));
}

}  // namespace
