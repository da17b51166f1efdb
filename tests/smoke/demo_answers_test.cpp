// The whole client against the demo's servers on the requests they answer as a server does: a stat
// raised, a potion bought, an emotion, a whisper to a friend, the chat saved, and character select
// back to the character list; each checked by what the player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"

using namespace smoke;

namespace {

// Window and button ids: the strip (182) with its Equipment button (151); the equipment window (10)
// with its status button (325); the status window (11) with STR's raise arrow (164); the shop's
// question (25) with Buy (183), the goods (22), the buy cart (23) with its Buy (143), the amount box
// (15); the emotion list (87), its first icon at 31 48; the Esc menu (155) with Character select
// (330); the character list (5).
const std::string kDemoAnswerKeys =
    std::string(kDemoAccountToMapKeys) +
    "wait actor 110001\n"
    "# a stat: the equipment window comes with the status window, whose first arrow raises STR\n"
    "click control 182 151\n"
    "wait window 10\n"
    "wait window 11\n"
    "wait frames 10\n"
    "key PrintScreen  # 0: before the raise and the deal\n"
    "click control 11 164\n"
    "wait frames 20\n"
    "key PrintScreen  # 1: the raise\n"
    "click control 182 151  # the equipment and status windows close\n"
    "# a deal: one Rose Tonic bought\n"
    "key Return\n" +
    std::string(kBuyOneRoseTonicKeys) +
    "wait frames 20\n"
    "key PrintScreen  # 2: the deal\n"
    "# an emotion: a click puts its command in the chat line and Enter performs it, a double click\n"
    "# performs one at once; either way the next line goes out as typed\n"
    "key Return  # the chat line, left open but unfocused, closes\n"
    "wait frames 5\n"
    "key Return\n"
    "hold Left Alt\n"
    "key L\n"
    "release Left Alt\n"
    "wait window 87\n"
    "click window 87 31 48\n"
    "wait frames 5\n"
    "key Return\n"
    "wait frames 5\n"
    "key End\n"
    "text after a click\n"
    "key Return\n"
    "wait time 3000  # emotions come at most every two and a half seconds\n"
    "click window 87 31 48 double\n"
    "wait frames 5\n"
    "key End\n"
    "text after a double click\n"
    "key Return\n"
    "wait frames 10\n"
    "key Return  # the empty line closes\n"
    "# a whisper to Brin, a friend: Tab moves to the name beside the chat line and back; the\n"
    "# whisper's window shows the line once the server tells it was delivered\n"
    "key Return\n"
    "key Tab\n"
    "key End\n"
    "text Brin\n"
    "key Tab\n"
    "key End\n"
    "text psst\n"
    "key Return\n"
    "wait frames 20\n"
    "key End\n"
    "text /savechat  # in the whisper window that opened, which saves what it shows\n"
    "key Return\n"
    "wait frames 10\n"
    "# character select from the Esc menu: granted, the character list shows\n"
    "key Escape  # the chat line closes first\n"
    "wait frames 5\n"
    "key Escape\n"
    "wait window 155\n"
    "click control 155 330\n"
    "wait mode 0\n"
    "wait state 7\n"
    "wait window 5\n"
    "close\n";

}  // namespace

TEST(DemoAnswers, AStatADealAnEmotionAWhisperAndCharacterSelectAreAnswered) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road(1, 2);
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kDemoAnswerKeys.c_str()));
    road.Stop();

    // The raised STR and the status points left (in the status window), then the money (in the basic
    // window) and the potions on the shortcut bar after the deal, each changed on screen.
    const std::vector<Screenshot> shots = Screenshots(game.path());
    ASSERT_EQ(shots.size(), 3u);
    for (const Screenshot& shot : shots) ASSERT_EQ(shot.pixels.size(), 1024u * 768u);
    EXPECT_GT(ChangedShare(shots[0], shots[1], 220, 491, 250, 505), 0.05) << "STR 31 to 32";
    EXPECT_GT(ChangedShare(shots[0], shots[1], 440, 556, 462, 569), 0.05) << "points 11 to 9";
    EXPECT_GT(ChangedShare(shots[1], shots[2], 150, 116, 218, 131), 0.05) << "money 1,002 to 952";
    EXPECT_GT(ChangedShare(shots[1], shots[2], 910, 15, 936, 31), 0.05) << "potions 12 to 13";

    // Each emotion went once, and left the chat line to the next line.
    std::vector<uint16_t> ids;
    for (const std::string& packet : road.map.script->Packets()) ids.push_back(IdOf(packet));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0xbf), 2);
    const std::vector<std::string> said = road.SaidLines();
    EXPECT_EQ(said, (std::vector<std::string>{"Demo : shop", "Demo : after a click",
                                              "Demo : after a double click"}));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0xb2), 1) << "character select, answered by the list";

    // The whisper's window showed the delivered line and saved it.
    EXPECT_NE(testing_support::ReadFile(game / "Whisper/Brin.txt").find("Demo : psst"), std::string::npos);
}
