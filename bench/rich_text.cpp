// A 5 KB quest text set into the rich viewer beside the same text appended to the plain viewer: the
// rich viewer makes a control per word and measures each, and this shows what that costs.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"

namespace {

constexpr size_t kRichBenchBytes = 5 * 1024;

std::string QuestText() {
    const char* parts[] = {"Bring ",
                           "<image=\"501\">Red Potion<\\end> ",
                           "to the ",
                           "<link=\"Pebblet\">Pebblet<\\end> ",
                           "near the ^0000FFsouth gate^000000 ",
                           "and speak with the guard again.\r\n",
                           "<color= 008000 >Reward<\\end>: experience and ",
                           "\xB0\xA1\xB3\xAA\xB4\xD9 coins. "};
    std::string text;
    for (size_t i = 0; text.size() < kRichBenchBytes; ++i) text += parts[i % 8];
    return text;
}

// Clears the viewer and gives it the whole text with message 29, once per iteration.
void FeedQuestText(benchmark::State& state, UITextViewer& viewer, int returnsBreak) {
    viewer.Setup(0, 0, 270, 180, 1);
    const std::string text = QuestText();
    for (auto _ : state) {
        viewer.Clear();
        viewer.SendMsg(nullptr, kCtlAppendText, intptr_t(text.c_str()), 0, returnsBreak, 0);
        benchmark::ClobberMemory();
    }
}

void BM_SetRichQuestText(benchmark::State& state) {
    UITextViewEX viewer;
    FeedQuestText(state, viewer, 0);
    state.counters["pieces"] = double(viewer.m_pieces.size());
}

void BM_AppendPlainQuestText(benchmark::State& state) {
    UITextViewer viewer;
    FeedQuestText(state, viewer, 1);
    state.counters["rows"] = double(viewer.m_rows.size());
}

}  // namespace

BENCHMARK(BM_SetRichQuestText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendPlainQuestText)->Unit(benchmark::kMicrosecond);
