// Writes Thai word lexicon files ("ftwrk.lex").
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct ThaiLexiconHeader {
    uint32_t wordCount = 0;
    uint32_t nodeCount = 0;
    int32_t checkSkew = 0;        // added to the check value, to write a broken file
    int64_t lengthOverride = -1;  // the data length field when not -1
};

// The 280-byte header followed by the packed word data.
std::string WriteThaiLexicon(const ThaiLexiconHeader& header, std::string_view packedData);
