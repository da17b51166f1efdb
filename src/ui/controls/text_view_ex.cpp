// The rich text viewer: a quest text cut into words and tagged pieces, laid out in lines of its own,
// glued where the text had no blank, and scrolled by whole lines.
#include <algorithm>
#include <string_view>

#include "ui/controls/control_messages.h"
#include "ui/controls/rich_string.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_viewer.h"
#include "ui/text_markup.h"

namespace {

// Turns a tagged text into child pieces and shows them as lines. SetRichText drops the old pieces,
// sends the plain parts through AddPlainPart and SplitWords, and adds each tagged part as one
// piece. LayOut then groups the pieces into m_pieceLines by width, and OnDraw places and shows
// them from m_firstRow on. m_pieceLines holds the same pointers as m_pieces, so the two have to be
// emptied together.
constexpr int kRichRowHeight = 21;
// LayOut and OnDraw both add kRichGap after a piece, so they must go on sharing one value or the
// drawn lines will not match the measured ones.
constexpr int kRichGap = 5, kRichRightMargin = 15, kRichTop = 7, kRichIconRaise = 7;
constexpr int kRichStartSize = 100;
constexpr std::string_view kRichPieceEnd = "<\\end>";
// Typed line ends arrive as "\r\n": a return is a blank like any other.
constexpr std::string_view kRichWordCuts = " \t\r\n";

}  // namespace

void UITextViewEX::Setup(int x, int y, int w, int h, int transparent) {
    UITextViewer::Setup(x, y, w, h, transparent);
    // Replaces the 18 that the base constructor set. OnDraw steps down by this value for each
    // line.
    m_rowHeight = kRichRowHeight;
}

void UITextViewEX::DropPieces() {
    for (UIString* piece : m_pieces) RemoveChild(piece);
    m_pieces.clear();
    m_pieceLines.clear();
}

void UITextViewEX::Clear() {
    DropPieces();
    UITextViewer::Clear();
    Invalidate();
}

void UITextViewEX::AddPiece(UIString* piece) {
    // A new piece has no place yet, so it stays hidden until OnDraw moves it.
    piece->SetShow(0);
    AddChild(piece);
    m_pieces.push_back(piece);
}

int UITextViewEX::SplitWords(const std::string& text, int glue, int r, int g, int b) {
    const std::string_view words = TrimRichText(text, kRichBlanks);
    for (size_t at = 0; at < words.size();) {
        const size_t cut = std::min(words.find_first_of(kRichWordCuts, at), words.size());
        // A line feed becomes a piece of its own that later forces a new line, while other blanks
        // give an empty word and are skipped. So "a\r\nb" yields the pieces "a", "\n" and "b".
        const bool lineFeed = cut == at && words[at] == '\n';
        const std::string word(lineFeed ? std::string_view("\n") : words.substr(at, cut - at));
        at = cut == at ? at + 1 : cut;
        if (word.empty()) continue;
        auto* piece = new UIString;
        piece->SetText(kRichStartSize, kRichStartSize, word.c_str());
        piece->m_isGlued = glue;
        piece->m_colorR = r, piece->m_colorG = g, piece->m_colorB = b;
        // Only the first word can touch what came before; the later ones had a blank in front of
        // them.
        glue = 0;
        AddPiece(piece);
    }
    // A text of blanks alone adds no piece and hands the glue back unused, for the next run to
    // take.
    return glue;
}

void UITextViewEX::AddPlainPart(const std::string& part, int glue) {
    const char* p = part.c_str();
    const char* end = p + part.size();
    while (p < end) {
        const char* code = FindColorCode(p, end);
        // Text ahead of a colour code is black. In "ab^FF0000cd^000000ef" the words ab and ef are
        // black, and cd has the first code's colour.
        if (code > p) glue = SplitWords(std::string(p, code), glue, 0, 0, 0);
        if (code == end) break;
        int colour = 0;
        const char* run = ParseColorCode(code, &colour);
        // The closing code only ends the run; its own colour is not used.
        const char* close = FindColorCode(run, end);
        glue =
            SplitWords(std::string(run, close), glue, colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
        p = close == end ? end : ParseColorCode(close, &colour);
    }
}

void UITextViewEX::SetRichText(const char* text) {
    DropPieces();
    const std::string_view all(text ? text : "");
    // The bound includes the size, so a text that ends in an end mark makes one last pass with an
    // empty plain part and then stops.
    for (size_t at = 0; at <= all.size();) {
        const size_t open = all.find('<', at);
        const std::string_view plain = all.substr(at, open == std::string_view::npos ? open : open - at);
        // Has to be decided before the trim below removes the evidence. After a tagged piece, ",
        // then" glues its comma to the piece, while " then" keeps the gap.
        const int glue = !plain.empty() && kRichBlanks.find(plain[0]) == std::string_view::npos ? 1 : 0;
        AddPlainPart(std::string(TrimRichText(plain, kRichBlanks)), glue);
        if (open == std::string_view::npos) break;
        // A piece without its end mark runs to the end of the text.
        const size_t close = all.find(kRichPieceEnd, open);
        auto* piece = new UIString;
        // The piece's text keeps its opening tag and leaves out the end mark.
        piece->SetText(
            kRichStartSize, kRichStartSize,
            std::string(all.substr(open, close == std::string_view::npos ? close : close - open)).c_str());
        AddPiece(piece);
        if (close == std::string_view::npos) break;
        at = close + kRichPieceEnd.size();
    }
    // Lines come first, because UpdateScrollBar counts them.
    LayOut();
    UpdateScrollBar();
    Invalidate();
}

void UITextViewEX::LayOut() {
    m_pieceLines.clear();
    std::vector<UIString*> line;
    int width = 0;
    for (UIString* piece : m_pieces) {
        width += piece->m_w + kRichGap;
        // With m_w at 200 a line holds up to 185 pixels, gaps included: pieces 60 wide reach 65,
        // 130 and 195, so the third starts a new line. Glued pieces are measured with their full
        // gap too.
        if (m_w < width + kRichRightMargin || piece->IsLineBreak()) {
            // The check avoids an empty line when the very first piece is too wide or is a line
            // break. An overlong piece gets a line to itself.
            if (!line.empty()) m_pieceLines.push_back(std::move(line));
            // The vector may just have been moved from, so it is cleared to a known state before
            // reuse.
            line.clear();
            width = piece->IsLineBreak() ? 0 : piece->m_w + kRichGap;
        }
        line.push_back(piece);
    }
    if (!line.empty()) m_pieceLines.push_back(std::move(line));
}

void UITextViewEX::OnDraw() {
    ClearBackground();
    int y = kRichTop;
    for (size_t index = 0; index < m_pieceLines.size(); ++index) {
        if (int(index) < m_firstRow) {
            // Pieces are child windows, so those scrolled off the top must be hidden explicitly.
            for (UIString* piece : m_pieceLines[index]) piece->SetShow(0);
            continue;
        }
        int x = 0;
        for (UIString* piece : m_pieceLines[index]) {
            if (piece->IsLineBreak()) continue;
            piece->SetShow(1);
            // Takes back the gap of the piece before: after one 30 wide, x is 35 and the glued
            // piece goes to 30. At the start of a line x stays 0.
            if (piece->m_isGlued) x = std::max(x - kRichGap, 0);
            piece->Move(x, piece->HasIcon() ? y - kRichIconRaise : y);
            x += piece->m_w + kRichGap;
        }
        // A line that holds only a line break still takes its height, which gives a blank row.
        y += m_rowHeight;
    }
    UpdateScrollBar();
}

void UITextViewEX::UpdateScrollBar() {
    const int rows = VisibleRows(), count = int(m_pieceLines.size());
    // True only when there are more lines than visible rows. It is set even when there is no
    // scroll bar to update.
    m_barShown = count - rows >= 0 && rows != count;
    const int maximum = m_barShown ? count - rows + m_reservedRows : 0;
    if (!m_vScroll) return;
    m_vScroll->SetRange(maximum, rows, count);
    m_vScroll->Invalidate();
    // Clamped after the new range is set, so a shorter text does not leave the position past its
    // end.
    m_vScroll->SetPos(std::min(m_vScroll->GetPos(), maximum));
}

int UITextViewEX::ScrollTo(int first) {
    // The limit matches the maximum that UpdateScrollBar gives a shown bar.
    return ScrollViewRows(*this, m_vScroll, m_firstRow, first,
                          int(m_pieceLines.size()) + m_reservedRows - VisibleRows(), m_transparent != 0);
}

int UITextViewEX::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        // Despite the message's name, the text replaces what was there.
        case kCtlAppendText: SetRichText(reinterpret_cast<const char*>(val1)); return 0;
        case kCtlScrollV: return ScrollTo(m_firstRow + int(val1));
        // A page moves one line less than the visible rows, so with 8 visible it moves 7 and one
        // line stays in sight.
        case kCtlPageUpV: return ScrollTo(m_firstRow - VisibleRows() + 1);
        case kCtlPageDownV: return ScrollTo(m_firstRow + VisibleRows() - 1);
        default: return UITextViewer::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
