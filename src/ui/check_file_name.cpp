// Texts made safe to use as file names.
#include "ui/check_file_name.h"

#include <cstring>

#include "ui/ui_text_port.h"

// Whole characters only: a double-byte character's trail byte may equal '\\' or '|'.
void CheckFileName(std::string& text) {
    for (size_t at = 0; at < text.size(); at = g_uiText.CharNext(text, at)) {
        const char c = text[at];
        if (c != '\0' && std::strchr("\\/:*?\"<>|", c)) text[at] = '_';
    }
}
