// Message texts as formats: the expected conversions are filled and every other '%' stays.
#include "core/message_format.h"

#include <gtest/gtest.h>

#include <string>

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
