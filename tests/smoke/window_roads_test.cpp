// The whole client through the README's window roads, by the pointer on windows and their buttons:
// talk to the guide, use an item from the inventory, record a walk with the recording window, buy a
// single and a stackable good, sell the stackable, describe an item and equip one, quit by the Esc
// menu, and play the recording back in a second start; raise a skill, switch a quest off and on and
// join a party.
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
    "# recording: the strip's Rec button, start, a walk and a chat line, stop, the window closed\n"
    "key Return  # the chat line is open when the name box takes the keys\n"
    "click control 182 357\n"
    "wait window 198\n"
    "click control 198 378\n"
    "wait frames 5\n"
    "key End  # typed text passes after a key, as each letter's own key does\n"
    "text roadwalk  # the name the recording asks for first\n"
    "click control 198 380\n"
    "wait time 250  # a ground click within 225 ms of the last press is not a walk\n"
    "click cell 80 83  # south of the player, clear of the recording window\n"
    "wait cell 80 83\n"
    "key End  # the keys are the chat line's again\n"
    "text said while recording\n"
    "key Return\n"
    "wait frames 10\n"
    "click control 198 379\n"
    "wait frames 5\n"
    "click control 198 383\n"
    "wait frames 5\n"
    "close\n";

// The shop and the inventory: a single good and a stackable one bought, the stackable sold, an item
// described and one equipped, each leg starting and ending on the map with no window open, and the
// Esc menu's quit at the end. Window and button ids: the guide's buy-or-sell question (25) with Sell
// 182 and Buy 183; his goods or the player's (22), the Rose Tonic's row at 31 and the Knife's at 63;
// the buy cart (23) and the sell cart (24) with their Buy or Sell 143; the amount box (15); the strip
// (182) with its Equipment 151 and Item 153 buttons; the inventory (8), its first cell at 56 33 and
// its close button at 271 8; the description (12); the equipment window (10); the Esc menu (155)
// with Quit game 210.
const std::string kShopKeys =
    std::string(kDemoAccountToMapKeys) +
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
    "wait frames 5\n" +
    std::string(kBuyOneRoseTonicKeys) +
    "wait frames 10\n"
    "# shop, selling the stackable good: a line between, as the chat refuses a third\n"
    "# \"shop\" in a row; the potions dragged into the sell cart, how many asked\n"
    "key Return\n"
    "wait frames 5\n"
    "key Return\n"
    "wait frames 5\n"
    "key End\n"
    "text hello\n"
    "key Return\n"
    "wait frames 5\n"
    "key End\n"
    "text shop\n"
    "key Return\n"
    "wait window 25\n"
    "click control 25 182\n"
    "wait window 24\n"
    "drag window 22 54 31 to window 24 54 30\n"
    "wait window 15\n"
    "key Return\n"
    "wait frames 5\n"
    "click control 24 143\n"
    "wait frames 10\n"
    "# inventory: the Knife (the potions are sold) described by a right click on the\n"
    "# equipment tab and equipped by a drag onto the equipment window, opened first as\n"
    "# the inventory covers the strip\n"
    "click control 182 151\n"
    "wait window 10\n"
    "click control 182 153\n"
    "wait window 8\n"
    "click window 8 10 63  # the equipment tab\n"
    "click window 8 56 33 right\n"
    "wait window 12\n"
    "click window 12 271 8  # the description's close button\n"
    "drag window 8 56 33 to window 10 140 80\n"
    "wait frames 10\n"
    "click window 8 271 8\n"
    "click control 182 151\n"
    "# quit: the Esc menu's Quit game, which the map server grants\n"
    "wait time 5500  # the notice of the last item bought goes by itself, Esc would close it\n"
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
    // The chat line typed while recording went out and came back into the recording.
    const std::vector<std::string> said = road.SaidLines();
    EXPECT_NE(std::find(said.begin(), said.end(), "Demo : said while recording"), said.end());
    int recordedLines = 0;
    for (const std::string& packet : RecordedPackets(game / ("Replay/" + recordings[0])))
        if (IdOf(packet) == 0x8e && packet.find("Demo : said while recording") != std::string::npos)
            ++recordedLines;
    EXPECT_EQ(recordedLines, 1);
}

TEST(WindowRoads, TheShopSellsASingleAndAStackableGoodAndTheEscMenuQuits) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kShopKeys.c_str()));
    road.Stop();

    // Each buy request (0xc8) names its one good: an amount and the item id; the sale (0xc9) the
    // potions' inventory index and how many; the equip request (0x998) the Knife's index.
    std::vector<uint16_t> bought;
    std::vector<uint32_t> sold, equipped;
    int quits = 0;
    for (const std::string& packet : road.map.script->Packets()) {
        if (IdOf(packet) == 0xc8 && packet.size() >= 8) bought.push_back(uint16_t(U32At(packet, 4) >> 16));
        if (IdOf(packet) == 0xc9 && packet.size() >= 8) sold.push_back(U32At(packet, 4));
        if (IdOf(packet) == 0x998 && packet.size() >= 8) equipped.push_back(U32At(packet, 0) >> 16);
        if (IdOf(packet) == 0x18a) ++quits;
    }
    EXPECT_EQ(bought, (std::vector<uint16_t>{1201, 501})) << "the Knife, then the Rose Tonic";
    EXPECT_EQ(sold, (std::vector<uint32_t>{2 | 13u << 16}))
        << "the twelve potions and the bought one at index 2";
    EXPECT_EQ(equipped, (std::vector<uint32_t>{10})) << "the Knife at index 10";
    EXPECT_EQ(quits, 1);
}

namespace {

// The replay list (186) of a second start with "Replay", its only file opened by a double click; the
// control window (187) shows it held until its play button (359), and its end button (362) goes back
// to the list.
const char kPlaybackKeys[] =
    "wait window 20\n"
    "key Return\n"
    "wait window 186\n"
    "click window 186 60 135 double  # the only file of the list\n"
    "wait window 187\n"
    "click control 187 359\n"
    "wait cell 80 83  # the recorded walk, at its pace\n"
    "click control 187 362\n"
    "wait window 186\n"
    "close\n";

}  // namespace

TEST(WindowRoads, TheRecordingPlaysBackFromTheListInASecondStart) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kWindowRoadKeys.c_str()));
    road.Stop();
    ASSERT_TRUE(std::filesystem::exists(game / "Replay/roadwalk.qrp"));

    // A played-back player asks for body sprites of its own: a missing one fails the run.
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kPlaybackKeys, "Replay"));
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
