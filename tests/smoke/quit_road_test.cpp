// The whole client on the demo map against the scripted servers: the player joins the party a chat
// line brings an invitation to, then quits with Alt+F4, which asks first; Enter on the quit window
// sends the request, the map server grants it and the client ends by itself.
#include <gtest/gtest.h>

#include <string>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

const std::string kPartyAndQuitKeys = std::string(kDemoAccountToMapKeys) +
                                      "wait actor 110001\n"
                                      "key Return  # opens the chat line\n"
                                      "key End\n"
                                      "text party\n"
                                      "key Return\n"
                                      "wait window 35  # the invitation\n"
                                      "key Return  # accepts it\n"
                                      "wait window 34  # the party page\n"
                                      "wait frames 30\n"
                                      "key PrintScreen\n"
                                      "wait frames 5\n"
                                      "hold Left Alt\n"
                                      "key F4\n"
                                      "release Left Alt\n"
                                      "wait window 48  # the quit window asks\n"
                                      "key Return  # quits\n";

}  // namespace

TEST(PartyAndQuit, AnAcceptedInvitationJoinsAndAltF4AsksThenQuits) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kPartyAndQuitKeys.c_str()));
    road.Stop();
    int accepted = 0, quits = 0;
    for (const std::string& packet : road.map.script->Packets()) {
        if (IdOf(packet) == 0x2c7 && packet.size() > 6 && packet[6] == 1) ++accepted;
        if (IdOf(packet) == 0x18a) ++quits;
    }
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Screenshots(game.path()).size(), 1u);
}
