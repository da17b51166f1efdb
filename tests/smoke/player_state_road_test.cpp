// The whole client on the demo map against the scripted servers: the server's countdown shows at the
// top of the screen and a timed status's icon shows its clock; the player dies, stands up again on
// the same map and uses an item from the inventory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// Window and button ids: the Esc menu (155) that the death opens, the strip's Item button (182 153),
// the inventory (8) with its first cell, the potions, at 56 33.
const std::string kPlayerStateKeys =
    std::string(kDemoAccountToMapKeys) +
    "wait actor 110001\n"
    "wait frames 30\n"
    "key PrintScreen  # before the timers\n"
    "key Return  # opens the chat line\n"
    "key End\n"
    "text timers\n"
    "key Return\n"
    "wait frames 30\n"
    "key PrintScreen  # the countdown and the status's clock\n"
    "key End\n"
    "text fall\n"
    "key Return\n"
    "wait window 155  # the death opens the Esc menu\n"
    "wait frames 5\n"
    "key End\n"
    "text rise\n"
    "key Return\n"
    "wait frames 10\n"
    "key Escape  # the chat line closes\n"
    "wait frames 5\n"
    "key Escape  # and the Esc menu\n"
    "wait frames 5\n"
    "click control 182 153\n"
    "wait window 8\n"
    "wait frames 5\n"
    "click window 8 56 33 double  # the potion, used on the map the player died on\n"
    "wait frames 10\n"
    "close\n";

}  // namespace

TEST(PlayerStateRoad, TimersShowAndARevivedPlayerUsesItems) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kPlayerStateKeys.c_str()));
    road.Stop();

    EXPECT_EQ(road.SaidLines(), (std::vector<std::string>{"Demo : timers", "Demo : fall", "Demo : rise"}));
    std::vector<uint16_t> ids;
    for (const std::string& packet : road.map.script->Packets()) ids.push_back(IdOf(packet));
    EXPECT_NE(std::find(ids.begin(), ids.end(), 0x439), ids.end()) << "the revived player used the potion";

    const std::vector<Screenshot> shots = Screenshots(game.path());
    ASSERT_EQ(shots.size(), 2u);
    const Screenshot &before = shots[0], &after = shots[1];
    ASSERT_GT(before.width, 300);
    ASSERT_EQ(after.width, before.width);
    const int w = before.width;
    // The countdown's glyphs stand 40 pixels down, centred; the first status icon heads the column
    // down the right edge, 185 pixels down.
    EXPECT_GT(ChangedShare(before, after, w / 2 - 110, 28, w / 2 + 110, 60), 0.02) << "the countdown";
    EXPECT_GT(ChangedShare(before, after, w - 52, 165, w - 12, 205), 0.05) << "the status icon's clock";
}
