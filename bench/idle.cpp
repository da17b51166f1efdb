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
#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using bench_child::Child;

constexpr double kIdleSeconds = 10;
// From the start to the screen, with its fades and settling over.
constexpr unsigned kSettleSeconds = 4, kMapSettleSeconds = 15;

// Runs program until it has been idle for kIdleSeconds after keys reached the screen.
void MeasureIdle(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
                 const fs::path& folder, unsigned settleSeconds = kSettleSeconds) {
    const fs::path home = bench_child::Scratch("idle", "home");
    for (auto _ : state) {
        Child child(program, args, folder, home);
        if (!child.Started()) return state.SkipWithError("the program did not start");
        sleep(settleSeconds);
        const double before = child.CpuSecondsSoFar();
        usleep(useconds_t(kIdleSeconds * 1e6));
        const double used = child.CpuSecondsSoFar() - before;
        child.Finish(SIGTERM);
        state.SetIterationTime(used);
        state.counters["core_pct"] = used / kIdleSeconds * 100;
    }
    fs::remove_all(home.parent_path());
}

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
    MeasureIdle(state, std::string(QN_BENCH_BINARY_DIR) + "/quarnell", {"--key-script", "idle.keys"}, game);
}
BENCHMARK(BM_ClientIdleNotice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClientIdleConnectionList(benchmark::State& state) {
    const fs::path game =
        DemoWithScript("wait window 20 60000\nkey Return\nwait state 2 60000\nwait window 2 60000\n");
    MeasureIdle(state, std::string(QN_BENCH_BINARY_DIR) + "/quarnell", {"--key-script", "idle.keys"}, game);
}
BENCHMARK(BM_ClientIdleConnectionList)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map needs the scripted servers, on a free port the client is told through a client
// information file of its own, so that two runs at once never meet. Its scene moves throughout (the
// water's waves, the map's effects, the characters' motions), so the client draws the whole 3D scene
// with its windows at the display rate, about 2.7 screens of pixels a frame. The bare program's one
// quad is no baseline of equal work for that, so this figure stands alone: the processor time of ten
// seconds on the map, which a window redrawn or uploaded every frame for nothing would raise.
void BM_ClientIdleDemoMap(benchmark::State& state) {
    const fs::path game = DemoWithScript(
        "wait window 20 60000\nkey Return\nwait state 2 60000\nwait window 2 60000\nkey Return\n"
        "wait state 3 60000\nwait window 3 60000\ntext demo\nkey Tab\ntext demo\nkey Return\n"
        "wait state 6 60000\nwait window 2 60000\nkey Return\nwait state 7 60000\nwait window 5 60000\n"
        "key Return\nwait mode 1 90000\n");
    Child server(std::string(QN_BENCH_BINARY_DIR) + "/test_server", {"--login", "0", "120"}, game, game);
    const std::string listening = "account server on 127.0.0.1:";
    if (!server.WaitForOutput("character server")) return state.SkipWithError("the servers did not start");
    const std::string& said = server.Output();
    const int port = std::atoi(said.c_str() + said.find(listening) + listening.size());
    fs::create_directories(game / "data");
    std::ofstream(game / "data" / "bench_info.xml") << DemoClientInfo(port);
    MeasureIdle(state, std::string(QN_BENCH_BINARY_DIR) + "/quarnell",
                {"--key-script", "idle.keys", "/account:bench_info.xml"}, game, kMapSettleSeconds);
    server.Finish(SIGTERM);
}
BENCHMARK(BM_ClientIdleDemoMap)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the quit signal to the end of the process, on the notice screen: the client fades its
// screen out first, then leaves; the time is measured against the fade-out (no baseline).
void BM_ClientQuitAfterTerm(benchmark::State& state) {
    const fs::path game = DemoWithScript("wait window 20 60000\n");
    const fs::path home = bench_child::Scratch("idle", "quit-home");
    for (auto _ : state) {
        Child child(std::string(QN_BENCH_BINARY_DIR) + "/quarnell", {"--key-script", "idle.keys"}, game,
                    home);
        if (!child.Started()) return state.SkipWithError("the program did not start");
        sleep(kSettleSeconds);
        const Child::Exit exit = child.Finish(SIGTERM);
        if (!exit.clean) return state.SkipWithError("the program did not end cleanly on SIGTERM");
        state.SetIterationTime(exit.seconds);
    }
    fs::remove_all(home.parent_path());
}
BENCHMARK(BM_ClientQuitAfterTerm)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareIdle(benchmark::State& state) {
    const fs::path folder = bench_child::Scratch("idle", "bare");
    MeasureIdle(state, std::string(QN_BENCH_BINARY_DIR) + "/bare_first_frame", {"--idle"}, folder);
}
BENCHMARK(BM_BareIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
