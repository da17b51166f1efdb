// The Windows charsets of language ids and the code pages of charsets.
#include "core/charset_codes.h"

// Splits a LANGID into its low 10 bits, the primary language, and the sublanguage above them, and
// maps these to a charset, which CharsetToCodePage turns into a code page. Only primary language 4
// looks at the sublanguage: 0x0804 has sublanguage 2 and gives 134, while 0x0404 has 1 and gives
// 136.
int LangIdToCharset(uint16_t langId) {
    const int primary = langId & 0x3FF;
    const int sub = langId >> 10;
    switch (primary) {
        case 1: return 178;
        case 2:
        case 25:
        case 34:
        case 35: return 204;
        // Simplified for the mainland and Singapore, traditional for the others.
        case 4: return sub == 2 || sub == 4 ? 134 : 136;
        case 5:
        case 14:
        case 21:
        case 24:
        case 26:
        case 27:
        case 36:
        case 47: return 238;
        case 8: return 161;
        case 13: return 177;
        case 17: return 128;
        case 18: return 129;
        case 30: return 222;
        case 31: return 162;
        case 37:
        case 38:
        case 39: return 186;
        case 42: return 163;
        // Unlisted languages get charset 0, the ANSI one, which ends up as code page 1252.
        default: return 0;
    }
}

int CharsetToCodePage(int charset) {
    switch (charset) {
        case 128: return 932;
        case 129: return 949;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        default: return 1252;
    }
}

// For example, 0x0412 has primary language 18, hence charset 129 and code page 949.
int LangIdToCodePage(uint16_t langId) { return CharsetToCodePage(LangIdToCharset(langId)); }
