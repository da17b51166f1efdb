// The processor time an idle client takes: the client in a copy of the demo folder, brought to a
// screen by a key script and left there, against the bare program waiting for events and presenting
// its screen every tick. The processor time of its threads over ten seconds of idling is read from
// the system, after the screen has settled, and reported as the share of one core.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using bench_child::Child;

constexpr double kIdleSeconds = 10;
// From the start to the screen, with its fades and settling over.
constexpr unsigned kSettleSeconds = 4, kMapSettleSeconds = 15;

// The processor seconds a started program takes over kIdleSeconds, after settleSeconds.
double IdleSeconds(Child& child, unsigned settleSeconds) {
    sleep(settleSeconds);
    const double before = child.CpuSecondsSoFar();
    usleep(useconds_t(kIdleSeconds * 1e6));
    return child.CpuSecondsSoFar() - before;
}

// Runs program until it has been idle for kIdleSeconds after keys reached the screen.
void MeasureIdle(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
                 const fs::path& folder, unsigned settleSeconds = kSettleSeconds) {
    const fs::path home = bench_child::Scratch("idle", "home");
    for (auto _ : state) {
        Child child(program, args, folder, home);
        if (!child.Started()) return state.SkipWithError("the program did not start");
        const double used = IdleSeconds(child, settleSeconds);
        child.Finish(SIGTERM);
        state.SetIterationTime(used);
        state.counters["core_pct"] = used / kIdleSeconds * 100;
    }
    fs::remove_all(home.parent_path());
}

std::string Client() { return std::string(QN_BENCH_BINARY_DIR) + "/quarnell"; }
std::string BareProgram() { return std::string(QN_BENCH_BINARY_DIR) + "/bare_first_frame"; }

// The demo's client information with another port.
std::string DemoClientInfo(int port) {
    return "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n<clientinfo>\n<servicetype>america</servicetype>\n"
           "<servertype>primary</servertype>\n<passwordencrypt></passwordencrypt>\n<connection>\n"
           "<display>Demo</display>\n<address>127.0.0.1</address>\n<port>" +
           std::to_string(port) +
           "</port>\n<version>1</version>\n<langtype>0</langtype>\n</connection>\n"
           "</clientinfo>\n";
}

// The demo folder with a key script that walks to a screen.
fs::path DemoWithScript(const std::string& script) {
    const fs::path game = bench_child::Scratch("idle", "game");
    fs::copy(QN_DEMO_DIR, game, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(game / "idle.keys") << script;
    return game;
}

void BM_ClientIdleNotice(benchmark::State& state) {
    const fs::path game = DemoWithScript("wait window 20 60000\n");
    MeasureIdle(state, Client(), {"--key-script", "idle.keys"}, game);
}
BENCHMARK(BM_ClientIdleNotice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClientIdleConnectionList(benchmark::State& state) {
    const fs::path game =
        DemoWithScript("wait window 20 60000\nkey Return\nwait state 2 60000\nwait window 2 60000\n");
    MeasureIdle(state, Client(), {"--key-script", "idle.keys"}, game);
}
BENCHMARK(BM_ClientIdleConnectionList)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map needs the scripted servers, on a free port the client is told through a client
// information file of its own, so that two runs at once never meet.
class DemoMap {
public:
    DemoMap()
        : m_game(DemoWithScript(
              "wait window 20 60000\nkey Return\nwait state 2 60000\nwait window 2 60000\nkey Return\n"
              "wait state 3 60000\nwait window 3 60000\ntext demo\nkey Tab\ntext demo\nkey Return\n"
              "wait state 6 60000\nwait window 2 60000\nkey Return\nwait state 7 60000\nwait window 5 60000\n"
              "key Return\nwait mode 1 90000\n")),
          m_server(std::string(QN_BENCH_BINARY_DIR) + "/test_server", {"--login", "0", "120"}, m_game,
                   m_game) {
        const std::string listening = "account server on 127.0.0.1:";
        if (!m_server.WaitForOutput("character server")) return;
        const std::string& said = m_server.Output();
        const int port = std::atoi(said.c_str() + said.find(listening) + listening.size());
        fs::create_directories(m_game / "data");
        std::ofstream(m_game / "data" / "bench_info.xml") << DemoClientInfo(port);
        m_ready = true;
    }
    // The servers save their settings in the folder on the way out: it goes after them.
    ~DemoMap() {
        m_server.Finish(SIGTERM);
        fs::remove_all(m_game);
    }
    DemoMap(const DemoMap&) = delete;
    DemoMap& operator=(const DemoMap&) = delete;

    bool Ready() const { return m_ready; }
    // The client, started on its way to the map.
    std::unique_ptr<Child> StartClient(const fs::path& home) const {
        return std::make_unique<Child>(
            Client(), std::vector<std::string>{"--key-script", "idle.keys", "/account:bench_info.xml"},
            m_game, home);
    }

private:
    fs::path m_game;
    Child m_server;
    bool m_ready = false;
};

// The client on the map against the bare program's 60 Hz loop, one after the other in the same
// iteration so that both meet the same load: the ratio of their processor time is the counter
// over_bare. The map's scene moves throughout (the water's waves, the map's effects, the characters'
// motions), so the client draws the whole 3D scene with its windows at the display rate: a clear and
// draws over 2.0-2.1 screens of pixels a frame as counted. The bare loop clears and blends a texture
// over the whole screen twice a tick, the same rasterizer's work for as many pixels, where a loop
// presenting one quad would leave the ratio to say only how many pixels the map has.
void BM_ClientIdleDemoMap(benchmark::State& state) {
    const DemoMap map;
    if (!map.Ready()) return state.SkipWithError("the servers did not start");
    const fs::path home = bench_child::Scratch("idle", "map-home");
    const fs::path bareFolder = bench_child::Scratch("idle", "bare");
    for (auto _ : state) {
        const std::unique_ptr<Child> client = map.StartClient(home);
        if (!client->Started()) return state.SkipWithError("the client did not start");
        const double used = IdleSeconds(*client, kMapSettleSeconds);
        client->Finish(SIGTERM);
        Child bare(BareProgram(), {"--idle-screens", "2"}, bareFolder, home);
        if (!bare.Started()) return state.SkipWithError("the bare program did not start");
        const double bareUsed = IdleSeconds(bare, kSettleSeconds);
        bare.Finish(SIGTERM);
        state.SetIterationTime(used);
        state.counters["core_pct"] = used / kIdleSeconds * 100;
        state.counters["over_bare"] = bareUsed > 0 ? used / bareUsed : 0;
    }
    fs::remove_all(home);
    fs::remove_all(bareFolder);
}
BENCHMARK(BM_ClientIdleDemoMap)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the quit signal to the end of the process: the client fades its screen out first, then
// leaves; the time is measured against the fade-out. On the notice screen, and on the map, where a
// player quits from.
double QuitSeconds(benchmark::State& state, Child& child, unsigned settleSeconds) {
    if (!child.Started()) {
        state.SkipWithError("the program did not start");
        return 0;
    }
    sleep(settleSeconds);
    const Child::Exit exit = child.Finish(SIGTERM);
    if (!exit.clean) state.SkipWithError("the program did not end cleanly on SIGTERM");
    return exit.seconds;
}

void BM_ClientQuitAfterTerm(benchmark::State& state) {
    const fs::path game = DemoWithScript("wait window 20 60000\n");
    const fs::path home = bench_child::Scratch("idle", "quit-home");
    for (auto _ : state) {
        Child child(Client(), {"--key-script", "idle.keys"}, game, home);
        state.SetIterationTime(QuitSeconds(state, child, kSettleSeconds));
    }
    fs::remove_all(home.parent_path());
}
BENCHMARK(BM_ClientQuitAfterTerm)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClientQuitFromMap(benchmark::State& state) {
    const DemoMap map;
    if (!map.Ready()) return state.SkipWithError("the servers did not start");
    const fs::path home = bench_child::Scratch("idle", "map-quit-home");
    for (auto _ : state) {
        const std::unique_ptr<Child> client = map.StartClient(home);
        state.SetIterationTime(QuitSeconds(state, *client, kMapSettleSeconds));
    }
    fs::remove_all(home);
}
BENCHMARK(BM_ClientQuitFromMap)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareIdle(benchmark::State& state) {
    const fs::path folder = bench_child::Scratch("idle", "bare");
    MeasureIdle(state, BareProgram(), {"--idle"}, folder);
}
BENCHMARK(BM_BareIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
