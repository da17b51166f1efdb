// Texts written into the Lua files the client saves, so that Lua reads every byte back as it was.
#pragma once
#include <string>

// A double-quoted string: quotes, backslashes (a double-byte character's trail byte among them)
// and control bytes escaped.
std::string QuotedLuaText(const std::string& text);
// A long string ("[[...]]") of the lowest level whose brackets the text does not hold; a text with
// a line break, which a long string would not keep byte for byte, is quoted instead.
std::string LongBracketLuaText(const std::string& text);
