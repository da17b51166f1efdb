// Message texts as formats: loosely, the expected conversions filled and every other '%' kept; checked,
// every conversion filled or the text left whole.
#include "core/message_format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(MessageFormat, FillsOnlyTheConversionsTheValuesFit) {
    struct Case {
        const char* format;
        std::string expected;
    } cases[] = {
        {"%s hit %s for %d", "Ann hit Bo for 42"},
        {"%d%%", "%d%%"},  // the text does not fit %d: it stays, and so does "%%"
        {"%s %n %x %s", "Ann %n %x Bo"},
        {"[%5s|%-4s|%03d]", "[  Ann|Bo  |042]"},
        {"%s%s%s%s", "AnnBo%s%s"},  // values run out: the rest stays
        {"100%", "100%"},
        {"%", "%"},
        {"%-", "%-"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMsgText(c.format, {"Ann", "Bo", 42}), c.expected) << c.format;
    EXPECT_EQ(FormatMsgText("%d and %d", {-7}), "-7 and %d");
    EXPECT_EQ(FormatMsgText(nullptr, {1}), "");
    EXPECT_EQ(FormatMsgText("%s", {static_cast<const char*>(nullptr)}), "");
}

TEST(MessageFormat, CheckedFormatsFillEveryConversionOrNone) {
    struct Case {
        const char* format;
        std::string expected;
    } cases[] = {
        {"%s met %s, %d times", "Ann met Bo, 42 times"},
        {"%s met %d", "%s met %d"},    // the second value is no number: the text stays whole
        {"%s%s%s%s", "%s%s%s%s"},      // more conversions than values
        {"%d%% of %s", "%d%% of %s"},  // the first value is no number
        {"%-4s|%5s|", "Ann |   Bo|"},
        {"%\xBA\xD0 %s", "%\xBA\xD0 Ann"},  // a '%' before a double-byte character is no conversion
        {"\xC7%s %s", "\xC7%s Ann"},        // a lead byte takes the '%' after it as its second byte
        {"100%", "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCheckedMsg(c.format, {"Ann", "Bo", 42}), c.expected) << c.format;
    EXPECT_EQ(FormatCheckedMsg("%d%% up, %u", {5, -1}), "5% up, 4294967295");
    EXPECT_EQ(FormatCheckedMsg("%.1f%% (%s %.1f%%)", {MsgArg::Real(7.5), "Ash", MsgArg::Real(0.025)}),
              "7.5% (Ash 0.0%)");
    EXPECT_EQ(FormatCheckedMsg("%.1f", {7}), "%.1f") << "a number is no real";
    EXPECT_EQ(FormatCheckedMsg(nullptr, {1}), "");
    for (const auto& [format, count] : std::vector<std::pair<const char*, int>>{
             {"%s and %s", 2}, {"%%s %s", 1}, {"\xC7%s%s", 1}, {"%d %5s %-3s", 2}, {"none", 0}})
        EXPECT_EQ(CountTextConversions(format), count) << format;
}
