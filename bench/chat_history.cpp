// Adding chat lines with their records to a chat history box, next to a textbook history doing the
// same: 10,000 lines of mixed lengths, each run on a fresh box. Both keep each line's record (text,
// colour, tag), wrap it to the box's width in its font and keep the wrapped lines, measuring each
// kept line for the widest width (the box's horizontal scroll range needs it), drop the older half
// of the lines or the records at the limit of 240, and rebuild the lines from the kept records when
// the records are halved; they end with the same lines (checked before timing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/textbook_wrap.h"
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

// Plain vectors of records and lines, each halved at the limit, the lines wrapped by the textbook
// wrap in the box's font and to the width its lines get.
class TextbookHistory {
public:
    TextbookHistory(UIWindow& font, int width) : m_font(font), m_wrap(font), m_width(width) {}

    void AddRecord(const std::string& text, uint32_t colour, const std::string& tag) {
        if (m_records.size() >= kLimit) {
            m_records.erase(m_records.begin(), m_records.end() - ptrdiff_t(m_records.size() / 2));
            m_lines.clear();
            m_widest = 0;
            for (const Line& record : m_records) AddWrapped(record.text, record.colour, record.tag);
        }
        m_records.push_back({text, colour, tag});
    }
    void AddWrapped(const std::string& text, uint32_t colour, const std::string& tag) {
        m_wrapped.clear();
        m_wrap.Wrap(text, m_wrapped, m_width);
        for (std::string& piece : m_wrapped) {
            if (m_lines.size() >= kLimit)
                m_lines.erase(m_lines.begin(), m_lines.end() - ptrdiff_t(m_lines.size() / 2));
            m_widest = std::max(m_widest, m_font.GetTextWidth(piece.c_str(), int(piece.size()), 0, 12, 0));
            m_lines.push_back({std::move(piece), colour, tag});
        }
    }
    int Widest() const { return m_widest; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : m_lines) texts.push_back(line.text);
        return texts;
    }

private:
    static constexpr size_t kLimit = 240;
    struct Line {
        std::string text;
        uint32_t colour;
        std::string tag;
    };
    UIWindow& m_font;
    TextbookWrap m_wrap;
    int m_width, m_widest = 0;
    std::vector<Line> m_records, m_lines;
    std::vector<std::string> m_wrapped;
};

void BM_TextbookHistoryAddLines(benchmark::State& state) {
    const std::vector<std::string> texts = ChatBenchTexts();
    UIChatHisBox box;
    box.Create(0, 0, 300, 140, 1);
    for (const std::string& text : texts) {
        box.AddRecord(text, 0x00FFFF, "");
        box.AddWrappedText(text, 0x00FFFF, "");
    }
    // The box's lines leave room for its scroll bar.
    const int width = box.GetWidth() - 16;
    TextbookHistory check(box, width);
    for (const std::string& text : texts) {
        check.AddRecord(text, 0x00FFFF, "");
        check.AddWrapped(text, 0x00FFFF, "");
    }
    if (check.Texts() != box.m_rows || check.Widest() != box.m_widestText)
        return state.SkipWithError("the textbook history keeps other lines");
    for (auto _ : state) {
        TextbookHistory history(box, width);
        for (const std::string& text : texts) {
            history.AddRecord(text, 0x00FFFF, "");
            history.AddWrapped(text, 0x00FFFF, "");
        }
        benchmark::DoNotOptimize(&history);
    }
    state.SetItemsProcessed(state.iterations() * kChatBenchLines);
}

}  // namespace

BENCHMARK(BM_ChatHisBoxAddLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextbookHistoryAddLines)->Unit(benchmark::kMillisecond);
