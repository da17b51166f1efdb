// Character-wise lowercasing and counting of texts in the service's code page.
#include "data/text_chars.h"

std::string& LowerCaseAscii(std::string& text) {
    for (size_t at = 0, next; (next = NextTextChar(text, at)) != at; at = next)
        if (next == at + 1 && text[at] >= 'A' && text[at] <= 'Z') text[at] = static_cast<char>(text[at] + 32);
    return text;
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (size_t at = 0, next; (next = NextTextChar(text, at)) != at; at = next) ++count;
    return count;
}
