// The reader of the '#'-separated text tables.
#include "core/table_reader.h"

#include <cstring>

#include "core/file.h"
#include "core/language_bridge.h"

namespace {

// Loads a whole table file and cuts it in place, writing zeros over the separators and handing out
// pointers to the pieces.
bool IsComment(const char* text) { return text[0] == '/' && text[1] == '/'; }

}  // namespace

bool CTableReader::ReadTokens(std::vector<char*>& tokens, const char* name, int mode) {
    tokens.clear();
    tokens.reserve(4096);
    CFile file;
    if (!file.Open(LocalizedPath(name))) return false;
    const uint32_t size = file.GetLength();
    auto buffer = std::make_unique<char[]>(size + 1);
    std::memcpy(buffer.get(), file.GetBuffer(), size);
    buffer[size] = '\0';
    file.Close();

    char* start = buffer.get();
    for (char* at = buffer.get(); at < buffer.get() + size; ++at) {
        if (*at == '\n') {
            start = at + 1;
        } else if (*at == '\r') {
            *at = '\0';
            if (mode != 0 && *start != '\0' && !IsComment(start)) tokens.push_back(start);
            // The line "a#b" ended by a carriage return gives "a" in mode 0, "a" and "b" in mode
            // 1, and "a", null, "b" in mode 2.
            start = at + 1;
        } else if (*at == '#' && !IsComment(start)) {
            *at = '\0';
            tokens.push_back(start);
            if (mode == 2) tokens.push_back(nullptr);
            start = at + 1;
        }
    }
    // Moving the owner leaves the characters where they are, so the tokens stay valid until Clear.
    m_buffers.push_back(std::move(buffer));
    return true;
}
