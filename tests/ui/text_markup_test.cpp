// Colour codes, item links and link tags in interface texts, with texts cut short anywhere.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/service_settings.h"
#include "support/kept_values.h"
#include "ui/text_markup.h"
#include "ui/ui_text_port.h"
#include "ui/window.h"

namespace {

// The text in a buffer of exactly its length, so a read past its end is caught.
struct Exact {
    // Copies the characters without a terminating zero, so a parser has to stop at end() and
    // cannot rely on finding a 0 byte.
    explicit Exact(std::string_view text) : bytes(text.begin(), text.end()) {}
    const char* begin() const { return bytes.data(); }
    const char* end() const { return bytes.data() + bytes.size(); }
    std::vector<char> bytes;
};

}  // namespace

TEST(TextMarkup, ColourCodesAreTakenOnlyWhenWhole) {
    int colour = 7;
    const char* red = "^FF0000red";
    // A whole code is the caret and six hex digits, 7 characters. The digits run red, green, blue
    // while the value keeps red in its lowest byte, so FF0000 becomes 0x000000FF.
    EXPECT_EQ(UIWindow::ParseColorCode(red, &colour), red + 7);
    EXPECT_EQ(colour, 0x000000FF);
    // Too short, one digit short, a letter that is no hex digit, and a two-byte character in the
    // digits' place. The last literal is split because \xA1 would otherwise swallow the digits
    // after it.
    for (const char* text : {"plain", "^ab", "^12345", "^12345g",
                             "^\xB0\xA1"
                             "1234"}) {
        colour = 7;
        EXPECT_EQ(UIWindow::ParseColorCode(text, &colour), text) << text;
        EXPECT_EQ(colour, 7) << text;
    }
    EXPECT_EQ(UIWindow::ParseColorCode(nullptr, &colour), nullptr);

    const Exact cut("a^12345 b^00ff00c^0000");
    // The five digits after the first caret are followed by a blank, so the search goes on to the
    // whole code at index 9. Past that, only the cut-off "^0000" is left and the end is returned.
    EXPECT_EQ(FindColorCode(cut.begin(), cut.end()), cut.begin() + 9);
    EXPECT_EQ(FindColorCode(cut.begin() + 10, cut.end()), cut.end());
    EXPECT_EQ(FindColorCode(nullptr, cut.end()), nullptr);
    EXPECT_EQ(StripColorCodes("^FF0000one ^00FF00two^12"), "one two^12");
    // Puts the global setting back when the test ends, so other tests do not inherit it.
    testing_support::KeptValues kept;
    kept.Keep(g_serviceSettings.charsetTagging) = true;
    // The tag "|0a" is repeated before each coloured run, also before the first, where it then
    // stands twice. Two codes in a row enclose no text and add no tag.
    EXPECT_EQ(StripColorCodesKeepPipe("|0aab^FF0000cd^00FF00^0000FFef", 0), "|0a|0aab|0acd|0aef");
    // A limit of 11 bytes ends just before "|0a", so that tag is not seen; 0 takes the whole text.
    EXPECT_EQ(StripColorCodesKeepPipe("ab^FF0000cd|0a", 11), "abcd");
    g_serviceSettings.charsetTagging = false;
    EXPECT_EQ(StripColorCodesKeepPipe("|0aab^FF0000cd", 0), "|0aabcd");
}

TEST(TextMarkup, ItemLinksCountDecimalDigitsOnly) {
    struct Case {
        const char* text;
        bool found;
        int consumed, id;
    };
    // Consumed counts the 9 characters of "^nItemID^" plus the digits, 12 for 501. The long number
    // stops after 11 digits, hence 20.
    const Case cases[] = {
        {"^nItemID^501abc", true, 12, 501},
        {"^nItemID^501", true, 12, 501},
        {"^nItemID^", false, 0, 0},
        {"^nItemID^x1", false, 0, 0},
        {"^nItem", false, 0, 0},
        {"^nItemID^12345678901234", true, 20, 0},
    };
    for (const Case& c : cases) {
        const Exact text(c.text);
        int consumed = 0, id = 0;
        EXPECT_EQ(ParseItemLink(text.begin(), text.end(), &consumed, &id), c.found) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
        // An id of 0 in the table means the value is not compared: eleven digits exceed an int.
        if (c.found && c.id) {
            EXPECT_EQ(id, c.id) << c.text;
        }
    }
}

TEST(TextMarkup, TagsAndInfoSpansAreRemovedAndUnclosedOnesKeepTheRest) {
    EXPECT_EQ(RemoveUrlTags("see <URL>the site<INFO>x</INFO></URL> now"), "see the site<INFO>x</INFO> now");
    EXPECT_EQ(RemoveInfoSpans("a<INFO>hidden</INFO>b<INFO>more</INFO>c"), "abc");
    EXPECT_EQ(RemoveInfoSpans("no spans"), "no spans");
    // Without its end tag the span reaches to the end of the text, while a lone NAVI tag below
    // loses just the tag itself.
    EXPECT_EQ(RemoveInfoSpans("a<INFO>unclosed"), "a");
    EXPECT_EQ(RemoveNaviTags("go <NAVI>there"), "go there");
    EXPECT_TRUE(HasUrlOrNaviTag("x<NAVI>y"));
    EXPECT_FALSE(HasUrlOrNaviTag("x<INFO>y"));
}

TEST(TextMarkup, LinksCarryTheirShownOffsetDisplayAndData) {
    std::vector<LinkRecord> links;
    // Offsets count shown characters: "ab" and "c" put the first link at 3, "site" and "de" the
    // second at 9, "plain" the third at 14. The unclosed link and its INFO run to the end.
    ExtractUrlLinks(
        "ab<INFO>zz</INFO>c<URL>site<INFO>http://x</INFO></URL>de<URL>plain</URL><URL>open<INFO>d", links);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].offset, 3);
    EXPECT_EQ(links[0].display, "site");
    EXPECT_EQ(links[0].data, "http://x");
    EXPECT_EQ(links[1].offset, 9);
    EXPECT_EQ(links[1].display, "plain");
    EXPECT_EQ(links[1].data, "");
    EXPECT_EQ(links[2].offset, 14);
    EXPECT_EQ(links[2].display, "open");
    EXPECT_EQ(links[2].data, "d");
}

TEST(TextMarkup, ShortenedTextsNeverEndInHalfACharacter) {
    testing_support::KeptValues kept;
    // Stands in for the character stepping with a simple lead-byte rule. On a lone lead byte at
    // the end it returns a position past the text, which ShortenText has to bear.
    kept.Keep(g_uiText.charNext) = [](std::string_view text, size_t pos) {
        return pos + (static_cast<uint8_t>(text[pos]) >= 0x81 ? 2 : 1);
    };
    const std::string text =
        "\xB0\xA1\xB0\xA2"
        "a"
        "\xB0\xA3";
    // A limit of 3 would split the second character, so the cut falls back to 2 bytes.
    EXPECT_EQ(ShortenText(text, 3), "\xB0\xA1");
    EXPECT_EQ(ShortenText(text, 5),
              "\xB0\xA1\xB0\xA2"
              "a");
    EXPECT_EQ(ShortenText(text, 8), text);
    // Not even the first character fits into 1 byte; the text then comes back whole instead of
    // empty.
    EXPECT_EQ(ShortenText(text, 1), text);
    // A lone lead byte at the end is a character of its own.
    EXPECT_EQ(ShortenText("ab\xB0", 2), "ab");
}
