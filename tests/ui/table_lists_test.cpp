// The member list's selection, report and wide-name balloon, the server list's hover balloon and the
// table cells' grid and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "render/dc.h"
#include "ui/controls/member_list_box.h"
#include "ui/controls/server_list_box.h"
#include "ui/controls/table_box.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/ui_mode_port.h"
#include "ui_fixture.h"

namespace {
// Drives the lists and cells by calling their mouse handlers and SendMsg directly, then compares
// what came out with fixed positions and texts. MakeMembers puts a list into a probe window, and
// its balloon hook turns each request into a string in m_balloons. Messages that climb to the
// probe parent are read with TakeLog, which also empties the log, so a test sees just what
// happened since the last call. The server list is checked through its own balloon window and the
// draw list instead of the hook.
class TableListsTest : public UITest {
protected:
    // A 120 x 70 member list (5 rows of 14) at (30, 40) in a window at (100, 50).
    UIMemberListBox* MakeMembers(const std::vector<std::string>& names) {
        m_window = TopLevel("room", 100, 50, 300, 200);
        auto* list = new UIMemberListBox;
        list->Create(30, 40, 120, 70, 0);
        m_window->AddChild(list);
        for (const std::string& name : names) list->AddLine(name, 0x0000FF, "");
        // Position and colour are folded into the string, so one comparison covers a whole
        // request. The colour is printed as unsigned decimal: 0xFFFFFFFF reads 4294967295.
        g_uiMode.showBalloonText = [this](const std::string& text, int x, int y, uint32_t colour) {
            m_balloons.push_back(text + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                                 std::to_string(colour));
        };
        // Building the window and filling the list may log too; that is dropped here so the tests
        // start from an empty log.
        TakeLog();
        return list;
    }
    ProbeWnd* m_window = nullptr;
    std::vector<std::string> m_balloons;
};

// Compares pointers and never looks into the window.
bool IsDrawn(const UIWindow* window) {
    const auto& windows = g_windowMgr.m_drawList;
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}
}  // namespace

TEST_F(TableListsTest, TheServerListShowsTheHoveredRowsBalloonAndDropsItOverARowWithout) {
    ProbeWnd* window = TopLevel("servers", 100, 50, 300, 200);
    auto* list = new UIServerListBox;
    list->Create(20, 30, 200, 160, 0);
    window->AddChild(list);
    for (const char* row : {"Alpha", "Beta", "Gamma"}) list->AddItem(row);
    list->OnMouseHover(10, 5);  // no balloon texts at all
    EXPECT_EQ(list->m_balloon, nullptr);
    // Two texts for three rows: the lookup for the third row must cope with an index past the end
    // of this vector.
    list->m_balloonTexts = {"first server", ""};  // the third row has none
    // The handler is called directly, so the stored pointer position is set by hand. The balloon's
    // expected y of 84 lies 6 above it, while its x comes from the origins of window and list plus
    // 80.
    g_windowMgr.m_lastMouseY = 90;
    list->OnMouseHover(10, 5);
    UIColorTransBalloonText* first = list->m_balloon;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_lines, std::vector<std::string>{"first server"});
    EXPECT_EQ(first->m_x, 100 + 20 + 80);
    EXPECT_EQ(first->m_y, 84);
    EXPECT_TRUE(IsDrawn(first));
    for (int y : {5 + 16, 5 + 32, 5 + 48}) {  // an empty text, a missing one, no row
        // Brings the balloon back before each case, so the null after the next hover can only come
        // from that hover. Rows are 16 pixels high: y 21 is row 1, 37 is row 2 and 53 lies past
        // the last.
        list->OnMouseHover(10, 5);
        ASSERT_NE(list->m_balloon, nullptr);
        list->OnMouseHover(10, y);
        EXPECT_EQ(list->m_balloon, nullptr) << y;
    }
}

TEST_F(TableListsTest, AddGridLaysCellsOutRowByRow) {
    ProbeWnd* window = TopLevel("grid", 0, 0, 100, 50);
    // Cell sizes are whole-number quotients: 100 / 3 gives 33, so the last column ends at 99 and
    // one pixel stays uncovered.
    TableBox::AddGrid(window, 3, 2);
    ASSERT_EQ(window->m_children.size(), 6u);
    std::vector<std::tuple<int, int, int, int>> cells;
    for (UIWindow* cell : window->m_children) cells.emplace_back(cell->m_x, cell->m_y, cell->m_w, cell->m_h);
    const std::vector<std::tuple<int, int, int, int>> expected = {{0, 0, 33, 25},   {33, 0, 33, 25},
                                                                  {66, 0, 33, 25},  {0, 25, 33, 25},
                                                                  {33, 25, 33, 25}, {66, 25, 33, 25}};
    EXPECT_EQ(cells, expected);
}

TEST_F(TableListsTest, CellsPassOnlyEnterAndEscapeToTheirParent) {
    ProbeWnd* window = TopLevel("grid", 0, 0, 100, 50);
    auto* cell = new TableBox;
    auto* panel = new UITableBox;
    window->AddChild(cell);
    window->AddChild(panel);
    for (UIWindow* box : {static_cast<UIWindow*>(cell), static_cast<UIWindow*>(panel)})
        for (int msg : {0, 1, 6, 7}) EXPECT_EQ(box->SendMsg(nullptr, msg, 5, 6, 0, 0), 0);
    // Messages 6 and 7 leave no trace. 0 and 1 arrive with their values cleared, since 5 and 6
    // were sent and 0,0 is logged.
    EXPECT_EQ(TakeLog(), "grid:msg0 0,0 | grid:msg1 0,0 | grid:msg0 0,0 | grid:msg1 0,0");
}

TEST_F(TableListsTest, MemberRowsAreSelectedByEitherButtonAndTheRightReleaseAlwaysReports) {
    UIMemberListBox* list = MakeMembers({"Ann", "Bob", "Cid"});
    // Rows are 14 pixels high, so y 17 falls into row 1.
    list->OnRBtnDown(5, 14 + 3);
    EXPECT_EQ(list->m_selected, 1);
    list->OnRBtnUp(5, 200);  // outside every row
    list->OnLBtnDown(5, 2 * 14 + 3);
    EXPECT_EQ(list->m_selected, 2);
    list->OnLBtnDown(5, 3 * 14 + 3);  // below the last row
    EXPECT_EQ(list->m_selected, -1);
    // Nothing is selected by now, yet the release still sends its message 49.
    list->OnRBtnUp(5, 3);
    EXPECT_EQ(TakeLog(), "room:msg49 0,0 | room:msg49 0,0");

    // The selected row's bar from one pixel below the row's top; the others on the background.
    list->OnRBtnDown(5, 14 + 3);
    // Row 1 covers y 14 to 27 and its bar 15 to 28, hence the probes at 14, 15 and 29. Column 119
    // is the right edge, clear of the short name's letters.
    list->OnDraw();
    const uint32_t* pixels = list->m_dc->Pixels();
    EXPECT_EQ(pixels[15 * 120 + 119] & 0xFFFFFF, 0x32C8C8u);
    EXPECT_EQ(pixels[14 * 120 + 119] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(pixels[29 * 120 + 119] & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(TableListsTest, OnlyANameTooWideForItsRowShowsItsBalloonAtTheRowsLeftEdge) {
    UIMemberListBox* list = MakeMembers({"Ann", "Bob"});
    // Grown by measuring, so the test holds whatever the font's glyph widths are.
    std::string wide;
    while (list->GetTextWidth(wide.c_str(), int(wide.size()), 0, 12, 0) <= 125) wide += "W";
    const int width = list->GetTextWidth(wide.c_str(), int(wide.size()), 0, 12, 0);
    list->AddLine(wide, 0, "");
    list->OnMouseHover(5, 3);           // a narrow name
    list->OnMouseHover(5, 3 * 14 + 3);  // below the rows
    EXPECT_TRUE(m_balloons.empty());
    list->OnMouseHover(5, 2 * 14 + 3);
    ASSERT_EQ(m_balloons.size(), 1u);
    EXPECT_EQ(m_balloons[0], wide + " 126,118 4294967295");  // (-4, 28) in the box at (130, 90)
    m_balloons.clear();

    // With the bar in use the name must fit 15 pixels less.
    list->Resize(width + 5, 70);
    list->OnMouseHover(5, 2 * 14 + 3);
    EXPECT_TRUE(m_balloons.empty());
    // Six names no longer fit the five rows of a 70 pixel box, which brings up the bar. The row
    // then has width + 5 - 15 pixels, 10 too few for the name.
    for (const char* name : {"Dee", "Eve", "Fay"}) list->AddLine(name, 0, "");
    ASSERT_EQ(list->m_barShown, 1);
    // A position below zero ends at the first line. The balloon proves it: scrolled by one, y 31
    // would hit "Dee", which is narrow.
    list->SendMsg(nullptr, 7, -10, 0, 0, 0);
    list->OnMouseHover(5, 2 * 14 + 3);
    EXPECT_EQ(m_balloons.size(), 1u);
}
