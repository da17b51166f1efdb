// Cutting texts into fixed fields on a character boundary.
#include "table/text_field.h"

#include <cstring>

#include "platform/codepage.h"

// Cuts the text at its first NUL, then, only if 260 bytes or more remain, walks it by characters
// to find the last boundary that leaves room for a NUL.
void CopyIntoField(std::string_view text, char* field) {
    text = text.substr(0, text.find('\0'));
    size_t length = text.size();
    if (length >= kTextFieldSize) {
        const int codePage = platform::ActiveCodePage();
        length = 0;
        // After 258 single bytes, a double-byte character would end at 260, so length stays 258.
        // The next > length test ends the walk if it stops advancing.
        for (size_t next;
             (next = platform::CharNextEx(codePage, text, length)) < kTextFieldSize && next > length;)
            length = next;
    }
    std::memset(field, 0, kTextFieldSize);
    if (length > 0) std::memcpy(field, text.data(), length);
}
