// Keeping a chat log of 10,000 lines: each line appended to the file (the game mode's log) next to
// the same lines written by reading the whole file back, truncating it and writing it out again
// with the line added. Both start each run on a fresh file in a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "game/chat_log_file.h"
#include "game/game_mode.h"
#include "platform/file_io.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ChatLogBenchLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("Player" + std::to_string(i % 37) + " : " + std::string(size_t(10 + i % 70), 'a'));
    return lines;
}

const std::string& BenchFolder() {
    static const std::string folder = (fs::temp_directory_path() / "qn_chat_log_bench").string();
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

void RewriteWithLine(const std::string& path, const std::string& line) {
    std::string contents;
    platform::File in;
    if (in.Open(path, platform::FileMode::Read)) {
        contents.resize(in.Size());
        in.Read(contents.data(), static_cast<uint32_t>(contents.size()));
        in.Close();
    }
    contents += line;
    contents.push_back('\0');
    contents += "\r\n";
    platform::File out;
    if (out.Open(path, platform::FileMode::CreateReadWrite))
        out.Write(contents.data(), static_cast<uint32_t>(contents.size()));
}

// Times writing every line with write(game, line) on a freshly opened log.
template <typename WriteLine>
void RunChatLogBench(benchmark::State& state, WriteLine write) {
    const std::vector<std::string> lines = ChatLogBenchLines(static_cast<int>(state.range(0)));
    CGameMode game;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareChatLogFolder();
        game.OpenChatLogFile();
        state.ResumeTiming();
        for (const std::string& line : lines) write(game, line);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(BenchFolder());
}

void BM_WriteChatLog(benchmark::State& state) {
    RunChatLogBench(state, [](CGameMode& game, const std::string& line) { game.WriteChatLog(line.c_str()); });
}

void BM_WriteChatLogRewrite(benchmark::State& state) {
    RunChatLogBench(state,
                    [](CGameMode&, const std::string& line) { RewriteWithLine(GetChatLogPath(), line); });
}

}  // namespace

BENCHMARK(BM_WriteChatLog)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteChatLogRewrite)->Arg(10000)->Unit(benchmark::kMillisecond);
