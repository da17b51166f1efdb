// Caret colour codes, item links and link tags in interface texts; every scan stays inside its text.
#include "ui/text_markup.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "render/font_dc.h"
#include "ui/ui_text_port.h"
#include "ui/window.h"

namespace {

// Recognises mark-up in interface texts and strips it or turns it into records, without keeping
// any state. IsColourCode is the one test behind parsing, finding and stripping colour codes, and
// both strip functions share JoinPiecesBetweenCodes. Tags go through WalkSpans, which cuts a text
// into outside and inside pieces; the callers differ only in what they do with each piece.
constexpr std::string_view kItemLink = "^nItemID^";
constexpr std::string_view kInfo = "<INFO>", kInfoEnd = "</INFO>";
constexpr std::string_view kUrl = "<URL>", kUrlEnd = "</URL>", kNavi = "<NAVI>", kNaviEnd = "</NAVI>";
constexpr size_t kCodeLength = 7;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Walks text by the start tag: each piece before a start tag goes to outside, each span between a
// start tag and its end tag (or the text's end) to inside.
template <class Outside, class Inside>
void WalkSpans(std::string_view text, std::string_view startTag, std::string_view endTag, Outside outside,
               Inside inside) {
    size_t at = 0;
    // Given "a<URL>b</URL>c", outside gets "a", inside "b", outside "c". An end tag without a
    // start tag stays in the outside piece, and a start tag inside a span stays in its body.
    for (size_t start = text.find(startTag); start != std::string_view::npos;
         start = text.find(startTag, at)) {
        outside(text.substr(at, start - at));
        const size_t body = start + startTag.size();
        const size_t end = text.find(endTag, body);
        inside(text.substr(body, end == std::string_view::npos ? std::string_view::npos : end - body));
        // An unclosed span has taken the rest of the text, so no outside piece follows.
        if (end == std::string_view::npos) return;
        at = end + endTag.size();
    }
    outside(text.substr(at));
}

}  // namespace

bool IsColourCode(const char* text, const char* end) {
    // The length is checked first, so the digits can be read without a further bounds test.
    if (!text || end - text < std::ptrdiff_t(kCodeLength) || text[0] != '^') return false;
    for (size_t i = 1; i < kCodeLength; ++i)
        if (!IsHexDigit(text[i])) return false;
    return true;
}

// Without a code the same pointer comes back and *colour is left untouched, so comparing pointers
// tells the caller whether one was read. Red lands in the low byte: "^FF8000" gives 0x0080FF.
const char* UIWindow::ParseColorCode(const char* text, int* colour) {
    // A code cut short by the text's end is no code: its digits are never read past the end.
    if (!text || !IsColourCode(text, text + strnlen(text, kCodeLength))) return text;
    // The two digits are copied out because strtol would otherwise run on into the digits after
    // them.
    const auto pair = [text](int at) {
        return int(std::strtol(std::string(text + at, 2).c_str(), nullptr, 16));
    };
    *colour = pair(1) | pair(3) << 8 | pair(5) << 16;
    return text + kCodeLength;
}

const char* FindColorCode(const char* from, const char* end) {
    if (!from) return nullptr;
    const char* p = from;
    while (p < end && !IsColourCode(p, end)) p += g_uiText.CharNext(std::string_view(p, size_t(end - p)), 0);
    // A last step that lands beyond end is brought back to it.
    return p < end ? p : end;
}

bool ParseItemLink(const char* text, const char* end, int* consumed, int* itemId) {
    if (!text || end - text < std::ptrdiff_t(kItemLink.size()) ||
        std::string_view(text, kItemLink.size()) != kItemLink)
        return false;
    // For "^nItemID^501 x" the results are consumed 12 and id 501. At most 11 digits are taken,
    // which keeps the sum within long long; further digits stay in the text. Both outputs are
    // unchanged on failure.
    const char* digits = text + kItemLink.size();
    size_t count = 0;
    while (digits + count < end && count < 11 && digits[count] >= '0' && digits[count] <= '9') ++count;
    if (count == 0) return false;
    long long id = 0;
    for (size_t i = 0; i < count; ++i) id = id * 10 + (digits[i] - '0');
    *consumed = int(kItemLink.size() + count);
    *itemId = int(id);
    return true;
}

namespace {

// The pieces between caret colour codes, each non-empty one after the prefix.
std::string JoinPiecesBetweenCodes(std::string_view text, std::string_view prefix) {
    std::string out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (IsColourCode(p, end)) p += kCodeLength;
        const char* next = FindColorCode(p, end);
        // Adjacent codes give an empty piece, which is skipped so that no lone prefix is written;
        // the next round then steps over the second code.
        if (next > p) out.append(prefix).append(p, next);
        p = next;
    }
    return out;
}

}  // namespace

std::string StripColorCodes(std::string_view text) { return JoinPiecesBetweenCodes(text, {}); }

std::string StripColorCodesKeepPipe(const char* text, int len) {
    if (!text) return {};
    const int length = len > 0 ? len : int(std::strlen(text));
    const int tag = FindCharsetTag(text, length);
    // A position below length means a tag was found; its three bytes become the prefix.
    const std::string_view pipe = tag < length ? std::string_view(text + tag, 3) : std::string_view();
    return JoinPiecesBetweenCodes(std::string_view(text, size_t(length)), pipe);
}

// The result is a view into the given text, so that text must outlive it. With two-byte characters
// and a limit of 5, head goes 2, 4 and stops as 6 is too far, leaving 4 bytes.
std::string_view ShortenText(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t head = 0;
    for (size_t next = g_uiText.CharNext(text, 0); next <= maxBytes; next = g_uiText.CharNext(text, head))
        head = next;
    return head == 0 ? text : text.substr(0, head);
}

std::string RemoveInfoSpans(std::string_view text) {
    std::string out;
    // An unclosed <INFO> hides everything after it.
    WalkSpans(
        text, kInfo, kInfoEnd, [&](std::string_view piece) { out += piece; }, [](std::string_view) {});
    return out;
}

std::string RemoveTags(std::string_view text, std::string_view startTag, std::string_view endTag) {
    std::string out;
    const auto keep = [&](std::string_view piece) { out += piece; };
    // The same function serves both kinds of piece, so only the tags themselves disappear.
    WalkSpans(text, startTag, endTag, keep, keep);
    return out;
}

std::string RemoveUrlTags(std::string_view text) { return RemoveTags(text, kUrl, kUrlEnd); }
std::string RemoveNaviTags(std::string_view text) { return RemoveTags(text, kNavi, kNaviEnd); }

bool HasUrlOrNaviTag(std::string_view text) {
    return text.find(kUrl) != std::string_view::npos || text.find(kNavi) != std::string_view::npos;
}

void ExtractLinks(std::string_view text, std::string_view startTag, std::string_view endTag,
                  std::vector<LinkRecord>& links) {
    // Counts bytes of the text with this kind of tag and the <INFO> spans gone. Colour codes and
    // the other kind's tags still count, so offsets fit only a text that keeps them. In "Go
    // <URL>here<INFO>x</INFO></URL>" the link gets offset 3, source 3, display "here" and data
    // "x".
    int offset = 0;
    WalkSpans(
        text, startTag, endTag, [&](std::string_view piece) { offset += int(RemoveInfoSpans(piece).size()); },
        [&](std::string_view body) {
            LinkRecord link;
            link.offset = offset;
            // Works because body is a view into text itself, not a copy.
            link.source = int(body.data() - text.data() - startTag.size());
            const size_t info = body.find(kInfo);
            // Without <INFO> the whole body is the display text; anything after </INFO> goes into
            // neither field.
            link.display = body.substr(0, info);
            if (info != std::string_view::npos) {
                const std::string_view data = body.substr(info + kInfo.size());
                link.data = data.substr(0, data.find(kInfoEnd));
            }
            offset += int(link.display.size());
            links.push_back(std::move(link));
        });
}

void ExtractUrlLinks(std::string_view text, std::vector<LinkRecord>& links) {
    ExtractLinks(text, kUrl, kUrlEnd, links);
}

void ExtractNaviLinks(std::string_view text, std::vector<LinkRecord>& links) {
    ExtractLinks(text, kNavi, kNaviEnd, links);
}
