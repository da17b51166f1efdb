// A program started for a whole-process benchmark: its own folder and settings, its output on a
// pipe, and what it cost (wall time, peak memory, processor time of all its threads).
#pragma once
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench_child {

namespace fs = std::filesystem;

inline double NowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A scratch folder of this benchmark process, removed by the caller.
inline fs::path Scratch(const std::string& bench, const std::string& name) {
    const fs::path path =
        fs::temp_directory_path() / ("quarnell-bench-" + bench + "-" + std::to_string(getpid())) / name;
    fs::create_directories(path);
    return path;
}

class Child {
public:
    // Starts program in folder under the offscreen video and dummy audio drivers, with home as its
    // home, settings and cache folder (so a fresh home is a first start with a cold shader cache).
    Child(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
          const fs::path& home) {
        std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "XDG_CONFIG_HOME=" + home.string(), "HOME=" + home.string(),
                                        "XDG_CACHE_HOME=" + (home / "cache").string()};
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> argStore = args;
        argStore.insert(argStore.begin(), program);
        std::vector<char*> argv;
        for (std::string& a : argStore) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        m_start = NowSeconds();
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_out = out[0];
    }
    ~Child() {
        if (m_pid > 0) Finish(SIGKILL);
        if (m_out >= 0) close(m_out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return m_pid > 0; }
    // The files the running program has mapped (its binary, libraries and drivers), from the system.
    std::vector<fs::path> MappedFiles() const {
        std::vector<fs::path> files;
        std::ifstream maps("/proc/" + std::to_string(m_pid) + "/maps");
        for (std::string line; std::getline(maps, line);) {
            const size_t at = line.find(" /");
            if (at == std::string::npos) continue;
            fs::path file = line.substr(at + 1);
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(std::move(file));
        }
        return files;
    }
    double SecondsSinceStart() const { return NowSeconds() - m_start; }

    // Reads the output until text appears; false when it ends or a minute passes first.
    bool WaitForOutput(const std::string& text) {
        pollfd wait{m_out, POLLIN, 0};
        char chunk[256];
        while (m_seen.find(text) == std::string::npos && poll(&wait, 1, 60000) > 0) {
            const ssize_t got = read(m_out, chunk, sizeof chunk);
            if (got <= 0) return false;
            m_seen.append(chunk, static_cast<size_t>(got));
        }
        return m_seen.find(text) != std::string::npos;
    }
    // The output read so far.
    const std::string& Output() const { return m_seen; }

    // The processor seconds all its threads have used so far (user and system).
    double CpuSecondsSoFar() const {
        const std::string path = "/proc/" + std::to_string(m_pid) + "/stat";
        FILE* file = std::fopen(path.c_str(), "r");
        if (!file) return 0;
        char text[1024] = {};
        const size_t got = std::fread(text, 1, sizeof text - 1, file);
        std::fclose(file);
        // The fields after the parenthesised name; utime and stime are the 14th and 15th.
        const std::string stat(text, got);
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) return 0;
        unsigned long long utime = 0, stime = 0;
        if (std::sscanf(stat.c_str() + close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu",
                        &utime, &stime) != 2)
            return 0;
        return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    }

    struct Exit {
        bool clean = false;  // exit status 0
        double peakMiB = 0;
        double cpuSeconds = 0;
        double seconds = 0;  // from the signal (or the call) to the end
    };
    // Sends signal (none for 0) and waits for the end.
    Exit Finish(int signal) {
        Exit exit;
        if (m_pid <= 0) return exit;
        const double from = NowSeconds();
        if (signal) kill(m_pid, signal);
        int status = 0;
        rusage usage{};
        wait4(m_pid, &status, 0, &usage);
        exit.seconds = NowSeconds() - from;
        m_pid = 0;
        exit.clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        exit.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        exit.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                          double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        return exit;
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
    double m_start = 0;
    std::string m_seen;
};

}  // namespace bench_child
