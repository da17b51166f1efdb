// The forbidden-word list and the digits-only test of the item tables.
#include "app/word_filter.h"

#include <algorithm>

#include "data/text_chars.h"

CStaticObject<CWordFilter> g_wordFilterObject;
constinit CWordFilter& g_wordFilter = g_wordFilterObject.Object();

namespace {

// The lowercased copy that the filter works on: up to the first NUL, at most kMaxTextBytes,
// never ending inside a double-byte character.
std::string WorkCopy(std::string_view text) {
    size_t end = 0;
    for (size_t next; (next = NextTextChar(text, end)) != end && next <= CWordFilter::kMaxTextBytes;)
        end = next;
    std::string copy(text.substr(0, end));
    return LowerCaseAscii(copy);
}

}  // namespace

bool CWordFilter::Load(const char* fileName) {
    std::vector<char*> tokens;
    if (!m_reader.ReadTokens(tokens, fileName, 1)) return false;
    for (const char* token : tokens)
        if (token) AddWord(token);
    return true;
}

void CWordFilter::AddWord(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos) return;
    std::string word(text.substr(0, text.find_last_not_of(' ') + 1));
    m_words.push_back(std::move(LowerCaseAscii(word)));
}

const std::string* CWordFilter::WordAt(std::string_view text, size_t pos) const {
    for (const std::string& word : m_words)
        if (text.substr(pos, word.size()) == word) return &word;
    return nullptr;
}

bool CWordFilter::IsClean(std::string_view text) const {
    const std::string work = WorkCopy(text);
    for (size_t at = 0; at < work.size(); at = NextTextChar(work, at))
        if (WordAt(work, at)) return false;
    return true;
}

void CWordFilter::MaskWords(std::string& text) const {
    std::string work = WorkCopy(text);
    for (size_t at = 0; at < work.size();) {
        const std::string* word = WordAt(work, at);
        if (!word) {
            at = NextTextChar(work, at);
            continue;
        }
        // The occurrence found here is the one masked: a search of the whole text could meet the
        // same bytes earlier, straddling two double-byte characters, and break them.
        const size_t chars = static_cast<size_t>(CountCharacters(*word));
        work.replace(at, word->size(), chars, '*');
        at += chars;
    }
    text = std::move(work);
}

bool IsDigitText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
