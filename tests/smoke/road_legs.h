// What the whole-client road tests share: the scripted login servers' legs on free ports, the demo's
// client information pointed at them, a clean run of the client on a key script, and the packets
// and screenshot it leaves.
#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client_process.h"
#include "support/scripted_peer.h"
#include "writers/login_server_script.h"

namespace smoke {

// A whole road, login to close, of waits of up to kEventLimitMs each. It only bounds a hung client:
// the effect roads' screenshots alone took over five minutes in the sanitizer build at a load of
// five times the cores.
constexpr int kRoadLimitMs = 10 * 60 * 1000;

// One leg of the login servers on a free loopback port, recording what it takes; it serves clients
// one after the other, and closes a connection its script says goodbye to.
struct RoadLeg {
    RoadLeg(LoginServerScript::Leg leg, const LoginScriptSettings& settings, int clients = 1);
    uint16_t Port() const { return peer->Address().port; }

    std::unique_ptr<LoginServerScript> script;
    std::unique_ptr<testing_support::ScriptedPeer> peer;
};

// The demo account's three scripted servers, one character in three slots with the demo looks, each
// leg told the next one's port; accountClients clients log in to the account server and
// characterClients to the character server (a second one after character select).
struct DemoRoad {
    explicit DemoRoad(int accountClients = 1, int characterClients = 1);
    // Stops the servers before their records are read.
    void Stop();
    // The texts of the chat lines the map server took, in order.
    std::vector<std::string> SaidLines() const;

    RoadLeg map, character, account;
};

// The demo account's keys from the notice to the map: its id and password, the first server and
// the first character.
inline constexpr char kDemoAccountToMapKeys[] =
    "wait window 20\n"
    "key Return\n"
    "wait window 2\n"
    "key Return\n"
    "wait window 3\n"
    "text demo\n"
    "key Tab\n"
    "text demo\n"
    "key Return\n"
    "wait state 6  # the character-server list\n"
    "wait window 2\n"
    "key Return\n"
    "wait state 7  # the character list\n"
    "wait window 5\n"
    "key Return\n"
    "wait mode 1\n";

// From the open chat line to one Rose Tonic bought of the guide: "shop" said, his Buy, the tonic's row
// of his goods (22) dragged into the buy cart (23), one taken in the amount box (15), the cart's Buy.
inline constexpr char kBuyOneRoseTonicKeys[] =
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
    "click control 23 143\n";

// The demo's client information, pointed at port; the client is told to read it by its name.
void WriteClientInfo(const std::string& path, uint16_t port);

// Runs the client on the keys against the client information "road_clientinfo.xml", or with the
// start argument given instead: it ends by itself with status 0, and its log holds no warning or
// error ("level category: text": no system box, no failed script step) and no sanitizer report,
// but for the expected lines, each of which it holds once.
void RunCleanly(const std::filesystem::path& game, const std::filesystem::path& home,
                const std::filesystem::path& work, const char* keys,
                const std::string& startArgument = "/account:road_clientinfo.xml",
                const std::vector<std::string>& expected = {});

// The server packets a recording holds, in order, as its playback reads them; empty when it cannot be
// opened.
std::vector<std::string> RecordedPackets(const std::filesystem::path& recording);

uint32_t U32At(const std::string& packet, size_t at);
uint16_t IdOf(const std::string& packet);

// The one screenshot the run left, decoded as 0x00RRGGBB values row by row; empty when there is
// not exactly one.
std::vector<uint32_t> OnlyScreenshot(const std::filesystem::path& game, int& width, int& height);

struct Screenshot {
    std::vector<uint32_t> pixels;  // 0x00RRGGBB row by row; empty when it could not be decoded
    int width = 0, height = 0;
};
// Every screenshot the run left, in the order it took them.
std::vector<Screenshot> Screenshots(const std::filesystem::path& game);
// The share of pixels in the rectangle [left, right) x [top, bottom) whose colour differs between
// the two shots of one size by well more than their compression noise.
double ChangedShare(const Screenshot& before, const Screenshot& after, int left, int top, int right,
                    int bottom);
// The most that measure gives over the shots from first on. A run that stalls while loading what an
// effect needs can take a shot before or after the effect's brightest frames, so a check of an effect
// looks at a few shots spread over its course.
template <class Measure>
double MostOverShots(const std::vector<Screenshot>& shots, size_t first, Measure measure) {
    double most = 0;
    for (size_t i = first; i < shots.size(); ++i) most = std::max(most, double(measure(shots[i])));
    return most;
}

}  // namespace smoke
