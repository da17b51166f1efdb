// The check of a typed number before it is read.
#include "context/number_text_normalize.h"

#include <algorithm>

bool NormalizeNumberText(std::string& text) {
    for (size_t i = 0; i < text.size();) {
        if (text[i] != ',') {
            ++i;
            continue;
        }
        text.erase(i, 1);
        text.push_back(' ');
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
}
