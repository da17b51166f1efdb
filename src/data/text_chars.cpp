// Character-wise lowercasing and counting of texts in the service's code page.
#include "data/text_chars.h"

#include "app/client_info.h"
#include "app/language.h"
#include "platform/codepage.h"

size_t NextTextChar(std::string_view text, size_t pos) {
    if (const CLanguage* language = GetLanguage()) return language->CharNext(text, pos);
    return platform::CharNextEx(g_codePage, text, pos);
}

std::string& LowerCaseAscii(std::string& text) {
    for (size_t at = 0, next; (next = NextTextChar(text, at)) != at; at = next)
        if (next == at + 1 && text[at] >= 'A' && text[at] <= 'Z') text[at] = static_cast<char>(text[at] + 32);
    return text;
}

int CountTextChars(std::string_view text) {
    int count = 0;
    for (size_t at = 0, next; (next = NextTextChar(text, at)) != at; at = next) ++count;
    return count;
}
