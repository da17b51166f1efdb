// Code-page conversions on iconv.
#include "platform/codepage.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace platform {
namespace {

std::atomic<int> g_activeCodePage{949};

std::string IconvName(int codePage) {
    switch (codePage) {
        case 65001: return "UTF-8";
        case 949: return "CP949";
        case 932: return "CP932";
        case 936: return "GBK";
        case 950: return "BIG5";
        case 874: return "CP874";
        default: return "CP" + std::to_string(codePage);
    }
}

// Converts with iconv; a byte sequence the source cannot decode becomes '?' so text output never stops.
std::string Convert(std::string_view text, const std::string& from, const std::string& to) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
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
        // EILSEQ or EINVAL: skip one input byte, emit a replacement.
        ++in;
        --inLeft;
        if (outLeft == 0) continue;
        *dst++ = '?';
        --outLeft;
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    iconv_close(cd);
    return out;
}

}  // namespace

int ActiveCodePage() { return g_activeCodePage.load(); }
void SetActiveCodePage(int codePage) { g_activeCodePage.store(codePage); }

std::string CodePageToUtf8(std::string_view text, int codePage) {
    return Convert(text, IconvName(codePage), "UTF-8");
}

std::string Utf8ToCodePage(std::string_view utf8, int codePage) {
    return Convert(utf8, "UTF-8", IconvName(codePage));
}

}  // namespace platform
