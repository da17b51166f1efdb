// The text viewers: wrapping by message 29, colours carried into the view, link buttons made,
// placed, scrolled and clicked, and the rich viewer's pieces, glue, lines and scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/navigation.h"
#include "navigation_fixture.h"
#include "platform/process.h"
#include "render/dc.h"
#include "ui/controls/rich_string.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_button.h"
#include "ui/controls/text_viewer.h"
#include "ui/web_browser.h"
#include "ui/window_mgr.h"
#include "ui_fixture.h"

namespace {

// Feeds texts to a viewer with message 29 and inspects the state it builds: rows and link buttons
// in the plain viewer, pieces and lines of pieces in the rich one. Scrolling also goes through
// messages, and link clicks are imitated by sending message 98 with the button as sender. Clear is
// called between texts because Append adds to what is there. Rows and piece lines can be read
// right after an append, while the rich pieces' positions are read after OnDraw. Clicks end in a
// hook or a fake navigation object, which has to be installed before the click and taken out at
// the end.
class TextViewerTest : public UITest {
protected:
    template <class Viewer = UITextViewer>
    Viewer* MakeViewer(int w, int h) {
        m_parent = TopLevel("window", 0, 0, 400, 300);
        auto* viewer = new Viewer;
        viewer->Setup(10, 10, w, h, 0);
        m_parent->AddChild(viewer);
        return viewer;
    }
    // The text travels as a pointer in the first value, followed by the wrap width, a flag and the
    // switch to pixel wrapping. A width left at 0 wraps as 35 does.
    static void Append(UIWindow* viewer, const char* text, int width = 0, int flag = 0, int pixels = 0) {
        viewer->SendMsg(nullptr, 29, intptr_t(text), width, flag, pixels);
    }
    // Length in bytes, the unit the width limits are checked in.
    static size_t LongestRow(const UITextViewer& viewer) {
        size_t longest = 0;
        for (const std::string& row : viewer.m_rows) longest = std::max(longest, row.size());
        return longest;
    }

    ProbeWnd* m_parent = nullptr;
};

// No word is longer than 7 letters, so a wrapped row can end close to its limit.
constexpr char kWords[] =
    "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho sigma tau";

TEST_F(TextViewerTest, MessageTwentyNineWrapsByWidthAndOnlyWidth138Outlines) {
    UITextViewer* viewer = MakeViewer(300, 180);
    Append(viewer, kWords, 35);
    const std::vector<std::string> at35 = viewer->m_rows;
    viewer->Clear();
    Append(viewer, kWords);
    EXPECT_EQ(viewer->m_rows, at35);
    EXPECT_EQ(viewer->m_isOutlined, 0);
    viewer->Clear();
    Append(viewer, kWords, 138);
    // The width of 138 is not a row length: the longest row comes out at 37 to 39 bytes, just
    // above what 35 gives.
    EXPECT_GT(LongestRow(*viewer), 36u);
    EXPECT_LE(LongestRow(*viewer), 39u);
    EXPECT_EQ(viewer->m_isOutlined, 1);
    // The outline follows the latest message, so another width switches it off again.
    Append(viewer, "short", 20);
    EXPECT_EQ(viewer->m_isOutlined, 0);
    // Pixel wrapping keeps every row inside the view less 4.
    viewer->Clear();
    // The view is 300 wide, which leaves 296 for each row.
    Append(viewer, kWords, 0, 0, 1);
    for (const std::string& row : viewer->m_rows)
        EXPECT_LE(viewer->GetTextWidth(row.c_str(), int(row.size()), 0, 12, 0), 296) << row;
}

TEST_F(TextViewerTest, AColourSetAboveTheViewColoursTheFirstVisibleRow) {
    UITextViewer* viewer = MakeViewer(200, 54);
    Append(viewer, "^FF0000red starts here\nand goes on\nthree\nfour\nfive");
    // The view is 54 high, three rows of 18. Scrolling to row 1 moves the row with the colour code
    // out of sight, so any red must have been carried over into "and goes on".
    viewer->SendMsg(nullptr, 7, 1, 0, 0, 0);
    viewer->OnDraw();
    int red = 0;
    for (int y = 4; y < 4 + 18; ++y)
        for (int x = 0; x < 150; ++x) {
            // Smoothed glyph edges blend with the background, so a reddish pixel counts.
            const uint32_t p = viewer->m_dc->Pixels()[y * viewer->m_w + x];
            // Adds 1 for a pixel strong in red and weak in green and blue; no black, grey or white
            // pixel passes.
            red += (p >> 16 & 0xFF) > 0x80 && (p >> 8 & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
        }
    EXPECT_GT(red, 0);
}

TEST_F(TextViewerTest, LinkButtonsTakeTheirCaptionsPlacesAndParameters) {
    UITextViewer* viewer = MakeViewer(300, 180);
    Append(viewer, "Visit <URL>our site<INFO>http://example.com,400,300,1</INFO></URL> now");
    Append(viewer, "Then ^00FF00go^000000 <NAVI>to town<INFO>harbour,150,180</INFO></NAVI>");
    // Ends the test here if a button is missing, before the references below index the vector.
    ASSERT_EQ(viewer->m_linkButtons.size(), 2u);
    const UITextButton& url = *viewer->m_linkButtons[0];
    const UITextButton& navi = *viewer->m_linkButtons[1];
    EXPECT_EQ(viewer->m_rows[0], "Visit our site now");
    EXPECT_EQ(url.m_caption, "our site");
    EXPECT_EQ(url.m_id, 395);
    EXPECT_EQ(url.m_params, (std::vector<std::string>{"http://example.com", "400", "300", "1"}));
    // The user value holds the link's row, 0 here and 1 for the second text; scrolling places the
    // button by it.
    EXPECT_EQ(url.m_userValue, 0);
    // The button starts 2 pixels after the measured width of the 6 characters before it.
    EXPECT_EQ(url.GetX(), viewer->GetTextWidth("Visit ", 6, 0, 12, 0) + 2);
    EXPECT_EQ(url.GetY(), 3);
    EXPECT_EQ(url.m_isUnderlined, 1);
    EXPECT_EQ(navi.m_id, 396);
    EXPECT_EQ(navi.m_userValue, 1);
    // Measured over "Then go ", since the colour codes in the source text take no room on the row.
    EXPECT_EQ(navi.GetX(), viewer->GetTextWidth("Then go ", 8, 0, 12, 0) + 2);
    EXPECT_EQ(navi.GetY(), 18 + 3);
    EXPECT_EQ(navi.m_normalColor, 0xF4934Au);

    viewer->Clear();
    EXPECT_TRUE(viewer->m_linkButtons.empty());
    // The buttons have to leave the child list as well as m_linkButtons, or they would still be
    // drawn and clicked.
    EXPECT_EQ(viewer->m_children.size(), 2u);  // the two scroll bars
}

TEST_F(TextViewerTest, ScrollingKeepsLinkButtonsOnTheirLinesAndHidesTheOthers) {
    UITextViewer* viewer = MakeViewer(300, 54);
    // Three of the seven rows fit, so the link on row 4 starts below the view and its button is
    // hidden.
    Append(viewer, "one\ntwo\nthree\nfour\nfive <NAVI>port<INFO>a</INFO></NAVI>\nsix\nseven");
    UITextButton* button = viewer->m_linkButtons.at(0);
    EXPECT_EQ(button->m_userValue, 4);
    EXPECT_EQ(button->IsShow(), 0);
    // Message 7 sets the first row and answers with it. Row 4 is then the second visible one, 18
    // pixels down plus the margin of 3.
    EXPECT_EQ(viewer->SendMsg(nullptr, 7, 3, 0, 0, 0), 3);
    EXPECT_EQ(button->IsShow(), 1);
    EXPECT_EQ(button->GetY(), 18 + 3);
    viewer->SendMsg(nullptr, 19, 0, 0, 0, 0);
    EXPECT_EQ(button->GetY(), 3);
    // Message 19 had moved the first row to 4. Three steps up lead to 1, where rows 1 to 3 show
    // and the link's row is just below.
    for (int up = 0; up < 3; ++up) viewer->SendMsg(nullptr, 18, 0, 0, 0, 0);
    EXPECT_EQ(viewer->m_firstRow, 1);
    EXPECT_EQ(button->IsShow(), 0);
}

TEST_F(TextViewerTest, UrlClicksOpenOnlyWebAddresses) {
    UITextViewer* viewer = MakeViewer(300, 180);
    std::vector<std::string> opened;
    // The hook keeps a reference to the local vector, so it must be taken out before this test
    // returns.
    platform::process::SetOpenDocumentHook([&opened](std::string_view page) {
        opened.emplace_back(page);
        return true;
    });
    // clang-format off
    const struct { const char* params; const char* opened; } kCases[] = {
        {"http://example.com,400,300,1", "http://example.com"},
        {"HTTPS://example.com/a",         "HTTPS://example.com/a"},
        {"file:///etc/passwd,1,1,1",      ""},
        {"calc.exe",                      ""},
        {"",                              ""},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.params);
        opened.clear();
        viewer->Clear();
        const std::string text = std::string("<URL>go<INFO>") + c.params + "</INFO></URL>";
        Append(viewer, text.c_str());
        UITextButton* button = viewer->m_linkButtons.at(0);
        // The button is the sender and its id the first value, as in a real click; 395 marks a web
        // link and 396 a navigation link.
        viewer->SendMsg(button, 98, button->m_id, 0, 0, 0);
        // An empty second column expects no page at all. Otherwise just the first parameter is
        // opened, and the scheme may be in capitals.
        EXPECT_EQ(opened, *c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
    }
    // No browser to be had (another holds its host window): the click opens nothing.
    g_windowMgr.DeleteAllBrowsers();
    g_windowMgr.m_browsers[nullptr] = new CWebBrowser;
    opened.clear();
    viewer->Clear();
    Append(viewer, "<URL>go<INFO>http://example.com</INFO></URL>");
    UITextButton* button = viewer->m_linkButtons.at(0);
    viewer->SendMsg(button, 98, button->m_id, 0, 0, 0);
    EXPECT_TRUE(opened.empty());
    g_windowMgr.DeleteAllBrowsers();
    // Takes the hook out while the vector it refers to still exists.
    platform::process::SetOpenDocumentHook(nullptr);
}

TEST_F(TextViewerTest, NaviClicksStartNavigationWithMissingParametersAsZero) {
    FakeNavigation navi;
    // The fake lives on this test's stack, so the former object is remembered and registered again
    // at the end.
    CNavigation* const registered = GetNavigation();
    SetNavigation(&navi);
    UITextViewer* viewer = MakeViewer(300, 180);
    // clang-format off
    const struct { const char* params; const char* target; int values[6]; } kCases[] = {
        {"harbour,150,180",             "harbour", {2, 5, 0, 150, 180, 1002}},
        {"harbour",                     "harbour", {2, 5, 0, 0, 0, 1002}},
        {"hilltop,1,2,3,110,0,7",         "hilltop",   {3, 3, 1, 1, 2, 7}},
        {"hilltop,1,2,3,1,5,7",           "hilltop",   {3, 4, 0, 1, 2, 7}},
        {"hilltop,1,2,3,101",             "hilltop",   {3, 5, 1, 1, 2, 0}},
        {"hilltop,1,2,3,11,0,7,extra,x",  "hilltop",   {3, 6, 1, 1, 2, 7}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.params);
        viewer->Clear();
        const std::string text = std::string("<NAVI>go<INFO>") + c.params + "</INFO></NAVI>";
        Append(viewer, text.c_str());
        UITextButton* button = viewer->m_linkButtons.at(0);
        viewer->SendMsg(button, 98, button->m_id, 0, 0, 0);
        ASSERT_FALSE(navi.starts.empty());
        // Earlier cases stay recorded in starts, so the last entry belongs to this click.
        const NaviStartInfo& start = navi.starts.back();
        EXPECT_EQ(start.m_mapName, c.target);
        // In the fifth parameter the hundreds digit counts 1, the tens 2 and the units 4: 110
        // gives options 3, 1 gives 4, 101 gives 5 and 11 gives 6. A sixth parameter of 0, or none,
        // sets m_noWindow in those rows, while 5 clears it. The seventh is the id, and what
        // follows is ignored. The short harbour forms get options 5 and id 1002 instead.
        EXPECT_EQ(std::vector<int>(
                      {start.m_kind, start.m_options, start.m_noWindow, start.m_x, start.m_y, start.m_id}),
                  std::vector<int>(c.values, c.values + 6));
    }
    // No parameters: nothing.
    const size_t before = navi.starts.size();
    viewer->Clear();
    Append(viewer, "<NAVI>go<INFO></INFO></NAVI>");
    // The button exists even though its data is empty; only the click has no effect.
    viewer->SendMsg(viewer->m_linkButtons.at(0), 98, 396, 0, 0, 0);
    EXPECT_EQ(navi.starts.size(), before);
    SetNavigation(registered);
}

// The pieces' texts of each laid-out line, "|" between lines.
std::string RichLines(const UITextViewEX& viewer) {
    std::string out;
    for (const auto& line : viewer.m_pieceLines) {
        if (!out.empty()) out += "|";
        // Comparing with the line's first pointer leaves out the blank before that piece. Glue is
        // not shown: "north" and "ward" get a blank here although they touch on the screen.
        for (const UIString* piece : line) out += (piece == line.front() ? "" : " ") + piece->m_text;
    }
    return out;
}

TEST_F(TextViewerTest, RichPiecesAreGluedOnlyWhereTheTextHadNoBlank) {
    auto* viewer = MakeViewer<UITextViewEX>(270, 180);
    Append(viewer, "a b");
    // Draws first, because the check below reads where the pieces were placed.
    viewer->OnDraw();
    ASSERT_EQ(viewer->m_pieces.size(), 2u);
    // Pieces with a blank between them stand 5 pixels apart.
    EXPECT_EQ(viewer->m_pieces[1]->GetX(), viewer->m_pieces[0]->m_w + 5);

    viewer->Clear();
    Append(viewer, "a^FF0000b^000000");
    viewer->OnDraw();
    // The colour code splits the text but does not glue: "b" stands 5 pixels off as if after a
    // blank. The closing code has no text after it and makes no third piece.
    ASSERT_EQ(viewer->m_pieces.size(), 2u);
    EXPECT_EQ(viewer->m_pieces[0]->m_colorR, 0);
    EXPECT_EQ(viewer->m_pieces[1]->m_colorR, 255);
    EXPECT_EQ(viewer->m_pieces[1]->GetX(), viewer->m_pieces[0]->m_w + 5);

    viewer->Clear();
    // "ward" follows the end mark directly and is glued to the right edge of "north"; "now" has a
    // blank before it and is not.
    Append(viewer, "Go <color= 00FF00 >north<\\end>ward and <link=\"Pebblet\">Pebblet<\\end> now");
    viewer->OnDraw();
    EXPECT_EQ(RichLines(*viewer), "Go north ward and Pebblet now");
    const UIString* north = viewer->m_pieces[1];
    const UIString* ward = viewer->m_pieces[2];
    EXPECT_EQ(north->m_colorG, 255);
    EXPECT_EQ(ward->m_isGlued, 1);
    EXPECT_EQ(ward->GetX(), north->GetX() + north->m_w);
    EXPECT_EQ(viewer->m_pieces[4]->m_linkName, "Pebblet");
    EXPECT_EQ(viewer->m_pieces[5]->m_isGlued, 0);
}

TEST_F(TextViewerTest, RichLinesBreakAtLineFeedsAndAtTheRightMargin) {
    auto* viewer = MakeViewer<UITextViewEX>(270, 180);
    Append(viewer, "one\r\ntwo three\n\nfour");
    // The line feed is a piece of its own that opens the new line, and the carriage return is
    // dropped. Two feeds in a row leave a line holding nothing but the feed.
    EXPECT_EQ(RichLines(*viewer), "one|\n two three|\n|\n four");
    // Pieces wider than the view less 15 each take a line of their own.
    auto* narrow = MakeViewer<UITextViewEX>(40, 180);
    // 40 less 15 leaves 25 pixels, too few for either long word; each still gets placed, alone on
    // its line.
    Append(narrow, "wwwwwwwwww xxxxxxxxxx yy");
    EXPECT_EQ(RichLines(*narrow), "wwwwwwwwww|xxxxxxxxxx|yy");
    // A piece without its end mark runs to the end of the text.
    viewer->Clear();
    Append(viewer, "x <color= FF0000 >red to the end <b");
    // The unfinished "<b" is not shown, but the blank before it stays.
    EXPECT_EQ(RichLines(*viewer), "x red to the end ");
}

TEST_F(TextViewerTest, RichScrollingClampsAndHidesTheLinesAbove) {
    auto* viewer = MakeViewer<UITextViewEX>(270, 63);
    Append(viewer, "1\n2\n3\n4\n5\n6");
    ASSERT_EQ(viewer->m_pieceLines.size(), 6u);
    EXPECT_EQ(viewer->m_barShown, 1);
    // Six lines with three in view leave 3 as the highest first row; message 7 below asks for 10
    // and is answered with 3.
    EXPECT_EQ(viewer->m_vScroll->m_max, 3);
    EXPECT_EQ(viewer->SendMsg(nullptr, 7, 10, 0, 0, 0), 3);
    EXPECT_EQ(viewer->SendMsg(nullptr, 9, 0, 0, 0, 0), -2);
    EXPECT_EQ(viewer->SendMsg(nullptr, 18, 0, 0, 0, 0), 0);
    EXPECT_EQ(viewer->m_firstRow, 0);
    // Moves on from row 0 by two lines, one less than the view holds, which brings "3" to the top.
    viewer->SendMsg(nullptr, 10, 0, 0, 0, 0);
    viewer->OnDraw();
    EXPECT_EQ(viewer->m_pieces[0]->IsShow(), 0);
    // The feeds count as pieces, so "1", feed, "2", feed come before "3" at index 4.
    EXPECT_EQ(viewer->m_pieces[4]->IsShow(), 1);  // "3" after its line feed
    EXPECT_EQ(viewer->m_pieces[4]->GetY(), 7);
    viewer->Clear();
    EXPECT_TRUE(viewer->m_pieces.empty());
    EXPECT_EQ(viewer->m_barShown, 0);
}

}  // namespace
