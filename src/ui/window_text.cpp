// A window's text output and measures: plain, right-aligned, shadowed, outlined, doubled, vertical
// and caret-coded text, drawn and measured through a font context bound to the window's surface.
#include <algorithm>
#include <cstring>
#include <string>

#include "render/dc.h"
#include "render/font_dc.h"
#include "ui/text_markup.h"
#include "ui/ui_text_port.h"
#include "ui/window.h"
#include "ui/window_font.h"

namespace {

// Draws and measures text through a short-lived CFontDC that BindWindowFont ties to the window's
// m_dc; when binding fails, drawing does nothing and measuring returns 0. The right-aligned,
// shadowed and doubled forms are built from TextOut calls, while the outlined, vertical and
// colour-coded forms keep one bound font for all their pieces. Vertical drawing and vertical
// measuring step through the characters in the same way and must stay in step.
constexpr char kBlackCode[] = "^000000";
constexpr int kCodeFace = 0, kCodeHeight = 12;

// A length of zero or less means the whole terminated string. A positive length is used as given,
// without looking for the terminator.
int WholeLength(const char* text, int len) { return len > 0 ? len : int(std::strlen(text)); }

void Draw(CFontDC& font, int x, int y, const char* text, int length, uint32_t colour) {
    font.SetTextColor(colour);
    font.TextOutTagged(x, y, text, length);
}

// Where the characters of a vertical text start: after its pipe colour code when it has one.
int VerticalStart(const char* text, int length) {
    // FindCharsetTag returns the length when there is no tag. A tag at 0 gives a start of 3, and
    // anything ahead of a later tag is skipped with it.
    const int tag = FindCharsetTag(text, length);
    return tag < length ? tag + 3 : 0;
}

void DrawOutlinedText(CFontDC& font, int x, int y, const char* text, int length, uint32_t colour,
                      uint32_t outline) {
    const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // The four shifted copies go first; drawn after the text, they would cover its edges.
    for (const auto& step : around) Draw(font, x + step[0], y + step[1], text, length, outline);
    Draw(font, x, y, text, length, colour);
}

// One character per row from (x, y), each centred in the column of the widest; drawChar(x, y, the
// character, its length) draws one.
template <typename DrawChar>
void EachVerticalTextChar(CFontDC& font, int x, int y, const char* text, int len, DrawChar drawChar) {
    const std::string_view whole(text, size_t(WholeLength(text, len)));
    const size_t start = size_t(VerticalStart(text, int(whole.size())));
    int column = 0;
    // The widest character has to be known before the first one can be centred, hence a separate
    // measuring pass. CharNext gives the offset after a whole character, so multi-byte ones are
    // never split.
    for (size_t at = start; at < whole.size(); at = g_uiText.CharNext(whole, at))
        column =
            std::max(column, int(FontExtent(font, text + at, int(g_uiText.CharNext(whole, at) - at)).cx));
    for (size_t at = start; at < whole.size();) {
        const size_t next = g_uiText.CharNext(whole, at);
        const platform::gdi::Size size = FontExtent(font, text + at, int(next - at));
        // In a column 12 wide, a character 6 wide moves right by 3.
        drawChar(x + (column - size.cx) / 2, y, text + at, int(next - at));
        y += size.cy;
        at = next;
    }
}

}  // namespace

// Must succeed before the font is used to draw or measure: it attaches the surface, selects the
// face and reports whether a device handle came out of it.
bool BindWindowFont(CFontDC& font, CDC* dc, int face, int height, int weight) {
    if (!dc) return false;
    font.Attach(dc);
    font.SelectFont(face, height, weight);
    return font.GetHDC() != nullptr;
}

platform::gdi::Size FontExtent(CFontDC& font, const char* text, int length) {
    platform::gdi::Size size;
    font.GetTextExtentOneTag(text, length, &size);
    return size;
}

void UIWindow::TextOut(int x, int y, const char* text, int len, int face, int height, uint32_t colour) {
    CFontDC font;
    if (!text || !BindWindowFont(font, m_dc, face, height, 0)) return;
    Draw(font, x, y, text, WholeLength(text, len), colour);
}

// Here x is the right end: a whole text 40 pixels wide at x 200 starts at 160.
void UIWindow::TextOutRight(int x, int y, const char* text, int len, int face, int height, uint32_t colour) {
    if (!text) return;
    TextOut(x - GetTextWidth(text, 0, face, height, 0), y, text, len, face, height, colour);
}

// The shadow lies one pixel right and down and is drawn first, so the text covers it.
void UIWindow::TextOutWithShadow(int x, int y, const char* text, int len, uint32_t colour, uint32_t shadow,
                                 int face, int height) {
    TextOut(x + 1, y + 1, text, len, face, height, shadow);
    TextOut(x, y, text, len, face, height, colour);
}

void UIWindow::TextOutWithOutline(int x, int y, const char* text, int len, uint32_t colour, uint32_t outline,
                                  int face, int height, int weight) {
    CFontDC font;
    if (!text || !BindWindowFont(font, m_dc, face, height, weight)) return;
    DrawOutlinedText(font, x, y, text, WholeLength(text, len), colour, outline);
}

void UIWindow::TextOutDouble(int x, int y, const char* text, uint32_t colour1, uint32_t colour2, int len,
                             int face, int height) {
    // The second colour lands one pixel to the left and on top, leaving the first visible mainly
    // along the right side of the strokes.
    TextOut(x, y, text, len, face, height, colour1);
    TextOut(x - 1, y, text, len, face, height, colour2);
}

// The name balloon's column is measured one character per row, so the outlined text is laid out so.
void UIWindow::TextOutVerticalOutline(int x, int y, const char* text, int len, uint32_t colour,
                                      uint32_t outline, int face, int height, int weight) {
    CFontDC font;
    if (!text || !BindWindowFont(font, m_dc, face, height, weight)) return;
    EachVerticalTextChar(font, x, y, text, len, [&](int cx, int cy, const char* c, int n) {
        DrawOutlinedText(font, cx, cy, c, n, colour, outline);
    });
}

void UIWindow::TextOutVertical(int x, int y, const char* text, int len, int face, int height,
                               uint32_t colour) {
    CFontDC font;
    if (!text || !BindWindowFont(font, m_dc, face, height, 0)) return;
    EachVerticalTextChar(font, x, y, text, len,
                         [&](int cx, int cy, const char* c, int n) { Draw(font, cx, cy, c, n, colour); });
}

// The colour is both input and output: on entry it paints the text before the first code, and on
// return it holds the last code read, so a caller can carry it into the next line.
void UIWindow::TextOutEx(int x, int y, const char* text, int len, int* colour, int face, int height) {
    CFontDC font;
    if (!text || !colour || !BindWindowFont(font, m_dc, face, height, 0)) return;
    const int length = WholeLength(text, len);
    const char* end = text + length;
    const int tag = FindCharsetTag(text, length);
    // Pieces are output separately, so the three-byte charset tag is put in front of each one;
    // otherwise only the piece containing it would have it.
    const std::string prefix = tag < length ? std::string(text + tag, 3) : std::string();
    std::string piece;
    for (const char* p = text; p < end;) {
        // Only a whole code counts: a "^" cut short by the end is text like any other.
        if (IsColourCode(p, end)) p = ParseColorCode(p, colour);
        // For "ab^FF0000cd" the first round draws "ab" in the incoming colour, and the second
        // reads the code and draws "cd" right after it.
        const char* next = FindColorCode(p, end);
        // Nothing lies between two adjoining codes, or after a final one; the next round reads the
        // next code or ends the loop.
        if (next == p) continue;
        piece.assign(prefix).append(p, next);
        Draw(font, x, y, piece.c_str(), int(piece.size()), uint32_t(*colour));
        // The advance is measured without the added prefix.
        x += FontExtent(font, p, int(next - p)).cx;
        p = next;
    }
}

int UIWindow::GetTextWidth(const char* text, int len, int face, int height, int weight) {
    CFontDC font;
    // Zero stands for null or empty text as well as for a font that could not be bound, so callers
    // cannot tell these apart.
    if (!text || !*text || !BindWindowFont(font, m_dc, face, height, weight)) return 0;
    return FontExtent(font, text, WholeLength(text, len)).cx;
}

int UIWindow::GetTextHeight(const char* text, int len, int face, int height, int weight) {
    CFontDC font;
    if (!text || !*text || !BindWindowFont(font, m_dc, face, height, weight)) return 0;
    return FontExtent(font, text, WholeLength(text, len)).cy;
}

int UIWindow::GetVerticalTextHeight(const char* text, int len, int face, int height, int weight) {
    CFontDC font;
    if (!text || !*text || !BindWindowFont(font, m_dc, face, height, weight)) return 0;
    const std::string_view whole(text, size_t(WholeLength(text, len)));
    int sum = 0;
    // Adds up the same rows that EachVerticalTextChar draws, each with its own height and without
    // the leading tag.
    for (size_t at = size_t(VerticalStart(text, int(whole.size()))); at < whole.size();) {
        const size_t next = g_uiText.CharNext(whole, at);
        sum += FontExtent(font, text + at, int(next - at)).cy;
        at = next;
    }
    return sum;
}

int UIWindow::GetCodeWidth() { return GetTextWidth(kBlackCode, 0, kCodeFace, kCodeHeight, 0); }

int UIWindow::GetTextWidthLessColorCode(const char* text, int len, int face, int height, int weight) {
    const int width = GetTextWidth(text, len, face, height, weight);
    if (width == 0) return 0;
    const char* end = text + WholeLength(text, len);
    int colour = 0;
    const char* code = FindColorCode(text, end);
    // The full width is returned when there is no code, when the code does not parse, and when the
    // first code is black.
    if (code == end || ParseColorCode(code, &colour) == code || colour == 0) return width;
    // Allows for one opening and one closing code: with a text width of 150 and a code width of 42
    // the result is 150 - 84 + 6 = 72.
    return width - 2 * GetCodeWidth() + 6;
}

bool UIWindow::StartsBlackCode(const char* text, const char* end) {
    // The length test comes first so that the seven-byte comparison cannot read past end.
    return end - text >= std::ptrdiff_t(sizeof kBlackCode - 1) &&
           std::memcmp(text, kBlackCode, sizeof kBlackCode - 1) == 0;
}
