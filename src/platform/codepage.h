// Conversions between the service's code page and UTF-8 / UTF-16, and stepping through
// multi-byte text by the lead bytes of a code page.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The code page that narrow texts are in (949 until the client information chooses another).
int ActiveCodePage();
void SetActiveCodePage(int codePage);

// Code page 0 stands for the system's ANSI code page; here that is Western European (1252).
int ResolveCodePage(int codePage);

// Conversions replace what the code page cannot hold rather than failing.
std::string CodePageToUtf8(std::string_view text, int codePage);
std::string Utf8ToCodePage(std::string_view utf8, int codePage);
std::u16string CodePageToWide(std::string_view text, int codePage);
std::string WideToCodePage(std::u16string_view text, int codePage);

// Whether byte starts a two-byte character in the code page (932, 936, 949, 950).
bool IsLeadByte(int codePage, uint8_t byte);
// The position of the character after the one at pos: a lead byte takes its trail byte along
// unless the trail byte is missing (end of text or NUL). At the end or on a NUL, pos itself.
size_t CharNextEx(int codePage, std::string_view text, size_t pos);
// The start of the character before pos, stepping from the text's start; 0 stays 0.
size_t CharPrevEx(int codePage, std::string_view text, size_t pos);

}  // namespace platform
