// Cutting navigation texts at a character boundary of the active code page.
#include "quest/navigation/navi_text.h"

#include "platform/codepage.h"

std::string CutToWholeChars(std::string_view text, size_t most) {
    const int codePage = platform::ActiveCodePage();
    size_t cut = 0;
    while (cut < text.size()) {
        const size_t next = platform::CharNextEx(codePage, text, cut);
        if (next == cut || next > most) break;
        cut = next;
    }
    return std::string(text.substr(0, cut));
}
