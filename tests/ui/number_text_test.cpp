// The number texts: fixed-width decimals and the grouped form with its sign.
#include <gtest/gtest.h>

#include <climits>

#include "ui/number_text.h"

namespace {

// Pins how the digit count works: the number is written as ten zero-padded digits after a possible
// minus, and the last characters up to the count are kept. So -5 with 3 gives "005" and loses its
// sign, 11 keeps it, 20 adds nothing more, and 0 means the plain decimal.
TEST(NumberTextTest, IntToStrKeepsTheLastDigits) {
    struct Case {
        int32_t value, digits;
        const char* text;
    };
    const Case cases[] = {
        {42, 0, "42"},           {42, 4, "0042"},         {1234567, 3, "567"}, {-5, 3, "005"},
        {-5, 11, "-0000000005"}, {-5, 20, "-0000000005"}, {-42, 0, "-42"},     {INT_MIN, 0, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(IntToStr(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

// The plus sign needs both flags and a positive value: 123 gives "+123", but 0 stays "0" and 999
// without commas stays "999". INT_MIN is listed in both forms because its magnitude does not fit
// in an int32_t.
TEST(NumberTextTest, FormatNumberTextGroupsAndSigns) {
    struct Case {
        int32_t value;
        uint8_t commas, plus;
        const char* text;
    };
    const Case cases[] = {
        {1234567, 1, 0, "1,234,567"},
        {123, 1, 1, "+123"},
        {0, 1, 1, "0"},
        {-1000, 1, 0, "-1,000"},
        {999, 0, 1, "999"},
        {100000, 1, 0, "100,000"},
        {-999, 1, 1, "-999"},
        {INT_MAX, 1, 1, "+2,147,483,647"},
        {INT_MIN, 1, 0, "-2,147,483,648"},
        {INT_MIN, 0, 0, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumberText(c.value, c.commas, c.plus), c.text) << c.value;
}

}  // namespace
