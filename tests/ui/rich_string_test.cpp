// The rich-text piece: its tag list read into colour, icon and link, its size, what it draws and
// where its clicks go.
#include <gtest/gtest.h>

#include "data/inventory_item.h"
#include "render/dc.h"
#include "ui/controls/rich_string.h"
#include "ui_fixture.h"

namespace {

// One tag list and the fields it must leave behind. Each case names all of them, so a tag that
// spills into another field is caught as well.
struct TagCase {
    const char* input;
    const char* text;
    const char* image;
    const char* link;
    int r, g, b;
};

// clang-format off
const TagCase kTagCases[] = {
    {"<image=\"100\">Apple pie",                   "Apple pie", "100",    "",       0,   0,   0},
    {"<link=\"Pebblet\">Pebblet",                    "Pebblet",    "",       "Pebblet", 10,  10,  255},
    {"<color= FF0000 >Red",                        "Red",       "",       "",       255, 0,   0},
    {"<color= 00FF00 size= 14 >Go<\\end>",          "Go",        "",       "",       0,   255, 0},
    {"<link=\"Loonlet\" color= 000000 >x",         "x",         "",       "Loonlet", 0,  0,   0},
    {"<color= 000000 link=\"Loonlet\">x",          "x",         "",       "Loonlet", 10, 10,  255},
    // An unclosed quote ends the list; what was read before it stays.
    {"<color= 102030 image=\"100>x",               "x",         "",       "",       16,  32,  48},
    // Short colour values: missing pairs read 0, a non-digit ends the number.
    {"<color= F >t",                               "t",         "",       "",       15,  0,   0},
    {"<color= 12G4 >t",                            "t",         "",       "",       18,  0,   0},
    // No ">": the rest is the tag list and there is no text.
    {"<color= 0000FF rest",                        "",          "",       "",       0,   0,   255},
    // A colour value with no blank after it ends the list unread.
    {"<color= 0000FF>t",                           "t",         "",       "",       0,   0,   0},
    {" \t Hello world",                            "Hello world", "",     "",       0,   0,   0},
    {"<<image=\" 7 \">ab<cd",                      "ab",        "7",      "",       0,   0,   0},
    {"<bold= font=\"Gulim\" image=\"9\">b",        "b",         "9",      "",       0,   0,   0},
    // Keys are exact: another case is an unknown key.
    {"<Color= FF0000 >t",                          "t",         "",       "",       0,   0,   0},
    {"<=\"1\" image=\"2\">t",                      "t",         "",       "",       0,   0,   0},
};
// clang-format on

class RichStringTest : public UITest {};

// Tags take effect in the order they are read. A link sets the colour 10, 10, 255, so a colour tag
// after it wins with its own value, while one before it is overwritten.
TEST_F(RichStringTest, ParseTagsReadsTheTagList) {
    for (const TagCase& c : kTagCases) {
        SCOPED_TRACE(c.input);
        // A new piece for each case, so nothing read from an earlier list can fill a field that
        // should have kept its default.
        UIString piece;
        piece.ParseTags(c.input);
        EXPECT_EQ(piece.m_text, c.text);
        EXPECT_EQ(piece.m_imageItem, c.image);
        EXPECT_EQ(piece.m_linkName, c.link);
        // Each pair of hex digits is one channel: 102030 gives 16, 32 and 48.
        EXPECT_EQ(piece.m_colorR, c.r);
        EXPECT_EQ(piece.m_colorG, c.g);
        EXPECT_EQ(piece.m_colorB, c.b);
    }
}

TEST_F(RichStringTest, SetTextSizesTheLineBreakTheTextAndTheIcon) {
    UIString lineBreak;
    // A line break is not measured as text; it gets a fixed size of 5 by 5.
    lineBreak.SetText(100, 100, "\n");
    EXPECT_EQ(lineBreak.m_text, "\n");
    EXPECT_EQ(lineBreak.m_w, 5);
    EXPECT_EQ(lineBreak.m_h, 5);

    UIString word, icon;
    word.SetText(100, 100, "Apple");
    icon.SetText(100, 100, "<image=\"100\">Apple");
    // Measured with the same font values the plain piece is expected to use, so the checks follow
    // whatever font is present and hold no fixed pixel widths.
    const int width = word.GetTextWidth("Apple", 5, 0, 12, 0);
    // With a width of 0 the comparisons below would pass without showing anything.
    ASSERT_GT(width, 0);
    EXPECT_EQ(word.m_w, width);
    EXPECT_EQ(word.m_h, word.GetTextHeight("Apple", 5, 0, 12, 0));
    // The icon adds 24 to the width of the text and sets the height to 24.
    EXPECT_EQ(icon.m_w, width + 24);
    EXPECT_EQ(icon.m_h, 24);
}

TEST_F(RichStringTest, APieceWithoutItsIconBitmapDrawsNothingNotEvenItsText) {
    // Counts pixels that differ from 0xFFFF00FF, the colour an undrawn piece is left with.
    auto count = [](const UIWindow& w) {
        int drawn = 0;
        for (int i = 0; i < w.m_w * w.m_h; ++i) drawn += w.m_dc->Pixels()[i] != 0xFFFF00FF;
        return drawn;
    };
    UIString plain, icon;
    plain.SetText(100, 100, "<color= FF0000 >Apple");
    icon.SetText(100, 100, "<image=\"99999999\">Apple");
    plain.OnDraw();
    icon.OnDraw();
    // The plain piece shows that the counter does notice drawn text; without it the 0 for the icon
    // piece would prove little.
    EXPECT_GT(count(plain), 0);
    EXPECT_EQ(count(icon), 0);
}

// Keeps the item id of the record that message 24 carries.
class ItemCatcher : public ProbeWnd {
public:
    using ProbeWnd::ProbeWnd;
    // Copies the item name while the message is being handled, since the record is reached by a
    // bare pointer. The message then goes on to ProbeWnd, so it still appears in the shared log.
    int SendMsg(UIWindow* s, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        if (msg == 24) m_item = reinterpret_cast<const InventoryItem*>(v1)->m_itemName;
        return ProbeWnd::SendMsg(s, msg, v1, v2, v3, v4);
    }
    std::string m_item;
};

TEST_F(RichStringTest, AClickOpensTheMonsterWindowBeforeTheItemDescription) {
    ProbeWnd* quest = TopLevel("quest", 40, 200, 300, 200, 205);
    ProbeWnd* monster = TopLevel("monster", 0, 0, 100, 150, 201);
    auto* items = new ItemCatcher("items", &m_log);
    items->Create(280, 120);
    // The item description goes to the window registered under 12, so the catcher has to be there
    // before a piece is clicked.
    g_windowMgr.RegisterWindow(12, items);
    ProbeWnd* viewer = TopLevel("viewer", 10, 20, 200, 100);
    auto* both = new UIString;
    // Carries a link and an icon together, which makes the choice between the two visible: the
    // monster window gets its message and the item window gets none.
    both->SetText(100, 100, "<link=\"Pebblet\" image=\"100\">Pebblet");
    both->Move(5, 30);
    viewer->AddChild(both);
    auto* icon = new UIString;
    icon->SetText(100, 100, "<image=\"512\">Apple");
    viewer->AddChild(icon);
    auto* plain = new UIString;
    plain->SetText(100, 100, "word");
    viewer->AddChild(plain);
    // Drops the messages of the set-up, so the log holds just what the click causes.
    TakeLog();

    both->OnLBtnUp(1, 1);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("monster:msg62"), std::string::npos);
    EXPECT_EQ(log.find("items"), std::string::npos);
    // The place adds up the viewer, the piece inside it and the quest window: 10 + 5 + 40 + 100 =
    // 155 across and 20 + 30 + 200 - 60 = 190 down.
    EXPECT_EQ(monster->GetX(), 10 + 5 + quest->GetX() + 100);
    EXPECT_EQ(monster->GetY(), 20 + 30 + quest->GetY() - 60);

    icon->OnLBtnUp(1, 1);
    // With an icon and no link, the same click reaches the item window instead.
    EXPECT_EQ(items->m_item, "512");

    plain->OnMouseShape(0, 0);
    icon->OnMouseShape(0, 0);
    // One entry for two calls: the icon piece asks for cursor 2 and the plain word leaves the
    // cursor alone.
    EXPECT_EQ(m_cursors, std::vector<int>{2});
}

}  // namespace
