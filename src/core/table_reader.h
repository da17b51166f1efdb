// The reader of the '#'-separated text tables: whole files cut in place into tokens.
#pragma once
#include <memory>
#include <vector>

class CTableReader {
public:
    // Mode 0: only '#'-ended fields. Mode 1: also every non-empty line remainder ended by a
    // carriage return. Mode 2: as mode 1, with a null entry after every '#'-ended field.
    // The tokens point into buffers kept until Clear. False when the file cannot be opened.
    bool ReadTokens(std::vector<char*>& tokens, const char* name, int mode);
    void Clear() { m_buffers.clear(); }

private:
    std::vector<std::unique_ptr<char[]>> m_buffers;  // one per file read since the last Clear
};
