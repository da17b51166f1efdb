// The whole client against the scripted login servers: the keys a player types from the notice to
// the map, the packets the servers take on the way, a screenshot of the map and a clean exit.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "client_process.h"
#include "core/archive.h"
#include "core/file.h"
#include "login/login_requests.h"
#include "platform/jpeg.h"
#include "platform/socket.h"
#include "support/fresh_state.h"
#include "support/scripted_peer.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

namespace fs = std::filesystem;
using testing_support::ScriptedPeer;

namespace {

constexpr int kRoadLimitMs = 150000;  // generous: the client runs under the sanitizers on a busy machine

// Each key once its screen is open: the notice confirmation, the connection list, the login window
// with a mistyped password and again, the character-server list after a while, the character
// selection; then on the map a line said aloud and one whispered, the screenshot and the close.
constexpr char kRoadKeys[] =
    "wait window 20 60000\n"
    "key Return\n"
    "wait state 2 60000  # the connection list\n"
    "wait window 2 60000\n"
    "key Return\n"
    "wait state 3 60000  # the login decision\n"
    "wait window 3 60000\n"
    "text demo\n"
    "key Tab\n"
    "text typo\n"
    "key Return\n"
    "wait box 1 60000  # the wrong password's box\n"
    "key Return\n"
    "wait window 3 60000  # the login window again\n"
    "text demo\n"
    "key Tab\n"
    "text demo\n"
    "key Return\n"
    "wait state 6 60000  # the character-server list\n"
    "wait window 2 60000\n"
    "wait time 20000  # the list waits for the player\n"
    "key Return\n"
    "wait state 7 60000  # the character list\n"
    "wait window 5 60000\n"
    "key Return\n"
    "wait mode 1 90000\n"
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

// The steps of a leg that serves clients one after the other.
std::vector<ScriptedPeer::Step> ServeClients(LoginServerScript* script, int clients) {
    std::vector<ScriptedPeer::Step> steps;
    for (int i = 0; i < clients; ++i) {
        if (i > 0) steps.push_back(ScriptedPeer::Accept());
        steps.push_back(ScriptedPeer::Serve([script](std::string_view in) { return script->Feed(in); }));
    }
    return steps;
}

// One leg of the login servers on a free loopback port, recording what it takes.
struct RoadLeg {
    RoadLeg(LoginServerScript::Leg leg, const LoginScriptSettings& settings, int clients = 1)
        : script(std::make_unique<LoginServerScript>(leg, settings)),
          peer(std::make_unique<ScriptedPeer>(ServeClients(script.get(), clients), kRoadLimitMs)) {}
    uint16_t Port() const { return peer->Address().port; }

    std::unique_ptr<LoginServerScript> script;
    std::unique_ptr<ScriptedPeer> peer;
};

// The demo's client information, pointed at port; the client is told to read it by its name.
void WriteClientInfo(const std::string& path, uint16_t port) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    CFile file;
    ASSERT_TRUE(file.Open("clientinfo.xml"));
    std::string text(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
    file.Close();
    testing_support::RebuildProgramState();
    ASSERT_NE(text.find("<passwordencrypt"), std::string::npos) << "the password would go in the clear";
    const std::regex portField("<port>[0-9]+</port>");
    ASSERT_TRUE(std::regex_search(text, portField));
    testing_support::WriteFile(
        path, std::regex_replace(text, portField, "<port>" + std::to_string(port) + "</port>"));
}

uint32_t U32At(const std::string& p, size_t at) {
    return uint8_t(p[at]) | uint8_t(p[at + 1]) << 8 | uint8_t(p[at + 2]) << 16 |
           uint32_t(uint8_t(p[at + 3])) << 24;
}
uint16_t IdOf(const std::string& p) { return static_cast<uint16_t>(uint8_t(p[0]) | uint8_t(p[1]) << 8); }

// The decoded screenshot as 0x00RRGGBB values, row by row.
std::vector<uint32_t> DecodeJpeg(const std::string& bytes, int& width, int& height) {
    platform::jpeg::Properties p;
    p.jpegBytes = reinterpret_cast<const uint8_t*>(bytes.data());
    p.jpegSize = bytes.size();
    if (!platform::jpeg::Init(p) || !platform::jpeg::Read(p, platform::jpeg::ReadMode::Params)) return {};
    width = p.imageWidth;
    height = p.imageHeight;
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    p.dib = rgb.data();
    p.dibWidth = width;
    p.dibHeight = height;
    p.dibColor = platform::jpeg::kColorRgb;
    const bool read = platform::jpeg::Read(p, platform::jpeg::ReadMode::Image);
    platform::jpeg::Free(p);
    std::vector<uint32_t> out;
    if (!read) return out;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        out.push_back(uint32_t(rgb[i]) << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    return out;
}

// Runs the client on the keys against the client information "road_clientinfo.xml": it ends by
// itself with status 0, and its log holds no warning or error ("level category: text": no system
// box, no failed script step) and no sanitizer report.
void RunCleanly(const fs::path& game, const fs::path& home, const fs::path& work, const char* keys) {
    testing_support::WriteFile(work / "keys.txt", keys);
    const std::string errors = work / "stderr.txt";
    const pid_t pid = smoke::StartClient(game, home, errors,
                                         {"--key-script", work / "keys.txt", "/account:road_clientinfo.xml"});
    ASSERT_NE(pid, 0);
    int status = 0;
    const bool ended = smoke::WaitForExit(pid, kRoadLimitMs, status);
    if (!ended) {
        kill(pid, SIGKILL);
        smoke::WaitForExit(pid, 10000, status);
    }
    const std::string errorText = testing_support::ReadFile(errors);
    ASSERT_TRUE(ended) << "the client did not end\n" << errorText;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << errorText;
    std::istringstream lines(errorText);
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.rfind("warn ", 0) == 0 || line.rfind("error ", 0) == 0 ||
                     line.find("runtime error") != std::string::npos ||
                     line.find("Sanitizer") != std::string::npos)
            << line;
}

}  // namespace

TEST(LoginRoad, TheKeysOfTheDemoAccountLeadToTheMap) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    LoginScriptSettings settings;
    settings.characters = 1;
    settings.slots = 3;
    settings.demoLooks = true;
    RoadLeg map(LoginServerScript::Leg::Map, settings);
    settings.mapPort = map.Port();
    RoadLeg character(LoginServerScript::Leg::Character, settings);
    settings.charPort = character.Port();
    RoadLeg account(LoginServerScript::Leg::Account, settings, 2);  // the typo, then the password
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kRoadKeys));

    // The legs stop before their records are read.
    for (RoadLeg* leg : {&account, &character, &map}) leg->peer.reset();
    std::vector<std::string> taken, chat;
    for (RoadLeg* leg : {&account, &character, &map})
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
    // cash-shop categories the client does not have yet.
    const std::vector<uint16_t> expectedIds = {0x1db, 0x1dd, 0x1db, 0x1dd, 0x65,  0x9a1,
                                               0x66,  0x87c, 0x1c0, 0x7d,  0x35f, 0x8c9};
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
    EXPECT_EQ(U32At(zone, 6), map.script->Characters().front().charId);
    EXPECT_EQ(U32At(zone, 10), LoginServerScript::kLoginId1);
    EXPECT_EQ(uint8_t(zone[18]), LoginServerScript::kSex);

    // The map's screenshot: above the start cell the ground shows its grass in both checker tones.
    std::vector<fs::path> shots;
    if (fs::is_directory(game / "ScreenShot"))
        for (const auto& entry : fs::directory_iterator(game / "ScreenShot")) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    int width = 0, height = 0;
    const std::vector<uint32_t> screen =
        DecodeJpeg(testing_support::ReadFile(shots[0].string()), width, height);
    ASSERT_EQ(screen.size(), size_t(width) * height);
    int grass = 0, samples = 0, darkTone = 0, lightTone = 0;
    for (int y = height / 6; y < height * 5 / 12; y += 2)
        for (int x = width / 5; x < width * 4 / 5; x += 2) {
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

// No server listens: the refusal's box is up within a second of the login, and answering it leads
// back to the login window.
TEST(LoginRoad, ARefusedConnectionIsShownAtOnce) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    uint16_t closedPort = 0;
    platform::net::Close(platform::net::ListenLoopback(closedPort));
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", closedPort));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(),
                                       "wait window 20 60000\n"
                                       "key Return\n"
                                       "wait window 2 60000\n"
                                       "key Return\n"
                                       "wait window 3 60000\n"
                                       "text demo\n"
                                       "key Tab\n"
                                       "text demo\n"
                                       "key Return\n"
                                       "wait box 1 1000  # the refusal's box\n"
                                       "key Return\n"
                                       "wait window 3 60000\n"
                                       "close\n"));
}
