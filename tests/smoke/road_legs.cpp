// The login servers' legs, the client information and the clean run the road tests share.
#include "road_legs.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "client_process.h"
#include "core/archive.h"
#include "core/file.h"
#include "platform/jpeg.h"
#include "replay/replay_mgr.h"
#include "support/fresh_state.h"
#include "support/test_env.h"

namespace fs = std::filesystem;
using testing_support::ScriptedPeer;

namespace smoke {
namespace {

// Builds the steps for a number of connections served one after another by the same script, which
// therefore carries its state from one client to the next. Two clients give Serve, Accept, Serve,
// Close: the first has no Accept step of its own.
std::vector<ScriptedPeer::Step> ServeClients(LoginServerScript* script, int clients) {
    std::vector<ScriptedPeer::Step> steps;
    for (int i = 0; i < clients; ++i) {
        if (i > 0) steps.push_back(ScriptedPeer::Accept());
        // The callbacks hold the bare pointer, so the script must outlive the peer that runs these
        // steps.
        steps.push_back(ScriptedPeer::Serve([script](std::string_view in) { return script->Feed(in); },
                                            [script] { return script->Closing(); }));
    }
    steps.push_back(ScriptedPeer::Close());
    return steps;
}

// Reads twice: first the parameters, which give the size of the buffer, then the image into that
// buffer. Returns one 0xRRGGBB value per pixel, row by row, or an empty vector on failure; width
// and height are already set if only the second read fails.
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
    // The bytes 255, 200, 16 become 0xFFC810.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        out.push_back(uint32_t(rgb[i]) << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    return out;
}

}  // namespace

// The peer's steps take script.get(), so script has to be initialised first; members follow their
// order in the class, not the order written here.
RoadLeg::RoadLeg(LoginServerScript::Leg leg, const LoginScriptSettings& settings, int clients)
    : script(std::make_unique<LoginServerScript>(leg, settings)),
      peer(std::make_unique<ScriptedPeer>(ServeClients(script.get(), clients), kRoadLimitMs)) {}

namespace {

LoginScriptSettings DemoRoadSettings(uint16_t mapPort = 0, uint16_t charPort = 0) {
    LoginScriptSettings settings;
    settings.characters = 1;
    settings.slots = 3;
    settings.demoLooks = true;
    settings.mapPort = mapPort;
    settings.charPort = charPort;
    return settings;
}

}  // namespace

// Built against the direction the client travels: the character leg needs the map's port and the
// account leg needs both, so each port must exist before the next leg starts. The members have to
// be declared in this order too.
DemoRoad::DemoRoad(int accountClients, int characterClients)
    : map(LoginServerScript::Leg::Map, DemoRoadSettings()),
      character(LoginServerScript::Leg::Character, DemoRoadSettings(map.Port()), characterClients),
      account(LoginServerScript::Leg::Account, DemoRoadSettings(map.Port(), character.Port()),
              accountClients) {}

// Destroys the peers but keeps the scripts, so the packets they gathered can still be read
// afterwards.
void DemoRoad::Stop() {
    for (RoadLeg* leg : {&account, &character, &map}) leg->peer.reset();
}

std::vector<std::string> DemoRoad::SaidLines() const {
    std::vector<std::string> lines;
    // The text starts at byte 4 and ends before the first zero byte: for "Demo : orbs" the zero is
    // at 15, which gives 11 characters. Without a zero the rest of the packet is taken.
    for (const std::string& packet : map.script->Packets())
        if (IdOf(packet) == 0xf3) lines.push_back(packet.substr(4, packet.find('\0', 4) - 4));
    return lines;
}

// Takes the demo archive's client information and points its port fields at the scripted account
// server. The ASSERTs only leave this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void WriteClientInfo(const std::string& path, uint16_t port) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    CFile file;
    ASSERT_TRUE(file.Open("clientinfo.xml"));
    std::string text(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
    file.Close();
    // The archive was added to the global set just to read this one file; the text is already a
    // copy of its own by now.
    testing_support::RebuildProgramState();
    ASSERT_NE(text.find("<passwordencrypt"), std::string::npos) << "the password would go in the clear";
    const std::regex portField("<port>[0-9]+</port>");
    // Without a match regex_replace would return the text unchanged, and the client would go to
    // the archive's port instead of the script's.
    ASSERT_TRUE(std::regex_search(text, portField));
    testing_support::WriteFile(
        path, std::regex_replace(text, portField, "<port>" + std::to_string(port) + "</port>"));
}

// Runs the client to its end with the given keys, then judges the exit status and the log. Each
// expected line must occur exactly once; other lines starting with "warn " or "error " fail the
// test.
void RunCleanly(const fs::path& game, const fs::path& home, const fs::path& work, const char* keys,
                const std::string& startArgument, const std::vector<std::string>& expected) {
    testing_support::WriteFile(work / "keys.txt", keys);
    const std::string errors = work / "stderr.txt";
    const pid_t pid = StartClient(game, home, errors, {"--key-script", work / "keys.txt", startArgument});
    ASSERT_NE(pid, 0);
    int status = 0;
    const bool ended = WaitForExit(pid, kRoadLimitMs, status);
    if (!ended) {
        kill(pid, SIGKILL);
        WaitForExit(pid, 10000, status);
    }
    const std::string errorText = testing_support::ReadFile(errors);
    ASSERT_TRUE(ended) << "the client did not end\n" << errorText;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << errorText;
    for (const std::string& line : expected) EXPECT_EQ(Occurrences(errorText, line + "\n"), 1u) << line;
    std::istringstream lines(errorText);
    // The expected list excuses only the two prefixes: a line with "runtime error" or "Sanitizer"
    // fails even if it is listed.
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(((line.rfind("warn ", 0) == 0 || line.rfind("error ", 0) == 0) &&
                      std::find(expected.begin(), expected.end(), line) == expected.end()) ||
                     line.find("runtime error") != std::string::npos ||
                     line.find("Sanitizer") != std::string::npos)
            << line;
}

// An empty result means either that the recording did not open or that it holds no packets to
// read.
std::vector<std::string> RecordedPackets(const fs::path& recording) {
    CReplayMgr replay;
    if (!replay.Open(recording.string(), CReplayMgr::kOpenForReading)) return {};
    replay.SeekToPackets();
    replay.SetMode(CReplayMgr::kPlaybackRunning);
    replay.m_playClock = replay.m_totalTime;  // every packet due
    std::vector<std::string> packets;
    std::vector<uint8_t> buffer(20480);
    uint16_t id = 0, length = 0;
    // The buffer is reused for each packet, so length bytes are copied out before the next read.
    while (replay.ReadNextPacket(buffer, &id, &length))
        packets.emplace_back(reinterpret_cast<const char*>(buffer.data()), length);
    return packets;
}

// Little-endian: the bytes 06 4A 02 00 give 150022. Each char goes through uint8_t, since a
// negative one would set the higher bits too. The packet must hold four bytes from at.
uint32_t U32At(const std::string& p, size_t at) {
    return uint8_t(p[at]) | uint8_t(p[at + 1]) << 8 | uint8_t(p[at + 2]) << 16 |
           uint32_t(uint8_t(p[at + 3])) << 24;
}

// Low byte first, so F3 00 is 0xf3; the packet must have at least two bytes.
uint16_t IdOf(const std::string& p) { return static_cast<uint16_t>(uint8_t(p[0]) | uint8_t(p[1]) << 8); }

namespace {

// The run's screenshot files in name order, which their numbers make the order they were taken.
std::vector<fs::path> ScreenshotFiles(const fs::path& game) {
    std::vector<fs::path> shots;
    // Iterating a folder that does not exist would throw; a run without screenshots gives an empty
    // list.
    if (fs::is_directory(game / "ScreenShot"))
        for (const auto& entry : fs::directory_iterator(game / "ScreenShot")) shots.push_back(entry.path());
    std::ranges::sort(shots);
    return shots;
}

}  // namespace

// Empty unless the run left exactly one file; with none or several, width and height stay
// untouched.
std::vector<uint32_t> OnlyScreenshot(const fs::path& game, int& width, int& height) {
    const std::vector<fs::path> shots = ScreenshotFiles(game);
    if (shots.size() != 1) return {};
    return DecodeJpeg(testing_support::ReadFile(shots[0].string()), width, height);
}

std::vector<Screenshot> Screenshots(const fs::path& game) {
    std::vector<Screenshot> decoded;
    for (const fs::path& shot : ScreenshotFiles(game)) {
        Screenshot s;
        // A file that cannot be decoded still gets its entry, with no pixels, so the count matches
        // the files and callers check the pixels themselves.
        s.pixels = DecodeJpeg(testing_support::ReadFile(shot.string()), s.width, s.height);
        decoded.push_back(std::move(s));
    }
    return decoded;
}

// Share of pixels in the rectangle, right and bottom excluded, that differ clearly. Both shots are
// indexed with before's width, so they must be equally wide and contain the rectangle; nothing
// here checks it.
double ChangedShare(const Screenshot& before, const Screenshot& after, int left, int top, int right,
                    int bottom) {
    int changed = 0, total = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const size_t at = size_t(y) * size_t(before.width) + size_t(x);
            const uint32_t a = before.pixels[at], b = after.pixels[at];
            int most = 0;
            for (int shift : {0, 8, 16})
                most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            ++total;
            // The channel that differs most decides: 0x506070 against 0x506089 differs by 25 in
            // blue and counts, a difference of 24 does not.
            if (most > 24) ++changed;
        }
    // An empty rectangle gives 0.0 instead of a division by zero. In one of 40 by 40 pixels, 80
    // changed ones make 0.05.
    return total ? double(changed) / total : 0.0;
}

}  // namespace smoke
