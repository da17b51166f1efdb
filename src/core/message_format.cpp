// Filling a message text's conversions with the values a caller expects, and no others.
#include "core/message_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kFlags = "-+ 0#";

}  // namespace

std::string FormatMsgText(const char* format, std::initializer_list<MsgArg> args) {
    std::string out;
    if (!format) return out;
    const MsgArg* next = args.begin();
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // A conversion: flags, a width of at most two digits, then its letter.
        const char* q = p + 1;
        while (*q && std::strchr(kFlags, *q)) ++q;
        size_t width = 0;
        for (int digits = 0; digits < 2 && *q >= '0' && *q <= '9'; ++digits)
            width = width * 10 + size_t(*q++ - '0');
        const char letter = *q;
        const bool wantsText = letter == 's', wantsNumber = letter == 'd' || letter == 'i';
        if (next == args.end() || !(wantsText ? next->isText : wantsNumber && !next->isText)) {
            out += *p++;
            continue;
        }
        const std::string conversion(p, size_t(q - p));
        if (wantsText) {
            // A text goes in whole, padded with spaces to the width.
            const size_t length = std::strlen(next->text);
            const std::string fill(width > length ? width - length : 0, ' ');
            out += conversion.find('-') != std::string::npos ? next->text + fill : fill + next->text;
        } else {
            char buffer[32];
            const int n = std::snprintf(buffer, sizeof buffer, (conversion + "d").c_str(), next->number);
            if (n > 0) out.append(buffer, std::min(size_t(n), sizeof buffer - 1));
        }
        ++next;
        p = q + 1;
    }
    return out;
}
