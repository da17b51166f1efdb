// The whole client on the demo map against the scripted servers: a chat line brings the peer's
// plain effects on the jelly and the player and a refresh of the player's status icons, whose
// textures, sprites, clips and sounds the demo data all holds.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// Frame skip off ("/skip") runs one tick of the effects for each frame pumped, however long a frame
// takes, so shots counted in frames land on the same points of the clips' course on a loaded machine
// as on an idle one; with it on, a slow frame runs the gold level-up clips past their brightest
// between two shots.
const std::string kShotEvery3Frames = "wait frames 3\nkey PrintScreen\n";
const std::string kShotEvery10Frames = "wait frames 10\nkey PrintScreen\n";
const std::string kLastEffectOnThePlayer =
    "wait effect " + std::to_string(LoginServerScript::kAccountId) + " " +
    std::to_string(std::end(LoginServerScript::kPlayerEffects)[-1]) + "\n";
const std::string kPeerEffectKeys =
    std::string(kDemoAccountToMapKeys) + "wait actor " + std::to_string(LoginServerScript::kJellyId) +
    "\n"
    "key Return  # opens the chat line\n"
    "key End\n"
    "text /skip\n"
    "key Return\n"
    "wait frames 30\n"
    "key PrintScreen  # before the effects\n"
    "wait frames 5\n"
    "key End\n"
    "text effects\n"
    "key Return\n" +
    kLastEffectOnThePlayer +
    "key PrintScreen  # twelve shots from the frame the effects start: close while the gold is bright\n" +
    kShotEvery3Frames + kShotEvery3Frames + kShotEvery3Frames + kShotEvery3Frames + kShotEvery3Frames +
    kShotEvery10Frames + kShotEvery10Frames + kShotEvery10Frames + kShotEvery10Frames + kShotEvery10Frames +
    kShotEvery10Frames +
    "wait frames 200  # the level-up clips run their course\n"
    "close\n";

// The warm bright pixels over the player, above its feet and around its chat line: the level-up
// clips are gold, the grass and the chat line are not.
int GoldOverThePlayer(const Screenshot& shot) {
    const int w = shot.width, h = shot.height;
    int gold = 0;
    for (int y = h / 8; y < h * 5 / 12; ++y)
        for (int x = w * 9 / 20; x < w * 3 / 5; ++x) {
            const uint32_t c = shot.pixels[size_t(y) * size_t(w) + size_t(x)];
            if ((c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 180 && (c & 0xFF) < 120) ++gold;
        }
    return gold;
}

}  // namespace

TEST(PeerEffects, ThePeersPlainEffectsRunWithoutAMissingFileOrScript) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kPeerEffectKeys.c_str()));
    road.Stop();
    EXPECT_EQ(road.SaidLines(), std::vector<std::string>{"Demo : effects"});
    const std::vector<Screenshot> shots = Screenshots(game.path());
    ASSERT_EQ(shots.size(), 13u);
    for (const Screenshot& shot : shots) {
        ASSERT_GT(shot.width, 200);
        ASSERT_EQ(shot.pixels.size(), size_t(shot.width) * size_t(shot.height));
        ASSERT_EQ(shot.width, shots[0].width);
    }
    // The jelly stands four cells west of the player: its hits and cast circle cover it.
    const int w = shots[0].width, h = shots[0].height;
    const auto jellyChanged = [&](const Screenshot& shot) {
        return ChangedShare(shots[0], shot, w / 5, h / 4, w * 2 / 5, h / 2);
    };
    EXPECT_GT(MostOverShots(shots, 1, jellyChanged), 0.3) << "the jelly's hits";
    EXPECT_LT(GoldOverThePlayer(shots[0]), 20) << "before the effects";
    EXPECT_GT(MostOverShots(shots, 1, GoldOverThePlayer), 200) << "the player's level-ups";
}
