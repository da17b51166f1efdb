// Starting and awaiting the whole client for the smoke tests.
#include "client_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "platform/clock.h"
#include "support/test_env.h"

extern char** environ;

namespace fs = std::filesystem;

namespace smoke {
namespace {

// Each running client's log file, checked once it has ended.
std::map<pid_t, fs::path> g_clientLogs;

// A file the client asked for and did not find raises a box that holds up the game: the demo must hold
// every file its roads ask for, so whatever road a test plays fails on one.
void ExpectNoMissingFiles(const fs::path& logFile) {
    std::istringstream lines(testing_support::ReadFile(logFile));
    std::string missing;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Cannot find File") != std::string::npos ||
            line.find("Can't find file") != std::string::npos)
            missing += line + "\n";
    EXPECT_TRUE(missing.empty()) << "the client asked for files the game folder lacks:\n" << missing;
}

}  // namespace

void CopyDemoFolder(const std::string& game) {
    fs::copy(std::getenv("QN_DEMO_DIR"), game, fs::copy_options::recursive);
    // Earlier runs in the demo folder leave the folders this run must make itself.
    fs::remove_all(fs::path(game) / "Replay");
    fs::remove_all(fs::path(game) / "savedata");
    fs::remove_all(fs::path(game) / "ScreenShot");
}

pid_t StartClient(const std::string& game, const std::string& home, const std::string& errorFile,
                  const std::vector<std::string>& args, bool permissionsHold) {
    const std::string program = std::string(std::getenv("QN_BINARY_DIR")) + "/quarnell";
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                    "XDG_CONFIG_HOME=" + home, "XDG_STATE_HOME=" + home, "HOME=" + home};
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* options = std::getenv(name)) env.push_back(std::string(name) + "=" + options);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words;
    // The superuser's program keeps no ability to pass over file permissions.
    if (permissionsHold && ::geteuid() == 0)
        words = {"/usr/bin/setpriv", "--inh-caps=-all",
                 "--bounding-set=-dac_override,-dac_read_search,-fowner"};
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const fs::path previous = fs::current_path();
    fs::current_path(game);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    fs::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return 0;
    g_clientLogs[pid] = fs::path(home) / "quarnell" / "quarnell.log";
    return pid;
}

bool WaitForExit(pid_t pid, int ms, int& status) {
    const uint32_t start = platform::NowMs();
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (const auto log = g_clientLogs.find(pid); log != g_clientLogs.end()) {
                ExpectNoMissingFiles(log->second);
                g_clientLogs.erase(log);
            }
            return true;
        }
        if (platform::NowMs() - start >= static_cast<uint32_t>(ms)) return false;
        platform::SleepMs(10);
    }
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace smoke
