// Adding chat lines with their records to a chat history box next to pushing the same strings into a
// bare vector: 10,000 lines of mixed lengths, each run on a fresh box, so the line and record limits
// and their halving (with the rebuild of the lines from the kept records) are part of what is timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/controls/chat_his_box.h"

namespace {

constexpr int kChatBenchLines = 10000;

std::vector<std::string> ChatBenchTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < kChatBenchLines; ++i)
        texts.push_back("Player" + std::to_string(i % 37) + " : " + std::string(size_t(10 + i % 70), 'a'));
    return texts;
}

void BM_ChatHisBoxAddLines(benchmark::State& state) {
    const std::vector<std::string> texts = ChatBenchTexts();
    for (auto _ : state) {
        UIChatHisBox box;
        box.Create(0, 0, 300, 140, 1);
        for (const std::string& text : texts) {
            box.AddRecord(text, 0x00FFFF, "");
            box.AddWrappedText(text, 0x00FFFF, "");
        }
        benchmark::DoNotOptimize(box.m_rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kChatBenchLines);
}

void BM_BareVectorPush(benchmark::State& state) {
    const std::vector<std::string> texts = ChatBenchTexts();
    for (auto _ : state) {
        std::vector<std::string> lines;
        for (const std::string& text : texts) lines.push_back(text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * kChatBenchLines);
}

}  // namespace

BENCHMARK(BM_ChatHisBoxAddLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareVectorPush)->Unit(benchmark::kMillisecond);
