// Character-wise lowercasing and counting of texts in the service's code page.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/language_bridge.h"  // NextTextChar
// In place: single-byte 'A'-'Z' become lowercase; bytes of double-byte characters never change.
std::string& LowerCaseAscii(std::string& text);
// Characters up to the end or the first NUL; a double-byte character counts once.
int CountCharacters(std::string_view text);
