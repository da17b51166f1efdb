// The whole client on the demo map against the scripted servers: the player walks by clicks, chats
// and talks to the guide, then chats again once the talk is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "client_process.h"
#include "game/packed_cells.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

const std::string kWalkChatTalkKeys =
    std::string(kDemoAccountToMapKeys) +
    "wait actor 110001\n"
    "click cell 82 80\n"
    "wait cell 82 80\n"
    "wait still  # the camera settles before the next click\n"
    "click cell 82 83\n"
    "wait cell 82 83\n"
    "wait still  # the camera settles before the next click\n"
    "click cell 80 83\n"
    "wait cell 80 83\n"
    "click cell 80 83  # where the player stands: no walk\n"
    "wait frames 5\n"
    "key PrintScreen\n"
    "wait frames 5\n"
    "key Return  # opens the chat line\n"
    // Typed text passes after a key pressed in the open line, as each letter's own key does.
    "key End\n"
    "text hello\n"
    "key Return\n"
    "key End\n"
    "text hello\n"
    "key Return\n"
    "key End\n"
    "text hello  # the third time running: held back\n"
    "key Return\n"
    "key End\n"
    "text /where\n"
    "key Return\n"
    "key End\n"
    "text %hi\n"
    "key Return\n"
    "wait frames 5\n"
    "move actor 110001\n"
    "wait frames 5\n"
    "click actor 110001\n"
    "wait window 16  # the guide's line on his close page\n"
    "wait frames 5\n"
    "key Return  # closes it: the talk ends\n"
    "wait frames 5\n"
    "key Return  # the open chat line, empty, closes\n"
    "wait frames 5\n"
    "key Return  # and opens again\n"
    "key End\n"
    "text bye\n"
    "key Return\n"
    "wait box  # the map server closed the connection\n"
    "key Return\n"
    "wait mode 0\n"
    "close\n";

// The cell a walk request asks for.
std::vector<int32_t> WalkCell(const std::string& packet) {
    int32_t x = 0, y = 0, direction = 0;
    DecodeCellDir(reinterpret_cast<const uint8_t*>(packet.data()) + 2, x, y, direction);
    return {x, y};
}

// A chat line's text without its zero.
std::string ChatText(const std::string& packet) {
    const std::string text = packet.substr(4);
    return text.substr(0, text.find('\0'));
}

}  // namespace

TEST(WalkChatTalk, ThePlayerWalksChatsAndTalksToTheGuide) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kWalkChatTalkKeys.c_str()));

    road.Stop();
    // Keep-alives, the readiness's companions and the name requests of the pointer passing over
    // actors aside; the zone entry before the map's readiness too.
    std::vector<std::string> taken;
    int guideNames = 0;
    for (const std::string& packet : road.map.script->Packets()) {
        const uint16_t id = IdOf(packet);
        if (id == 0x35f || id == 0x1c0 || id == 0x8c9 || id == 0x87c || id == 0x14d || id == 0x14f) continue;
        if (id == 0x888 || id == 0x368) {
            if (id == 0x888 && U32At(packet, 2) == LoginServerScript::kGuideId) ++guideNames;
            continue;
        }
        taken.push_back(packet);
    }
    // The guide's name comes with his appearance; a name request on pointing at him is the most.
    EXPECT_LE(guideNames, 1);
    // The player turns to face the guide before the talk.
    // The talk ends with the close answer, and chat works again after it.
    const std::vector<uint16_t> expectedIds = {0x7d, 0x437, 0x437, 0x437, 0xf3, 0xf3,
                                               0xf3, 0x7ec, 0x90,  0x146, 0xf3};
    std::vector<uint16_t> ids;
    for (const std::string& packet : taken) ids.push_back(IdOf(packet));
    ASSERT_EQ(ids, expectedIds);
    EXPECT_EQ(WalkCell(taken[1]), (std::vector<int32_t>{82, 80}));
    EXPECT_EQ(WalkCell(taken[2]), (std::vector<int32_t>{82, 83}));
    EXPECT_EQ(WalkCell(taken[3]), (std::vector<int32_t>{80, 83}));
    EXPECT_EQ(ChatText(taken[4]), "Demo : hello");
    EXPECT_EQ(ChatText(taken[5]), "Demo : hello");
    EXPECT_EQ(ChatText(taken[6]), "Demo : hi");
    ASSERT_EQ(taken[8].size(), 7u);
    EXPECT_EQ(U32At(taken[8], 2), LoginServerScript::kGuideId);
    EXPECT_EQ(taken[8][6], 1);
    ASSERT_EQ(taken[9].size(), 6u);
    EXPECT_EQ(U32At(taken[9], 2), LoginServerScript::kGuideId);
    EXPECT_EQ(ChatText(taken[10]), "Demo : bye");

    // The screenshot: the player at the centre covers the grass.
    int width = 0, height = 0;
    const std::vector<uint32_t> screen = OnlyScreenshot(game.path(), width, height);
    ASSERT_EQ(screen.size(), size_t(width) * height);
    ASSERT_GT(width, 200);
    int covered = 0;
    for (int y = height / 2 - 24; y < height / 2; ++y)
        for (int x = width / 2 - 6; x < width / 2 + 6; ++x) {
            const uint32_t c = screen[size_t(y) * width + x];
            const int r = int(c >> 16), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
            if (g < r + 40 || g < b + 60) ++covered;
        }
    EXPECT_GT(covered, 20);

    // The mini-map square in the upper right corner shows the demo map's green: the zoom window over
    // it lets the map through, its key colour never shows.
    int green = 0, keyed = 0;
    for (int y = 16; y < 144; ++y)
        for (int x = width - 144; x < width - 16; ++x) {
            const uint32_t c = screen[size_t(y) * width + x];
            const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
            if (g > r + 20 && g > b + 20) ++green;
            if ((c & 0xFFFFFF) == 0xFF00FF) ++keyed;
        }
    EXPECT_GT(green, 128 * 128 * 3 / 4);
    EXPECT_EQ(keyed, 0);
}
