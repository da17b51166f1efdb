// Filling a message text's conversions: loosely, with the values a caller expects, or checked, each
// against the value given for it.
#include "core/message_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kFlags = "-+ 0#";

// A conversion from its '%': flags, a width of at most two digits, a precision of at most two
// digits, then its letter at `letter`.
struct Conversion {
    const char* letter = nullptr;
    size_t width = 0;
    std::string head;  // from the '%' up to, not with, the letter

    bool WantsText() const { return *letter == 's'; }
    bool WantsNumber() const { return *letter == 'd' || *letter == 'i' || *letter == 'u'; }
    bool WantsReal() const { return *letter == 'f'; }
    bool Fits(const MsgArg& arg) const {
        if (WantsText()) return arg.isText;
        if (WantsNumber()) return !arg.isText && !arg.isReal;
        return WantsReal() && arg.isReal;
    }
};

size_t ReadDigits(const char*& q) {
    size_t value = 0;
    for (int digits = 0; digits < 2 && *q >= '0' && *q <= '9'; ++digits)
        value = value * 10 + size_t(*q++ - '0');
    return value;
}

Conversion ReadConversion(const char* percent, bool withPrecision) {
    const char* q = percent + 1;
    while (*q && std::strchr(kFlags, *q)) ++q;
    Conversion c;
    c.width = ReadDigits(q);
    if (withPrecision && *q == '.') {
        ++q;
        ReadDigits(q);
    }
    c.letter = q;
    c.head.assign(percent, size_t(q - percent));
    return c;
}

// The value written by the conversion's own rules; a text goes in whole, padded to the width.
void Append(std::string& out, const Conversion& c, const MsgArg& arg) {
    if (c.WantsText()) {
        const size_t length = std::strlen(arg.text);
        const std::string fill(c.width > length ? c.width - length : 0, ' ');
        out += c.head.find('-') != std::string::npos ? arg.text + fill : fill + arg.text;
        return;
    }
    // The format is the checked conversion itself (flags, width, precision and its letter), made
    // here: nothing in it comes from the text but those.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    char buffer[64];
    const int n = c.WantsReal()
                      ? std::snprintf(buffer, sizeof buffer, (c.head + "f").c_str(), arg.real)
                      : std::snprintf(buffer, sizeof buffer, (c.head + *c.letter).c_str(),
                                      *c.letter == 'u' ? static_cast<uint32_t>(arg.number) : arg.number);
#pragma GCC diagnostic pop
    if (n > 0) out.append(buffer, std::min(size_t(n), sizeof buffer - 1));
}

bool IsLeadByte(char c) {
    return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) != 0xFF;
}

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
        const Conversion c = ReadConversion(p, false);
        const bool known = c.WantsText() || (c.WantsNumber() && *c.letter != 'u');
        if (next == args.end() || !known || !c.Fits(*next)) {
            out += *p++;
            continue;
        }
        Append(out, c, *next++);
        p = c.letter + 1;
    }
    return out;
}

std::string FormatCheckedMsg(const char* format, std::span<const MsgArg> args) {
    std::string out;
    if (!format) return out;
    size_t next = 0;
    const char* p = format;
    while (*p) {
        if (IsLeadByte(*p) && p[1]) {
            out.append(p, 2);
            p += 2;
        } else if (*p != '%') {
            out += *p++;
        } else if (p[1] == '%') {
            out += '%';
            p += 2;
        } else {
            const Conversion c = ReadConversion(p, true);
            if (!c.WantsText() && !c.WantsNumber() && !c.WantsReal()) {
                out += *p++;
                continue;
            }
            if (next == args.size() || !c.Fits(args[next])) return format;
            Append(out, c, args[next++]);
            p = c.letter + 1;
        }
    }
    return out;
}

int CountTextConversions(const char* format) {
    int count = 0;
    for (const char* p = format; p && *p;) {
        if (IsLeadByte(*p) && p[1]) {
            p += 2;
        } else if (*p == '%' && p[1] == '%') {
            p += 2;
        } else if (*p == '%') {
            const Conversion c = ReadConversion(p, true);
            count += c.WantsText();
            p = c.WantsText() ? c.letter + 1 : p + 1;
        } else {
            ++p;
        }
    }
    return count;
}
