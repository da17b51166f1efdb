// Texts written into the Lua files the client saves.
#include "context/lua_text.h"

#include <cstdio>

std::string QuotedLuaText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];  // three digits, so a digit after it cannot join it
            std::snprintf(escape, sizeof escape, "\\%03u", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The text ends at the first closing bracket of its level, and the host's Lua refuses an opening
// one inside it, so the level is one that neither appears at.
std::string LongBracketLuaText(const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos) return QuotedLuaText(text);
    std::string equals;
    for (;;) {
        const std::string close = "]" + equals + "]", open = "[" + equals + "[";
        if ((text + close).find(close) == text.size() && text.find(open) == std::string::npos) break;
        equals += '=';
    }
    return "[" + equals + "[" + text + "]" + equals + "]";
}
