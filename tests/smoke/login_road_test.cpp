// The whole client against the scripted login servers: the keys a player types from the notice to
// the map, the packets the servers take on the way, a screenshot of the map and a clean exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "client_process.h"
#include "login/login_requests.h"
#include "platform/socket.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

namespace fs = std::filesystem;
using namespace smoke;

namespace {

// Each key once its screen is open: the notice confirmation, the connection list, the login window
// with a mistyped password and again, the character-server list after a while, the character
// selection; then on the map a line said aloud and one whispered, the screenshot and the close.
constexpr char kRoadKeys[] =
    "wait window 20\n"
    "key Return\n"
    "wait state 2  # the connection list\n"
    "wait window 2\n"
    "key Return\n"
    "wait state 3  # the login decision\n"
    "wait window 3\n"
    "text demo\n"
    "key Tab\n"
    "text typo\n"
    "key Return\n"
    "wait box 1  # the wrong password's box\n"
    "key Return\n"
    "wait window 3  # the login window again\n"
    "text demo\n"
    "key Tab\n"
    "text demo\n"
    "key Return\n"
    "wait state 6  # the character-server list\n"
    "wait window 2\n"
    "wait time 20000  # the list waits for the player\n"
    "key Return\n"
    "wait state 7  # the character list\n"
    "wait window 5\n"
    "key Return\n"
    "wait mode 1\n"
    "wait frames 20\n"
    "key Return  # opens the chat line\n"
    "key End  # typed text passes after a key pressed in the open line, as each letter's own key does\n"
    "text hello\n"
    "key Return\n"
    "key Tab  # the whisper name\n"
    "text Quillon\n"
    "key Tab\n"
    "text psst\n"
    "key Return\n"
    "wait frames 5\n"
    "key PrintScreen\n"
    "wait frames 5\n"
    "close\n";

}  // namespace

TEST(LoginRoad, TheKeysOfTheDemoAccountLeadToTheMap) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road(2);  // the typo, then the password
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kRoadKeys));

    // The legs stop before their records are read.
    road.Stop();
    std::vector<std::string> taken, chat;
    for (const RoadLeg* leg : {&road.account, &road.character, &road.map})
        for (const std::string& packet : leg->script->Packets()) {
            if (IdOf(packet) == 0xf3 || IdOf(packet) == 0x96) {
                chat.push_back(packet);
                continue;
            }
            // Keep-alives aside, but for the one the map settings force right after the readiness: a
            // slow run sends more of them as its frames go by.
            const bool forcedKeepAlive =
                IdOf(packet) == 0x35f && !taken.empty() && IdOf(taken.back()) == 0x7d;
            if ((IdOf(packet) != 0x187 && IdOf(packet) != 0x35f) || forcedKeepAlive) taken.push_back(packet);
        }
    // The typo's login, then the account's; the map leg: the zone entry, the friends' list the first
    // entry asks for, then the map's readiness with the keep-alive the map settings force, and the
    // cash-shop categories the client does not have yet; then the guild window's first page, made as
    // the game begins, asks for the rights, the information (twice, no master known yet) and members.
    const std::vector<uint16_t> expectedIds = {0x1db, 0x1dd, 0x1db, 0x1dd, 0x65,  0x9a1, 0x66,  0x87c,
                                               0x1c0, 0x7d,  0x35f, 0x8c9, 0x14d, 0x14f, 0x14f, 0x14f};
    ASSERT_EQ(taken.size(), expectedIds.size());
    for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(IdOf(taken[i]), expectedIds[i]) << i;
    taken.erase(taken.begin(), taken.begin() + 2);  // the typo's

    // The typed lines: "hello" to everyone around as the character's line, then the whisper.
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[0], std::string("\xf3\x00\x11\x00", 4) + std::string("Demo : hello\0", 13));
    const std::string& whisper = chat[1];
    ASSERT_EQ(whisper.size(), 4u + 29);
    EXPECT_EQ(IdOf(whisper), 0x96);
    EXPECT_EQ(whisper.substr(2, 2), std::string("\x21\x00", 2));
    EXPECT_EQ(whisper.substr(4, 24), std::string("Quillon") + std::string(17, '\0'));
    EXPECT_EQ(whisper.substr(28), std::string("psst\0", 5));

    const std::string& answer = taken[1];
    ASSERT_EQ(answer.size(), 47u);
    EXPECT_EQ(answer.substr(6, 5), std::string("demo\0", 5));
    uint8_t digest[16];
    const std::string_view challenge = LoginServerScript::kChallenge;
    DigestChallenge(std::span(reinterpret_cast<const uint8_t*>(challenge.data()), challenge.size()), "demo",
                    false, digest);
    EXPECT_EQ(answer.substr(30, 16), std::string(reinterpret_cast<const char*>(digest), 16));

    const std::string& enter = taken[2];
    ASSERT_EQ(enter.size(), 17u);
    EXPECT_EQ(U32At(enter, 2), LoginServerScript::kAccountId);
    EXPECT_EQ(U32At(enter, 6), LoginServerScript::kLoginId1);
    EXPECT_EQ(U32At(enter, 10), LoginServerScript::kLoginId2);
    EXPECT_EQ(uint8_t(enter[16]), LoginServerScript::kSex);
    ASSERT_EQ(taken[4].size(), 3u);
    EXPECT_EQ(taken[4][2], 0) << "slot";
    const std::string& zone = taken[5];
    ASSERT_EQ(zone.size(), 19u);
    EXPECT_EQ(U32At(zone, 2), LoginServerScript::kAccountId);
    EXPECT_EQ(U32At(zone, 6), road.map.script->Characters().front().charId);
    EXPECT_EQ(U32At(zone, 10), LoginServerScript::kLoginId1);
    EXPECT_EQ(uint8_t(zone[18]), LoginServerScript::kSex);

    // The map's screenshot: above the start cell the ground shows its grass in its dark and light patches.
    int width = 0, height = 0;
    const std::vector<uint32_t> screen = OnlyScreenshot(game.path(), width, height);
    ASSERT_FALSE(screen.empty());
    ASSERT_EQ(screen.size(), size_t(width) * height);
    int grass = 0, samples = 0, darkTone = 0, lightTone = 0;
    // The basic information window's full panel and the button strip under it cover the band's left.
    for (int y = height / 6; y < height * 5 / 12; y += 2)
        for (int x = std::max(width / 5, 240); x < width * 4 / 5; x += 2) {
            const uint32_t c = screen[size_t(y) * width + x];
            const int r = int(c >> 16), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
            ++samples;
            if (g < r + 40 || g < b + 60) continue;
            ++grass;
            (g < 0x78 ? darkTone : lightTone)++;
        }
    EXPECT_GT(grass, samples * 9 / 10) << grass << " of " << samples;
    EXPECT_GT(darkTone, samples / 10);
    EXPECT_GT(lightTone, samples / 10);

    // The player stands at the centre, where the camera looks: the body's blue and the head's skin
    // show just above it.
    int blue = 0, skin = 0;
    for (int y = height / 3; y < height / 2 + height / 20; ++y)
        for (int x = width * 2 / 5; x < width * 3 / 5; ++x) {
            const uint32_t c = screen[size_t(y) * width + x];
            const int r = int(c >> 16), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
            if (b > r + 80 && b > g + 60) ++blue;
            if (r > 200 && g > 160 && g < r && b < g && b > 110) ++skin;
        }
    EXPECT_GT(blue, 20);
    EXPECT_GT(skin, 10);

    // It is drawn from its layers: the hair, in the red of its hair palette, sits above the body.
    int hair = 0, hairTop = height, blueTop = height;
    for (int y = height / 4; y < height / 2 + height / 20; ++y)
        for (int x = width * 2 / 5; x < width * 3 / 5; ++x) {
            const uint32_t c = screen[size_t(y) * width + x];
            const int r = int(c >> 16), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
            if (b > r + 80 && b > g + 60) blueTop = std::min(blueTop, y);
            if (r > 180 && g > 50 && g < 140 && b < 80) {
                ++hair;
                hairTop = std::min(hairTop, y);
            }
        }
    EXPECT_GT(hair, 10);
    EXPECT_LT(hairTop, blueTop);
}

// No server listens: the refusal's box is up within seconds of the login (not a connection's time
// limit later, though the machine may be busy), the log says where the client tried, and answering the
// box leads back to the login window.
TEST(LoginRoad, ARefusedConnectionIsShownAtOnce) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    uint16_t closedPort = 0;
    platform::net::Close(platform::net::ListenLoopback(closedPort));
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", closedPort));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(),
                                       "wait window 20\n"
                                       "key Return\n"
                                       "wait window 2\n"
                                       "key Return\n"
                                       "wait window 3\n"
                                       "text demo\n"
                                       "key Tab\n"
                                       "text demo\n"
                                       "key Return\n"
                                       "wait box 1 10000  # the refusal's box\n"
                                       "key Return\n"
                                       "wait window 3\n"
                                       "close\n",
                                       "/account:road_clientinfo.xml",
                                       {"error network: Connection to 127.0.0.1:" +
                                        std::to_string(closedPort) + " failed: Connection refused"}));
}
