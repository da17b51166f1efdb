// The whole client on the demo map against the scripted servers: chat lines make the guide cast his
// two ribbon skills, whose effects, textures, sound and skill names the demo data all holds, and
// tell the player it used a potion, whose sparkle clip the demo data holds too and shows over its head.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// Frame skip off ("/skip") runs one tick of the effects for each frame pumped, however long a frame
// takes, so shots counted in frames from an effect's start land on the same points of its course on
// a loaded machine as on an idle one; timed shots miss the potion's short sparkle when frames are slow.
// The rose tonic's item use shows effect 204 on its user.
constexpr int32_t kPotionSparkleEffect = 204;
std::string WaitForEffect(uint32_t actorId, int32_t effect) {
    return "wait effect " + std::to_string(actorId) + " " + std::to_string(effect) + "\n";
}
const std::string kGuideSkillKeys =
    std::string(kDemoAccountToMapKeys) + "wait actor " + std::to_string(LoginServerScript::kGuideId) +
    "\n"
    "key Return  # opens the chat line\n"
    "key End\n"
    "text /skip\n"
    "key Return\n"
    "wait frames 30\n"
    "key PrintScreen  # the guide before the whirl\n"
    "wait frames 5\n"
    "key End\n"
    "text whirl\n"
    "key Return\n" +
    WaitForEffect(LoginServerScript::kGuideId, LoginServerScript::kWhirlEffect) +
    "wait frames 30\n"
    "key PrintScreen\n"
    "wait frames 200  # the whirl is over\n"
    "key PrintScreen  # the guide before the spin\n"
    "wait frames 5\n"
    "key End\n"
    "text spin\n"
    "key Return\n" +
    WaitForEffect(LoginServerScript::kGuideId, LoginServerScript::kSpinEffect) +
    "wait frames 30\n"
    "key PrintScreen\n"
    "wait frames 5\n"
    "key End\n"
    "text potion\n"
    "key Return\n" +
    WaitForEffect(LoginServerScript::kAccountId, kPotionSparkleEffect) +
    "wait frames 9  # three shots within the sparkle's 40 effect frames\n"
    "key PrintScreen\n"
    "wait frames 15\n"
    "key PrintScreen\n"
    "wait frames 15\n"
    "key PrintScreen\n"
    "wait frames 30\n"
    "close\n";

// The share of pixels of the screen's region above and beside the guide, three cells east of the
// player, that differ from those of the earlier shot; the region keeps clear of the guide's own
// motion, the player's chat bubble and the chat window.
double ChangedAboveTheGuide(const Screenshot& before, const Screenshot& after) {
    const int w = before.width, h = before.height;
    return ChangedShare(before, after, w * 3 / 5, h / 8, w * 4 / 5, h * 5 / 12);
}

// The bright pixels in the strip over the player's head, below its chat line and above the bar
// across the guide's row: the grass there is dark in red, the potion's additive sparkle is not.
int BrightOverThePlayer(const Screenshot& shot) {
    const int w = shot.width, h = shot.height;
    int bright = 0;
    for (int y = h * 35 / 100; y < h * 41 / 100; ++y)
        for (int x = w * 9 / 20; x < w * 11 / 20; ++x)
            if ((shot.pixels[size_t(y) * w + x] >> 16 & 0xFF) > 150) ++bright;
    return bright;
}

}  // namespace

TEST(GuideRibbons, TheGuidesRibbonSkillsRunWithoutAMissingFileOrScript) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    // The strips the shots are measured in were found on a 640 x 480 screen.
    testing_support::WriteFile(game / "savedata/OptionInfo.lua",
                               "OptionInfoList[\"WIDTH\"] = 640\r\nOptionInfoList[\"HEIGHT\"] = 480\r\n");
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kGuideSkillKeys.c_str()));
    road.Stop();
    const std::vector<std::string> lines = road.SaidLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"Demo : whirl", "Demo : spin", "Demo : potion"}));

    // Shots before and 30 frames after each cast's effect starts, well within the spin's 60 and the whirl's
    // 100 effect frames: the whirl's storm and the spin's ribbons stand over the guide, and nothing there
    // changes between the two shots without an effect.
    const std::vector<Screenshot> shots = Screenshots(game.path());
    ASSERT_EQ(shots.size(), 7u);
    for (const Screenshot& shot : shots) {
        ASSERT_GT(shot.width, 200);
        ASSERT_EQ(shot.pixels.size(), size_t(shot.width) * shot.height);
        ASSERT_EQ(shot.width, shots[0].width);
    }
    EXPECT_LT(ChangedAboveTheGuide(shots[0], shots[2]), 0.005) << "the guide between the casts";
    EXPECT_GT(ChangedAboveTheGuide(shots[0], shots[1]), 0.3) << "the whirl";
    EXPECT_GT(ChangedAboveTheGuide(shots[2], shots[3]), 0.03) << "the spin";
    EXPECT_LT(BrightOverThePlayer(shots[3]), 20) << "before the potion";
    EXPECT_GT(MostOverShots(shots, 4, BrightOverThePlayer), 100) << "the potion's sparkle";
}
