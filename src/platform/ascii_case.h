// ASCII-only case folding for names on disk and setting keys: a double-byte character's bytes
// above 0x7f are never changed.
#pragma once
#include <string>
#include <string_view>

namespace platform {

inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

inline std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

}  // namespace platform
