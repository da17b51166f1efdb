// Start-up to the first drawn frame: the client in a copy of the demo folder, quitting after its
// first frame, against a bare SDL+GL+mixer program doing the same set-up and drawing one quad.
// Each iteration is one process, timed from its start to the line it prints once the frame is on
// screen; the peak resident memory and the processor time of the whole run are reported beside it
// (the processor time includes the shutdown after the frame).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

double NowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Run {
    bool ok = false;
    double seconds = 0;
    double peakMiB = 0;
    double cpuSeconds = 0;  // user and system time of all its threads, which a busy machine does not inflate
};

// Starts program in folder with its output on a pipe; the time runs until "first frame" appears.
Run TimeFirstFrame(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
                   const fs::path& home) {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                    "XDG_CONFIG_HOME=" + home.string(), "HOME=" + home.string()};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore = args;
    argStore.insert(argStore.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const double start = NowSeconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Run run;
    std::string seen;
    if (spawned == 0) {
        pollfd wait{out[0], POLLIN, 0};
        char chunk[256];
        while (seen.find("first frame") == std::string::npos && poll(&wait, 1, 60000) > 0) {
            const ssize_t got = read(out[0], chunk, sizeof chunk);
            if (got <= 0) break;
            seen.append(chunk, static_cast<size_t>(got));
        }
        run.seconds = NowSeconds() - start;
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        run.ok =
            seen.find("first frame") != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    close(out[0]);
    return run;
}

void TimeRuns(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
              const fs::path& folder, const fs::path& home) {
    double peak = 0, cpu = 0;
    for (auto _ : state) {
        const Run run = TimeFirstFrame(program, args, folder, home);
        if (!run.ok) return state.SkipWithError("the program did not report a first frame");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMiB);
        cpu += run.cpuSeconds;
    }
    state.counters["peak_MiB"] = peak;
    state.counters["cpu_ms"] = cpu * 1000 / double(state.iterations());
}

fs::path Scratch(const char* name) {
    const fs::path path =
        fs::temp_directory_path() / ("quarnell-bench-startup-" + std::to_string(getpid())) / name;
    fs::create_directories(path);
    return path;
}

void BM_ClientFirstFrame(benchmark::State& state) {
    const fs::path game = Scratch("game"), home = Scratch("client-home");
    fs::copy(QN_DEMO_DIR, game, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    TimeRuns(state, std::string(QN_BENCH_BINARY_DIR) + "/quarnell", {"--quit-after-first-frame"}, game, home);
    fs::remove_all(game.parent_path());
}
BENCHMARK(BM_ClientFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareFirstFrame(benchmark::State& state) {
    const fs::path folder = Scratch("bare"), home = Scratch("bare-home");
    TimeRuns(state, std::string(QN_BENCH_BINARY_DIR) + "/bare_first_frame", {}, folder, home);
    fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_BareFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
