// Splitting '#'-separated text tables into tokens.
#include "data/table_reader.h"

#include <cstring>
#include <string>

#include "app/language.h"
#include "core/file.h"

// Copies the file and cuts the copy into tokens in place, writing a NUL over each character that
// ends one. The pointers handed out stay good until Clear or the reader's end, since m_buffers
// owns the copy; a further read leaves them alone.
bool CTableReader::ReadTokens(std::vector<const char*>& tokens, std::string_view fileName, int mode) {
    tokens.clear();
    const CLanguage* language = GetLanguage();
    const std::string name = language ? language->GetLocalizedPath(fileName) : std::string(fileName);
    CFile file;
    if (!file.Open(name)) return false;
    const size_t size = file.GetLength();
    auto buffer = std::make_unique<char[]>(size + 1);
    char* text = buffer.get();
    std::memcpy(text, file.GetBuffer(), size);
    text[size] = '\0';
    size_t start = 0;
    // Looks at the current token's start, so a '#' inside a comment ends nothing and start stays
    // put until the line break.
    auto isComment = [&] { return size - start >= 2 && text[start] == '/' && text[start + 1] == '/'; };
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '#' && !isComment()) {
            text[i] = '\0';
            tokens.push_back(text + start);
            if (mode == 2) tokens.push_back(nullptr);
            start = i + 1;
        } else if (c == '\r') {
            if (mode == 1 && i > start && !isComment()) {
                text[i] = '\0';
                tokens.push_back(text + start);
            }
            start = i + 1;
        } else if (c == '\n') {
            start = i + 1;
        }
    }
    m_buffers.push_back(std::move(buffer));
    return true;
}

// Frees the copies of all files read so far, which leaves their tokens dangling.
void CTableReader::Clear() { m_buffers.clear(); }
