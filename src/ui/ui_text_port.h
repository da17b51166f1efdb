// UITextPort: the language's walk over double-byte text, the typed text and the word filter.
#pragma once
#include <functional>
#include <string_view>

class UITextInput;

struct UITextPort {
    // The position after the character at pos in the service's code page (double-byte aware).
    std::function<size_t(std::string_view text, size_t pos)> charNext;
    // The typed text of the focused edit; null without a language object.
    std::function<UITextInput*()> textInput;
    // The word filter passes the text; every text passes when unregistered.
    std::function<bool(std::string_view text)> isTextClean;

    // Always after pos and never past the text, so a walk over a text ends; one byte per
    // character without a language.
    size_t CharNext(std::string_view text, size_t pos) const;
    UITextInput* TextInput() const { return textInput ? textInput() : nullptr; }
    bool IsTextClean(std::string_view text) const { return !isTextClean || isTextClean(text); }
};

extern UITextPort& g_uiText;
