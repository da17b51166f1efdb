// The balloon texts: wrapping and sizing, line colours, line replacement, the colour-coded lines,
// the name formats and the clicks that pass through a balloon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/service_settings.h"
#include "render/dc.h"
#include "support/game_folder.h"
#include "ui/controls/name_balloon_text.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui_fixture.h"
#include "writers/bmp_writer.h"
#include "writers/emblem_writer.h"

namespace {

// Pixels of the exact colour (0xRRGGBB) in the rows [top, bottom) of the window's surface.
int CountInRows(const UIWindow& window, int top, int bottom, uint32_t rgb) {
    int count = 0;
    // Rows outside the surface are cut off here, so callers may pass a range worked out from line
    // numbers without reading past the pixel buffer; an empty or reversed range counts 0.
    for (int y = std::max(top, 0); y < std::min(bottom, window.m_h); ++y)
        for (int x = 0; x < window.m_w; ++x)
            count += (window.m_dc->Pixels()[y * window.m_w + x] & 0xFFFFFF) == rgb;
    return count;
}

// Make hands the new balloon to g_windowMgr, so the tests use the returned pointer but never
// delete it.
class BalloonTextTest : public UITest {
protected:
    template <class Balloon>
    Balloon* Make() {
        auto* balloon = new Balloon;
        // The 8 by 8 start is smaller than the sizes the tests expect, so a size check can't pass
        // unless the balloon was really laid out.
        balloon->Create(8, 8);
        g_windowMgr.AddWindow(balloon);
        return balloon;
    }
};

}  // namespace

TEST_F(BalloonTextTest, ATooltipWrapsAtSpacesAndIsSizedForItsLines) {
    auto* balloon = Make<UITransBalloonText>();
    const std::string text =
        "The quick brown fox jumps over the lazy dog and then keeps on running past a mil";
    // The line count below rests on this length: two lines of 35 hold only 70 of the 80 bytes, so
    // at least three are needed.
    ASSERT_EQ(text.size(), 80u);
    balloon->SetText(text, 35);
    ASSERT_GE(balloon->m_lines.size(), 3u);
    // The expected height starts with a margin of 4 and grows by the text height plus 4 for each
    // line; three lines of height 12 would give 4 + 3 * 16 = 52.
    int widest = 0, height = 4;
    std::string joined;
    for (const std::string& line : balloon->m_lines) {
        EXPECT_LE(line.size(), 35u) << line;
        // Comparing addresses singles out the last line, which ends with the text and not with a
        // break, so it need not end in a space.
        if (&line != &balloon->m_lines.back()) {
            EXPECT_EQ(line.back(), ' ') << line;
        }
        widest = std::max(widest, balloon->GetTextWidth(line.c_str(), 0, 0, 12, 0));
        height += balloon->GetTextHeight(line.c_str(), 0, 0, 12, 0) + 4;
        joined += line;
    }
    EXPECT_EQ(joined, text);  // every byte kept, each break after a space
    // The width follows the widest line, not the limit of 35 characters, with 12 pixels added for
    // the sides.
    EXPECT_EQ(balloon->GetWidth(), widest + 12);
    EXPECT_EQ(balloon->GetHeight(), height);
    // The backdrop follows size and place, in the tooltip's darker colour.
    balloon->SetBackdropColor(0x88000000);
    balloon->Move(30, 40);
    UIBackdrop backdrop;
    ASSERT_TRUE(balloon->GetBackdrop(&backdrop));
    // Comparing the four values as one vector makes a failure print the whole rectangle.
    EXPECT_EQ((std::vector<int>{backdrop.x, backdrop.y, backdrop.w, backdrop.h}),
              (std::vector<int>{30, 40, widest + 12, height}));
    EXPECT_EQ(backdrop.color, 0x88000000u);

    balloon->SetText("", 35);
    EXPECT_GE(balloon->m_lines.size(), 3u);  // an empty text leaves the lines
}

TEST_F(BalloonTextTest, LinesWithoutTheirOwnColourTakeTheTextColour) {
    auto* balloon = Make<UITransBalloonText>();
    balloon->m_fontColor = 0x00FFFFFF;
    // The balloon takes colours with red in the low byte, while CountInRows compares pixels with
    // red in the high byte. So 0x000000FF here is searched for as 0xFF0000 below.
    balloon->SetColoredText("WWWW", 0x000000FF);  // red
    // This line brings no colour of its own and stands between two that do. It must fall back to
    // m_fontColor and take neither the red before it nor the green after it.
    balloon->AddLine("WWWW");
    balloon->AddColoredText("WWWW", 0x0000FF00);  // green
    ASSERT_EQ(balloon->m_lines.size(), 3u);
    balloon->OnDraw();
    const int step = balloon->GetTextHeight("W", 0, 0, 12, 0) + 4;
    const auto row = [&](int line, uint32_t rgb) {
        return CountInRows(*balloon, 4 + line * step, 4 + line * step + step - 4, rgb);
    };
    EXPECT_GT(row(0, 0xFF0000), 0);
    EXPECT_EQ(row(1, 0xFF0000), 0);
    EXPECT_GT(row(1, 0xFFFFFF), 0);
    EXPECT_EQ(row(1, 0x00FF00), 0);
    EXPECT_GT(row(2, 0x00FF00), 0);
}

TEST_F(BalloonTextTest, SetLineTextReplacesOnlyALineThatHoldsText) {
    auto* balloon = Make<UITransBalloonText>();
    balloon->SetLineText("lost", 0);  // no lines at all
    EXPECT_TRUE(balloon->m_lines.empty());
    balloon->AddLine("one");
    balloon->AddLine("");
    balloon->AddLine("three");
    // Taken before the replacements, so the last check can show that a longer text leaves the size
    // alone.
    const int width = balloon->GetWidth();
    balloon->SetLineText("kept out", 1);
    balloon->SetLineText("a much longer last line than before", -1);
    // An index past the three lines is ignored and adds nothing.
    balloon->SetLineText("out of range", 7);
    EXPECT_EQ(balloon->m_lines, (std::vector<std::string>{"one", "", "a much longer last line than before"}));
    EXPECT_EQ(balloon->GetWidth(), width);  // no new layout
}

TEST_F(BalloonTextTest, TheColourBalloonDrawsEveryWrappedLineWithTheColourRunningOn) {
    auto* balloon = Make<UIColorTransBalloonText>();
    // The colour code stands only before the first word, so green in the second and third rows
    // proves that the colour carries over the breaks. Two words with their space take 17
    // characters, more than the limit of 15, which puts each word on its own line.
    balloon->SetText("^00FF00WWWWWWWW WWWWWWWW WWWWWWWW", 15);
    ASSERT_EQ(balloon->m_lines.size(), 3u);
    balloon->OnDraw();
    const int step = balloon->GetTextHeight("W", 0, 0, 12, 0) + 4;
    for (int line = 0; line < 3; ++line)
        EXPECT_GT(CountInRows(*balloon, 4 + line * step, 4 + line * step + step - 4, 0x00FF00), 0) << line;
}

TEST_F(BalloonTextTest, NameFormatsFollowTheServiceAndCutAtTheHash) {
    // One row of the table: the service type, the record to format, whether the name is cut at the
    // '#', and the lines expected from them.
    struct Case {
        int service;
        ActorNameRecord record;
        bool cut;
        std::vector<std::string> lines;
    };
    // clang-format off
    const Case cases[] = {
        {1, {"Hero#2", "", "", ""}, true, {"Hero"}},
        {1, {"Hero#2", "", "", ""}, false, {"Hero#2"}},
        {1, {"Hero", "Party", "Guild", "Master"}, true, {"Hero (Party)", "Guild [Master]"}},
        {0, {"Hero", "Party", "Guild", "Master"}, true, {"Master", "Hero"}},  // the title line first
        {6, {"Hero", "Party", "Guild", ""}, true, {"Hero"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The service type has to be set before FormatName, which picks its layout by it: the same
        // full record gives name with party and then guild with title under type 1, but the title
        // above the bare name under type 0.
        g_serviceSettings.serviceType = c.service;
        auto* balloon = Make<UINameBalloonText>();
        balloon->FormatName(c.record, c.cut);
        EXPECT_EQ(balloon->m_lines, c.lines) << c.service << " " << c.record.name;
        const NameDisplaySettings settings = GetNameDisplaySettings();
        // Each line takes the font height plus 2, and the frame adds 6; at a font height of 12,
        // two lines give 2 * 14 + 6 = 34.
        EXPECT_EQ(balloon->GetHeight(), int(c.lines.size()) * (settings.fontHeight + 2) + 6);
        // However short the name is, the width doesn't fall below 32.
        EXPECT_GE(balloon->GetWidth(), 32);
    }
}

TEST_F(BalloonTextTest, ShowingTheSameSingleLineAgainDoesNotRelayout) {
    g_serviceSettings.serviceType = 1;
    // The cast gives both list entries the same pointer type, which the loop's initializer list
    // needs to be deduced.
    for (UINameBalloonText* balloon :
         {Make<UINameBalloonText>(), static_cast<UINameBalloonText*>(Make<UIVerticalNameBalloonText>())}) {
        balloon->SetSingleLine("Pebblet");
        const int w = balloon->GetWidth(), h = balloon->GetHeight();
        EXPECT_EQ(std::min(w, h), 12 + 8);  // across the line: the name font height + 8
        // Cleared by hand so that the flag records only what the next call does: the same text
        // must leave it at 0, a different text must set it to 1.
        balloon->m_isDirty = 0;
        balloon->SetSingleLine("Pebblet");
        EXPECT_EQ(balloon->m_isDirty, 0);
        balloon->SetSingleLine("Popebblet");
        EXPECT_EQ(balloon->m_isDirty, 1);
    }
}

TEST_F(BalloonTextTest, ClicksPassThroughABalloonToTheWindowUnderIt) {
    // The window spans 200 by 200 from the origin, so it lies under the whole area that is
    // clicked.
    TopLevel("under", 0, 0, 200, 200);
    auto* balloon = Make<UITransBalloonText>();
    balloon->SetText("over the window", 35);
    balloon->Move(10, 10);
    // The log so far is thrown away, so the search below sees only what the click adds.
    TakeLog();
    // The point (20, 15) is inside the balloon, which starts at (10, 10), yet the press must be
    // logged by the window below it.
    Frame(20, 15, 1);
    EXPECT_NE(TakeLog().find("under:ldown"), std::string::npos);
    // Letting clicks through must not drop the balloon from processing: one round of
    // ProcessWindows still raises its frame count by exactly one.
    const int frames = balloon->m_frameCount;
    g_windowMgr.ProcessWindows();
    EXPECT_EQ(balloon->m_frameCount, frames + 1);
}

TEST_F(BalloonTextTest, AnEmblemWidensTheBalloonOnlyWhenItsFileIsThere) {
    g_serviceSettings.serviceType = 1;
    auto* flat = Make<UINameBalloonText>();
    flat->FormatName({"Hero", "", "", ""}, true);
    const int w = flat->GetWidth(), h = flat->GetHeight();
    // A name set beforehand tells two cases apart: a null emblem leaves it as it is, while a name
    // whose file isn't found clears it. Neither changes the size.
    flat->m_emblemName = "old.ebm";
    flat->SetEmblem(nullptr);
    EXPECT_EQ(flat->m_emblemName, "old.ebm");
    flat->SetEmblem("no_such_emblem.ebm");
    EXPECT_EQ(flat->m_emblemName, "");
    EXPECT_EQ((std::vector<int>{flat->GetWidth(), flat->GetHeight()}), (std::vector<int>{w, h}));

    // The vertical balloon takes the name without looking for the file and grows downward.
    auto* upright = Make<UIVerticalNameBalloonText>();
    upright->FormatName({"Hero", "", "", ""}, true);
    const int tall = upright->GetHeight();
    // A single column is the font height of 12 plus 2, and the frame adds 6, so the width is 20
    // before an emblem is set.
    EXPECT_EQ(upright->GetWidth(), 1 * (12 + 2) + 6);
    upright->SetEmblem("");
    EXPECT_EQ(upright->GetHeight(), tall);
    upright->SetEmblem("guild.ebm");
    EXPECT_EQ(upright->m_emblemName, "guild.ebm");
    // The column of 20 is widened to 24, the width of an emblem.
    EXPECT_EQ(upright->GetWidth(), 24);
    // The height becomes the measured length plus 25, one more than the emblem's 24 rows.
    EXPECT_EQ(upright->GetHeight(), upright->m_measured + 25);
}

TEST_F(BalloonTextTest, TheEmblemIsDrawnAndUprightLinesRunDownTheColumn) {
    const testing_support::GameFolder folder;
    // The file must be in place before SetEmblem, because the flat balloon drops a name it can't
    // find. The balloon is given only the bare file name; the _tmpEmblem folder belongs to the
    // path stored here.
    folder.Put("_tmpEmblem/guild.ebm",
               WriteEmblem(WriteBmp24(24, 24, std::vector<uint32_t>(24 * 24, 0x3060C0))));
    g_serviceSettings.serviceType = 1;
    auto* flat = Make<UINameBalloonText>();
    flat->FormatName({"Hero", "", "", ""}, true);
    flat->SetEmblem("guild.ebm");
    flat->OnDraw();
    // Exactly 576 pixels means that the emblem is drawn whole, unscaled and with its colour
    // unchanged.
    EXPECT_EQ(CountInRows(*flat, 0, flat->m_h, 0x3060C0), 24 * 24);

    auto* upright = Make<UIVerticalNameBalloonText>();
    upright->FormatName({"Hero", "", "", ""}, true);
    upright->SetEmblem("guild.ebm");
    upright->OnDraw();
    // The same 576 pixels must all lie in the top 24 rows, so the emblem heads the column and the
    // letters don't cover it.
    EXPECT_EQ(CountInRows(*upright, 0, 24, 0x3060C0), 24 * 24);
    // Below the emblem, the last letter's row still holds text.
    EXPECT_GT(CountInRows(*upright, upright->m_h - 12, upright->m_h, 0xFFFFFF), 0);
}
