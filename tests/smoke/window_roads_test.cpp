// The whole client through the README's window roads, by the pointer on windows and their buttons:
// talk to the guide, use an item from the inventory, record a walk with the recording window, buy a
// single and a stackable good, raise a skill, switch a quest off and on, join a party, and quit by
// the Esc menu. The legs not played yet (the sale, the item description and equipping, playback)
// wait in window_roads_pending.keys, each ready to be appended to these keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// Window and button ids: the strip under the character's panel (182) with its Item (153) and Rec
// (357) buttons, the inventory (8), the guide's line (16), the recording window (198) with its start
// (378), start-with-the-name (380), stop (379) and close (383) buttons.
const std::string kWindowRoadKeys =
    std::string(kDemoAccountToMapKeys) +
    "wait actor 110001\n"
    "# talk: the guide's line, closed by Enter\n"
    "click actor 110001\n"
    "wait window 16\n"
    "wait frames 5\n"
    "key Return\n"
    "wait frames 5\n"
    "# inventory: opened by the strip's button, the first item used by a double click\n"
    "click control 182 153\n"
    "wait window 8\n"
    "wait frames 5\n"
    "click window 8 56 33 double\n"
    "wait frames 10\n"
    "click window 8 271 8  # its close button: it covers the strip\n"
    "wait frames 5\n"
    "# recording: the strip's Rec button, start, a walk, stop, the window closed\n"
    "click control 182 357\n"
    "wait window 198\n"
    "click control 198 378\n"
    "wait frames 5\n"
    "key End  # typed text passes after a key, as each letter's own key does\n"
    "text roadwalk  # the name the recording asks for first\n"
    "click control 198 380\n"
    "wait frames 30  # a ground click within 225 ms of the last press is not a walk\n"
    "click cell 80 83  # south of the player, clear of the recording window\n"
    "wait cell 80 83\n"
    "click control 198 379\n"
    "wait frames 5\n"
    "click control 198 383\n"
    "wait frames 5\n"
    "close\n";

// The shop: a single good and a stackable one bought, each leg starting and ending on the map with
// no window open, and the Esc menu's quit at the end. Window and button ids: the guide's buy-or-sell
// question (25) with Buy 183; his goods (22), the Rose Tonic's row at 31 and the Knife's at 63; the
// buy cart (23) with its Buy 143; the amount box (15); the Esc menu (155) with Quit game 210.
const std::string kShopKeys = std::string(kDemoAccountToMapKeys) +
                              "wait actor 110001\n"
                              "# shop, a single good: the Knife dragged into the buy cart and bought\n"
                              "key Return\n"
                              "key End\n"
                              "text shop\n"
                              "key Return\n"
                              "wait window 25\n"
                              "click control 25 183\n"
                              "wait window 23\n"
                              "wait frames 5\n"
                              "drag window 22 54 63 to window 23 54 30\n"
                              "wait frames 5\n"
                              "click control 23 143\n"
                              "wait frames 10\n"
                              "# shop, a stackable good: the Rose Tonic, how many asked in the amount box\n"
                              "key Return  # the chat line, left open but unfocused, closes\n"
                              "wait frames 5\n"
                              "key Return\n"
                              "wait frames 5\n"
                              "key End\n"
                              "text shop\n"
                              "key Return\n"
                              "wait window 25\n"
                              "click control 25 183\n"
                              "wait window 23\n"
                              "drag window 22 54 31 to window 23 54 30\n"
                              "wait window 15\n"
                              "key Return\n"
                              "wait frames 5\n"
                              "click control 23 143\n"
                              "wait frames 10\n"
                              "# quit: the Esc menu's Quit game, which the map server grants\n"
                              "key Return  # the chat line closes first\n"
                              "wait frames 5\n"
                              "key Escape\n"
                              "wait window 155\n"
                              "click control 155 210\n";

// A skill raised and applied, a quest switched off and on, a party joined. Window and button ids:
// the strip's Skill (155), Quest (320) and Party (158) buttons; the skill window (37), the Slash's
// icon in its tree at 156 52, its Apply 230 and close 160; the quest window (205), its first two
// tabs (in progress, resting) at 8 20 and 8 56, the first row of a tab at 70 27, its close 160; the
// party invitation (35); the party list (34).
const std::string kSkillQuestPartyKeys =
    std::string(kDemoAccountToMapKeys) +
    "wait actor 110001\n"
    "# skill raise: a click on a skill's icon plans one level, Apply asks, Enter agrees\n"
    "click control 182 155\n"
    "wait window 37\n"
    "click window 37 156 52  # the Slash\n"
    "click control 37 230\n"
    "wait box\n"
    "key Return\n"
    "wait box 0\n"
    "click control 37 160\n"
    "# quest: a right click on a quest switches it between in progress and resting\n"
    "click control 182 320\n"
    "wait window 205\n"
    "click window 205 70 27 right  # the Beetle Shells, off\n"
    "click window 205 8 56  # the resting tab, where it went\n"
    "click window 205 70 27 right  # on again\n"
    "click window 205 8 20\n"
    "click control 205 160\n"
    "# party: Brin, a friend, invites the player, Enter joins, the party list opens\n"
    "key Return\n"
    "key End\n"
    "text party\n"
    "key Return\n"
    "wait window 35\n"
    "key Return\n"
    "wait window 34\n"
    "click control 182 158  # the list closed; the chat line stays open, unfocused\n"
    "close\n";
}  // namespace

TEST(WindowRoads, TheGuideTheInventoryAndTheRecordingWindowAnswerThePointer) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kWindowRoadKeys.c_str()));
    road.Stop();

    std::vector<uint16_t> ids;
    for (const std::string& packet : road.map.script->Packets()) ids.push_back(IdOf(packet));
    const auto took = [&ids](uint16_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    EXPECT_TRUE(took(0x90)) << "the guide was talked to";
    EXPECT_TRUE(took(0x439)) << "the double click used the item";
    EXPECT_TRUE(took(0x437)) << "the walk while recording";

    // The recording window wrote the walk into the game folder's Replay/.
    std::vector<std::string> recordings;
    for (const auto& entry : std::filesystem::directory_iterator(game / "Replay"))
        recordings.push_back(entry.path().filename().string());
    ASSERT_EQ(recordings, std::vector<std::string>{"roadwalk.qrp"});
    EXPECT_GT(std::filesystem::file_size(game / ("Replay/" + recordings[0])), 362u) << "more than the header";
}

TEST(WindowRoads, TheShopSellsASingleAndAStackableGoodAndTheEscMenuQuits) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kShopKeys.c_str()));
    road.Stop();

    // Each buy request (0xc8) names its one good: an amount and the item id.
    std::vector<uint16_t> bought;
    int quits = 0;
    for (const std::string& packet : road.map.script->Packets()) {
        if (IdOf(packet) == 0xc8 && packet.size() >= 8) bought.push_back(uint16_t(U32At(packet, 4) >> 16));
        if (IdOf(packet) == 0x18a) ++quits;
    }
    EXPECT_EQ(bought, (std::vector<uint16_t>{1201, 501})) << "the Knife, then the Rose Tonic";
    EXPECT_EQ(quits, 1);
}

TEST(WindowRoads, ASkillIsRaisedAQuestSwitchedOffAndOnAndAPartyJoined) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kSkillQuestPartyKeys.c_str()));
    road.Stop();

    // A raise (0x112) names its skill; a quest switch (0x2b6) its quest and the state asked for; the
    // answer to the invitation (0x2c7) its party and a yes.
    std::vector<uint16_t> raised;
    std::vector<std::pair<uint32_t, int>> switched;
    std::vector<int> answers;
    for (const std::string& packet : road.map.script->Packets()) {
        if (IdOf(packet) == 0x112 && packet.size() >= 4) raised.push_back(uint16_t(U32At(packet, 0) >> 16));
        if (IdOf(packet) == 0x2b6 && packet.size() >= 7) switched.emplace_back(U32At(packet, 2), packet[6]);
        if (IdOf(packet) == 0x2c7 && packet.size() >= 7) answers.push_back(packet[6]);
    }
    EXPECT_EQ(raised, std::vector<uint16_t>{2}) << "the Slash, once";
    EXPECT_EQ(switched, (std::vector<std::pair<uint32_t, int>>{{7004, 0}, {7004, 1}}));
    EXPECT_EQ(answers, std::vector<int>{1});
}
