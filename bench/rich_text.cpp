// A 5 KB quest text set into the rich viewer, beside a textbook rich-text layout of the same text in
// the same font and width. Both cut the text into words at blanks (coloured by their colour codes,
// glued where no blank stood before them) and into tagged pieces (an item's icon, a monster link, a
// colour), measure each piece's width and height, and lay the pieces out in lines of the viewer's
// width; they end with the same lines (checked before timing). The viewer makes a hidden control of
// each piece; the textbook keeps plain records. Each piece is drawn in a surface of its own, made at
// the start size of 100 x 100 and made again at the piece's size, both in the key colour, so the
// textbook clears a start surface (one, used again for every piece) and gives each record a pixel
// vector of its size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/control_messages.h"
#include "ui/controls/rich_string.h"
#include "ui/controls/text_viewer.h"
#include "ui/text_markup.h"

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

void BM_SetRichQuestText(benchmark::State& state) {
    UITextViewEX viewer;
    viewer.Setup(0, 0, 270, 180, 1);
    const std::string text = QuestText();
    for (auto _ : state) {
        viewer.Clear();
        viewer.SendMsg(nullptr, kCtlAppendText, intptr_t(text.c_str()), 0, 0, 0);
        benchmark::ClobberMemory();
    }
    state.counters["pieces"] = double(viewer.m_pieces.size());
}

// The textbook's pieces: a word or a tagged piece, with its colour, tag values, size and surface.
struct RichPiece {
    std::string text, image, link;
    uint32_t colour = 0;
    bool glued = false, lineBreak = false;
    int w = 0, h = 0;
    std::vector<uint32_t> surface;
};
constexpr int kRichStartSize = 100;
constexpr uint32_t kKeyColour = 0xFFFF00FF;

class TextbookRichText {
public:
    TextbookRichText(UIWindow& font, int width) : m_font(font), m_width(width) {}

    void Set(std::string_view all) {
        m_pieces.clear();
        for (size_t at = 0; at <= all.size();) {
            const size_t open = all.find('<', at);
            const std::string_view plain = all.substr(at, open == std::string_view::npos ? open : open - at);
            const bool glue = !plain.empty() && kRichBlanks.find(plain[0]) == std::string_view::npos;
            AddPlain(TrimRichText(plain, kRichBlanks), glue);
            if (open == std::string_view::npos) break;
            const size_t close = all.find("<\\end>", open);
            AddTagged(all.substr(open, close == std::string_view::npos ? close : close - open));
            if (close == std::string_view::npos) break;
            at = close + 6;
        }
        LayOut();
    }
    // The words of each line, glued or not, for the check against the viewer.
    std::vector<std::vector<std::string>> Lines() const {
        std::vector<std::vector<std::string>> lines;
        for (const auto& line : m_lines) {
            std::vector<std::string>& texts = lines.emplace_back();
            for (size_t index : line)
                texts.push_back(m_pieces[index].lineBreak ? "\n" : m_pieces[index].text);
        }
        return lines;
    }

private:
    // Words at blanks; a colour code colours the words up to the next code.
    void AddPlain(std::string_view part, bool glue) {
        const char* end = part.data() + part.size();
        uint32_t colour = 0;
        bool inRun = false;
        for (const char* p = part.data(); p < end;) {
            const char* code = p;
            while (code < end && !IsColourCode(code, end)) ++code;
            glue = AddWords(std::string_view(p, size_t(code - p)), glue, colour);
            if (code == end) break;
            int parsed = 0;
            p = UIWindow::ParseColorCode(code, &parsed);
            inRun = !inRun;
            colour = inRun ? uint32_t(parsed) : 0;
        }
    }
    bool AddWords(std::string_view words, bool glue, uint32_t colour) {
        words = TrimRichText(words, kRichBlanks);
        for (size_t at = 0; at < words.size();) {
            const size_t cut = std::min(words.find_first_of(" \t\r\n", at), words.size());
            const bool lineBreak = cut == at && words[at] == '\n';
            const std::string_view word = lineBreak ? std::string_view("\n") : words.substr(at, cut - at);
            at = cut == at ? at + 1 : cut;
            if (word.empty()) continue;
            RichPiece& piece = m_pieces.emplace_back();
            ClearStartSurface();
            piece.glued = glue;
            piece.colour = colour;
            piece.lineBreak = lineBreak;
            if (lineBreak) {
                piece.w = piece.h = 5;
            } else {
                piece.text = word;
                Measure(piece);
            }
            piece.surface.assign(size_t(piece.w) * size_t(piece.h), kKeyColour);
            glue = false;
        }
        return glue;
    }
    // "<key="value" key= value >text": the tag list, then the text up to the next tag.
    void AddTagged(std::string_view tagged) {
        RichPiece& piece = m_pieces.emplace_back();
        ClearStartSurface();
        const size_t close = tagged.find('>');
        const std::string_view list = tagged.substr(1, close == std::string_view::npos ? close : close - 1);
        piece.text = close == std::string_view::npos ? std::string() : std::string(tagged.substr(close + 1));
        piece.text.resize(std::min(piece.text.size(), piece.text.find('<')));
        for (const std::string_view key : {"image", "link"}) {
            const size_t at = list.find(key);
            if (at == std::string_view::npos) continue;
            const size_t quote = list.find('"', at), end = list.find('"', quote + 1);
            if (end == std::string_view::npos) continue;
            (key == "image" ? piece.image : piece.link) = list.substr(quote + 1, end - quote - 1);
        }
        if (const size_t at = list.find("color="); at != std::string_view::npos) {
            const std::string value(TrimRichText(list.substr(at + 6), kRichBlanks).substr(0, 6));
            piece.colour = uint32_t(std::strtoul(value.c_str(), nullptr, 16));
        }
        Measure(piece);
        if (!piece.image.empty()) piece.w += 24, piece.h = 24;
        piece.surface.assign(size_t(piece.w) * size_t(piece.h), kKeyColour);
    }
    void ClearStartSurface() {
        m_startSurface.assign(size_t(kRichStartSize) * kRichStartSize, kKeyColour);
        benchmark::DoNotOptimize(m_startSurface.data());
    }
    void Measure(RichPiece& piece) {
        const int length = int(piece.text.size());
        piece.w = m_font.GetTextWidth(piece.text.c_str(), length, 0, 12, 0);
        piece.h = m_font.GetTextHeight(piece.text.c_str(), length, 0, 12, 0);
    }
    void LayOut() {
        constexpr int kGap = 5, kRightMargin = 15;
        m_lines.clear();
        std::vector<size_t> line;
        int width = 0;
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            const RichPiece& piece = m_pieces[i];
            width += piece.w + kGap;
            if (m_width < width + kRightMargin || piece.lineBreak) {
                if (!line.empty()) m_lines.push_back(std::move(line));
                line.clear();
                width = piece.lineBreak ? 0 : piece.w + kGap;
            }
            line.push_back(i);
        }
        if (!line.empty()) m_lines.push_back(std::move(line));
    }

    UIWindow& m_font;
    int m_width;
    std::vector<RichPiece> m_pieces;
    std::vector<uint32_t> m_startSurface;
    std::vector<std::vector<size_t>> m_lines;
};

void BM_TextbookRichQuestText(benchmark::State& state) {
    UITextViewEX viewer;
    viewer.Setup(0, 0, 270, 180, 1);
    const std::string text = QuestText();
    viewer.SendMsg(nullptr, kCtlAppendText, intptr_t(text.c_str()), 0, 0, 0);
    std::vector<std::vector<std::string>> expected;
    for (const auto& line : viewer.m_pieceLines) {
        std::vector<std::string>& texts = expected.emplace_back();
        for (const UIString* piece : line) texts.push_back(piece->IsLineBreak() ? "\n" : piece->m_text);
    }
    TextbookRichText check(viewer, viewer.GetWidth());
    check.Set(text);
    if (check.Lines() != expected) return state.SkipWithError("the textbook layout gives other lines");
    for (auto _ : state) {
        TextbookRichText rich(viewer, viewer.GetWidth());
        rich.Set(text);
        benchmark::DoNotOptimize(&rich);
    }
    state.counters["lines"] = double(expected.size());
}

}  // namespace

BENCHMARK(BM_SetRichQuestText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookRichQuestText)->Unit(benchmark::kMicrosecond);
