// Text drawn into a window's surface: caret-coded pieces in their colours, texts cut short inside a
// code, the doubled and right-aligned outputs, and widths measured with and without colour codes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "render/dc.h"
#include "ui_fixture.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRedRef = 0x0000FF, kBlueRef = 0xFF0000, kGreenRef = 0x00FF00;

using Pixels = std::set<std::pair<int, int>>;

// The pixels of the window whose colour is the colour reference's.
Pixels LitIn(const UIWindow& window, uint32_t colourRef) {
    const uint32_t rgb = (colourRef & 0xFF) << 16 | (colourRef & 0xFF00) | colourRef >> 16;
    Pixels lit;
    for (int y = 0; y < window.m_h; ++y)
        for (int x = 0; x < window.m_w; ++x)
            if ((window.m_dc->Pixels()[y * window.m_w + x] & 0xFFFFFF) == rgb) lit.insert({x, y});
    return lit;
}

class WindowTextTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_window.Create(120, 20);
        m_window.ClearDC(kBlack);
    }
    Pixels Lit(uint32_t colourRef) const { return LitIn(m_window, colourRef); }
    // The pixels of the text drawn plainly at (x, 2) in a window of its own.
    static Pixels Plain(const char* text, int x = 2) {
        UIWindow other;
        other.Create(120, 20);
        other.ClearDC(kBlack);
        other.TextOut(x, 2, text, 0, 0, 12, 0xFFFFFF);
        return LitIn(other, 0xFFFFFF);
    }
    static Pixels Shifted(const Pixels& pixels, int dx, int dy = 0) {
        Pixels out;
        for (auto [x, y] : pixels) out.insert({x + dx, y + dy});
        return out;
    }
    static Pixels Joined(const Pixels& a, const Pixels& b) {
        Pixels out = a;
        out.insert(b.begin(), b.end());
        return out;
    }
    int Width(const char* text) { return m_window.GetTextWidth(text, 0, 0, 12, 0); }

    UIWindow m_window;
};

}  // namespace

TEST_F(WindowTextTest, CaretCodedPiecesFollowEachOtherInTheirColours) {
    int colour = 0xFFFFFF;
    m_window.TextOutEx(2, 2, "^FF0000ab^0000FFcd", 0, &colour, 0, 12);
    EXPECT_EQ(colour, int(kBlueRef));
    const Pixels red = Lit(kRedRef), blue = Lit(kBlueRef);
    EXPECT_EQ(red, Plain("ab"));
    EXPECT_EQ(blue, Plain("cd", 2 + Width("ab")));

    // The colour goes on into the next line; a code cut short by the end is drawn as text.
    m_window.ClearDC(kBlack);
    m_window.TextOutEx(2, 2, "x^ab", 0, &colour, 0, 12);
    EXPECT_EQ(colour, int(kBlueRef));
    EXPECT_EQ(Lit(kBlueRef), Plain("x^ab"));
    // A code whose digits run past len stays text too.
    m_window.ClearDC(kBlack);
    m_window.TextOutEx(2, 2, "y^00FF00", 5, &colour, 0, 12);
    EXPECT_EQ(colour, int(kBlueRef));
    EXPECT_EQ(Lit(kBlueRef), Plain("y^00F"));
}

TEST_F(WindowTextTest, DoubledTextDrawsTheSecondColourOnePixelLeft) {
    const Pixels shape = Plain("Hi");
    m_window.TextOutDouble(10, 2, "Hi", kRedRef, kGreenRef, 0, 0, 12);
    const Pixels green = Lit(kGreenRef);
    EXPECT_EQ(green, Shifted(shape, 7));
    EXPECT_EQ(Joined(Lit(kRedRef), green), Joined(Shifted(shape, 8), green));

    m_window.ClearDC(kBlack);
    m_window.TextOutWithShadow(10, 2, "Hi", 0, kRedRef, kGreenRef, 0, 12);
    EXPECT_EQ(Lit(kRedRef), Shifted(shape, 8));
    EXPECT_EQ(Joined(Lit(kGreenRef), Lit(kRedRef)), Joined(Shifted(shape, 9, 1), Shifted(shape, 8)));
}

TEST_F(WindowTextTest, RightAlignedTextEndsAtX) {
    m_window.TextOutRight(60, 2, "end", 0, 0, 12, 0xFFFFFF);
    EXPECT_EQ(Lit(0xFFFFFF), Plain("end", 60 - Width("end")));
}

TEST_F(WindowTextTest, VerticalTextStacksCharactersCentredInTheWidestColumn) {
    m_window.TextOutVertical(20, 0, "Wi", 0, 0, 12, 0xFFFFFF);
    const int column = Width("W"), height = m_window.GetTextHeight("W", 0, 0, 12, 0);
    Pixels expected = Joined(Shifted(Plain("W", 20), 0, -2),
                             Shifted(Plain("i", 20 + (column - Width("i")) / 2), 0, height - 2));
    std::erase_if(expected, [this](const auto& p) { return p.second >= m_window.m_h; });  // past the surface
    EXPECT_EQ(Lit(0xFFFFFF), expected);
    EXPECT_EQ(m_window.GetVerticalTextHeight("Wi", 0, 0, 12, 0), 2 * height);
}

TEST_F(WindowTextTest, MeasuresTakeOffTheShareOfANonBlackLeadingCode) {
    const int code = Width("^000000");
    struct Case {
        const char* text;
        int less;
    } const cases[] = {
        {"^FF0000abc", 2 * code - 6},
        {"x^00FF00abc", 2 * code - 6},
        {"^000000abc", 0},
        {"^FF00xyz", 0},
        {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_window.GetTextWidthLessColorCode(c.text, 0, 0, 12, 0), Width(c.text) - c.less) << c.text;
    EXPECT_EQ(Width(""), 0);
    EXPECT_EQ(Width(nullptr), 0);
    EXPECT_GT(m_window.GetTextHeight("A", 0, 0, 12, 0), 0);
    EXPECT_EQ(m_window.GetVerticalTextHeight("AB", 0, 0, 12, 0),
              2 * m_window.GetTextHeight("A", 0, 0, 12, 0));
    UIWindow bare;
    EXPECT_EQ(bare.GetTextWidth("abc", 0, 0, 12, 0), 0);
}
