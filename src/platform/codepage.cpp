// Code-page conversions on iconv.
#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

namespace platform {
namespace {

std::atomic<int> g_activeCodePage{949};

std::string IconvName(int codePage) {
    switch (ResolveCodePage(codePage)) {
        case 65001: return "UTF-8";
        case 949: return "CP949";
        case 932: return "CP932";
        case 936: return "GBK";
        case 950: return "BIG5";
        case 874: return "CP874";
        default: return "CP" + std::to_string(ResolveCodePage(codePage));
    }
}

struct Encoding {
    std::string name;
    size_t unit = 1;  // bytes skipped over a sequence that cannot be converted
    std::string_view question = "?";
};

Encoding Narrow(int codePage) { return {IconvName(codePage)}; }
constexpr char kUtf8Name[] = "UTF-8";
const Encoding kUtf8{kUtf8Name};

// The bytes of the UTF-8 character at text: its lead byte's length, cut where a continuation byte is
// missing; 1 for a stray byte.
size_t Utf8SequenceLength(const char* text, size_t left) {
    const auto lead = static_cast<uint8_t>(text[0]);
    const size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t taken = 1;
    while (taken < length && taken < left && (static_cast<uint8_t>(text[taken]) & 0xC0) == 0x80) ++taken;
    return taken;
}
const Encoding kUtf16{"UTF-16LE", 2, std::string_view("?\0", 2)};

// The iconv descriptors of one thread, opened at the first conversion between two encodings and kept
// for the thread's life: opening one finds and parses the conversion modules, which costs many times
// what converting a line of chat does, and text is converted for every line measured or drawn.
class ThreadConverters {
public:
    ThreadConverters() = default;
    ThreadConverters(const ThreadConverters&) = delete;
    ThreadConverters& operator=(const ThreadConverters&) = delete;
    ~ThreadConverters() {
        for (const Open& open : m_open) iconv_close(open.cd);
    }

    // The descriptor from one encoding to another in its initial state; (iconv_t)-1 where iconv has
    // no such conversion.
    iconv_t Get(const std::string& from, const std::string& to) {
        for (const Open& open : m_open)
            if (open.from == from && open.to == to) {
                iconv(open.cd, nullptr, nullptr, nullptr, nullptr);  // a failed conversion may leave a state
                return open.cd;
            }
        iconv_t cd = iconv_open(to.c_str(), from.c_str());
        if (cd != reinterpret_cast<iconv_t>(-1)) m_open.push_back({from, to, cd});
        return cd;
    }

private:
    struct Open {
        std::string from, to;
        iconv_t cd;
    };
    std::vector<Open> m_open;
};

// Converts with iconv; a sequence that cannot be converted becomes '?' so text output never stops.
std::string Convert(std::string_view text, const Encoding& from, const Encoding& to) {
    thread_local ThreadConverters converters;
    iconv_t cd = converters.Get(from.name, to.name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    out.resize(text.size() * 4 + 16);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            const size_t used = static_cast<size_t>(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL: skip one character, emit one replacement.
        const size_t skip =
            from.name == kUtf8Name ? Utf8SequenceLength(in, inLeft) : std::min(from.unit, inLeft);
        in += skip;
        inLeft -= skip;
        if (outLeft < to.question.size()) continue;
        dst = std::copy(to.question.begin(), to.question.end(), dst);
        outLeft -= to.question.size();
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    return out;
}

}  // namespace

int ActiveCodePage() { return g_activeCodePage.load(); }
void SetActiveCodePage(int codePage) { g_activeCodePage.store(codePage); }

int ResolveCodePage(int codePage) { return codePage == 0 ? 1252 : codePage; }

std::string CodePageToUtf8(std::string_view text, int codePage) {
    return Convert(text, Narrow(codePage), kUtf8);
}

std::string Utf8ToCodePage(std::string_view utf8, int codePage) {
    return Convert(utf8, kUtf8, Narrow(codePage));
}

std::u16string CodePageToWide(std::string_view text, int codePage) {
    const std::string bytes = Convert(text, Narrow(codePage), kUtf16);
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                       static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return out;
}

std::string WideToCodePage(std::u16string_view text, int codePage) {
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return Convert(bytes, kUtf16, Narrow(codePage));
}

bool IsLeadByte(int codePage, uint8_t byte) {
    switch (ResolveCodePage(codePage)) {
        case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        case 936:
        case 949:
        case 950: return byte >= 0x81 && byte <= 0xFE;
        default: return false;
    }
}

size_t CharNextEx(int codePage, std::string_view text, size_t pos) {
    if (pos >= text.size() || text[pos] == '\0') return pos;
    const bool pair = IsLeadByte(codePage, static_cast<uint8_t>(text[pos])) && pos + 1 < text.size() &&
                      text[pos + 1] != '\0';
    return pos + (pair ? 2 : 1);
}

size_t CharPrevEx(int codePage, std::string_view text, size_t pos) {
    pos = std::min(pos, text.size());
    size_t at = 0;
    while (at < pos) {
        size_t next = CharNextEx(codePage, text, at);
        if (next == at) next = at + 1;  // step over an embedded NUL
        if (next >= pos) return at;
        at = next;
    }
    return 0;
}

}  // namespace platform
