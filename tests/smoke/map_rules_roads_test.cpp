// The whole client on the demo map against the scripted servers: a chat line makes the map a siege
// map, where a guild member's emblem floats over it, and another blinds the player, whose scene
// darkens.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// A shot of the map before the line, and one once its answer has been drawn for a while.
std::string ShotsAroundLine(const std::string& line, const std::string& waitForAnswer) {
    return std::string(kDemoAccountToMapKeys) + "wait actor " + std::to_string(LoginServerScript::kJellyId) +
           "\n"
           "wait frames 60\n"
           "key PrintScreen  # before the line\n"
           "key Return  # opens the chat line\n"
           "key End\n"
           "text " +
           line +
           "\n"
           "key Return\n" +
           waitForAnswer +
           "wait frames 60\n"
           "key PrintScreen  # after it\n"
           "close\n";
}

// The shots the road left, two of one size.
std::vector<Screenshot> RunRoad(const std::string& keys, const std::string& line) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    EXPECT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    EXPECT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), keys.c_str()));
    road.Stop();
    EXPECT_EQ(road.SaidLines(), std::vector<std::string>{"Demo : " + line});
    std::vector<Screenshot> shots = Screenshots(game.path());
    EXPECT_EQ(shots.size(), 2u);
    if (shots.size() != 2 || shots[0].pixels.empty() || shots[0].width != shots[1].width) return {};
    return shots;
}

// Pixels of the demo emblem's blue field (0x2850B0), give or take the shot's compression.
int EmblemBlue(const Screenshot& shot) {
    int blue = 0;
    for (uint32_t c : shot.pixels) {
        const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
        if (std::abs(r - 0x28) < 24 && std::abs(g - 0x50) < 24 && std::abs(b - 0xB0) < 24) ++blue;
    }
    return blue;
}

// The mean of red, green and blue over the shot.
double Brightness(const Screenshot& shot) {
    double sum = 0;
    for (uint32_t c : shot.pixels) sum += double((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) / 3;
    return sum / double(shot.pixels.size());
}

}  // namespace

TEST(MapRulesRoads, OnASiegeMapTheEmblemOfAGuildMemberFloatsOverIt) {
    const std::string keys =
        ShotsAroundLine("siege", "wait actor " + std::to_string(LoginServerScript::kSiegeMemberId) + "\n");
    const std::vector<Screenshot> shots = RunRoad(keys, "siege");
    ASSERT_EQ(shots.size(), 2u);
    // The emblem is 24 pixels square with a gold rim and a white cross over the blue.
    EXPECT_GT(EmblemBlue(shots[1]) - EmblemBlue(shots[0]), 150) << EmblemBlue(shots[0]);
}

TEST(MapRulesRoads, ABlindPlayerSeesTheSceneDark) {
    const std::vector<Screenshot> shots = RunRoad(ShotsAroundLine("blind", "wait frames 30\n"), "blind");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GT(ChangedShare(shots[0], shots[1], 0, 0, shots[0].width, shots[0].height), 0.02);
    EXPECT_LT(Brightness(shots[1]), Brightness(shots[0]) - 2);
}
