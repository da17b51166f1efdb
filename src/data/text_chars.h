// Character-wise lowercasing and counting of texts in the service's code page.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The start of the character after the one at pos (the language object's stepping, or the
// service's code page before one is chosen); pos itself at the end or on a NUL.
size_t NextTextChar(std::string_view text, size_t pos);
// In place: single-byte 'A'-'Z' become lowercase; bytes of double-byte characters never change.
std::string& LowerCaseAscii(std::string& text);
// Characters up to the end or the first NUL; a double-byte character counts once.
int CountTextChars(std::string_view text);
