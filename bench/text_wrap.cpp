// Wrapping 240 chat lines (colour codes and double-byte characters among them) to a chat box's
// width: WrapTextToWidth beside the textbook greedy wrap of the same lines to the same width in the
// same font, which gives the same lines (checked before timing).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/textbook_wrap.h"
#include "ui/window.h"

namespace {

// Times two wraps of one fixed set of lines, with a UIWindow measuring the text for both.
// ChatLines has no random part, so the two benchmarks work on equal input. The textbook side first
// runs both wraps once and stops with an error if a single line differs, so a time it reports
// stands for equal results.
constexpr int kLines = 240, kWidth = 280;

std::vector<std::string> ChatLines() {
    const char* words[] = {
        "hello",        "^FF0000party", "\xB0\xA1\xB3\xAA\xB4\xD9", "meet",    "at",     "the",
        "^00FF00south", "gate",         "\xC7\xD1\xB1\xB9\xBE\xEE", "tonight", "please", "bring"};
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) {
        std::string line = "Player" + std::to_string(i) + " : ";
        for (int w = 0; w < 8 + i % 9; ++w) line += std::string(words[(i + w * 5) % 12]) + " ";
        lines.push_back(line);
    }
    return lines;
}

void BM_WrapChatLines(benchmark::State& state) {
    UIWindow window;
    window.Create(kWidth, 40);
    const std::vector<std::string> lines = ChatLines();
    std::vector<std::string> wrapped;
    for (auto _ : state) {
        wrapped.clear();
        for (const std::string& line : lines) window.WrapTextToWidth(line.c_str(), wrapped, kWidth);
        benchmark::DoNotOptimize(wrapped.data());
    }
    state.counters["lines_out"] = double(wrapped.size());
}

void BM_TextbookWrapChatLines(benchmark::State& state) {
    UIWindow window;
    window.Create(kWidth, 40);
    const std::vector<std::string> lines = ChatLines();
    std::vector<std::string> wrapped, expected;
    for (const std::string& line : lines) window.WrapTextToWidth(line.c_str(), expected, kWidth);
    TextbookWrap wrap(window);
    for (const std::string& line : lines) wrap.Wrap(line, wrapped, kWidth);
    if (wrapped != expected) return state.SkipWithError("the textbook wrap gives other lines");
    for (auto _ : state) {
        wrapped.clear();
        // A new wrap each iteration, so its width tables start empty and filling them is part of
        // the time.
        TextbookWrap fresh(window);
        for (const std::string& line : lines) fresh.Wrap(line, wrapped, kWidth);
        benchmark::DoNotOptimize(wrapped.data());
    }
    state.counters["lines_out"] = double(wrapped.size());
}

}  // namespace

BENCHMARK(BM_WrapChatLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookWrapChatLines)->Unit(benchmark::kMicrosecond);
