// Keeping a chat log of 10,000 lines. The pair: both append each line with its end mark to the same
// fresh file in a private temporary folder, opening and closing the file for every line so that a
// line written is kept whatever becomes of the next; the game mode's log against bare open, write
// and close calls.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "game/chat_log_file.h"
#include "game/game_mode.h"
#include "support/common/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ChatLogBenchLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("Player" + std::to_string(i % 37) + " : " + std::string(size_t(10 + i % 70), 'a'));
    return lines;
}

const std::string& BenchFolder() {
    static const testing_support::TempDir scratch("bench-chat-log");
    static const std::string folder = scratch / "log";
    return folder;
}

// The log's folder made afresh, with every account allowed to keep a log.
void PrepareChatLogFolder() {
    fs::remove_all(BenchFolder());
    fs::create_directories(BenchFolder());
    CContextOwners& owners = g_clientContext.Owners();
    owners.isAdminAid = [](uint32_t) { return true; };
    owners.getProgramFolder = &BenchFolder;
}

// The log's path is in the game's form, with backslashes, which the file layer turns as this does.
void AppendBare(std::string path, const std::string& line) {
    std::replace(path.begin(), path.end(), '\\', '/');
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return;
    std::string record = line;
    record.push_back('\0');
    record += "\r\n";
    benchmark::DoNotOptimize(write(file, record.data(), record.size()));
    close(file);
}

// Times writing every line with write(game, line) on a freshly opened log.
template <typename WriteLine>
void RunChatLogBench(benchmark::State& state, WriteLine write) {
    const std::vector<std::string> lines = ChatLogBenchLines(static_cast<int>(state.range(0)));
    CGameMode game;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareChatLogFolder();
        OpenChatLogFile(game);
        state.ResumeTiming();
        for (const std::string& line : lines) write(game, line);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(BenchFolder());
}

void BM_WriteChatLog(benchmark::State& state) {
    RunChatLogBench(state,
                    [](CGameMode& game, const std::string& line) { WriteChatLog(game, line.c_str()); });
}

void BM_WriteChatLogBare(benchmark::State& state) {
    RunChatLogBench(state, [](CGameMode&, const std::string& line) { AppendBare(GetChatLogPath(), line); });
}

}  // namespace

BENCHMARK(BM_WriteChatLog)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteChatLogBare)->Arg(10000)->Unit(benchmark::kMillisecond);
