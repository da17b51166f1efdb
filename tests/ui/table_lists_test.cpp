// The server list's hover balloon and the table cells' grid and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ui/controls/server_list_box.h"
#include "ui/controls/table_box.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui_fixture.h"

namespace {
class TableListsTest : public UITest {};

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
    list->m_balloonTexts = {"first server", ""};  // the third row has none
    g_windowMgr.m_lastMouseY = 90;
    list->OnMouseHover(10, 5);
    UIColorTransBalloonText* first = list->m_balloon;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_lines, std::vector<std::string>{"first server"});
    EXPECT_EQ(first->m_x, 100 + 20 + 80);
    EXPECT_EQ(first->m_y, 84);
    EXPECT_TRUE(IsDrawn(first));
    for (int y : {5 + 16, 5 + 32, 5 + 48}) {  // an empty text, a missing one, no row
        list->OnMouseHover(10, 5);
        ASSERT_NE(list->m_balloon, nullptr);
        list->OnMouseHover(10, y);
        EXPECT_EQ(list->m_balloon, nullptr) << y;
    }
}

TEST_F(TableListsTest, AddGridLaysCellsOutRowByRow) {
    ProbeWnd* window = TopLevel("grid", 0, 0, 100, 50);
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
    EXPECT_EQ(TakeLog(), "grid:msg0 0,0 | grid:msg1 0,0 | grid:msg0 0,0 | grid:msg1 0,0");
}
