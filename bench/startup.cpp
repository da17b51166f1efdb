// Start-up to the first drawn frame: the client in a copy of the demo folder, quitting after its
// first frame, against a bare SDL+GL+mixer program doing the same set-up and drawing one quad.
// Each iteration is one process, timed from its start to the line it prints once the frame is on
// screen; its whole run to the exit, peak resident memory and processor time are reported beside it.
// A warm start reuses one home (settings and shader cache) that an untimed run filled first; a cold
// start has a new, empty home every time. Both programs get the same.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using bench_child::Child;

struct Run {
    bool ok = false;
    double seconds = 0;
    double exitSeconds = 0;
    double peakMiB = 0;
    double cpuSeconds = 0;  // of all its threads, which a busy machine does not inflate
};

Run TimeFirstFrame(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
                   const fs::path& home) {
    Child child(program, args, folder, home);
    Run run;
    if (!child.Started()) return run;
    const bool seen = child.WaitForOutput("first frame");
    run.seconds = child.SecondsSinceStart();
    const Child::Exit exit = child.Finish(0);
    run.exitSeconds = child.SecondsSinceStart();
    run.peakMiB = exit.peakMiB;
    run.cpuSeconds = exit.cpuSeconds;
    run.ok = seen && exit.clean;
    return run;
}

void TimeRuns(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
              const fs::path& folder) {
    const bool cold = state.range(0) != 0;
    const fs::path homes = bench_child::Scratch("startup", "homes");
    int fresh = 0;
    const auto home = [&] {
        const fs::path path = homes / std::to_string(cold ? ++fresh : 0);
        fs::create_directories(path / "cache");
        return path;
    };
    // The first run of a program pays for loading it from disk; it is left out either way.
    if (!TimeFirstFrame(program, args, folder, home()).ok)
        return state.SkipWithError("the program did not report a first frame");
    double peak = 0, cpu = 0, exit = 0;
    for (auto _ : state) {
        const Run run = TimeFirstFrame(program, args, folder, home());
        if (!run.ok) return state.SkipWithError("the program did not report a first frame");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMiB);
        cpu += run.cpuSeconds;
        exit += run.exitSeconds;
    }
    state.counters["peak_MiB"] = peak;
    state.counters["cpu_ms"] = cpu * 1000 / double(state.iterations());
    state.counters["exit_ms"] = exit * 1000 / double(state.iterations());
    fs::remove_all(homes);
}

void BM_ClientFirstFrame(benchmark::State& state) {
    const fs::path game = bench_child::Scratch("startup", "game");
    fs::copy(QN_DEMO_DIR, game, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    TimeRuns(state, std::string(QN_BENCH_BINARY_DIR) + "/quarnell", {"--quit-after-first-frame"}, game);
    fs::remove_all(game.parent_path());
}
BENCHMARK(BM_ClientFirstFrame)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BareFirstFrame(benchmark::State& state) {
    const fs::path folder = bench_child::Scratch("startup", "bare");
    TimeRuns(state, std::string(QN_BENCH_BINARY_DIR) + "/bare_first_frame", {}, folder);
    fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_BareFirstFrame)->ArgName("cold")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
