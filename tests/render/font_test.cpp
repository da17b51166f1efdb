// Fonts and text output: faces by language, the font cache, extents of Latin and Korean text, crisp
// pixels, and charset tags that switch the face without being drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "app/client_info.h"
#include "app/language.h"
#include "render/dc.h"
#include "render/font_dc.h"
#include "support/fresh_state.h"

namespace gdi = platform::gdi;

namespace {

class FontTest : public testing_support::FreshStateTest {
protected:
    // The text drawn white on black at (2, 2) with face 0 at height 12 (charset 129 on Korean).
    static std::vector<uint32_t> Draw(const std::string& text, bool tagged = true) {
        CDCBitmap dc(160, 24);
        dc.Clear(nullptr, 0);
        CFontDC font;
        font.Attach(&dc);
        font.SelectFont(0, 12, 0);
        font.SetTextColor(0xFFFFFF);
        if (tagged)
            font.TextOutTagged(2, 2, text.data(), int(text.size()));
        else
            font.TextOutOneTag(2, 2, text.data(), int(text.size()));
        font.Detach();
        return {dc.Pixels(), dc.Pixels() + 160 * 24};
    }

    // Each run drawn after the one before, in its own charset.
    static std::vector<uint32_t> DrawRuns(const std::vector<std::pair<std::string, int>>& runs) {
        CDCBitmap dc(160, 24);
        dc.Clear(nullptr, 0);
        CFontDC font;
        font.Attach(&dc);
        font.SelectFont(0, 12, 0);
        font.SetTextColor(0xFFFFFF);
        int x = 2;
        for (const auto& [text, charset] : runs) {
            font.TextOut(x, 2, text.data(), int(text.size()), charset);
            gdi::Size size;
            font.GetTextExtent(&size, text.data(), int(text.size()), charset);
            x += size.cx;
        }
        font.Detach();
        return {dc.Pixels(), dc.Pixels() + 160 * 24};
    }

    static gdi::Size Extent(const std::string& text, int charset, int height = 12) {
        CDCBitmap dc(8, 8);
        CFontDC font;
        font.Attach(&dc);
        font.SelectFont(0, height, 0);
        gdi::Size size;
        font.GetTextExtent(&size, text.data(), int(text.size()), charset);
        return size;
    }
};

}  // namespace

TEST_F(FontTest, DefaultFaceFollowsTheLanguage) {
    struct Case {
        int language, service, face, height, charset;
    } const cases[] = {
        {0, 0, 0, 12, 129}, {5, 0, 5, 15, 222}, {1, 6, 8, 14, 0},  {1, 14, 9, 15, 204},
        {2, 0, 2, 12, 128}, {4, 0, 4, 12, 136}, {6, 12, 7, 13, 0}, {7, 0, 10, 15, 163},
    };
    for (const Case& c : cases) {
        g_serviceSettings.languageType = c.language, g_serviceSettings.serviceType = c.service;
        CFontDC font;
        EXPECT_EQ(font.SelectFont(0, 12, 0), c.charset) << c.language << "/" << c.service;
        EXPECT_EQ(font.FaceKind(), c.face) << c.language << "/" << c.service;
        EXPECT_EQ(font.Height(), c.height) << c.language << "/" << c.service;
    }
    g_serviceSettings.languageType = 0;
    CFontDC font;
    EXPECT_EQ(font.SelectFont(kFirstEmbeddedFace, 12, 0), 129) << "embedded faces take Hangul on Korean";
}

TEST_F(FontTest, CharsetTagsAreFoundOnlyWhileTaggingIsOn) {
    EXPECT_EQ(FindCharsetTag("abc|81def", 9), 9);
    g_serviceSettings.charsetTagging = true;
    struct Case {
        const char* text;
        int n, want;
    } const cases[] = {
        {"abc|81def", 9, 3}, {"x|ZZy", 5, 5}, {"|C8x", 4, 0},
        {"ab|8", 4, 4},      {"ab|81", 4, 4}, {"ab|81", 5, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(FindCharsetTag(c.text, c.n), c.want) << c.text;
}

TEST_F(FontTest, CacheKeepsOneFontPerKey) {
    const size_t before = g_fontCache.Size();
    gdi::HFONT a = g_fontCache.GetFont(1, 12, 0, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(g_fontCache.GetFont(1, 12, 0, false), a);
    EXPECT_NE(g_fontCache.GetFont(1, 13, 0, false), a);
    EXPECT_NE(g_fontCache.GetFont(1, 12, 0, true), a);
    EXPECT_EQ(g_fontCache.Size(), before + 3);
}

TEST_F(FontTest, ExtentsOfLatinAndKoreanText) {
    const gdi::Size hello = Extent("Hello", 0), h = Extent("H", 0), ello = Extent("ello", 0);
    EXPECT_EQ(hello.cy, 12) << "the cell height asked for";
    EXPECT_GT(h.cx, 3);
    EXPECT_EQ(hello.cx, h.cx + ello.cx);
    // Two Hangul syllables: each as wide as a full-width character, not a missing-glyph box of another font.
    const gdi::Size korean = Extent("한글", 129), one = Extent("한", 129);
    EXPECT_EQ(korean.cy, 12);
    EXPECT_EQ(korean.cx, 2 * one.cx);
    EXPECT_GE(one.cx, 9);
    EXPECT_EQ(Extent("", 0).cx, 0);
}

// Short texts are measured once per font: the remembered extents must stay apart by font, charset,
// bytes and length, and agree with texts too long to be remembered.
TEST_F(FontTest, RememberedExtentsStayApart) {
    const int i = Extent("i", 0).cx, w = Extent("W", 0).cx;
    ASSERT_NE(i, w);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Extent("ii", 0).cx, 2 * i);
        EXPECT_EQ(Extent("iii", 0).cx, 3 * i);
        EXPECT_EQ(Extent("iiiiiiW", 0).cx, 6 * i + w);
        EXPECT_EQ(Extent("iiiiiiiW", 0).cx, 7 * i + w);
        EXPECT_GT(Extent("W", 0, 20).cx, w);
        // The same two bytes: one Hangul syllable in charset 129, two Latin signs in charset 0.
        EXPECT_EQ(Extent("\xB0\xA1", 0).cx, Extent("\xB0", 0).cx + Extent("\xA1", 0).cx);
        EXPECT_EQ(Extent("\xB0\xA1", 129).cx, Extent("\xC7\xD1", 129).cx);
    }
}

// Wraps measure character by character through widths the font remembers: a context that changes
// its font must not answer from the one before.
TEST_F(FontTest, CharacterWidthsFollowTheSelectedFont) {
    CDCBitmap dc(8, 8);
    CFontDC font;
    font.Attach(&dc);
    for (int pass = 0; pass < 2; ++pass) {
        for (const int height : {12, 20}) {
            font.SelectFont(0, height, 0);
            for (const std::string text : {"i", "W", "한"}) {
                gdi::Size size;
                font.GetTextExtentOneTag(text.data(), int(text.size()), &size);
                EXPECT_EQ(font.CharWidth(text.data(), int(text.size())), size.cx) << text << " at " << height;
            }
        }
    }
}

TEST_F(FontTest, TextIsDrawnCrispInTheTextColour) {
    const std::vector<uint32_t> pixels = Draw("Hello 한글");
    int lit = 0;
    for (uint32_t p : pixels) {
        ASSERT_TRUE(p == 0 || p == 0x00FFFFFF) << std::hex << p;
        lit += p != 0;
    }
    EXPECT_GT(lit, 40);
    // Nothing above the cell or left of the pen.
    for (int x = 0; x < 160; ++x) EXPECT_EQ(pixels[x], 0u);
    for (int y = 0; y < 24; ++y) EXPECT_EQ(pixels[y * 160], 0u);
}

TEST_F(FontTest, CharsetTagsSwitchTheFaceAndAreNotDrawn) {
    g_serviceSettings.languageType =
        1;  // the default face is Latin (charset 0), so a tag to 129 changes the font
    g_serviceSettings.charsetTagging = true;
    EXPECT_EQ(Draw("ab|81cd"), DrawRuns({{"ab", 0}, {"cd", 129}}));
    EXPECT_EQ(Draw("|81ab|80cd"), DrawRuns({{"ab", 129}, {"cd", 128}}));
    EXPECT_NE(Draw("ab|81cd"), Draw("abcd")) << "the Latin and the Hangul faces differ";
    CFontDC font;
    font.SelectFont(0, 12, 0);
    EXPECT_NE(g_fontCache.GetFont(font.FaceKind(), font.Height(), 129, false),
              g_fontCache.GetFont(font.FaceKind(), font.Height(), 0, false));
    // Without tagging the tag's characters are drawn as they are.
    g_serviceSettings.charsetTagging = false;
    EXPECT_NE(Draw("ab|81cd"), DrawRuns({{"ab", 0}, {"cd", 129}}));
    EXPECT_EQ(Draw("ab|81cd"), DrawRuns({{"ab|81cd", 0}}));
}
