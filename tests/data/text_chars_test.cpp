// Lower-casing and counting by characters of the service's code page.
#include <gtest/gtest.h>

#include <string>

#include "core/service_settings.h"
#include "data/text_chars.h"
#include "support/kept_values.h"

namespace {

class TextChars : public testing::Test {
protected:
    TextChars() { m_kept.Keep(g_serviceSettings.codePage) = 949; }
    testing_support::KeptValues m_kept;
};

TEST_F(TextChars, OnlySingleByteCapitalsChangeAndDoubleByteCharactersCountOnce) {
    struct Case {
        std::string text, lowered;
        int count;
    };
    // "\x81\x41" is one double-byte character whose second byte is 'A'; "\xB0\xA1" an ordinary one.
    const Case cases[] = {
        {"", "", 0},
        {"ABC xyz", "abc xyz", 7},
        {"\x81\x41Z\xB0\xA1Q", "\x81\x41z\xB0\xA1q", 4},
        {"\x81\x41\x81\x5A", "\x81\x41\x81\x5A", 2},
        {std::string("AB\0CD", 5), std::string("ab\0CD", 5), 2},  // the text ends at its first NUL
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(LowerCaseAscii(text), c.lowered) << c.text;
        EXPECT_EQ(CountCharacters(c.text), c.count) << c.text;
    }
}

TEST_F(TextChars, CountsAnyLength) {
    const std::string longText(100000, 'A');
    EXPECT_EQ(CountCharacters(longText), 100000);
}

}  // namespace
