// Conversions between the service's code page and UTF-8 / UTF-16.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The code page that narrow texts are in (949 until the client information chooses another).
int ActiveCodePage();
void SetActiveCodePage(int codePage);

// Conversions replace what the code page cannot hold rather than failing.
std::string CodePageToUtf8(std::string_view text, int codePage);
std::string Utf8ToCodePage(std::string_view utf8, int codePage);

}  // namespace platform
