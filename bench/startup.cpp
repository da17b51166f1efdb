// Start-up to the first drawn frame: the client in a copy of the demo folder, quitting after its
// first frame, against a bare SDL+GL+mixer program doing the same set-up and drawing one quad.
// Each iteration is one process, timed from its start to the line it prints once the frame is on
// screen; its whole run to the exit, peak resident memory and processor time are reported beside it.
// Two choices, both programs getting the same: a kept home (settings and shader cache) that an untimed
// run filled first, or a fresh, empty home every time; and a warm page cache, or one emptied before
// each run of the program's files: its binary and every library and driver it mapped in the untimed
// run, its folder and its home. Pages this benchmark itself has mapped (the libraries it links,
// shared with both programs) stay, as a system's C and C++ libraries stay in a real cold start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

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

// Takes the file's pages out of the page cache, but those some process has mapped.
void Evict(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

void EvictAll(const std::vector<fs::path>& files, const std::vector<fs::path>& folders) {
    for (const fs::path& file : files) Evict(file);
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) Evict(entry.path());
}

// mapped, when given, gets the files the program had mapped at its first frame.
Run TimeFirstFrame(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
                   const fs::path& home, std::vector<fs::path>* mapped = nullptr) {
    Child child(program, args, folder, home);
    Run run;
    if (!child.Started()) return run;
    const bool seen = child.WaitForOutput("first frame");
    run.seconds = child.SecondsSinceStart();
    if (mapped) *mapped = child.MappedFiles();
    const Child::Exit exit = child.Finish(0);
    run.exitSeconds = child.SecondsSinceStart();
    run.peakMiB = exit.peakMiB;
    run.cpuSeconds = exit.cpuSeconds;
    run.ok = seen && exit.clean;
    return run;
}

void TimeRuns(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
              const fs::path& folder) {
    const bool coldCache = state.range(0) != 0, freshHome = state.range(1) != 0;
    const fs::path homes = bench_child::Scratch("startup", "homes");
    int fresh = 0;
    const auto home = [&] {
        const fs::path path = homes / std::to_string(freshHome ? ++fresh : 0);
        fs::create_directories(path / "cache");
        return path;
    };
    // The first run of a program pays for loading it from disk; it is left out either way.
    std::vector<fs::path> mapped;
    if (!TimeFirstFrame(program, args, folder, home(), &mapped).ok)
        return state.SkipWithError("the program did not report a first frame");
    mapped.push_back(program);
    double peak = 0, cpu = 0, exit = 0;
    for (auto _ : state) {
        const fs::path runHome = home();
        if (coldCache) EvictAll(mapped, {folder, runHome});
        const Run run = TimeFirstFrame(program, args, folder, runHome);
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
// Warm with the home kept; cold with the home fresh and kept.
void StartKinds(benchmark::internal::Benchmark* b) {
    b->ArgNames({"cold_cache", "fresh_home"})->Args({0, 0})->Args({1, 1})->Args({1, 0});
}

BENCHMARK(BM_ClientFirstFrame)->Apply(StartKinds)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareFirstFrame(benchmark::State& state) {
    const fs::path folder = bench_child::Scratch("startup", "bare");
    TimeRuns(state, std::string(QN_BENCH_BINARY_DIR) + "/bare_first_frame", {}, folder);
    fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_BareFirstFrame)->Apply(StartKinds)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
