// The item windows as a player sees them: the item grid at its three widths and without columns,
// an item's name in one and in two rows of a box, and the amount window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/msg_string_table.h"
#include "data/member_names.h"
#include "grid_wnd_fixture.h"
#include "platform/codepage.h"
#include "support/window_harness.h"
#include "ui/drag_info.h"
#include "ui/panel_golden.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_ports.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_base_wnd.h"
#include "ui/windows/items/item_drop_cnt_wnd.h"
#include "ui/windows/items/item_name_parts.h"

namespace {

using testing_support::UIHarness;

constexpr int kPotion = 501, kKnife = 1201, kHalberd = 1301, kEgg = 9010;
// The member id that the name source in SetUp answers with "Orla". The halberd carries it split in
// two: slot 3 holds the high part, 2, and slot 2 the low part, 1, which gives 2 * 65536 + 1 =
// 131073. Change the slots and this value together.
constexpr int kGoldenMaker = 2 * 65536 + 1;

// Item names drawn on the light plate, one box each.
class NamePanel : public GoldenPanel {
public:
    // The base draws the plate first, so the frames and names land on top of it. Each frame leaves
    // room for two rows around the name's y: with y 30 and rows of 14 it starts at 30 - 7 - 1 = 22
    // and is 2 * 14 + 4 = 32 high.
    void OnDraw() override {
        GoldenPanel::OnDraw();
        for (const Box& box : m_boxes) {
            DrawRectFrame(box.x, box.y - box.rowHeight / 2 - 1, box.width, 2 * box.rowHeight + 4, 0xFF8890A0);
            DrawItemNameCountBox(*this, box.x, box.y, box.width, box.item, 0x303030, 0, box.rowHeight);
        }
    }
    struct Box {
        int x, y, width, rowHeight;
        InventoryItem item;
    };
    std::vector<Box> m_boxes;
};

class ItemWindowsGolden : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(336, 256); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadMsgStringTable();  // the built-in texts
        // After the program state was rebuilt for the test.
        m_tables.emplace(
            std::initializer_list<testing_support::ItemTablesFixture::Name>{
                {kPotion, "Rose Tonic", "Rose Tonic", 0, "rose_tonic"},
                {kKnife, "Knife", "Dagger", 3, "knife"},
                {kHalberd, "Polished Moonstone Halberd of the Northern Watch", "Halberd", 2, "knife"}},
            std::initializer_list<testing_support::ItemTablesFixture::Card>{});
        SetMemberNameSource(
            [](uint32_t id) { return id == kGoldenMaker ? std::string("Orla") : std::string(); });
        // The port lambdas capture this fixture and hand out its m_drag, so a test sets up a drag
        // by filling that member. They must not outlive the fixture, which is why TearDown puts
        // back empty ports.
        g_uiDrag.pendingItem = [this] { return &m_drag; };
        g_uiDrag.pendingItemIdText = [this] { return m_drag.m_name; };
        // The service's code page: the name box steps double-byte characters whole.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return platform::CharNextEx(949, text, pos);
        };
    }
    void TearDown() override {
        g_uiPorts = UIPorts{};
        SetMemberNameSource(nullptr);
        ResetMsgStringTable();
        m_tables.reset();
        PanelGoldenTest::TearDown();
    }
    // Opens the panel, lays a grid of that size over it at (8, 8) and fills it with twenty
    // entries. The frame is not compared here, so a test can still scroll the grid or change its
    // fields.
    TestGridWnd* Grid(int w, int h, bool setsGrid = true) {
        OpenPanel();
        auto* grid = new TestGridWnd(setsGrid);
        grid->Create(w, h);
        grid->Move(8, 8);
        g_windowMgr.AddWindow(grid);
        // Counts of one to four digits, reused from the start after twelve entries: entry 12 gets
        // 12 again.
        const int counts[] = {12, 1, 250, 3, 1, 1999, 7, 40, 1, 2, 5, 60};
        for (int i = 0; i < 20; ++i) {
            InventoryItem item = UIHarness::Item(i + 1, i % 3 == 1 ? kKnife : kPotion, counts[i % 12]);
            if (i == 4) {  // a hatched egg: never shown, but it keeps its place in the list
                item.SetItemId(kEgg);
                item.m_stateFlag = 1;
            }
            // Entries 3, 8, 13 and 18 are left unidentified.
            item.m_isIdentified = i % 5 != 3;
            grid->m_itemList.push_back(item);
        }
        // Comes after the list is filled, because the scroll range depends on the number of
        // entries.
        grid->UpdateScrollBar();
        return grid;
    }

    std::optional<testing_support::ItemTablesFixture> m_tables;
    DragInfo m_drag;
};

TEST_F(ItemWindowsGolden, GridWithoutColumnsDrawsOnlyItsCells) {
    Grid(280, 134, false);
    ExpectFrameMatches("tests/ui/golden/item_grid_bare.png");
}

TEST_F(ItemWindowsGolden, GridAtTheNarrowestSize) {
    Grid(248, 102);
    ExpectFrameMatches("tests/ui/golden/item_grid_248x102.png");
}

TEST_F(ItemWindowsGolden, GridAtTheMiddleSizeScrolledOneRow) {
    TestGridWnd* grid = Grid(280, 166);
    // The scroll bar is passed as the sender, as if it had reported its new position, 1.
    grid->SendMsg(grid->m_scrollBar, 7, 1, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/item_grid_280x166.png");
}

TEST_F(ItemWindowsGolden, GridAtTheWidestSizeWithTheSecondButtonBar) {
    TestGridWnd* grid = Grid(312, 230);
    // Both fields are set after Grid has returned and take effect because the frame is drawn only
    // in the check below.
    grid->m_buttonBarStyle = 1;
    grid->m_showCount = 0;
    ExpectFrameMatches("tests/ui/golden/item_grid_312x230.png");
}

TEST_F(ItemWindowsGolden, ItemNamesInOneAndTwoRowsOfABox) {
    OpenPanel();
    // Removes the panel that OpenPanel made, so that only the NamePanel below fills the frame.
    g_windowMgr.DestroyWindowNow(m_panel);
    auto* panel = new NamePanel;
    InventoryItem potion = UIHarness::Item(1, kPotion, 3);
    InventoryItem halberd = UIHarness::Item(2, kHalberd, 1);
    halberd.m_type = 4;
    halberd.m_refiningLevel = 8;
    // With 255 in slot 0, slots 2 and 3 are read as the maker's id, here kGoldenMaker.
    halberd.m_slot[0] = 255;
    halberd.m_slot[2] = 1;
    halberd.m_slot[3] = 2;
    // The short name has 200 points and fits one row. The halberd's 48 characters, with its other
    // name parts, get only 150 and need the second.
    panel->m_boxes = {{16, 30, 200, 14, potion}, {16, 90, 150, 14, halberd}};
    panel->Create(kWidth, kHeight);
    g_windowMgr.AddWindow(panel);
    ExpectFrameMatches("tests/ui/golden/item_name_box.png");
}

TEST_F(ItemWindowsGolden, TheAmountWindowOverAPotionDrag) {
    OpenPanel();
    InventoryItem potion = UIHarness::Item(4, kPotion, 12);
    // MakeWindow is given only an id, so the item and its amount have to be in the drag before the
    // window is made.
    m_drag.m_source = 1;
    m_drag.m_id = potion.m_itemIndex;
    m_drag.m_value = 12;
    m_drag.m_isIdentified = 1;
    m_drag.m_name = potion.m_itemName;
    UIWindow* amount = g_windowMgr.MakeWindow(UIItemDropCntWnd::kWindowId);
    ASSERT_NE(amount, nullptr);
    amount->Move(60, 80);
    ExpectFrameMatches("tests/ui/golden/amount_wnd.png");
}

}  // namespace
