// The game mode's first requests as the scripted map server reads them off the wire, their ids
// scrambled by the map server's seed: the map's readiness, then the keep-alive the map settings force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_id_generator.h"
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
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(connection.Connect(&address));
    const PacketIdSeed seed = GetMapServerSeed();
    GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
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

}  // namespace
