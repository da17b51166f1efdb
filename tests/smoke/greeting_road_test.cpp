// The whole client on the demo map against the scripted servers: "/hi" whispers a greeting to each
// of the demo's friends, and the player's next whisper still goes to the name the greeting left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"

using namespace smoke;

namespace {

const std::string kGreetingKeys = std::string(kDemoAccountToMapKeys) +
                                  "wait frames 20\n"
                                  "key Return  # opens the chat line\n"
                                  "key End\n"
                                  "text /hi\n"
                                  "key Return\n"
                                  "wait time 2000  # the greeting's answers come back\n"
                                  "key Tab  # the whisper name: the last one greeted\n"
                                  "key Tab\n"
                                  "text psst\n"
                                  "key Return\n"
                                  "wait time 2000  # and the whisper's\n"
                                  "close\n";

}  // namespace

TEST(GreetingRoad, TheGreetingGoesToEachFriendAndTheNextWhisperStillGoes) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kGreetingKeys.c_str()));

    road.Stop();
    std::vector<std::string> whispers;
    for (const std::string& packet : road.map.script->Packets()) {
        if (IdOf(packet) != 0x96) continue;
        const std::string name = packet.substr(4, 24);
        whispers.push_back(name.substr(0, name.find('\0')) + ": " + packet.substr(28, packet.size() - 29));
    }
    EXPECT_EQ(whispers, (std::vector<std::string>{"Brin: (Hi) *^_^*", "Tamsel: (Hi) *^_^*", "Tamsel: psst"}));
}
