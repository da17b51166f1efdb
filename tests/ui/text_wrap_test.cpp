// Wrapping texts by bytes and by pixels, and cutting them to a width: where lines break, what codes
// and links do, and that every wrap ends without splitting a character or reading past the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/service_settings.h"
#include "data/inventory_item.h"
#include "ui/text_wrap.h"
#include "ui/ui_text_port.h"
#include "ui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Bytes from 0x81 up lead a two-byte character, as in the Korean code page.
size_t DoubleByteNext(std::string_view text, size_t pos) {
    return pos + (static_cast<uint8_t>(text[pos]) >= 0x81 ? 2 : 1);
}

class TextWrapTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_uiText.charNext = DoubleByteNext;
        m_window.Create(200, 40);
    }
    int Width(const char* text) { return m_window.GetTextWidth(text, 0, 0, 12, 0); }
    Lines ToWidth(const char* text, int width) {
        Lines lines;
        m_window.WrapTextToWidth(text, lines, width);
        return lines;
    }

    UIWindow m_window;
};

Lines Wrapped(const char* text, int maxBytes) {
    Lines lines;
    WrapText(text, lines, maxBytes);
    return lines;
}

Lines WrappedWithLinks(const char* text, int maxBytes, bool breakAtReturns) {
    Lines lines;
    WrapTextWithItemLinks(text, lines, maxBytes, breakAtReturns);
    return lines;
}

std::string ItemName(int id) {
    InventoryItem item;
    item.SetItemId(id);
    char name[kItemNamePieceSize];
    return std::string(name, size_t(item.GetItemName(name)));
}

}  // namespace

TEST_F(TextWrapTest, ByteWrapsBreakAfterSpacesAndCutLongWords) {
    struct Case {
        const char* text;
        int maxBytes;
        Lines lines;
    };
    const Case cases[] = {
        {"abc def ghi", 5, {"abc ", "def ", "ghi"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"short", 10, {"short"}},
        {"", 4, {}},
        // A double-byte character is never split, however small the limit.
        {"\xB0\xA1\xB0\xA2z", 1, {"\xB0\xA1", "\xB0\xA2", "z"}},
        {"ab\xB0", 2, {"ab", "\xB0"}},
        {"abc", 0, {"a", "b", "c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrapped(c.text, c.maxBytes), c.lines) << c.text;

    Lines lines = {"kept"};
    WrapText("ab cd", lines, 3);
    EXPECT_EQ(lines, (Lines{"kept", "ab ", "cd"}));
}

TEST_F(TextWrapTest, APipeColourCodeStartsEveryFurtherLine) {
    g_serviceSettings.charsetTagging = true;
    EXPECT_EQ(Wrapped("|0aab cd ef", 5), (Lines{"|0aab ", "|0acd ef"}));
    // Into a line that opens with a caret colour code, the pipe code goes after it.
    EXPECT_EQ(WrappedWithLinks("|0ax\r^FF0000y", 10, true), (Lines{"|0ax", "^FF0000|0ay"}));
    g_serviceSettings.charsetTagging = false;
    EXPECT_EQ(Wrapped("|0aab cd ef", 5), (Lines{"|0aab ", "cd ef"}));
}

TEST_F(TextWrapTest, LinkWrapsSkipCodesEndAtReturnsAndGiveItemNamesALine) {
    struct Case {
        const char* text;
        int maxBytes;
        bool breakAtReturns;
        Lines lines;
    };
    const Case cases[] = {
        {"^FF0000abcdef", 6, false, {"^FF0000abcdef"}},
        {"^FF00xyzwvu", 6, false, {"^FF00x", "yzwvu"}},
        {"ab\r\n\ncd", 10, true, {"ab", "cd"}},
        {"ab\ncd", 10, false, {"ab", "\ncd"}},
        {"buy ^nItemID^501 now", 20, false, {"buy ", ItemName(501), " now"}},
        // Item 0 has no name; the empty piece before the link still counts as a line.
        {"^nItemID^0tail", 20, false, {"", "tail"}},
        {"^nItemID^x", 20, false, {"^nItemID^x"}},
        {"ab^nItemID^", 1, false, {"a", "b", "^", "n", "I", "t", "e", "m", "I", "D", "^"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrappedWithLinks(c.text, c.maxBytes, c.breakAtReturns), c.lines) << c.text;
}

TEST_F(TextWrapTest, PixelWrapsFitTheWidthAndDropReturnLineEnds) {
    const int width = Width("abcd");
    const Lines lines = ToWidth("abcd abcd abcd", width);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(Width(line.c_str()), width) << line;
        joined += line;
    }
    EXPECT_EQ(joined, "abcd abcd abcd");
    // Narrow, wide and double-byte characters over and over: each line holds all that fit, no more.
    const std::string mixed = "iiWWii\xB0\xA1WWiiii\xB0\xA1WiWi\xB0\xA2W";
    const int mixedWidth = Width("iWW\xB0\xA1");
    const Lines full = ToWidth(mixed.c_str(), mixedWidth);
    ASSERT_GT(full.size(), 2u);
    for (size_t i = 0; i < full.size(); ++i) {
        EXPECT_LE(Width(full[i].c_str()), mixedWidth) << full[i];
        if (i + 1 == full.size()) continue;
        const std::string& next = full[i + 1];
        const std::string firstOfNext = next.substr(0, uint8_t(next[0]) >= 0x81 ? 2 : 1);
        EXPECT_GT(Width((full[i] + firstOfNext).c_str()), mixedWidth) << full[i];
    }

    EXPECT_EQ(ToWidth("ab\r\ncd", 200), (Lines{"ab", "cd"}));
    EXPECT_EQ(ToWidth("\r\n\r\nx", 200), (Lines{" ", " ", "x"}));
    // A return as the last byte takes no line feed from past the text.
    EXPECT_EQ(ToWidth("ab\r", 200), (Lines{"ab"}));
    EXPECT_EQ(ToWidth("ab\rcd", 200), (Lines{"ab", "cd"}));
    EXPECT_TRUE(ToWidth("", 200).empty());
    EXPECT_TRUE(ToWidth(nullptr, 200).empty());
}

TEST_F(TextWrapTest, PixelWrapsLeaveColourCodesUncountedAndKeepOneCharacterALine) {
    // The code's own characters are measured, less the share of one code: the text fits as if bare.
    const int width = Width("abcdef") + 2;
    EXPECT_EQ(ToWidth("^FF0000abcdef", width), (Lines{"^FF0000abcdef"}));
    EXPECT_EQ(ToWidth("^000000abcdef", width), (Lines{"^000000abcdef"}));
    EXPECT_GT(ToWidth("^GG0000abcdef", width).size(), 1u);

    // Narrower than any character: each character gets a line of its own, double-byte ones whole.
    EXPECT_EQ(ToWidth("a\xB0\xA1z", 1), (Lines{"a", "\xB0\xA1", "z"}));
}

TEST_F(TextWrapTest, BreakFlagsMarkLinesEndedByAReturn) {
    Lines lines;
    std::vector<bool> breaks;
    m_window.WrapTextToWidthWithBreaks("ab\r\ncd\r", lines, breaks, 200);
    EXPECT_EQ(lines, (Lines{"ab\r\n", "cd\r"}));
    EXPECT_EQ(breaks, (std::vector<bool>{true, true}));
    m_window.WrapTextToWidthWithBreaks("abcd", lines, breaks, Width("ab"));
    EXPECT_EQ(breaks, (std::vector<bool>{true, true, false, false}));
}

TEST_F(TextWrapTest, CutTextEndsInAnEllipsisOrIsTheTextItself) {
    const char* fits = "short";
    EXPECT_EQ(m_window.CutTextToWidth(fits, Width(fits), 0, 12, 0), fits);
    const char* longer = "a much longer text";
    const char* cut = m_window.CutTextToWidth(longer, Width("a much..."), 0, 12, 0);
    EXPECT_STREQ(cut, "a much...");
    // Not even one character fits beside the ellipsis.
    EXPECT_EQ(m_window.CutTextToWidth(longer, 1, 0, 12, 0), longer);
    EXPECT_EQ(m_window.CutTextToWidth(nullptr, 10, 0, 12, 0), nullptr);
    const char* korean = "\xB0\xA1\xB0\xA2\xB0\xA3\xB0\xA4";
    EXPECT_STREQ(m_window.CutTextToWidth(korean, Width("\xB0\xA1...") + 1, 0, 12, 0), "\xB0\xA1...");
}
