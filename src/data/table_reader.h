// The reader of the '#'-separated text tables.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

// Splits a whole file into '#'-ended tokens; the tokens point into the reader's copy of the file.
class CTableReader {
public:
    // Mode 0: a token ends at '#'; a line break drops an unfinished one; a token that begins
    // with "//" is a comment to the line's end. Mode 1 also keeps a text ended by a carriage
    // return; mode 2 adds a null token after every '#'-ended one. False when the file cannot be read.
    bool ReadTokens(std::vector<const char*>& tokens, std::string_view fileName, int mode);
    void Clear();

private:
    std::vector<std::unique_ptr<char[]>> m_buffers;
};
