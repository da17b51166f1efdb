// Cell values: the integer rule, the conversions between kinds and what the text stores clear.
#include "table/cell_value.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Checks a cell that holds one value at a time, as a number or as narrow or wide text. A table of
// cases stores into a fresh cell and reads it back through the conversions, so one row states the
// kind, both numeric views and the narrow text that a store must give. The later tests cover
// failed reads, a change of text width, short buffers and copies. Each test builds its own cells,
// so none depends on another having run.
struct Case {
    const char* what;
    std::function<void(CellValue&)> store;
    int32_t kind;
    int32_t asInteger;
    double asFloating;
    const char* text;  // what ReadText gives, or null when it returns false
};

TEST(CellValueTest, StoresAndReadsBackByKind) {
    // Integers from 0 to 500,000,000 keep the Integer kind, while 500,000,001 and -1 become
    // decimal text, which AsInteger parses back but AsFloating reads as 0.0. A floating value is
    // cut toward zero and held at the largest integer: -2.7 reads as -2 and 1e300 as INT32_MAX.
    const Case cases[] = {
        {"new cell", [](CellValue&) {}, CellValue::Undefined, 0, 0.0, nullptr},
        {"integer 0", [](CellValue& c) { c.StoreInteger(0); }, CellValue::Integer, 0, 0.0, nullptr},
        {"integer 500,000,000", [](CellValue& c) { c.StoreInteger(500000000); }, CellValue::Integer,
         500000000, 500000000.0, nullptr},
        {"integer 500,000,001", [](CellValue& c) { c.StoreInteger(500000001); }, CellValue::Text, 500000001,
         0.0, "500000001"},
        {"integer -1", [](CellValue& c) { c.StoreInteger(-1); }, CellValue::Text, -1, 0.0, "-1"},
        {"integer INT32_MIN", [](CellValue& c) { c.StoreInteger(INT32_MIN); }, CellValue::Text, INT32_MIN,
         0.0, "-2147483648"},
        {"integer 7", [](CellValue& c) { c.StoreInteger(7); }, CellValue::Integer, 7, 7.0, nullptr},
        {"floating -2.7", [](CellValue& c) { c.StoreFloating(-2.7); }, CellValue::Floating, -2, -2.7,
         nullptr},
        {"floating 1e300", [](CellValue& c) { c.StoreFloating(1e300); }, CellValue::Floating, INT32_MAX,
         1e300, nullptr},
        {"text with blanks, digits, letters", [](CellValue& c) { c.StoreText("  42abc"); }, CellValue::Text,
         42, 0.0, "  42abc"},
        {"text of letters", [](CellValue& c) { c.StoreText("abc"); }, CellValue::Text, 0, 0.0, "abc"},
        {"wide text", [](CellValue& c) { c.StoreWideText(u"42"); }, CellValue::WideText, 0, 0.0, nullptr},
        {"empty text", [](CellValue& c) { c.StoreText(""); }, CellValue::Undefined, 0, 0.0, nullptr},
        {"empty wide text", [](CellValue& c) { c.StoreWideText(u""); }, CellValue::Undefined, 0, 0.0,
         nullptr},
        {"text then empty text",
         [](CellValue& c) {
             c.StoreText("x");
             c.StoreText("");
         },
         CellValue::Undefined, 0, 0.0, nullptr},
        {"text then integer 3",
         [](CellValue& c) {
             c.StoreText("x");
             c.StoreInteger(3);
         },
         CellValue::Integer, 3, 3.0, nullptr},
        {"text then clear",
         [](CellValue& c) {
             c.StoreText("x");
             c.Clear();
         },
         CellValue::Undefined, 0, 0.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellValue cell;
        c.store(cell);
        EXPECT_EQ(cell.GetKind(), c.kind);
        EXPECT_EQ(cell.AsInteger(), c.asInteger);
        EXPECT_EQ(cell.AsFloating(), c.asFloating);
        // The longest expected text, -2147483648, takes 12 bytes with its NUL, so nothing is cut
        // here. The preset word shows that a refused read does not touch the buffer.
        char buffer[16] = "unchanged";
        EXPECT_EQ(cell.ReadText(buffer, sizeof buffer), c.text != nullptr);
        EXPECT_STREQ(buffer, c.text ? c.text : "unchanged");
    }
}

TEST(CellValueTest, ReadsThatFailLeaveTheCallersValue) {
    CellValue cell;
    cell.StoreWideText(u"w");
    int32_t integer = 5;
    double floating = 5.5;
    // Wide text is not converted to a number, even where it holds digits. The two outputs are
    // preset to values no conversion would give, so a write on failure would show.
    EXPECT_FALSE(cell.ReadInteger(integer));
    EXPECT_FALSE(cell.ReadFloating(floating));
    EXPECT_EQ(integer, 5);
    EXPECT_EQ(floating, 5.5);
}

TEST(CellValueTest, ALaterTextOfTheOtherWidthReplacesTheFirst) {
    CellValue cell;
    cell.StoreText("narrow");
    cell.StoreWideText(u"wide");
    char narrow[8] = "";
    char16_t wide[8] = {};
    EXPECT_FALSE(cell.ReadText(narrow, sizeof narrow));
    ASSERT_TRUE(cell.ReadWideText(wide, 8));
    EXPECT_EQ(std::u16string(wide), u"wide");
    // Going back to narrow checks the replacement in the other direction too.
    cell.StoreText("back");
    EXPECT_FALSE(cell.ReadWideText(wide, 8));
    EXPECT_STREQ(cell.AsText(), "back");
}

TEST(CellValueTest, ReadTextCutsToTheBufferAndTerminates) {
    CellValue cell;
    cell.StoreText("abcdef");
    char small[4] = {'x', 'x', 'x', 'x'};
    ASSERT_TRUE(cell.ReadText(small, sizeof small));
    EXPECT_STREQ(small, "abc");
    cell.StoreWideText(u"abcdef");
    // The size counts char16_t units with the terminator, not bytes: 3 units hold "ab" and the
    // NUL. The x fill would expose a missing terminator.
    char16_t wide[3] = {u'x', u'x', u'x'};
    ASSERT_TRUE(cell.ReadWideText(wide, 3));
    EXPECT_EQ(std::u16string(wide), u"ab");
}

TEST(CellValueTest, ACopyOwnsItsOwnTexts) {
    CellValue cell;
    cell.StoreText("first");
    CellValue copy = cell;
    // If both cells shared one buffer, this store would change or free the text that copy still
    // reads.
    cell.StoreText("second");
    EXPECT_STREQ(copy.AsText(), "first");
}

}  // namespace
