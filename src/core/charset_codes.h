// The Windows charsets of language ids and the code pages of charsets.
#pragma once
#include <cstdint>

// Windows charset of a LANGID, code page of a charset, and the two in turn.
int LangIdToCharset(uint16_t langId);
int CharsetToCodePage(int charset);
int LangIdToCodePage(uint16_t langId);
