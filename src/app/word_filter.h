// The forbidden-word list ("manner.txt"): refusing names and texts that hold a listed word, and
// masking the listed words of texts that are shown.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/static_object.h"
#include "core/table_reader.h"

class CWordFilter {
public:
    // The longest text the filter looks at, in bytes; longer texts are cut at a character start.
    static constexpr size_t kMaxTextBytes = 259;

    // Adds the words of a line-mode table (the language folder's copy first). The list is not
    // emptied, so a second load lists every word again. False when the file cannot be read.
    bool Load(const char* fileName);
    // Ignores a text that is blank after its leading spaces and tabs; otherwise lists it
    // lowercased, without its trailing spaces (leading blanks stay part of the word).
    void AddWord(std::string_view text);
    // False when a listed word starts at any character of the lowercased text.
    bool IsClean(std::string_view text) const;
    bool ContainsForbiddenWord(std::string_view text) const { return !IsClean(text); }
    // Lowercases the text and replaces every listed word by one '*' per character, so the text
    // never grows.
    void MaskWords(std::string& text) const;

    size_t GetWordCount() const { return m_words.size(); }

private:
    // The first listed word whose bytes start at pos, or null.
    const std::string* WordAt(std::string_view text, size_t pos) const;

    CTableReader m_reader;
    std::vector<std::string> m_words;  // in load order
};

extern CStaticObject<CWordFilter> g_wordFilterObject;
extern CWordFilter& g_wordFilter;

// True when every byte is a decimal digit (so also for the empty text).
bool IsDigitText(std::string_view text);
