// The whole client on the demo map against the scripted servers: a chat line makes the map a siege
// map, where a guild member's emblem floats over it, and another blinds the player, whose scene
// darkens.
#include <gtest/gtest.h>

#include <algorithm>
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

bool Near(uint32_t c, uint32_t colour, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int(c >> shift & 0xFF) - int(colour >> shift & 0xFF)) >= tolerance) return false;
    return true;
}

// How much of the demo emblem (24 pixels square: a blue field, a gold rim, a white cross) the best
// square of the shot holds: the least of its three colours' counts there, each weighed by its share
// of the emblem, so a blue coat or a gold crown alone counts little.
int MostEmblem(const Screenshot& shot) {
    constexpr int kSide = 24;
    constexpr uint32_t kColours[] = {0x2850B0, 0xE0B040, 0xF0F0F0};
    constexpr int kWeights[] = {1, 2, 3}, kTolerances[] = {40, 40, 30};
    const int w = shot.width, h = shot.height;
    // Counts of each colour above and left of each point.
    std::vector<std::vector<int>> sums(3, std::vector<int>(size_t((w + 1) * (h + 1))));
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool hit = Near(shot.pixels[size_t(y * w + x)], kColours[k], kTolerances[k]);
                sums[size_t(k)][size_t((y + 1) * (w + 1) + x + 1)] =
                    int(hit) + sums[size_t(k)][size_t(y * (w + 1) + x + 1)] +
                    sums[size_t(k)][size_t((y + 1) * (w + 1) + x)] - sums[size_t(k)][size_t(y * (w + 1) + x)];
            }
    int most = 0;
    for (int y = 0; y + kSide <= h; ++y)
        for (int x = 0; x + kSide <= w; ++x) {
            int least = kSide * kSide;
            for (int k = 0; k < 3; ++k) {
                const std::vector<int>& s = sums[size_t(k)];
                const auto at = [&](int px, int py) { return s[size_t(py * (w + 1) + px)]; };
                const int count = at(x + kSide, y + kSide) - at(x, y + kSide) - at(x + kSide, y) + at(x, y);
                least = std::min(least, count * kWeights[k]);
            }
            most = std::max(most, least);
        }
    return most;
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
    EXPECT_LT(MostEmblem(shots[0]), 100);
    EXPECT_GT(MostEmblem(shots[1]), 150);
}

TEST(MapRulesRoads, ABlindPlayerSeesTheSceneDark) {
    const std::vector<Screenshot> shots = RunRoad(ShotsAroundLine("blind", "wait frames 30\n"), "blind");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GT(ChangedShare(shots[0], shots[1], 0, 0, shots[0].width, shots[0].height), 0.02);
    EXPECT_LT(Brightness(shots[1]), Brightness(shots[0]) - 2);
}
