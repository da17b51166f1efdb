// Wrapping texts into lines: by byte counts at spaces (with or without item links and colour codes)
// and by pixel widths in the interface's default font. Every wrap ends: a line takes a character at
// least, and characters step as whole double-byte characters.
#include "ui/text_wrap.h"

#include <cstring>
#include <string_view>

#include "data/inventory_item.h"
#include "render/dc.h"
#include "render/font_dc.h"
#include "ui/text_markup.h"
#include "ui/ui_text_port.h"
#include "ui/window.h"
#include "ui/window_font.h"

namespace {

constexpr size_t kCaretCodeLength = 7, kPipeCodeLength = 3;

// The walk shared by the byte wraps: the line start, the last break after spaces and the limit.
struct ByteWalk {
    std::string_view text;
    std::vector<std::string>& lines;
    int maxBytes;
    size_t start = 0, lastBreak = 0, at = 0;
    std::ptrdiff_t limit = 0;

    void NewLine(size_t from) {
        start = lastBreak = from;
        limit = std::ptrdiff_t(from) + maxBytes;
    }
    void Append(size_t end) { lines.emplace_back(text.substr(start, end - start)); }
    // One character, then a run of spaces remembered as the last break.
    void Step() {
        at = g_uiText.CharNext(text, at);
        if (at < text.size() && text[at] == ' ') {
            while (at < text.size() && text[at] == ' ') ++at;
            lastBreak = at;
        }
    }
    // At the limit, the line ends at the last break, or at the walk for a word longer than a line.
    void CutAtLimit() {
        if (std::ptrdiff_t(at) < limit || at >= text.size()) return;
        const size_t end = lastBreak > start ? lastBreak : at;
        Append(end);
        NewLine(end);
    }
    void Finish() {
        if (start < text.size()) Append(text.size());
    }
};

}  // namespace

void PropagatePipeCode(const char* text, std::vector<std::string>& lines, size_t from, bool afterCaretCode) {
    const int length = int(std::strlen(text));
    const int tag = FindCharsetTag(text, length);
    if (tag >= length) return;
    const std::string code(text + tag, kPipeCodeLength);
    for (size_t i = from + 1; i < lines.size(); ++i) {
        std::string& line = lines[i];
        const bool caret = afterCaretCode && IsColourCode(line.data(), line.data() + line.size());
        line.insert(caret ? kCaretCodeLength : 0, code);
    }
}

void WrapText(const char* text, std::vector<std::string>& lines, int maxBytes) {
    if (!text) return;
    const size_t first = lines.size();
    ByteWalk walk{text, lines, maxBytes};
    walk.NewLine(0);
    while (walk.at < walk.text.size()) {
        walk.Step();
        walk.CutAtLimit();
    }
    walk.Finish();
    PropagatePipeCode(text, lines, first, false);
}

void WrapTextWithItemLinks(const char* text, std::vector<std::string>& lines, int maxBytes,
                           bool breakAtReturns) {
    if (!text) return;
    const size_t first = lines.size();
    ByteWalk walk{text, lines, maxBytes};
    const std::string_view& t = walk.text;
    const char* end = text + t.size();
    walk.NewLine(0);
    while (walk.at < t.size()) {
        int consumed = 0, itemId = 0;
        if (breakAtReturns && t[walk.at] == '\r') {
            walk.Append(walk.at);
            while (++walk.at < t.size() && t[walk.at] == '\n') {
            }
            walk.NewLine(walk.at);
            continue;
        }
        if (IsColourCode(text + walk.at, end)) {
            // Codes are not counted toward the line's length.
            walk.at += kCaretCodeLength;
            walk.limit += kCaretCodeLength;
        } else if (ParseItemLink(text + walk.at, end, &consumed, &itemId)) {
            walk.Append(walk.at);
            walk.limit += consumed;
            if (itemId != 0) {
                InventoryItem item;
                item.SetItemId(itemId);
                char name[kItemNamePieceSize];
                lines.emplace_back(name, size_t(item.GetItemName(name)));
            }
            walk.at += size_t(consumed);
            walk.start = walk.lastBreak = walk.at;
            continue;
        } else {
            // A line feed opens the next line.
            if (t[walk.at] == '\n' && walk.at > walk.start) {
                walk.Append(walk.at);
                walk.NewLine(walk.at);
            }
            walk.Step();
        }
        walk.CutAtLimit();
    }
    walk.Finish();
    PropagatePipeCode(text, lines, first, true);
}

void UIWindow::WrapLines(const char* text, std::vector<std::string>& lines, std::vector<bool>* breaks,
                         int width) {
    if (!text || GetTextWidth(text, 0, 0, 12, 0) < 1) return;
    const std::string_view t(text);
    const char* end = text + t.size();
    const bool withCodes = breaks == nullptr;
    const int codeWidth = withCodes ? GetCodeWidth() : 0;
    // A character measured alone has the same width wherever it stands: the font remembers each
    // character's width for every wrap after, and is bound once for the whole walk.
    CFontDC font;
    BindWindowFont(font, m_dc, 0, 12, 0);
    for (size_t start = 0; start < t.size();) {
        size_t at = start;
        int lineWidth = 0;
        bool atReturn = false;
        while (at < t.size()) {
            if (t[at] == '\r') {
                // The line feed after a return belongs to the line, when there is one.
                at += at + 1 < t.size() && t[at + 1] == '\n' ? 2 : 1;
                atReturn = true;
                break;
            }
            int colour = 0;
            if (withCodes && t[at] == '^' &&
                ((ParseColorCode(text + at, &colour) != text + at && colour != 0) ||
                 StartsBlackCode(text + at, end)))
                lineWidth -= codeWidth;
            const size_t next = g_uiText.CharNext(t, at);
            lineWidth += font.CharWidth(text + at, int(next - at));
            // The first character stays even when it alone is too wide, so every line moves on.
            if (lineWidth > width && at > start) break;
            at = next;
        }
        std::string line(t.substr(start, at - start));
        if (withCodes && atReturn) {
            line.erase(line.find('\r'));
            if (line.empty()) line = " ";
        }
        lines.push_back(std::move(line));
        if (breaks) breaks->push_back(atReturn);
        start = at;
    }
}

void UIWindow::WrapTextToWidth(const char* text, std::vector<std::string>& lines, int width) {
    WrapLines(text, lines, nullptr, width);
}

void UIWindow::WrapTextToWidthWithBreaks(const char* text, std::vector<std::string>& lines,
                                         std::vector<bool>& breaks, int width) {
    WrapLines(text, lines, &breaks, width);
}

const char* UIWindow::CutTextToWidth(const char* text, int width, int face, int height, int weight) {
    if (!text || GetTextWidth(text, 0, face, height, weight) <= width) return text;
    const int room = width - GetTextWidth("...", 0, face, height, weight);
    const std::string_view t(text);
    size_t head = 0;
    for (int taken = 0; head < t.size();) {
        const size_t next = g_uiText.CharNext(t, head);
        taken += GetTextWidth(text + head, int(next - head), face, height, weight);
        if (taken > room) break;
        head = next;
    }
    if (head == 0) return text;
    m_cutText.assign(text, head).append("...");
    return m_cutText.c_str();
}
