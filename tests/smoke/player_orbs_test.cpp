// The whole client on the demo map: the map server's orb count for the player ("orbs") sets fire
// orbs circling it, drawn once they have faded in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// Frame skip off ("/skip") runs one tick of the effects for each frame pumped, so the orbs' fade-in,
// counted in effect frames, is as far along at a shot on a loaded machine as on an idle one.
const std::string kOrbKeys = std::string(kDemoAccountToMapKeys) +
                             "key Return  # opens the chat line\n"
                             "key End\n"
                             "text /skip\n"
                             "key Return\n"
                             "wait frames 30\n"
                             "key PrintScreen  # the player without orbs\n"
                             "wait frames 5\n"
                             "key End\n"
                             "text orbs\n"
                             "key Return\n"
                             "wait effect " +
                             std::to_string(LoginServerScript::kAccountId) + " " +
                             std::to_string(LoginServerScript::kDemoOrbEffect) +
                             "\n"
                             "wait frames 200  # the orbs have faded in\n"
                             "key PrintScreen\n"
                             "wait frames 5\n"
                             "close\n";

// The player stands in the middle of the screen; the orbs circle it at about its waist.
double ChangedAroundThePlayer(const Screenshot& before, const Screenshot& after) {
    const int w = before.width, h = before.height;
    return ChangedShare(before, after, w * 2 / 5, h * 3 / 10, w * 3 / 5, h * 11 / 20);
}

}  // namespace

TEST(PlayerOrbs, TheServersOrbCountSetsOrbsCirclingThePlayer) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    testing_support::WriteFile(game / "savedata/OptionInfo.lua",
                               "OptionInfoList[\"WIDTH\"] = 640\r\nOptionInfoList[\"HEIGHT\"] = 480\r\n");
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kOrbKeys.c_str()));
    road.Stop();
    EXPECT_EQ(road.SaidLines(), std::vector<std::string>{"Demo : orbs"});
    const std::vector<Screenshot> shots = Screenshots(game.path());
    ASSERT_EQ(shots.size(), 2u);
    ASSERT_EQ(shots[0].width, shots[1].width);
    // The player's chat line and its idle motion change about a twentieth of the region by themselves.
    EXPECT_GT(ChangedAroundThePlayer(shots[0], shots[1]), 0.15) << "the orbs";
}
