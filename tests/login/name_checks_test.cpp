// The name tests of the creation and rename windows: reserved names and the display width.
#include <gtest/gtest.h>

#include <string>

#include "ui/windows/community/change_name_wnd.h"
#include "ui/windows/login/make_char_name.h"

TEST(NameChecks, ReservedNamesMatchAnywhereOrNearTheStart) {
    struct Case {
        const char* name;
        bool reserved;
    };
    // clang-format off
    const Case cases[] = {
        {"솔바네의검", true},  {"검솔바네", true},   {"MySolVaneX", true}, {"SOLVANE", true},
        {"solvan", false},     {"[GM]Kell", true},   {"x[gmKell", true},   {"ab[gmKell", true},
        {"abc[gm", false},     {"[g m", false},      {"Kell", false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(IsReservedCharName(c.name), c.reserved) << c.name;
}

TEST(NameChecks, DisplayWidthCountsDoubleByteCharactersTwice) {
    const std::string syllable = "가";  // one double-byte character
    std::string twelve, elevenAndLetter;
    for (int i = 0; i < 12; ++i) twelve += syllable;
    for (int i = 0; i < 11; ++i) elevenAndLetter += syllable;
    elevenAndLetter += "a";
    struct Case {
        std::string name;
        int limit;
        bool shorter;
    };
    const Case cases[] = {
        {twelve, 24, false},
        {elevenAndLetter, 24, true},
        {"abc", 4, true},
        {"abcd", 4, false},
        {"\xB0", 1, true},              // a lead byte without its trail counts nothing
        {"\xFF\x80\xB0\xA1", 3, true},  // stray bytes count nothing, the pair 2
        {"\xB0\xA1", 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIChangeNameWnd::IsNameShorter(c.name, c.limit), c.shorter) << c.name;
}
