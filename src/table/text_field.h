// The 260-byte text fields of the entry-queue records, filled from texts of any length.
#pragma once
#include <cstddef>
#include <string_view>

constexpr size_t kTextFieldSize = 260;

// At most 259 bytes of text (up to its first NUL), never ending inside a double-byte character of
// the active code page; the rest of the field zero.
void CopyIntoField(std::string_view text, char* field);
